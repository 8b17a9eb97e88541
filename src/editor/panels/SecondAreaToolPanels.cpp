/*
 * Keeps rows of toggles in step with the tool values recorded in the editor manager. The shared
 * row does the wiring, the restoring on show and the clearing on hide; each concrete row supplies
 * the read and write of its own field. A toggle turning on passes through OnToggle, which writes
 * the value and then lets the row adjust its option panels. Because turning off writes nothing,
 * the recorded value outlives a hidden row and can be selected again.
 */
#include "editor/panels/SecondAreaToolPanels.h"

#include "editor/EditorPanelLeftDownUI.h"
#include "editor/LEMgr.h"

namespace vr {

VR_REGISTER_COMPONENT(SubToolPanel)
VR_REGISTER_COMPONENT(SecondAreaTerrainPanel)
VR_REGISTER_COMPONENT(SecondAreaObstructPanel)
VR_REGISTER_COMPONENT(SecondAreaPortalPanel)
VR_REGISTER_COMPONENT(SecondAreaConveyorPanel)
VR_REGISTER_COMPONENT(SecondAreaBigChessboardPanel)

namespace {

// The highest tool value a shown row looks for among its toggles: the terrain row's entrance-group tool has none.
constexpr int kTerrainToolsLookedAt = 10;

}  // namespace

// --- The shared row -----------------------------------------------------------------------------------------------

void SubToolPanel::SetShown(const Ref<Node>& node, bool shown) {
    if (Node* n = node.Get()) n->SetActive(shown);
}

void SubToolPanel::Start() {
    Super::Start();
    // The smaller of the two counts wins, so a short list is never read past its end: the terrain
    // row asks for 9, and with 7 toggles in the list only 0 to 6 are wired.
    const int wired = std::min<int>(WiredCount(), static_cast<int>(editToggleList.size()));
    for (int k = 0; k < wired; ++k) {
        Toggle* toggle = editToggleList[k].Get();
        if (!toggle) continue;
        // Clears whatever was attached before, so that this row's listener is the only one left
        // after the next line.
        toggle->RemoveAllListeners();
        toggle->AddListener(OwnedCallback<bool>(*this, [this, k](bool on) { OnToggle(k, on); }));
    }
    // Comes after the wiring, so that the listener is already there to record the default tool
    // when its toggle comes on. A negative default leaves the toggles as they are.
    const int first = DefaultToggle();
    if (first >= 0 && first < wired)
        if (Toggle* toggle = editToggleList[first].Get()) toggle->SetIsOn(true);
}

void SubToolPanel::OnToggle(int k, bool on) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // Only turning on records a tool. If turning off wrote too, clearing the toggles in OnDisable
    // would overwrite the value that OnEnable needs.
    if (on) Write(*editor, k);
    AfterToggle(k, on);
}

void SubToolPanel::OnEnable() {
    Super::OnEnable();
    LEMgr* editor = LEMgr::Instance();
    if (!RestoresOnShow() || !editor) return;
    const int tool = RecordedTool(*editor);
    if (tool >= 0 && tool < static_cast<int>(editToggleList.size()))
        if (Toggle* toggle = editToggleList[tool].Get()) toggle->SetIsOn(true);
}

void SubToolPanel::OnDisable() {
    if (RestoresOnShow()) {
        for (const Ref<Toggle>& toggle : editToggleList)
            if (Toggle* t = toggle.Get()) t->SetIsOn(false);
        // Has to follow the loop: a toggle going off still runs AfterToggle, which opens that
        // tool's option panel, so hiding first could leave the panel open on a hidden row.
        HideOptions();
    }
    Super::OnDisable();
}

// --- Terrain ------------------------------------------------------------------------------------------------------

void SecondAreaTerrainPanel::Start() {
    if (Dropdown* groups = addGroupDropdown.Get())
        groups->AddListener(OwnedCallback<int32_t>(*this, [this](int32_t position) { OnGroupChosen(position); }));
    Super::Start();
}

int SecondAreaTerrainPanel::RecordedTool(const LEMgr& editor) const {
    const int tool = static_cast<int>(editor.editSecondType_terrain);
    // 9 is still looked for, while 10 becomes -1, and then OnEnable switches no toggle on. The
    // recorded tool itself is not changed.
    return tool < kTerrainToolsLookedAt ? tool : -1;
}

void SecondAreaTerrainPanel::Write(LEMgr& editor, int k) const {
    // The toggle's place in the list is the enum value, so reordering either one alone makes
    // toggles record the wrong tool. The other rows' Write methods rely on the same match.
    editor.editSecondType_terrain = static_cast<EditSecondTerrainType>(k);
}

