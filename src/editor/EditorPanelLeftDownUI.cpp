/*
 * Shows the edited level's id and board size, and handles the switches for screen numbers, board
 * scrolling and the level buttons, as well as the step to a neighbouring level. Init fills the
 * texts and wires the two switches whose state LEMgr keeps; their handlers flip that state and
 * then apply it, colouring the label red for on and white for off. Stepping to another level saves
 * the present one first and then loads the editor scene again.
 */
#include "editor/EditorPanelLeftDownUI.h"

#include "app/GameMgr.h"
#include "app/shell/SceneMgr.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "core/QMC.h"
#include "editor/EditorBigChessBoardU.h"
#include "editor/LEMgr.h"
#include "engine/widgets/ScrollView.h"

namespace vr {

VR_REGISTER_COMPONENT(EditorPanelLeftDownUI)

namespace {

constexpr glm::vec4 kOnColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kOffColor{1.0f, 1.0f, 1.0f, 1.0f};

// Kept in CoreState and not in the panel, so a panel made after a scene load finds the choice as
// it was left.
struct LevelButtonsShown {
    bool shown = false;
};

void SetText(const Ref<Label>& label, int value) {
    if (Label* text = label.Get()) text->SetText(std::to_string(value));
}

// Null when the button is missing or has no children; only the first child is looked at, so the
// label must stay first under its button.
Label* FirstChildLabel(const Ref<Button>& button) {
    Button* b = button.Get();
    if (!b || b->GetNode().Children().empty()) return nullptr;
    return b->GetNode().Children().front()->Get<Label>();
}

}  // namespace

void EditorPanelLeftDownUI::Start() {
    Super::Start();
    chessScreenNumberText = FirstChildLabel(chessScreenNumberBtn);
    chessBoardMoveText = FirstChildLabel(chessBoardMoveBtn);
}

void EditorPanelLeftDownUI::Init(int levelId) {
    refreshRowCol();
    SetText(levelIdText, levelId);
    ShowLevelButtons();
    if (Button* button = chessScreenNumberBtn.Get()) {
        // Init may run again on the same panel. Without the removal a second handler would be
        // added, and one press would flip the state twice and so change nothing.
        button->RemoveAllListeners();
        button->AddListener(OwnedCallback<>(*this, [this] {
            if (LEMgr* editor = LEMgr::Instance()) {
                editor->isNeedShowChessScreenNumber = !editor->isNeedShowChessScreenNumber;
                SetChessScreenNumberEnable(editor->isNeedShowChessScreenNumber);
            }
        }));
    }
    if (Button* button = chessBoardMoveBtn.Get()) {
        button->RemoveAllListeners();
        button->AddListener(OwnedCallback<>(*this, [this] {
            if (LEMgr* editor = LEMgr::Instance()) {
                editor->isNeedMoveBigChessBoard = !editor->isNeedMoveBigChessBoard;
                SetMoveBigChessBoardEnable(editor->isNeedMoveBigChessBoard);
            }
        }));
    }
}

void EditorPanelLeftDownUI::refreshRowCol() {
    if (LEMgr* editor = LEMgr::Instance()) {
        SetText(chessBoardRowText, editor->editMapRow);
        SetText(chessBoardColText, editor->editMapCol);
    }
}

void EditorPanelLeftDownUI::SetChessScreenNumberEnable(bool enable) {
    EditorBigChessBoardU::SetChessScreenNumberEnable(enable);
    // Looked up here as well as in Start, so the colour is right even when the switch is applied
    // before Start has run.
    if (!chessScreenNumberText) chessScreenNumberText = FirstChildLabel(chessScreenNumberBtn);
    if (chessScreenNumberText) chessScreenNumberText->color = enable ? kOnColor : kOffColor;
}

// Lets the grid scroll on both axes or on neither. The label is coloured even when there is no
// scroll view to switch.
void EditorPanelLeftDownUI::SetMoveBigChessBoardEnable(bool enable) {
    LEMgr* editor = LEMgr::Instance();
    if (Node* scroll = editor ? editor->mapGridScrollRect.Get() : nullptr)
        if (ScrollView* view = scroll->Get<ScrollView>()) {
            view->horizontal = enable;
            view->vertical = enable;
        }
    if (!chessBoardMoveText) chessBoardMoveText = FirstChildLabel(chessBoardMoveBtn);
    if (chessBoardMoveText) chessBoardMoveText->color = enable ? kOnColor : kOffColor;
}

// Returns a reference into the store, which is what lets the click handler flip the value by
// assigning to the call.
bool& EditorPanelLeftDownUI::isShowLevelBtn() { return CoreState::Current().Store<LevelButtonsShown>().shown; }

void EditorPanelLeftDownUI::ShowLevelButtons() {
    for (const Ref<Button>* button : {&debugEditNextLevelBtn, &debugEditLastLevelBtn})
        if (Button* b = button->Get()) b->GetNode().SetActive(isShowLevelBtn());
    if (Label* text = debugShowLevelText.Get()) text->color = isShowLevelBtn() ? kOnColor : kOffColor;
}

void EditorPanelLeftDownUI::onShowDebugLevelBtnClick() {
    isShowLevelBtn() = !isShowLevelBtn();
    ShowLevelButtons();
}

// False means that the level was not written, either because JSON saving is off or because
// SaveLevel failed; EditLevel then stays where it is.
bool EditorPanelLeftDownUI::saveLevelConfig() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !QMC::saveUseJson) return false;
    return editor->SaveLevel();
}

void EditorPanelLeftDownUI::EditLevel(int levelId) {
    // The editor stays on a level it could not write, so that nothing of the edit is lost unseen.
    if (!saveLevelConfig()) return;
    // The id is set before the scene is loaded, so that it is already in place when the editor
    // scene starts.
    GameMgr::SetLastSelectLevelId(levelId);
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::LevelEditScene);
}

void EditorPanelLeftDownUI::onEditNextLevelBtnClick() {
    if (LEMgr* editor = LEMgr::Instance(); editor && editor->levelConfig) EditLevel(editor->levelConfig->levelId + 1);
}

void EditorPanelLeftDownUI::onEditLastLevelBtnClick() {
    LEMgr* editor = LEMgr::Instance();
    // Level 1 is the lowest: from 2 the step goes to 1, from 1 it would reach 0 and nothing
    // happens, not even a save.
    if (!editor || !editor->levelConfig || editor->levelConfig->levelId - 1 <= 0) return;
    EditLevel(editor->levelConfig->levelId - 1);
}

}  // namespace vr
