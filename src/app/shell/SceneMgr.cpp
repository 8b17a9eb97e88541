#include "app/shell/SceneMgr.h"

#include "app/AudioMgr.h"
#include "app/ConfigMgr.h"
#include "app/GameMgr.h"
#include "app/shell/WaitingAlert.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/BoardFit.h"
#include "core/CoreState.h"
#include "core/ScreenU.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/assets/Templates.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/text/FontFiles.h"
#include "main/MainScene.h"
#include "play/flow/LevelLogic.h"
#include "ui/AlertMgr.h"
#include "ui/dialogs/Loading_New.h"

namespace vr {

namespace {
// "This level couldn't be opened"
constexpr std::string_view kCannotOpenTipId = "2003050";
}  // namespace

void SceneMgr::SetSceneName(const std::string& sceneName) {
    lastSceneName = currentSceneName;
    currentSceneName = sceneName;
}

void SceneMgr::LoadScene(SceneType sceneType) {
    if (sceneType != SceneType::LevelScene) {
        LoadScene(EnumName(sceneType));
        return;
    }
    int32_t levelId = GameMgr::LastSelectLevelId();
    ConfigMgr::Instance().GetLevelConfig(levelId, [levelId](const std::shared_ptr<LevelConfig>& config) {
        SceneMgr* scenes = SceneMgr::Instance();
        if (!scenes) return;
        // A level scene with no level would wait for its board for ever behind the loading screen.
        if (!config) {
            Log::Warn("level {} has no configuration; staying in {}", levelId, scenes->currentSceneName);
            if (AlertMgr* alerts = AlertMgr::Instance()) alerts->ShowTipAlert(TextU::GetText(kCannotOpenTipId));
            return;
        }
        scenes->LoadScene(std::string(EnumName(SceneType::LevelScene)));
    });
}

void SceneMgr::LoadScene(const std::string& sceneName) {
    Log::Info("load Scene:{}", sceneName);
    isSceneLoading = true;
    // A board shrunk to fit its level's screen is the next level's to fit again.
    BoardFit::SetShare(1);
    ScreenU::ResetPadScale();
    if (WaitingAlert* wait = WaitingAlert::Instance()) wait->HideLoading();
    if (Loading_New* loading = Loading_New::Instance()) loading->ShowLoading(sceneName, true);
    StopRoutine(switch_);
    switch_ = StartRoutine(SwitchScene(sceneName));
}

Routine SceneMgr::SwitchScene(std::string sceneName) {
    AudioMgr::StopAllSound();
    AudioMgr::Release();
    co_await Seconds(kSoundStopWait);

    // The loading screen's own fades and running dots are marked global and go on over the switch.
    if (Tweens* tweens = AddressU::GetTweens()) tweens->KillSceneTweens();
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CloseAllAlert("", true);
    targetSceneName = sceneName;
    StartSceneLoad(sceneName);
    co_await NextFrame();

    isSceneAssetLoading = false;
    SetSceneName(sceneName);
    co_await NextFrame();

    if (AddressU::UnloadDelay)
        if (AddressDelayUnloadMgr* unloader = AddressDelayUnloadMgr::instance()) unloader->UnloadAll();
    co_await NextFrame();

    After(kUnusedUnloadDelay, [] {
        Log::Info("Resources.UnloadUnusedAssets GC.Collect");
        AddressU::Assets().UnloadUnused();
        // The scene that went lets go of its pictures' atlas pages; what shows now reads its pictures back.
        if (PictureLibrary* pictures = PictureLibrary::Installed()) pictures->Release();
    });
    co_await Seconds(kUnusedUnloadWait);

    // No time-out: a scene that never says it is ready keeps the loading screen up.
    while (!IsSceneReady(sceneName)) co_await NextFrame();

    AudioMgr::StopAllSound();
    co_await Seconds(kReadyHideWait);

    AudioMgr::StopAllSound();
    if (Loading_New* loading = Loading_New::Instance()) loading->HideLoading();
    isSceneLoading = false;
}

bool SceneMgr::IsSceneReady(const std::string& sceneName) {
    if (sceneName == EnumName(SceneType::LevelScene)) {
        LevelLogic* level = LevelLogic::Instance();
        return level && level->isMapReady;
    }
    if (sceneName == EnumName(SceneType::MainScene)) {
        MainScene* main = MainScene::instance();
        return main && main->isReady;
    }
    return true;
}

std::shared_ptr<SceneLoad> SceneMgr::StartSceneLoad(const std::string& sceneName) {
    auto load = std::make_shared<SceneLoad>();
    World& world = AddressU::GetWorld();
    isSceneAssetLoading = true;
    // Cleared a frame later: until then the window manager opens no ordinary window.
    world.Calls().After(
        0,
        [] {
            if (SceneMgr* scenes = SceneMgr::Instance()) scenes->isSceneAssetLoading = false;
        },
        CallOptions{.life = CallLife::Global});
    world.ClearScene();
    // The scene that goes lets go of its pictures' atlas pages before the next one's pictures come in, where the two
    // scenes' pages stood side by side until the unload below; what stays up (the loading screen) reads its own back.
    if (PictureLibrary* pictures = PictureLibrary::Installed()) pictures->Release();
    // So do the font files' pages that its words were read from (the editor's Chinese labels among them).
    LetGoOfFontFilePages();
    std::weak_ptr<SceneLoad> answer = load;
    AddressU::GetTemplates().Instantiate("scenes/" + sceneName, &world.SceneRoot(),
                                         OwnedCallback<Node*>([answer](Node* root) {
                                             auto l = answer.lock();
                                             if (!l) return;
                                             l->root = root;
                                             l->progress = 1;
                                             l->done = true;
                                         }));
    return load;
}

}  // namespace vr
