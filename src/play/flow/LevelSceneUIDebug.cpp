// The level screen's developer controls, in developer builds only: the way back to the level editor, a switch that
// locks the board's first cell, the game's speed, the pause of the automated level tester, and the switches of
// video recording that leave out the bars.
#include "app/shell/SceneMgr.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/CoreState.h"
#include "debug/DebugData.h"
#include "debug/DebugMgr.h"
#include "debug/LevelTestMgr.h"
#include "debug/VideoMakeData.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vr {
namespace {

// The game's speed steps through these, in tenths.
constexpr int kSlowestTenths = 5;
constexpr int kFastestTenths = 15;
// The tester's pause button says what a press does.
constexpr std::string_view kPauseTest = "暂停测试";
constexpr std::string_view kResumeTest = "恢复测试";

FrameClock* GameClock() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? &engine->GetWorld().Clock() : nullptr;
}

void SetLabel(const Ref<ButtonEx>& button, const std::string& text) {
    Node* node = button.Get() ? button.Get()->GetNode().Find("Label") : nullptr;
    if (Label* label = node ? node->Get<Label>() : nullptr) label->SetText(text);
}

}  // namespace

void LevelSceneUI::ShowDeveloperControls() {
    const bool dev = DebugMgr::IsDevMode();
    const bool video = dev && VideoMakeData::Instance().videoMakeMode;
    const DebugData& debug = DebugData::Instance();
    isShowGM = dev && debug.ShowTopDebugBtn && !video;
    if (ButtonEx* back = backLevelEditLayerBtn.Get()) back->GetNode().SetActive(dev && debug.LevelEditorOpen && !video);
    for (Node* panel : {debugSettingBg.Get(), debugSettingBg2.Get()})
        if (panel) panel->SetActive(isShowGM);
    // A video is made without the level's number on screen, and with either bar left out when asked; the gear
    // stands on the bottom bar and goes with it.
    if (video)
        if (Label* label = levelIdText.Get()) label->GetNode().SetActive(false);
    if (Node* bar = topHub.Get()) bar->SetActive(VideoMakeData::ShowsTopUI());
    for (Node* bottom : {bottomHub.Get(), setting.Get()})
        if (bottom) bottom->SetActive(VideoMakeData::ShowsBottomUI());
    if (!isShowGM) return;
    ShowDebugSpeed();
    const bool testing =
        LevelTestMgr::IsInstanced() && LevelTestMgr::Instance() && LevelTestMgr::Instance()->isFuncOpen;
    if (Label* words = debugPausetext.Get()) words->SetText(std::string(testing ? kPauseTest : kResumeTest));
}

void LevelSceneUI::OpenLevelEditLayer() {
    if (!DebugMgr::IsDevMode()) return;
    // The editor reopens the level from its file; the goals start again from nothing.
    if (LevelLogic* logic = LevelLogic::Instance())
        if (logic->levelConfig && logic->levelConfig->levelTargetConfig)
            logic->levelConfig->levelTargetConfig->ResetAllCollectTypeCount();
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::LevelEditScene);
}

void LevelSceneUI::OnDebugLockTile() {
    if (!isShowGM) return;
    Tile* first = TileMgr::GetTile(0);
    if (!first) return;
    if (first->IsStatus_Locked())
        first->UnlockTile(TileLockType::Other);
    else
        first->LockTile(TileLockType::Other);
}

void LevelSceneUI::OnDebugSpeed() {
    FrameClock* clock = GameClock();
    if (!isShowGM || !clock) return;
    int tenths = static_cast<int>(std::lround(clock->timeScale * 10)) + 1;
    if (tenths > kFastestTenths || tenths < kSlowestTenths) tenths = kSlowestTenths;
    clock->timeScale = static_cast<float>(tenths) / 10.0f;
    ShowDebugSpeed();
}

void LevelSceneUI::ShowDebugSpeed() {
    const FrameClock* clock = GameClock();
    SetLabel(debugBtn2, fmt::format("x{:.1f}", clock ? clock->timeScale : 1.0f));
}

void LevelSceneUI::OnDebugPauseTest() {
    if (!isShowGM || !LevelTestMgr::IsInstanced()) return;
    LevelTestMgr* tester = LevelTestMgr::Instance();
    if (!tester) return;
    tester->isFuncOpen = !tester->isFuncOpen;
    if (Label* words = debugPausetext.Get()) words->SetText(std::string(tester->isFuncOpen ? kPauseTest : kResumeTest));
}

}  // namespace vr
