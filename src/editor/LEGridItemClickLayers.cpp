// A click on an editor cell with the tools of the layers, the ground, surround, cover, sky and append, and with the
// delete tool, which empties a cell of its pieces, its surround and cover, its hamster, its bow-tie group and the
// obstacles on several cells that cover it, leaving a random jewel.
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "board/level/TargetArea.h"
#include "core/ObserverMgr.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/authoring/AreaU.h"
#include "editor/authoring/LargeElementU.h"
#include "elements/AreaConfigs.h"
#include "elements/DropConfigs.h"
#include "elements/layers/GlassPaper.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "elements/obstacles/boxes/HamsterBox.h"
#include "ui/widgets/TipU.h"

#include <algorithm>
#include <optional>

namespace vr {
namespace {

constexpr float kTipSeconds = 2.0f;
constexpr const char* kOffBoardTip = "超出棋盘边缘！";

LEMgr& Editor() { return *LEMgr::Instance(); }
LevelConfig& Level() { return *Editor().levelConfig; }

bool Holds(const std::vector<int>& tiles, int tile) {
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

// The key of the first area of the map, in its order, that holds the tile.
template <typename Config>
std::optional<int> FirstHolding(const LevelConfig::Dic<Config>& areas, int tile) {
    for (const auto& [key, area] : areas)
        if (area && area->Contain(tile)) return key;
    return std::nullopt;
}

bool OnBoard(const std::vector<int>& tiles) {
    const LEMgr& editor = Editor();
    return std::all_of(tiles.begin(), tiles.end(), [&editor](int tile) {
        const int row = TileU::GetRow(tile), col = TileU::GetCol(tile);
        return row >= 0 && row < editor.editMapRow && col >= 0 && col < editor.editMapCol;
    });
}

bool IsTinCan(CoverType cover) { return cover >= CoverType::TinCan1 && cover <= CoverType::TinCan5; }

// An origami paper with the cell at its top left, turned as the palette says. A paper whose square reaches off the
// board is refused with a tip, as play could lay only part of it; a second paper on the same corner is refused.
void AddOrigami(int tile) {
    auto& papers = Level().origamiDic;
    if (papers.Contains(tile)) return;
    if (!OnBoard(OrigamiU::GetAreaIndexList_NotUnlockOrder(tile))) {
        TipU::ShowTip(kOffBoardTip, kTipSeconds);
        return;
    }
    auto paper = std::make_shared<OrigamiConfig>();
    paper->Init(tile, Editor().editThirdType_origamiDirection);
    papers.Set(tile, std::move(paper));
}

void DeleteOrigami(int tile) {
    auto& papers = Level().origamiDic;
    for (const auto& [leftUp, paper] : papers)
        if (paper && Holds(OrigamiU::GetAreaIndexList_hasUnlockOrder(paper->leftUpIndex, paper->direction), tile)) {
            const int key = leftUp;
            papers.Remove(key);
            return;
        }
}

void ClickGround(LEGridItem& cell) {
    const LEMgr& editor = Editor();
    auto record = Level().GetElementConfig(cell.tileIndex);
    switch (editor.editSecondType_ground) {
        case EditSecondGroundType::None:
            cell.setGroundType_None();
            break;
        case EditSecondGroundType::Glass:
            cell.SetGroundType_Glass(static_cast<int>(editor.editThirdType_glass));
            break;
        case EditSecondGroundType::Carpet:
            cell.SetGroundType_Carpet();
            break;
        case EditSecondGroundType::LuckyCloverLeaf:
            if (record) record->groundType = GroundType::FlowerFloor;
            break;
        case EditSecondGroundType::ZhaoPian:
            if (editor.editThirdType_slate == EditThirdSlateType::Add) {
                cell.SetGroundType_Slate();
            } else {
                const int leftUp = GlassPaperU::getPhotoIndexByTileIndex_Editor(cell.tileIndex);
                if (leftUp != -1) Level().glassPaperConfigDic.Remove(leftUp);
                GlassPaperU::UpdateSprite_Edit();
            }
            break;
        case EditSecondGroundType::Origami:
            if (editor.editThirdType_origami == EditThirdOrigamiType::Add)
                AddOrigami(cell.tileIndex);
            else
                DeleteOrigami(cell.tileIndex);
            OrigamiU::UpdateSprite_Edit();
            break;
    }
    cell.updateGroundLayer();
}

void ClickSurround(LEGridItem& cell) {
    if (Editor().editSecondType_surround == EditSecondSurroundType::IceCube)
        cell.SetSurroundType_IceCube(static_cast<int>(Editor().editThirdType_iceCube));
    else
        cell.setSurroundType_None();
    cell.updateSurroundLayer();
}

void ClickCover(LEGridItem& cell) {
    const LEMgr& editor = Editor();
    auto record = Level().GetElementConfig(cell.tileIndex);
    switch (editor.editSecondType_cover) {
        case EditSecondCoverType::None:
            cell.setCoverType_None();
            break;
        case EditSecondCoverType::ChainLock:
            cell.SetCoverType_ChainLock(static_cast<int>(editor.editThirdType_chainLock));
            break;
        case EditSecondCoverType::TinCan:
            switch (editor.editThirdType_tinCan) {
                case EditThirdTinCanType::Config: {
                    if (!record || !IsTinCan(record->coverType)) return;
                    auto& cans = Level().tinCanConfigDic;
                    if (!cans.Contains(cell.tileIndex)) cans.Set(cell.tileIndex, std::make_shared<TinCanConfig>());
                    ObserverMgr::Notify_WithArray("打开锡罐配置面板", *cans.Find(cell.tileIndex));
                    return;
                }
                case EditThirdTinCanType::Delete:
                    cell.setCoverType_None();
                    cell.SetElementType_Random(false);
                    break;
                default:
                    cell.SetCoverType_TinCan(static_cast<int>(editor.editThirdType_tinCan));
                    break;
            }
            // A tin can empties the cell's piece, and taking it off gives a random jewel: the piece shown follows.
            cell.updateFlexLayer();
            break;
    }
    cell.updateCoverLayer();
}

// Sky, PuzzleMap: the puzzle pieces of the main layer, the cells of a puzzle map being picked, its delete and its
// dialog. True when the click ends here.
bool ClickPuzzleMap(LEGridItem& cell) {
    LEMgr& editor = Editor();
    LevelConfig& level = Level();
    const int tile = cell.tileIndex;
    const EditThirdPuzzleType option = editor.editThirdType_puzzleMap;
    switch (option) {
        case EditThirdPuzzleType::Add:
            cell.SetSkyType(SkyType::PuzzleMap);
            if (Holds(editor.puzzleTmpIndexList, tile)) return false;
            if (FirstHolding(level.puzzleMapCfgDic, tile)) return true;
            editor.puzzleTmpIndexList.push_back(tile);
            return false;
        case EditThirdPuzzleType::AddFinish:
            return false;
        case EditThirdPuzzleType::Delete:
            cell.SetFlexType(FlexElementType::Jewel_Random);
            cell.SetSkyType(SkyType::None);
            // The map goes with every cell of it given back as a random jewel, its puzzle sky taken off. A map being
            // picked only lets the cell go.
            if (Holds(editor.puzzleTmpIndexList, tile))
                std::erase(editor.puzzleTmpIndexList, tile);
            else
                editor.OnDeletePuzzleMap(tile);
            if (const auto key = FirstHolding(level.puzzleMapCfgDic, tile)) level.puzzleMapCfgDic.Remove(*key);
            PuzzleMapU::UpdateSprite_Edit();
            cell.updateFlexLayer();
            return false;
        case EditThirdPuzzleType::Config:
            if (const auto key = FirstHolding(level.puzzleMapCfgDic, tile))
                ObserverMgr::Notify_WithArray("打开拼图配置面板", *level.puzzleMapCfgDic.Find(*key));
            return false;
        default:
            cell.SetElementType_Puzzle(static_cast<int>(option));
            cell.updateFlexLayer();
            return false;
    }
}

// True when the click ends here.
bool ClickSky(LEGridItem& cell) {
    const LEMgr& editor = Editor();
    LevelConfig& level = Level();
    const int tile = cell.tileIndex;
    switch (editor.editSecondType_sky) {
        case EditSecondSkyType::None:
            break;
        case EditSecondSkyType::Blinds:
            if (editor.editThirdType_blinds == EditThirdBlindsType::Add) {
                // A blind of one cell; longer ones are dragged.
                BlindsU::Add_Edit(tile, tile);
            } else {
                if (const auto key = FirstHolding(level.blindsDic, tile)) level.blindsDic.Remove(*key);
                BlindsU::UpdateSprite_Edit();
            }
            break;
        case EditSecondSkyType::PicnicCloth:
            if (editor.editThirdType_picnicCloth == EditThirdPicnicClothType::Delete) {
                if (const auto key = FirstHolding(level.picnicClothDic, tile)) level.picnicClothDic.Remove(*key);
                TableClothU::UpdateSprite_Edit();
            } else if (editor.editThirdType_picnicCloth == EditThirdPicnicClothType::Config) {
                if (const auto key = FirstHolding(level.picnicClothDic, tile))
                    ObserverMgr::Notify_WithArray("打开野餐布配置面板", *level.picnicClothDic.Find(*key));
            }
            break;
        case EditSecondSkyType::CottonCandy:
            if (editor.editThirdType_CottonCandy == EditThirdCottonCandyType::Add) {
                CottonCandyU::Add_Edit(tile, tile);
            } else {
                cell.SetSkyType(SkyType::None);
                CottonCandyU::UpdateSprite_Edit();
            }
            break;
        case EditSecondSkyType::PuzzleMap:
            if (ClickPuzzleMap(cell)) return true;
            break;
    }
    cell.updateSkyLayer();
    return false;
}

// Delete: what sits on the cell beside its main piece goes first, each with the records that kind keeps.
void DeleteRecordsOfTheCell(LEGridItem& cell) {
    LEMgr& editor = Editor();
    LevelConfig& level = Level();
    const int tile = cell.tileIndex;
    auto record = level.GetElementConfig(tile);
    if (!record) return;

    if (level.bedsideTableConfigDic.Contains(tile)) {
        const auto* own = level.bedsideTableTargetAreaDic.Find(tile);
        if (own && *own && (*own)->areaType == TargetAreaType::ExceptArea) level.bedsideTableTargetAreaDic.Remove(tile);
        level.bedsideTableConfigDic.Remove(tile);
        cell.SetElementType_Random(false);
    } else {
        level.bedsideTableTargetAreaDic.Remove(tile);
    }
    BedTableU::UpdateTargetArea_Edit();

    if (record->barrierType == BarrierElementType::DiskRack) {
        if (Holds(editor.keyCabinetTmpIndexList, tile))
            std::erase(editor.keyCabinetTmpIndexList, tile);
        else
            editor.OnDeleteKeyCabinet(tile);
        cell.SetElementType_Random(true);
    }

    if (auto current = LevelConfigU::GetCurrentLevelConfig(); current && Holds(current->hamsterConfigList, tile)) {
        std::erase(current->hamsterConfigList, tile);
        MovingHamsterU::UpdateSprite_Edit();
    }

    cell.RemoveBarrier_BowTie();
    level.ringBoxGenTypeConfigDic.Remove(tile);
}

void ClickDelete(LEGridItem& cell) {
    // A key cabinet stays through this first step: it goes below, with its group.
    cell.SetElementType_None();
    DeleteRecordsOfTheCell(cell);
    LargeElementsU::RemoveOver(cell.tileIndex);
    if (auto record = Level().GetElementConfig(cell.tileIndex)) {
        record->surroundType = SurroundType::None;
        record->coverType = CoverType::None;
    }
    cell.SetElementType_Random(false);
    cell.RemoveBarrier_BowTie();
    cell.updateFlexLayer();
    cell.updateSpecialLayer();
    cell.updateBarrierLayer();
    cell.updateGroundLayer();
    cell.updateSurroundLayer();
    cell.updateCoverLayer();
    cell.updateSkyLayer();
    cell.updateAppendLayer();
}

}  // namespace

void LEGridItem::SetGroundType_Slate() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    auto photo = std::make_shared<GlassPaperConfig>();
    photo->Type = GlassPaperU::GetPhotoType_Edit(editor->editZhaoPianType);
    photo->Direction = GlassPaperU::GetDirectionType_Edit(editor->editPhotoDirectionType);
    const std::vector<int> area = GlassPaperU::GetPhotoAreaIndex(*photo, tileIndex);
    // A photo whose area reaches off the board is refused with a tip, as play could lay only part of it.
    if (!OnBoard(area))
        TipU::ShowTip(kOffBoardTip, kTipSeconds);
    else if (!GlassPaperU::CheckHasPhotoInArea_Editor(area))
        editor->levelConfig->glassPaperConfigDic.Set(tileIndex, std::move(photo));
    GlassPaperU::UpdateSprite_Edit();
}

bool LEGridItem::ClickLayer() {
    switch (LEMgr::Instance()->editFirstType) {
        case EditFirstType::Ground:
            ClickGround(*this);
            return false;
        case EditFirstType::Surround:
            ClickSurround(*this);
            return false;
        case EditFirstType::Cover:
            ClickCover(*this);
            return false;
        case EditFirstType::Sky:
            return ClickSky(*this);
        case EditFirstType::Append:
            // Append kinds come into a level only through its file: a click only draws the cell's again.
            updateAppendLayer();
            return false;
        case EditFirstType::Delete:
            ClickDelete(*this);
            return false;
        default:
            return false;
    }
}

}  // namespace vr
