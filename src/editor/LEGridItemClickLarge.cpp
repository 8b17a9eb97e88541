// A click on an editor cell with the tools of the obstacles that stand on several cells: the square kinds and the
// two-cell candy are placed by a click, every kind is removed by one, and the click sets the cells incubators and
// candies aim at or opens the dialog of a train, a big candy or a punch box. The straight kinds, the punch box and
// the train are laid by dragging.
#include "board/level/LevelConfig.h"
#include "board/level/TargetArea.h"
#include "core/ObserverMgr.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/authoring/LargeElementU.h"

#include <algorithm>

namespace vr {
namespace {

// ClickLarge passes the clicked tile to ClickKind, which reads the chosen obstacle and its third
// option from LEMgr and calls that obstacle's helper to add or remove it. The work goes by tile
// index, not by the cell's record; where a dialog needs the config, it is searched for by the
// tiles it covers. Target marks are kept apart from the obstacles, in LevelConfig dictionaries
// keyed by the marked tile, and are refreshed after each candy or incubator click. The clicked
// cell is redrawn at the end, whatever the option did.
void SetTargetArea(LevelConfig::Dic<TargetArea>& areas, int tile, TargetAreaType type) {
    areas.Set(tile, std::make_shared<TargetArea>(tile, type));
}

// The first record of the kind whose cells hold the tile.
template <typename Config>
std::shared_ptr<Config> Covering(const LevelConfig::Dic<Config>& records, int tile) {
    // Each record is asked in turn whether it covers the tile, so a click on any cell of the
    // obstacle finds it, not just one on the tile it is stored under. Null records are skipped.
    for (const auto& [key, record] : records)
        if (record && record->Contain(tile)) return record;
    // Null means that no obstacle of this kind covers the tile; the callers then send no message.
    return nullptr;
}

void ClickBigCandy(LEMgr& editor, int tile) {
    LevelConfig& level = *editor.levelConfig;
    using Option = EditThirdBigGummyType;
    switch (const Option option = editor.editThirdType_BigGummy) {
        case Option::BigCanndy1:
        case Option::BigCanndy2:
        case Option::BigCanndy3:
        case Option::BigCanndy4:
            // The option is passed along because it says which of the four candies to add.
            BigCandyU::Add(tile, option);
            break;
        case Option::Delete:
            // Delete serves for both the candy and the mark. Of the marks, only the one on the
            // clicked tile is taken off here, not those on the candy's other cells.
            BigCandyU::Remove(tile);
            level.bigCandyExceptTargetAreaDic.Remove(tile);
            break;
        case Option::AddExceptTarget:
            // The mark is set without asking what stands on the tile.
            SetTargetArea(level.bigCandyExceptTargetAreaDic, tile, TargetAreaType::ExceptArea);
            break;
        case Option::Config:
            if (auto candy = Covering(level.bigCandyConfigDic, tile))
                ObserverMgr::Notify_WithArray("打开大软糖配置面板", candy);
            break;
    }
    // Runs after each option, so the marks shown follow the dictionary even when only a candy was
    // added or removed.
    BigCandyU::UpdateTargetArea_Edit();
}

void ClickMidCandy(LEMgr& editor, int tile) {
    LevelConfig& level = *editor.levelConfig;
    using Option = EditThirdMidCandyType;
    switch (const Option option = editor.editThirdType_MidCandy) {
        case Option::MiddleCanndy1:
        case Option::MiddleCanndy2:
            MidCandyU::Add(tile, option);
            break;
        case Option::Delete:
            MidCandyU::Remove(tile);
            // The candies share one map of the cells they keep clear of.
            level.bigCandyExceptTargetAreaDic.Remove(tile);
            break;
        case Option::AddExceptTarget:
            // The mark goes into the big candies' map, so one set with this tool also counts for
            // them.
            SetTargetArea(level.bigCandyExceptTargetAreaDic, tile, TargetAreaType::ExceptArea);
            break;
    }
    // The marks are drawn by BigCandyU because the shared map belongs to the big candies.
    BigCandyU::UpdateTargetArea_Edit();
}

void ClickIncubator(LEMgr& editor, int tile) {
    LevelConfig& level = *editor.levelConfig;
    using Option = EditThirdIncubatorType;
    // The target options are matched to their areas one by one, so here the order of the enum does
    // not matter, unlike where an area is worked out by subtraction.
    switch (editor.editThirdType_Incubator) {
        case Option::Add:
            IncubatorU::Add(tile);
            break;
        case Option::AddFirstTarget:
            SetTargetArea(level.incubatorTargetAreaDic, tile, TargetAreaType::FirstArea);
            break;
        case Option::AddSecondTarget:
            SetTargetArea(level.incubatorTargetAreaDic, tile, TargetAreaType::SecondArea);
            break;
        case Option::AddExceptTarget:
            SetTargetArea(level.incubatorTargetAreaDic, tile, TargetAreaType::ExceptArea);
            break;
        case Option::Delete:
            // No check is made for which of the two is present: the incubator covering the tile
            // and the mark on the tile are both asked to go.
            IncubatorU::Remove(tile);
            level.incubatorTargetAreaDic.Remove(tile);
            break;
    }
    IncubatorU::UpdateTargetArea_Edit();
}

// A train's dialog opens from its start cell or one of its corners, not from the straight stretches between them.
void ConfigTrain(const LevelConfig& level, int tile) {
    for (const auto& [key, train] : level.trainConfigDic) {
        if (!train) continue;
        const auto& corners = train->cornerIndexList;
        // For a train stored under 10 with corners 14 and 50, clicks on 10, 14 and 50 open the
        // dialog, while a click on 12, between the start and the first corner, does not.
        if (key == tile || std::find(corners.begin(), corners.end(), tile) != corners.end()) {
            ObserverMgr::Notify_WithArray("打开小火车配置面板", train);
            // Stops at the first match, so one click opens at most one dialog, even if two trains
            // share a corner tile.
            return;
        }
    }
}

void ClickTrain(LEMgr& editor, int tile) {
    switch (editor.editThirdType_Train) {
        case EditThirdTrainType::Delete:
            TrainU::Remove_Edit(tile);
            break;
        case EditThirdTrainType::Config:
            ConfigTrain(*editor.levelConfig, tile);
            break;
        // Listed so that the switch covers it, but a click has nothing to do here.
        case EditThirdTrainType::Add:
            break;
    }
}

void ClickPunchBox(LEMgr& editor, int tile) {
    switch (editor.editThirdType_PunchBox) {
        case EditThirdPunchBoxType::Config:
            // Any cell the box covers will do, as the search goes by Contain.
            if (auto box = Covering(editor.levelConfig->punchBoxConfigDic, tile))
                ObserverMgr::Notify_WithArray("打开拳击盒子配置面板", box);
            break;
        case EditThirdPunchBoxType::Delete:
            PunchBoxU::Remove(tile);
            break;
        default:
            break;
    }
}

// The kinds whose third choice is only Add or Delete; the straight kinds are added by a drag, so only delete here.
template <typename Option>
bool Deletes(Option option) {
    // A template because each obstacle has an option enum of its own. An enum without a Delete
    // value does not compile here, so a misplaced call shows at once.
    return option == Option::Delete;
}
// The counterpart for enums with an Add value. Kinds whose other options are variants cannot use
// it and test for Delete alone.
template <typename Option>
bool Adds(Option option) {
    return option == Option::Add;
}

void ClickKind(LEMgr& editor, int tile) {
    using Kind = EditSecondLargeType;
    switch (editor.editSecondType_large) {
        case Kind::MilkBasket:
            // The two tests exclude each other, as the option does not change between them; an
            // option that is neither does nothing.
            if (Adds(editor.editThirdType_milkBasket)) BottleBoxU::Add(tile);
            if (Deletes(editor.editThirdType_milkBasket)) BottleBoxU::Remove(tile);
            break;
        case Kind::ExplodeUmbrella:
            // Here the option also chooses the size, which is handed on as the LargeElementType to
            // place.
            switch (editor.editThirdType_explodeUmbrella) {
                case EditThirdExplodeUmbrellaType::Umbrella4:
                    ExplodeUmbrellaU::Add(tile, LargeElementType::ExplodeUmbrella4);
                    break;
                case EditThirdExplodeUmbrellaType::Umbrella6:
                    ExplodeUmbrellaU::Add(tile, LargeElementType::ExplodeUmbrella6);
                    break;
                case EditThirdExplodeUmbrellaType::Delete:
                    ExplodeUmbrellaU::Remove(tile);
                    break;
            }
            break;
        case Kind::TapeMeasure:
            if (Deletes(editor.editThirdType_tapeMeasure)) ColumnU::Remove_Edit(tile);
            break;
        case Kind::IceCrusher:
            if (Deletes(editor.editThirdType_IceCrusher)) IceCrusherU::Remove_Edit(tile);
            break;
        case Kind::StoneColumn:
            if (Deletes(editor.editThirdType_StoneColumn)) StoneColumnU::Remove_Edit(tile);
            break;
        case Kind::TapeMeasure2:
            if (Deletes(editor.editThirdType_TapeMeasure2)) TapeMeasure2U::Remove_Edit(tile);
            break;
        case Kind::BalloonBox:
            if (Adds(editor.editThirdType_BalloonBoxType))
                BalloonBoxU::Add(tile, editor.editThirdType_ballonBoxColorType);
            if (Deletes(editor.editThirdType_BalloonBoxType)) BalloonBoxU::Remove(tile);
            break;
        case Kind::GopherBox:
            if (Adds(editor.editThirdType_GopherBoxType)) GopherBoxU::Add(tile);
            if (Deletes(editor.editThirdType_GopherBoxType)) GopherBoxU::Remove(tile);
            break;
        case Kind::SafeBox:
            // Each option other than Delete is a variant to add, so the option itself is passed
            // on. A new option in this enum would therefore be placed, not ignored.
            if (Deletes(editor.editThirdType_SafeBox))
                SafeBoxU::Remove(tile);
            else
                SafeBoxU::Add(tile, editor.editThirdType_SafeBox);
            break;
        // The SnowMan entry works on cat boxes: both its option and its helper are those of
        // CatBox, with the same split as for the safe box.
        case Kind::SnowMan:
            if (Deletes(editor.editThirdType_CatBox))
                CatBoxU::Remove(tile);
            else
                CatBoxU::Add(tile, editor.editThirdType_CatBox);
            break;
        case Kind::NeonLight:
            if (Adds(editor.editThirdType_NeonLight))
                NeonLightU::Add(tile, editor.editNeonLightCircleType_145, editor.editNeonLightOriginColor);
            if (Deletes(editor.editThirdType_NeonLight)) NeonLightU::Remove(tile);
            break;
        // The TNT entry is carried out by CakeBombU.
        case Kind::TNT:
            if (Adds(editor.editThirdType_TNT)) CakeBombU::Add(tile);
            if (Deletes(editor.editThirdType_TNT)) CakeBombU::Remove(tile);
            break;
        case Kind::ShootingTargetBox:
            if (Adds(editor.editThirdType_ShootingTargetBox)) ShootingTargetBoxU::Add(tile);
            if (Deletes(editor.editThirdType_ShootingTargetBox)) ShootingTargetBoxU::Remove(tile);
            break;
        case Kind::BigGummy:
            ClickBigCandy(editor, tile);
            break;
        case Kind::MidCandy:
            ClickMidCandy(editor, tile);
            break;
        case Kind::Incubator:
            ClickIncubator(editor, tile);
            break;
        case Kind::Train:
            ClickTrain(editor, tile);
            break;
        case Kind::PunchBox:
            ClickPunchBox(editor, tile);
            break;
        // The big fish tank is not edited on the grid.
        case Kind::BigFishTank:
        case Kind::Random:
        case Kind::None:
            break;
    }
}

}  // namespace

// Unlike the element click, this one does not look at the cell's record first, since a cell
// already covered by a large obstacle must stay clickable for deleting and configuring.
bool LEGridItem::ClickLarge() {
    LEMgr* editor = LEMgr::Instance();
    ClickKind(*editor, tileIndex);
    // These calls refresh the clicked cell only, not the other cells of an obstacle just added or
    // removed.
    updateFlexLayer();
    updateSpecialLayer();
    updateBarrierLayer();
    return false;
}

}  // namespace vr
