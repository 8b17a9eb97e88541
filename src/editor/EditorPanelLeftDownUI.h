// The editor's lower-left panel: the level's id and the board size, the switches of a big board's screen numbers
// and scrolling, and the buttons that save the level and open the next or the previous one.
#pragma once
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace vr {

class EditorPanelLeftDownUI : public Component {
    VR_COMPONENT(EditorPanelLeftDownUI, Component)
public:
    Ref<Button> chessScreenNumberBtn;
    Ref<Button> chessBoardMoveBtn;
    Ref<Button> debugShowLevelBtn;
    Ref<Button> debugEditNextLevelBtn;
    Ref<Button> debugEditLastLevelBtn;
    Ref<Label> chessBoardRowText;
    Ref<Label> chessBoardColText;
    Ref<Label> levelIdText;
    // The label of the switch that shows the next and previous buttons: red while they show, as the other
    // switches' labels are while they are on.
    Ref<Label> debugShowLevelText;
    VR_FIELDS(chessScreenNumberBtn, chessBoardMoveBtn, debugShowLevelBtn, debugEditNextLevelBtn, debugEditLastLevelBtn,
              chessBoardRowText, chessBoardColText, levelIdText, debugShowLevelText)
    VR_HANDLERS(onShowDebugLevelBtnClick, saveLevelConfig, onEditNextLevelBtnClick, onEditLastLevelBtnClick)

public:
    // Whether the next and previous buttons show: for the life of the game, across editor scenes; every game starts
    // with them hidden, also one started again in the same process.
    static bool& isShowLevelBtn();

    // Shows the board size and the level's id and wires the two switches.
    void Init(int levelId);
    void refreshRowCol();
    void SetChessScreenNumberEnable(bool enable);
    void SetMoveBigChessBoardEnable(bool enable);
    void onShowDebugLevelBtnClick();
    // Writes the edited level as it stands; false when it could not be written.
    bool saveLevelConfig();
    // Save, then edit the level after or before this one; a level that could not be written keeps the editor on it.
    void onEditNextLevelBtnClick();
    void onEditLastLevelBtnClick();

protected:
    void Start() override;

private:
    // The labels of the two switches, their buttons' first children.
    Label* chessScreenNumberText = nullptr;
    Label* chessBoardMoveText = nullptr;
    void ShowLevelButtons();
    void EditLevel(int levelId);
};

}  // namespace vr
