// A click on an editor cell with the main elements' tools: a jewel, a special or a main-layer kind goes into the
// cell, and a few kinds open their dialog or mark their target cells.
#include "board/level/LevelConfig.h"
#include "board/level/SpecialBoxConfig.h"
#include "board/level/TargetArea.h"
#include "core/ObserverMgr.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/authoring/TargetAreaU.h"
#include "elements/DropConfigs.h"
#include "ui/widgets/TipU.h"

#include <string_view>

namespace vr {
namespace {

// ClickElement leaves cells of multi-cell obstacles alone and hands the others to Place, which
// acts by the tool chosen in LEMgr. Plain kinds go straight to a setter of the cell. Kinds with
// data beside the cell have handlers that write LevelConfig dictionaries keyed by tile index and
// open dialogs by sending ObserverMgr a message with a config or the tile. The handlers report
// nothing back, so the layers are redrawn even when a click only opened a dialog.
constexpr float kTipSeconds = 2.0f;

// Steps along an enum, so the kinds must be consecutive and in the order of the options: option 0
// gives base itself, option 2 the kind two places after it.
template <typename E>
E Offset(E base, int option) {
    return static_cast<E>(static_cast<int>(base) + option);
}

// Both ends count as inside. The test rests on the numeric order of the enum, so a kind inserted
// between first and last becomes part of the range.
bool Within(FlexElementType kind, FlexElementType first, FlexElementType last) {
    return static_cast<int>(kind) >= static_cast<int>(first) && static_cast<int>(kind) <= static_cast<int>(last);
}

// The kind of a fixed clockwork box, named on its Config click.
std::string_view FixedBoxName(FlexElementType kind) {
    switch (kind) {
        case FlexElementType::SpecialBox_Row:
            return "Fixed Rocket 1！";
        case FlexElementType::SpecialBox_Col:
            return "Fixed Rocket 2！";
        case FlexElementType::SpecialBox_Bomb:
            return "Fixed Bomb！";
        case FlexElementType::SpecialBox_Plane:
            return "Fixed plane！";
        case FlexElementType::SpecialBox_Color:
            return "Fixed Color！";
        default:
            // The empty view is the sign for "not a fixed box", on which ClickClockworkBox relies
            // to go on to the configurable kind.
            return {};
    }
}

void ClickBubbleMachine(LEGridItem& cell, LEMgr& editor, ElementConfig& record) {
    using O = EditThirdBubbleMachineType;
    const O option = editor.editThirdType_bubbleMachine;
    const int tile = cell.tileIndex;
    auto& targets = editor.levelConfig->bubbleMachineTargetAreaDic;
    switch (option) {
        case O::Config:
            // A machine of a random colour has nothing to set up.
            if (Within(record.flexType, FlexElementType::BubbleMachine_Red, FlexElementType::BubbleMachine_Pink))
                ObserverMgr::Notify_WithArray("打开泡泡机配置面板", editor.levelConfig->GetElementConfig(tile));
            break;
        case O::AddFirstTarget:
        case O::AddSecondTarget:
        case O::AddExceptTarget: {
            // AddFirstTarget becomes the area of value 0 and each later option one more, so these
            // three options must keep the order of TargetAreaType.
            const auto area =
                static_cast<TargetAreaType>(static_cast<int>(option) - static_cast<int>(O::AddFirstTarget));
            targets.Set(tile, std::make_shared<TargetArea>(tile, area));
            break;
        }
        case O::DeleteTarget:
            targets.Remove(tile);
            break;
        // Any other option is a kind of machine and goes to the setter as its number.
        default:
            cell.SetElementType_bubbleMachine(static_cast<int>(option));
            break;
    }
    // Runs after each option, placing and Config included, not just after a change of the marks.
    BubbleMachineU::UpdateTargetArea_Edit();
}

void ClickSnow(LEGridItem& cell, LEMgr& editor) {
    const EditThirdSnowType option = editor.editThirdType_snow;
    if (option != EditThirdSnowType::Config) {
        cell.SetElementType_snow(static_cast<int>(option));
        return;
    }
    auto& configs = editor.levelConfig->snowConfigDic;
    auto* held = configs.Find(cell.tileIndex);
    // The dictionary may lack the tile or hold a null entry; both end as a null config and lead to
    // a new one below.
    std::shared_ptr<SnowConfig> config = held ? *held : nullptr;
    if (!config) {
        config = std::make_shared<SnowConfig>();
        // Stored before the message is sent, so the object the panel receives is the one the level
        // holds.
        configs.Set(cell.tileIndex, config);
    }
    ObserverMgr::Notify_WithArray("打开雪配置面板", config);
}

void ClickRingBox(LEGridItem& cell, LEMgr& editor, const ElementConfig& record) {
    const EditThirdRingBoxType option = editor.editThirdType_RingBox;
    const int tile = cell.tileIndex;
    if (option == EditThirdRingBoxType::Config) {
        // Only a cell that holds a ring box opens the panel, which is given the tile index and not
        // the spawn choice itself.
        if (Within(record.flexType, FlexElementType::RingBox1, FlexElementType::RingBox3))
            ObserverMgr::Notify_WithArray("打开戒指盒配置面板", tile);
        return;
    }
    auto& spawns = editor.levelConfig->ringBoxGenTypeConfigDic;
    // Gives a new box the Random choice but keeps one already stored, so switching between
    // ring-box kinds on the same cell does not lose it.
    if (!spawns.Find(tile)) spawns.Set(tile, RandomGenType::Random);
    cell.SetElementType_RingBox(static_cast<int>(option));
}

void ClickClockworkBox(LEGridItem& cell, LEMgr& editor, const ElementConfig& record) {
    using O = EditThirdClockworkBoxType;
    const O option = editor.editThirdType_ClockworkBox;
    const int tile = cell.tileIndex;
    auto& boxes = editor.levelConfig->clockworkBoxConfigDic;
    switch (option) {
        case O::Add:
            cell.SetFlexType(FlexElementType::SpecialBox);
            // Add starts with an empty config each time, even on a cell that already had a
            // configurable box.
            boxes.Set(tile, std::make_shared<SpecialBoxConfig>());
            return;
        case O::Config: {
            // A fixed box has no config to edit, so a tip naming its yield is shown for two
            // seconds in place of the dialog. This test must come before the next one, which turns
            // away all kinds but SpecialBox.
            if (const std::string_view fixed = FixedBoxName(record.flexType); !fixed.empty()) {
                TipU::ShowTip(std::string(fixed), kTipSeconds);
                return;
            }
            if (record.flexType != FlexElementType::SpecialBox) return;
            auto* held = boxes.Find(tile);
            std::shared_ptr<SpecialBoxConfig> config = held ? *held : nullptr;
            // A configurable box without a usable config gets one now, so the panel is not handed
            // a null.
            if (!config) {
                config = std::make_shared<SpecialBoxConfig>();
                boxes.Set(tile, config);
            }
            ObserverMgr::Notify_WithArray("打开惊喜发条盒配置面板", config);
            return;
        }
        case O::Delete:
            // Only the configurable box answers to Delete; for any other kind the cell and the
            // dictionary stay as they are.
            if (record.flexType != FlexElementType::SpecialBox) return;
            cell.SetFlexType(FlexElementType::Jewel_Random);
            boxes.Remove(tile);
            return;
        default:
            // A box that always yields the one special.
            cell.SetFlexType(Offset(FlexElementType::SpecialBox_Row, static_cast<int>(option) - 1));
            return;
    }
}

// The kinds whose options are a fixed kind each, or a random jewel for their delete option.
void ClickSeries(LEGridItem& cell, FlexElementType first, int option, int deleteOption) {
    // The delete option has to be singled out, since Offset would otherwise turn its number into
    // some kind of the enum.
    cell.SetFlexType(option == deleteOption ? FlexElementType::Jewel_Random : Offset(first, option));
}

void Place(LEGridItem& cell, LEMgr& editor, ElementConfig& record) {
    using K = EditSecondElementType;
    switch (editor.editSecondType_element) {
        case K::Random:
            cell.SetElementType_Random(false);
            return;
        case K::Jewel:
            cell.SetElementType_Jewel(static_cast<int>(editor.editThirdType_jewel));
            return;
        case K::Special:
            cell.SetElementType_Special(static_cast<int>(editor.editThirdType_special));
            return;
        case K::Penguin:
            cell.SetElementType_Penguin();
            return;
        case K::Ghost:
            cell.SetElementType_Ghost();
            return;
        case K::Rozuz:
            cell.SetElementType_donut(static_cast<int>(editor.editThirdTypeRozuz));
            return;
        case K::BubbleMachine:
            ClickBubbleMachine(cell, editor, record);
            return;
        case K::Snow:
            ClickSnow(cell, editor);
            return;
        // This entry has no third choice: a candlestick is placed as Candlestick3.
        case K::Candlestick:
            cell.SetFlexType(FlexElementType::Candlestick3);
            return;
        case K::Biscuit:
            cell.SetElementType_biscuit(static_cast<int>(editor.editThirdType_biscuit));
            return;
        case K::CrossCarpet:
            cell.SetElementType_CrossCarpet(static_cast<int>(editor.editThirdType_CrossCarpet));
            return;
        case K::Lamp:
            cell.SetElementType_Lamp(static_cast<int>(editor.editThirdTypeLamp));
            return;
        case K::Locket:
            cell.SetElementType_Locket();
            return;
        // For this series option 0 places FlowerPot1 and each further option the next kind.
        case K::LeafSpawn:
            ClickSeries(cell, FlexElementType::FlowerPot1, static_cast<int>(editor.editThirdType_LeafSpawn),
                        static_cast<int>(EditThirdLeafSpawnType::DeleltedLeafSpawn));
            return;
        case K::Diamand1:
            ClickSeries(cell, FlexElementType::Diamand1, static_cast<int>(editor.editThirdType_Diamand),
                        static_cast<int>(EditThirdDiamandType::DeleltedDiamand));
            return;
        case K::NutFruit1:
        case K::NutFruit2:
            // The option decides the kind, whichever of the two entries was chosen.
            ClickSeries(cell, FlexElementType::NutFruit1, static_cast<int>(editor.editThirdType_NutFruit),
                        static_cast<int>(EditThirdNutFruitType::DeleltedNutFruit));
            return;
        case K::PhoneCall:
            cell.SetElementType_PhoneCall(static_cast<int>(editor.editThirdTypePhoneCall));
            return;
        case K::RingBox:
            ClickRingBox(cell, editor, record);
            return;
        case K::ClockworkBox:
            ClickClockworkBox(cell, editor, record);
            return;
        case K::Coin:
            cell.SetElementType_Coin();
            return;
        // In the cell's record this entry appears as CloudSpawn, the kind to look for elsewhere.
        case K::CottonCandyMaker:
            cell.SetFlexType(FlexElementType::CloudSpawn);
            return;
        // None has a setter of its own here, whereas the barrier tools treat None like Random.
        case K::None:
            cell.SetElementType_None();
            return;
        default:
            // The second and third diamonds' entries place nothing: their options belong to the first.
            return;
    }
}

}  // namespace

// The result is true when the click stopped early and false once the cell has been redrawn, the
// same sense as in ClickBarrier.
bool LEGridItem::ClickElement() {
    LEMgr* editor = LEMgr::Instance();
    auto record = Record();
    // A cell of an obstacle on several cells keeps it.
    if (!record || record->largeType != LargeElementType::None) return true;
    // The record is passed on by reference, not copied first as in ClickBarrier, so a handler has
    // to read the old kind before it calls a setter.
    Place(*this, *editor, *record);
    updateFlexLayer();
    updateSpecialLayer();
    updateBarrierLayer();
    return false;
}

}  // namespace vr
