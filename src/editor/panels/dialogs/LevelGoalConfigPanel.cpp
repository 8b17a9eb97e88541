/*
 * Edits the open level's moves, difficulty, goals, base colours and free prop in place. Open
 * passes the level's fields to Init, which wires the widgets once, points levelGoalList at the
 * level's own goal vector and fills the widgets. After that the listeners look the level up
 * through LEMgr as they run, while goal edits go through the shared vector. Presets and the back
 * button also assign that vector to the current level, which matters once a reset has come
 * between. The second panel works on a copy of the goal list and hands it back on closing.
 */
#include "editor/panels/dialogs/LevelGoalConfigPanel.h"

#include "board/level/LevelConfig.h"
#include "core/ObserverMgr.h"
#include "core/StrU.h"
#include "editor/LEMgr.h"
#include "editor/LevelConfigEU.h"
#include "editor/panels/LevelGoalConfigU.h"

namespace vr {

VR_REGISTER_COMPONENT(LevelGoalConfigPanel)
VR_REGISTER_COMPONENT(BigChessBoardLevelGoalConfigPanel)

namespace {

// A colour's weight that means "takes part, at the usual weight".
constexpr int kDefaultWeight = -1;
constexpr int kNoFreeProp = -1;
// The drop-down's entries of a goal row.
constexpr int kEntryNone = 0, kEntryCollect = 1, kEntryClear = 2, kEntrySpread = 3;
constexpr int kDifficultyEntries = 4;

// Gives the widget of a row, or null when the list is too short for the row or the reference is
// empty. The row lists may therefore differ in length, as long as callers test the result.
template <typename T>
T* At(const std::vector<Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

void ShowNode(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

template <typename W>
void Show(W* widget, bool shown) {
    if (widget) widget->GetNode().SetActive(shown);
}

void Interactable(Selectable* widget) {
    if (widget) widget->SetInteractable(true);
}

}  // namespace

// Without an edited level nothing is filled. The colour dictionary goes to Init by reference,
// since Init may add default weights to the level's own.
void LevelGoalConfigPanel::Open(const EventArgs&) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    KeepClearOfNotch(frame.Get());
    LevelConfig& level = *editor->levelConfig;
    Init(level.levelTargetConfig, level.stepLimit, level.useStartPropsRoundNumber, level.freePropId,
         level.colorWeightDic);
}

// --- Wiring, once -------------------------------------------------------------------------------------------------

void LevelGoalConfigPanel::Wire() {
    // Init calls this at each opening and listeners add up: wired twice, one press of a button
    // would run its method twice.
    if (wired_) return;
    wired_ = true;
    // The level is looked up at each edit instead of being captured here, because the wiring
    // outlives any one opening and the level may be another by then.
    const auto level = [] {
        LEMgr* editor = LEMgr::Instance();
        return editor ? editor->levelConfig.get() : nullptr;
    };
    if (TextInput* input = StepNum.Get())
        input->AddListener(OwnedCallback<const std::string&>(*this, [level](const std::string& text) {
            if (LevelConfig* edited = level()) edited->stepLimit = StrU::ToInt(text);
        }));
    if (TextInput* input = UseStartPropsRoundNum.Get())
        input->AddListener(OwnedCallback<const std::string&>(*this, [level](const std::string& text) {
            if (LevelConfig* edited = level()) edited->useStartPropsRoundNumber = StrU::ToInt(text);
        }));
    if (Dropdown* difficulty = levelTypeDropdown.Get())
        difficulty->AddListener(OwnedCallback<int32_t>(*this, [level](int32_t entry) {
            LevelConfig* edited = level();
            // Entries run from 0 and difficulties from 1: entry 0 gives 1 and entry 3 gives 4. An
            // entry outside that range leaves the level's difficulty as it was.
            if (edited && entry >= 0 && entry < kDifficultyEntries)
                edited->levelDifficultyType = static_cast<LevelDifficultyType>(entry + 1);
        }));
    // The type drop-downs decide how many goal rows there are, and the toggles how many colour
    // rows.
    for (size_t row = 0; row < goalTypeDropdownList.size(); ++row) WireGoalRow(row);
    for (size_t row = 0; row < baseColorToggleList.size(); ++row) WireColourRow(row);
    // Binds a button to a method of this dialog; a button the scene left unset is passed over.
    const auto wire = [this](Ref<Button>& button, void (LevelGoalConfigPanel::*method)()) {
        if (Button* b = button.Get()) b->AddListener(OwnedCallback<>(*this, [this, method] { (this->*method)(); }));
    };
    wire(freePropBtn, &LevelGoalConfigPanel::OnFreePropBtn);
    wire(backBtn, &LevelGoalConfigPanel::OnBackBtn);
    wire(resetLevelConfigBtn, &LevelGoalConfigPanel::OnResetLevelConfigBtn);
    constexpr int kPlentyOfMoves = 30, kOneMove = 1;
    if (Button* b = oneStepPassBtn.Get())
        b->AddListener(OwnedCallback<>(
            *this, [this] { Preset(LevelTargetType::Collect, LevelCollectType::JewelRed, 1, kPlentyOfMoves); }));
    // This preset and the next set the same goal, a spread of carpet with count 0, and differ in
    // their moves: 1 here, 30 there.
    if (Button* b = oneStepFailBtn.Get())
        b->AddListener(
            OwnedCallback<>(*this, [this] { Preset(LevelTargetType::Spread, LevelCollectType::Carpet, 0, kOneMove); }));
    if (Button* b = neverPassBtn.Get())
        b->AddListener(OwnedCallback<>(
            *this, [this] { Preset(LevelTargetType::Spread, LevelCollectType::Carpet, 0, kPlentyOfMoves); }));
    if (Button* b = bigChessBoardBtn.Get())
        b->AddListener(OwnedCallback<>(*this, [] { ObserverMgr::Notify_WithArray("打开大棋盘关卡目标配置面板"); }));
}

// The callbacks capture the row number and not the goal, so they reach whatever goal stands at
// that place when they run, even after a change of type has put a new object there.
void LevelGoalConfigPanel::WireGoalRow(size_t row) {
    if (Dropdown* type = At(goalTypeDropdownList, row))
        type->AddListener(OwnedCallback<int32_t>(*this, [this, row](int32_t entry) { OnGoalTypeChanged(row, entry); }));
    if (Button* pick = At(collectTypeSelectBtnList, row))
        pick->AddListener(OwnedCallback<>(*this, [this, row] { OnCollectTypeBtn(row); }));
    // A typed count changes the goal in place, unlike a new type, which replaces the whole goal.
    if (TextInput* count = At(elementCollectNumInputFieldList, row))
        count->AddListener(OwnedCallback<const std::string&>(
            *this, [this, row](const std::string& text) { GoalAt(row).collectCount = StrU::ToInt(text); }));
}

void LevelGoalConfigPanel::WireColourRow(size_t row) {
    if (Toggle* toggle = At(baseColorToggleList, row))
        toggle->AddListener(OwnedCallback<bool>(*this, [this, row](bool on) { OnColourToggle(row, on); }));
    if (TextInput* weight = ColourInput(row))
        weight->AddListener(OwnedCallback<const std::string&>(
            *this, [this, row](const std::string& text) { OnColourWeight(row, text); }));
}

// --- Opening ------------------------------------------------------------------------------------------------------

void LevelGoalConfigPanel::Init(const std::shared_ptr<LevelTargetConfig>& levelTargetConfig, int steps,
                                int useStartPropsRoundNum, int freePropId, OrderedMap<int, int>& availableColorDic) {
    // Wiring comes before filling because the difficulty is set with SetValue and its listener
    // must be there to store the entry the drop-down settles on.
    Wire();
    if (!levelTargetConfig) return;
    if (TextInput* input = StepNum.Get()) input->SetTextWithoutNotify(std::to_string(steps));
    if (TextInput* input = UseStartPropsRoundNum.Get())
        input->SetTextWithoutNotify(std::to_string(useStartPropsRoundNum));
    // The difficulty is read from the level, as it is not among the parameters. Difficulty 3 shows
    // entry 2, and the listener stores 2 + 1 = 3 again.
    if (LEMgr* editor = LEMgr::Instance(); editor && editor->levelConfig)
        if (Dropdown* difficulty = levelTypeDropdown.Get()) {
            difficulty->SetInteractable(true);
            // A difficulty past the entries shows the last one, and takes it.
            difficulty->SetValue(static_cast<int32_t>(editor->levelConfig->levelDifficultyType) - 1);
        }
    // The very list of the level: a row's edit is the level's at once.
    levelGoalList = std::shared_ptr<GoalList>(levelTargetConfig, &levelTargetConfig->levelTargetList);
    // Must come after levelGoalList is set, since the rows are filled from it; earlier, they would
    // show the list of the previous opening.
    FillGoalRows();
    // An empty dictionary gets every colour of baseColorList at -1, so a level without weights
    // opens with them all switched on. A dictionary with any entry is left alone: if it holds just
    // red, the other four show as off.
    if (availableColorDic.Empty())
        for (FlexElementType colour : baseColorList) availableColorDic.Set(static_cast<int>(colour), kDefaultWeight);
    // Follows the defaults above, so that colours just added already show as on.
    FillColours();
    ShowFreeProp(freePropId);
    Show(bigChessBoardBtn.Get(), false);
    for (size_t row = 0; row < goalTypeDropdownList.size(); ++row) {
        Interactable(At(goalTypeDropdownList, row));
        Interactable(At(collectTypeSelectBtnList, row));
        Interactable(At(elementCollectNumInputFieldList, row));
    }
}

// Shows the goals as they are; a row past the list's end shows no goal.
void LevelGoalConfigPanel::FillGoalRows() {
    // The pick button and the count are hidden first and shown again where the goal calls for
    // them, as the row may still look like its former goal.
    for (size_t row = 0; row < goalTypeDropdownList.size(); ++row) {
        Button* pick = At(collectTypeSelectBtnList, row);
        TextInput* count = At(elementCollectNumInputFieldList, row);
        Show(pick, false);
        Show(count, false);
        const LevelTarget* goal = levelGoalList && row < levelGoalList->size() ? (*levelGoalList)[row].get() : nullptr;
        const int type = goal ? static_cast<int>(goal->targetType) : kEntryNone;
        // Set without notifying, because OnGoalTypeChanged would put a fresh goal in the row: a
        // Collect goal of 20 would become one red jewel. A type outside 1 to 3 shows as entry 0
        // and stays unchanged in the list.
        if (Dropdown* entry = At(goalTypeDropdownList, row))
            entry->SetValueWithoutNotify(type >= kEntryCollect && type <= kEntrySpread ? type : kEntryNone);
        if (!goal) continue;
        // The pick button depends on the collect kind and the count on the Collect type, so a
        // Spread goal with a kind shows its icon but no count.
        if (goal->collectType != LevelCollectType::None) {
            Show(pick, true);
            ShowCollectIcon(row, goal->collectType);
        }
        if (goal->targetType == LevelTargetType::Collect && count) {
            Show(count, true);
            count->SetTextWithoutNotify(std::to_string(goal->collectCount));
        }
    }
}

void LevelGoalConfigPanel::FillColours() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    const OrderedMap<int, int>& weights = editor->levelConfig->colorWeightDic;
    for (size_t row = 0; row < baseColorList.size(); ++row) {
        const int* weight = weights.Find(static_cast<int>(baseColorList[row]));
        // A missing colour and a weight of 0 both show as off. A weight of -1 shows as on with an
        // empty input, a weight of 5 as on with the text 5.
        const bool on = weight && *weight != 0;
        if (Toggle* toggle = At(baseColorToggleList, row)) toggle->SetIsOnWithoutNotify(on);
        if (TextInput* input = ColourInput(row))
            input->SetTextWithoutNotify(on && *weight != kDefaultWeight ? std::to_string(*weight) : std::string());
    }
}

void LevelGoalConfigPanel::ShowFreeProp(int id) {
    // An id of 0 or -1 means no prop: the node for none is shown and the icon hidden.
    const bool none = id < 1;
    ShowNode(freePropNone.Get(), none);
    Button* button = freePropBtn.Get();
    Image* icon = button ? button->GetNode().Get<Image>() : nullptr;
    // A child named Icon takes the place of the button's own image.
    if (Node* picture = button ? button->GetNode().Find("Icon") : nullptr) icon = picture->Get<Image>();
    if (!icon) return;
    icon->GetNode().SetActive(!none);
    if (!none) LevelGoalConfigU::LoadItemSprite(id, *icon);
}

// --- Goal rows ----------------------------------------------------------------------------------------------------

// A row past the list's end fills the list up with empty goals first, so that each row keeps its own place.
LevelTarget& LevelGoalConfigPanel::GoalAt(size_t row) {
    while (levelGoalList->size() <= row) levelGoalList->push_back(std::make_shared<LevelTarget>());
    // Taken by reference, so that a null entry gets its new goal in the list itself and not in a
    // local copy.
    std::shared_ptr<LevelTarget>& goal = (*levelGoalList)[row];
    if (!goal) goal = std::make_shared<LevelTarget>();
    return *goal;
}

void LevelGoalConfigPanel::OnGoalTypeChanged(size_t row, int entry) {
    if (!levelGoalList) return;
    Button* pick = At(collectTypeSelectBtnList, row);
    TextInput* count = At(elementCollectNumInputFieldList, row);
    Show(pick, false);
    Show(count, false);
    // A change of type starts from a new goal, so the former kind and count do not carry over.
    // Entry 0 leaves a default goal at this place instead of shortening the list, which would move
    // the later rows' goals up.
    auto goal = std::make_shared<LevelTarget>();
    switch (entry) {
        case kEntryCollect:
            *goal = {LevelTargetType::Collect, LevelCollectType::JewelRed, 1};
            Show(pick, true);
            ShowCollectIcon(row, goal->collectType);
            Show(count, true);
            if (count) count->SetTextWithoutNotify("1");
            break;
        // For Blanket here and Carpet below, the count comes from LevelConfigEU, so the count
        // input stays hidden.
        case kEntryClear:
            *goal = {LevelTargetType::Clear, LevelCollectType::Blanket, LevelConfigEU::getGoalCount_Blanket()};
            break;
        case kEntrySpread:
            *goal = {LevelTargetType::Spread, LevelCollectType::Carpet, LevelConfigEU::getGoalCount_Carpet()};
            Show(pick, true);
            ShowCollectIcon(row, goal->collectType);
            break;
        default:
            break;
    }
    // Called just to lengthen the list: with one goal there and row 2 changed, it adds two empty
    // goals, so index 2 exists for the assignment that follows.
    GoalAt(row);
    (*levelGoalList)[row] = goal;
}

void LevelGoalConfigPanel::OnCollectTypeBtn(size_t row) {
    // Hides the other picker first, so that the two do not stand open together; OnFreePropBtn does
    // the same the other way round.
    if (LevelFreePropTypeSelectOpt* props = freePropTypeSelectOpt.Get()) props->Hide();
    LevelGoalCollectTypeSelectOpt* picker = CollectPicker();
    if (!picker) return;
    const Dropdown* type = At(goalTypeDropdownList, row);
    // The callback may run long after this method has returned, so it holds a Ref and tests it
    // before touching the dialog.
    Ref<LevelGoalConfigPanel> self(this);
    picker->init(type ? type->Value() : kEntryNone, [self, row](LevelCollectType chosen) {
        LevelGoalConfigPanel* dialog = self.Get();
        if (!dialog || !dialog->levelGoalList) return;
        dialog->ShowCollectIcon(row, chosen);
        dialog->GoalAt(row).collectType = chosen;
    });
}

// Changes the picture alone; storing the kind in the goal is left to the caller.
void LevelGoalConfigPanel::ShowCollectIcon(size_t row, LevelCollectType collectType) {
    Button* pick = At(collectTypeSelectBtnList, row);
    if (!pick) return;
    Node* picture = pick->GetNode().Find("Icon");
    if (Image* icon = picture ? picture->Get<Image>() : pick->GetNode().Get<Image>())
        LevelGoalConfigU::LoadCollectSprite(collectType, *icon);
}

LevelGoalCollectTypeSelectOpt* LevelGoalConfigPanel::CollectPicker() const {
    Node* node = collectTypeSelectOpt.Get();
    return node ? node->Get<LevelGoalCollectTypeSelectOpt>() : nullptr;
}

// --- Base colours -------------------------------------------------------------------------------------------------

// The weight input stands beside the toggle, named after their row with "InputField" after it.
TextInput* LevelGoalConfigPanel::ColourInput(size_t row) const {
    // With the toggle under a node named Red, the input is looked up from that node as
    // RedInputField. The serialized list serves when no such node is found.
    const Toggle* toggle = At(baseColorToggleList, row);
    Node* line = toggle ? toggle->GetNode().Parent() : nullptr;
    Node* input = line ? line->Find(line->Name() + "InputField") : nullptr;
    return input ? input->Get<TextInput>() : At(baseColorInputFieldList, row);
}

void LevelGoalConfigPanel::OnColourToggle(size_t row, bool on) {
    LEMgr* editor = LEMgr::Instance();
    // A toggle past the end of baseColorList has no colour to switch and is ignored.
    if (!editor || !editor->levelConfig || row >= baseColorList.size()) return;
    OrderedMap<int, int>& weights = editor->levelConfig->colorWeightDic;
    const int colour = static_cast<int>(baseColorList[row]);
    // Off removes the entry, so OnColourWeight then finds nothing to write to. On adds it at -1
    // with an empty input; a weight of 5 set before is not restored.
    if (!on) {
        weights.Remove(colour);
        return;
    }
    weights.Set(colour, kDefaultWeight);
    if (TextInput* input = ColourInput(row)) input->SetTextWithoutNotify("");
}

// A colour switched off has no weight to type.
void LevelGoalConfigPanel::OnColourWeight(size_t row, const std::string& text) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig || row >= baseColorList.size()) return;
    int* weight = editor->levelConfig->colorWeightDic.Find(static_cast<int>(baseColorList[row]));
    // An emptied input stores -1 and a typed 3 stores 3. A typed 0 keeps its entry, but
    // FillColours shows that colour as off.
    if (weight) *weight = text.empty() ? kDefaultWeight : StrU::ToInt(text);
}