void SecondAreaTerrainPanel::HideOptions() {
    SetShown(thirdArea_terrain_entrancePanel, false);
    SetShown(thirdArea_terrain_hatPanel, false);
    SetShown(thirdArea_terrain_directPanel, false);
}

// Runs for the toggle going off as well, before the next one comes on: the panel left open is the new tool's.
void SecondAreaTerrainPanel::AfterToggle(int k, bool) {
    // Going from Entrance to MagicBox, the off call closes all three and opens the entrance panel
    // again, then the on call closes that and opens the hat panel.
    HideOptions();
    switch (static_cast<EditSecondTerrainType>(k)) {
        case EditSecondTerrainType::Entrance:
            SetShown(thirdArea_terrain_entrancePanel, true);
            break;
        case EditSecondTerrainType::MagicBox:
            SetShown(thirdArea_terrain_hatPanel, true);
            break;
        case EditSecondTerrainType::Direction:
            SetShown(thirdArea_terrain_directPanel, true);
            break;
        default:
            break;
    }
}

// Choosing a group adds cells to it, whichever terrain toggle still shows.
void SecondAreaTerrainPanel::OnGroupChosen(int position) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // Writes the record directly, without a toggle changing, so AfterToggle does not run and the
    // option panels stay as they are. A tool toggle turned on later replaces this tool but keeps
    // the group position.
    editor->editSecondType_terrain = EditSecondTerrainType::AddGroup;
    editor->entranceShowGroupId = position;
}

// --- Walls, portals, conveyors ------------------------------------------------------------------------------------

int SecondAreaObstructPanel::RecordedTool(const LEMgr& editor) const {
    // The shared OnEnable returns before asking for this, since the row does not restore on show.
    return static_cast<int>(editor.editSecondType_obstruct);
}
void SecondAreaObstructPanel::Write(LEMgr& editor, int k) const {
    editor.editSecondType_obstruct = static_cast<EditSecondObstructType>(k);
}

int SecondAreaPortalPanel::RecordedTool(const LEMgr& editor) const {
    return static_cast<int>(editor.editSecondType_portal);
}
void SecondAreaPortalPanel::Write(LEMgr& editor, int k) const {
    editor.editSecondType_portal = static_cast<EditSecondPortalType>(k);
}

int SecondAreaConveyorPanel::RecordedTool(const LEMgr& editor) const {
    return static_cast<int>(editor.editSecondType_conveyor);
}
void SecondAreaConveyorPanel::Write(LEMgr& editor, int k) const {
    editor.editSecondType_conveyor = static_cast<EditSecondConveyorType>(k);
}

// --- Big boards ---------------------------------------------------------------------------------------------------

int SecondAreaBigChessboardPanel::RecordedTool(const LEMgr& editor) const {
    return static_cast<int>(editor.editSecondType_bigChessboard);
}
void SecondAreaBigChessboardPanel::Write(LEMgr& editor, int k) const {
    editor.editSecondType_bigChessboard = static_cast<EditSecondBigChessboardType>(k);
}

void SecondAreaBigChessboardPanel::HideOptions() { SetShown(thirdArea_bigChessboard_setPanel, false); }

void SecondAreaBigChessboardPanel::AfterToggle(int k, bool) {
    // Also runs when Set goes off, and then opens the panel again; the next toggle coming on, or
    // the hiding of the row, closes it.
    HideOptions();
    if (static_cast<EditSecondBigChessboardType>(k) == EditSecondBigChessboardType::Set)
        SetShown(thirdArea_bigChessboard_setPanel, true);
}

void SecondAreaBigChessboardPanel::ShowBoardAids(bool shown) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    EditorPanelLeftDownUI* leftDown = editor->leftDownUIComp.Get();
    if (!leftDown) return;
    // Each flag is checked by itself, and one that is set keeps its aid out of this row's hands
    // both on show and on hide. With only the number flag set, the row switches scrolling on and
    // off and leaves the numbers alone.
    if (!editor->isNeedShowChessScreenNumber) leftDown->SetChessScreenNumberEnable(shown);
    if (!editor->isNeedMoveBigChessBoard) leftDown->SetMoveBigChessBoardEnable(shown);
}

void SecondAreaBigChessboardPanel::OnEnable() {
    Super::OnEnable();
    ShowBoardAids(true);
}

void SecondAreaBigChessboardPanel::OnDisable() {
    Super::OnDisable();
    ShowBoardAids(false);
}

}  // namespace vr
