#include "main/MainScene.h"

#include "app/ConfigMgr.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "debug/DebugMgr.h"
#include "engine/base/Log.h"
#include "play/flow/windows/GameStartAlert.h"
#include "ui/dialogs/SaveProblemNotice.h"

#include <charconv>

namespace vr {

VR_REGISTER_COMPONENT(MainScene)

namespace {

// Developer builds: the level that `--level N` asks to open straight after the launch; 0 for none.
int StartLevel() {
    if constexpr (!DebugMgr::IsDevMode()) return 0;
    const std::string text = CoreState::Current().Setting(MainScene::kStartLevelSetting);
    int level = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    return ec == std::errc{} && end == text.data() + text.size() && level > 0 ? level : 0;
}

}  // namespace

void MainScene::Start() {
    Unbuilt();  // the main screen, its bars and its queue of pop-ups
    // The level opens once the launch screen has gone, so that the launch's own close is not cut short.
    if (StartLevel() > 0) ObserverMgr::Add_WithArray("LaunchScene_Close", this, &MainScene::OpenStartLevel);
    // Nothing else is left to build, so the scene is ready and the launch screen may close.
    ObserverMgr::Notify("Scene_Prepared");
    isReady = true;
    SaveProblemNotice::ShowIfAny();
}

void MainScene::Awake() { Super::Awake(); }

void MainScene::Update(float dt) { Super::Update(dt); }

void MainScene::OnDisable() { Super::OnDisable(); }

void MainScene::OnDestroy() {
    ObserverMgr::Remove_WithArray("LaunchScene_Close", this, &MainScene::OpenStartLevel);
    Super::OnDestroy();
}

void MainScene::ShowMainUI(bool) { Unbuilt(); }

void MainScene::OpenDressSceneUI() { Unbuilt(); }

void MainScene::OpenMainSceneUI(const std::shared_ptr<LevelConfig>&) { Unbuilt(); }

void MainScene::OnDressSceneUIOpened(BaseAlert&) { Unbuilt(); }

void MainScene::OnMainSceneUIOpened(BaseAlert&) { Unbuilt(); }

void MainScene::MarkScreenReady(bool) { Unbuilt(); }

void MainScene::SetScreenReady(bool) { Unbuilt(); }

void MainScene::CheckLaunchStory() { Unbuilt(); }

void MainScene::SetSceneReady() { Unbuilt(); }

void MainScene::CheckDayRefresh() { Unbuilt(); }

void MainScene::OpenStartLevel(const EventArgs&) {
    ObserverMgr::Remove_WithArray("LaunchScene_Close", this, &MainScene::OpenStartLevel);
    const int level = StartLevel();
    // Once only: coming back to the main scene shows it.
    CoreState::Current().SetSetting(std::string(kStartLevelSetting), "");
    if (level <= 0) return;
    Log::Info("opening the start window of level {} straight after the launch", level);
    ConfigMgr::Instance().GetLevelConfig(level, [](std::shared_ptr<LevelConfig> config) {
        if (config) GameStartAlert::Open(config, false);
    });
}

}  // namespace vr
