// The dialog of the level's own settings: its moves, the move after which the start boosters are placed, its
// difficulty, its goals, the base colours and their weights, and the prop it gives free. Three presets set up a
// level that is won or lost at once, or never won, for testing the level's end; a reset starts a new 11 x 9 level.
// Every change goes straight into the edited level.
#pragma once
#include "board/level/LevelRecords.h"
#include "editor/EditorDialog.h"
#include "editor/panels/dialogs/CollectPickers.h"
#include "engine/base/OrderedMap.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

#include <memory>
#include <vector>

namespace vr {

class LevelGoalConfigPanel : public EditorDialog {
    VR_COMPONENT(LevelGoalConfigPanel, EditorDialog)
public:
    Ref<TextInput> StepNum;
    Ref<TextInput> UseStartPropsRoundNum;
    Ref<Dropdown> levelTypeDropdown;
    // The goal rows: a type, a collect kind and a count each, the three lists in step.
    std::vector<Ref<Dropdown>> goalTypeDropdownList;
    std::vector<Ref<Button>> collectTypeSelectBtnList;
    std::vector<Ref<TextInput>> elementCollectNumInputFieldList;
    // Red, green, blue, yellow and pink: whether each takes part, and its weight.
    std::vector<Ref<Toggle>> baseColorToggleList;
    std::vector<Ref<TextInput>> baseColorInputFieldList;
    Ref<Button> freePropBtn;
    Ref<Node> freePropNone;
    Ref<Button> backBtn;
    Ref<Button> resetLevelConfigBtn;
    Ref<Button> oneStepPassBtn;
    Ref<Button> oneStepFailBtn;
    Ref<Button> neverPassBtn;
    Ref<Button> bigChessBoardBtn;
    Ref<LevelFreePropTypeSelectOpt> freePropTypeSelectOpt;
    Ref<Node> collectTypeSelectOpt;
    Ref<Node> frame;
    VR_FIELDS(StepNum, UseStartPropsRoundNum, levelTypeDropdown, goalTypeDropdownList, collectTypeSelectBtnList,
              elementCollectNumInputFieldList, baseColorToggleList, baseColorInputFieldList, freePropBtn, freePropNone,
              backBtn, resetLevelConfigBtn, oneStepPassBtn, oneStepFailBtn, neverPassBtn, bigChessBoardBtn,
              freePropTypeSelectOpt, collectTypeSelectOpt, frame)

public:
    using GoalList = std::vector<std::shared_ptr<LevelTarget>>;
    // The goal list the rows edit: the very list of the level the dialog was opened on, kept through a reset.
    std::shared_ptr<GoalList> levelGoalList;
    // The colours in row order.
    std::vector<FlexElementType> baseColorList{FlexElementType::Jewel_Red, FlexElementType::Jewel_Green,
                                               FlexElementType::Jewel_Blue, FlexElementType::Jewel_Yellow,
                                               FlexElementType::Jewel_Pink};

    void Open(const EventArgs& payload) override;
    void Init(const std::shared_ptr<LevelTargetConfig>& levelTargetConfig, int steps, int useStartPropsRoundNum,
              int freePropId, OrderedMap<int, int>& availableColorDic);

private:
    void Wire();
    void WireGoalRow(size_t row);
    void WireColourRow(size_t row);
    void FillGoalRows();
    void FillColours();
    void ShowFreeProp(int id);
    // The goal of a row, the list filled up with empty goals to reach it.
    LevelTarget& GoalAt(size_t row);
    void OnGoalTypeChanged(size_t row, int entry);
    void OnCollectTypeBtn(size_t row);
    void OnColourToggle(size_t row, bool on);
    void OnColourWeight(size_t row, const std::string& text);
    void OnFreePropBtn();
    void Preset(LevelTargetType type, LevelCollectType collectType, int count, int steps);
    void OnResetLevelConfigBtn();
    void OnBackBtn();
    void ShowCollectIcon(size_t row, LevelCollectType collectType);
    LevelGoalCollectTypeSelectOpt* CollectPicker() const;
    TextInput* ColourInput(size_t row) const;

    bool wired_ = false;
};

// A second goal editor of three rows for boards of several screens. Nothing opens it, as the level goal dialog hides
// its button; its rows show what the scene gives them and edit nothing, and its back button hands the level its
// goal list again.
class BigChessBoardLevelGoalConfigPanel : public EditorDialog {
    VR_COMPONENT(BigChessBoardLevelGoalConfigPanel, EditorDialog)
public:
    std::vector<Ref<Dropdown>> goalTypeDropdownList;
    std::vector<Ref<Button>> collectTypeSelectBtnList;
    std::vector<Ref<TextInput>> elementCollectNumInputFieldList;
    Ref<Button> backBtn;
    Ref<Node> collectTypeSelectOpt;
    VR_FIELDS(goalTypeDropdownList, collectTypeSelectBtnList, elementCollectNumInputFieldList, backBtn,
              collectTypeSelectOpt)

public:
    std::vector<std::shared_ptr<LevelTarget>> levelGoalList;

    // Takes the edited level's goal list.
    void Open(const EventArgs& payload) override;
    void Init(const LevelTargetConfig& levelTargetConfig) { levelGoalList = levelTargetConfig.levelTargetList; }

protected:
    void Start() override;
};

}  // namespace vr