// --- Free prop, presets, reset and back ---------------------------------------------------------------------------

void LevelGoalConfigPanel::OnFreePropBtn() {
    if (LevelGoalCollectTypeSelectOpt* picker = CollectPicker()) picker->Hide();
    LevelFreePropTypeSelectOpt* props = freePropTypeSelectOpt.Get();
    if (!props) return;
    Ref<LevelGoalConfigPanel> self(this);
    props->Init([self](int id) {
        LevelGoalConfigPanel* dialog = self.Get();
        LEMgr* editor = LEMgr::Instance();
        if (!dialog || !editor || !editor->levelConfig) return;
        dialog->ShowFreeProp(id);
        // Ids below 1 are all stored as -1, so a choice of none has one value in the level.
        editor->levelConfig->freePropId = id < 1 ? kNoFreeProp : id;
    });
}

void LevelGoalConfigPanel::Preset(LevelTargetType type, LevelCollectType collectType, int count, int steps) {
    LEMgr* editor = LEMgr::Instance();
    if (!levelGoalList || !editor || !editor->levelConfig) return;
    // Cleared in place and not replaced, so levelGoalList goes on pointing at the vector it was
    // opened on.
    levelGoalList->clear();
    auto goal = std::make_shared<LevelTarget>();
    *goal = {type, collectType, count};
    levelGoalList->push_back(goal);
    // While the level still owns this vector, the assignment is to itself and changes nothing.
    // Once the level has another target config, it is what brings the preset there.
    editor->levelConfig->levelTargetConfig->levelTargetList = *levelGoalList;
    editor->levelConfig->stepLimit = steps;
    // The rows and the moves are shown without notifying, so the type listener does not replace
    // the preset's goal.
    FillGoalRows();
    if (TextInput* input = StepNum.Get()) input->SetTextWithoutNotify(std::to_string(steps));
}

