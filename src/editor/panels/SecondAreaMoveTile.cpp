/*
 * Sets the mode of the moving-tile tool and edits the timing of one path, both kept in the editor
 * manager. An event, heard only while the panel is enabled, brings the path and the node with its
 * step marks; the handler stores both in the manager, marks the steps and opens the options. The
 * two option toggles write to the stored path at once, while the three text fields reach it only
 * through Save.
 */
#include "editor/panels/SecondAreaMoveTile.h"

#include "board/grid/TileU.h"
#include "core/ObserverMgr.h"
#include "core/StrU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"

#include <fmt/format.h>

namespace vr {

VR_REGISTER_COMPONENT(SecondAreaMoveTile)

namespace {

constexpr std::string_view kConfigEvent = "EditorConfigMoveGird";

void SetMode(Common mode) {
    if (LEMgr* editor = LEMgr::Instance()) editor->common = mode;
}

// Gives the shortest text that reads back as the same float: 0.3 shows as "0.3", where
// std::to_string would show "0.300000".
std::string FloatText(float value) { return fmt::format("{}", value); }

}  // namespace

void SecondAreaMoveTile::ShowConfig(bool shown) {
    if (Node* panel = configPanel.Get()) panel->SetActive(shown);
}

void SecondAreaMoveTile::Start() {
    Super::Start();
    if (Toggle* add = Add.Get())
        add->AddListener(OwnedCallback<bool>(*this, [this](bool on) {
            if (!on) return;
            ShowConfig(false);
            SetMode(Common::Add);
        }));
    if (Toggle* remove = Remove.Get())
        remove->AddListener(OwnedCallback<bool>(*this, [this](bool on) {
            if (!on) return;
            ShowConfig(false);
            SetMode(Common::Remove);
        }));
    if (Toggle* config = Confg.Get())
        config->AddListener(OwnedCallback<bool>(*this, [](bool on) {
            // Unlike add and remove, this leaves the options as they are; they open only when a
            // path arrives by the event.
            if (on) SetMode(Common::Config);
        }));
    if (Toggle* timed = TimeMove.Get())
        timed->AddListener(OwnedCallback<bool>(*this, [](bool on) {
            if (LEMgr* editor = LEMgr::Instance(); editor && editor->moveGridConfig)
                editor->moveGridConfig->timeMove = on;
        }));
    // Back and forth is a path that does not loop.
    if (Toggle* pingPong = PingPong.Get())
        pingPong->AddListener(OwnedCallback<bool>(*this, [](bool on) {
            if (LEMgr* editor = LEMgr::Instance(); editor && editor->moveGridConfig) editor->moveGridConfig->loop = !on;
        }));
    if (Button* step = addStepBtn.Get()) step->AddListener(OwnedCallback<>(*this, [] { SetMode(Common::AddStep); }));
    if (Button* save = btn.Get()) save->AddListener(OwnedCallback<>(*this, [this] { Save(); }));
}

void SecondAreaMoveTile::OnEnable() {
    Super::OnEnable();
    // Each showing starts in add mode with the options closed, and the toggles themselves are not
    // touched here.
    ShowConfig(false);
    SetMode(Common::Add);
    ObserverMgr::Add_WithArray(kConfigEvent, this, &SecondAreaMoveTile::OnConfigMoveGrid);
}

void SecondAreaMoveTile::OnDisable() {
    HideMarks();
    ObserverMgr::Remove_WithArray(kConfigEvent, this, &SecondAreaMoveTile::OnConfigMoveGrid);
    Super::OnDisable();
}

void SecondAreaMoveTile::HideMarks() {
    LEMgr* editor = LEMgr::Instance();
    Node* marks = editor ? editor->moveGridBg.Get() : nullptr;
    if (!marks) return;
    for (const auto& mark : marks->Children()) mark->SetActive(false);
}

void SecondAreaMoveTile::OnConfigMoveGrid(const EventArgs& args) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return;
    // Has to run before the marks node is replaced below: it hides the children of the node the
    // manager still holds, so run later it would leave the previous path's marks on show.
    HideMarks();
    const auto* path = EventArg<std::shared_ptr<MoveGridValue>>(args, 0);
    const auto* marks = EventArg<Ref<Node>>(args, 1);
    // The pointer is shared, so edits made here reach the sender's own path. An event without a
    // path clears the stored one and returns early, with no marks shown.
    editor->moveGridConfig = path ? *path : nullptr;
    editor->moveGridBg = marks ? *marks : Ref<Node>();
    const std::shared_ptr<MoveGridValue>& config = editor->moveGridConfig;
    if (!config) return;
    // The new path is already stored by now, so a listener set off by these two calls writes back
    // the value just read instead of changing the previous path.
    if (Toggle* timed = TimeMove.Get()) timed->SetIsOn(config->timeMove);
    if (Toggle* pingPong = PingPong.Get()) pingPong->SetIsOn(!config->loop);
    // Each step after the tile's own cell gets a mark on its cell; a step off the grid stays unmarked.
    if (Node* holder = editor->moveGridBg.Get())
        for (size_t k = 1; k < config->path.size(); ++k) {
            const glm::vec2 point = config->path[k];
            // The point's y goes in first and its x second, both cut to whole numbers: the point
            // (3, 2) is looked up as GetIndex(2, 3).
            const int tile = TileU::GetIndex(static_cast<int>(point.y), static_cast<int>(point.x));
            const Ref<LEGridItem>* cell = editor->mapGridItemDic.Find(tile);
            // Point 0 is the tile's own cell, so marks lag by one: a path of four points uses
            // children 0 to 2.
            Node* mark = holder->Child(k - 1);
            if (!cell || !cell->Get() || !mark) continue;
            mark->SetActive(true);
            mark->SetWorldPosition(cell->Get()->GetNode().WorldPosition());
        }
    if (TextInput* interval = interValTime.Get()) interval->SetTextWithoutNotify(FloatText(config->interValTime));
    if (TextInput* move = moveTime.Get()) move->SetTextWithoutNotify(FloatText(config->moveTime));
    if (TextInput* steps = stepCount.Get()) steps->SetTextWithoutNotify(std::to_string(config->stepCount));
    ShowConfig(true);
}

void SecondAreaMoveTile::Save() {
    LEMgr* editor = LEMgr::Instance();
    // Without a stored path nothing happens, and the options stay as they are.
    if (!editor || !editor->moveGridConfig) return;
    MoveGridValue& config = *editor->moveGridConfig;
    if (const TextInput* interval = interValTime.Get()) config.interValTime = StrU::ToFloat(interval->Text());
    if (const TextInput* move = moveTime.Get()) config.moveTime = StrU::ToFloat(move->Text());
    if (const TextInput* steps = stepCount.Get()) config.stepCount = StrU::ToInt(steps->Text());
    ShowConfig(false);
    SetMode(Common::Config);
    // Only the marks go; the path stays stored, so the option toggles still write to it.
    HideMarks();
}

}  // namespace vr