// A new 11 x 9 level; the dialog stays on the goals it shows, which back gives the new level.
void LevelGoalConfigPanel::OnResetLevelConfigBtn() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // The size is set before the reset, so that the reset runs with it.
    editor->editMapRow = QMC::kRowMax;
    editor->editMapCol = QMC::kColMax;
    // levelGoalList shares ownership of the target config it points into, so the rows can go on
    // editing that list even when the level has let go of the config.
    editor->resetLevelConfig();
}

void LevelGoalConfigPanel::OnBackBtn() {
    LEMgr* editor = LEMgr::Instance();
    // Copies the pointers, not the goals, so both lists then share the same goal objects. The
    // closing event goes out even when there is no level to write to.
    if (levelGoalList && editor && editor->levelConfig)
        editor->levelConfig->levelTargetConfig->levelTargetList = *levelGoalList;
    ObserverMgr::Notify_WithArray("关闭关卡目标配置面板");
}

// --- The big-board goals ------------------------------------------------------------------------------------------

void BigChessBoardLevelGoalConfigPanel::Start() {
    Super::Start();
    if (Button* back = backBtn.Get())
        back->AddListener(OwnedCallback<>(*this, [this] {
            LEMgr* editor = LEMgr::Instance();
            // The list is handed back before the closing event, so whoever handles the event finds
            // it in the level.
            if (editor && editor->levelConfig) editor->levelConfig->levelTargetConfig->levelTargetList = levelGoalList;
            ObserverMgr::Notify_WithArray("关闭大棋盘关卡目标配置面板");
        }));
}

// Init copies the vector but shares the goals in it, so a change to the list's length or order
// stays here until the back button.
void BigChessBoardLevelGoalConfigPanel::Open(const EventArgs&) {
    LEMgr* editor = LEMgr::Instance();
    if (editor && editor->levelConfig) Init(*editor->levelConfig->levelTargetConfig);
}

}  // namespace vr
