#include "app/shell/SceneMgr.h"

#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace vr {

namespace {
// The driver's state line names the open scene.
[[maybe_unused]] const bool kSceneState = (DriveRegistry::RegisterState("scene", [](JsonValue state) {
    state.Set("scene", Json(SceneMgr::Instance().currentSceneName));
}), true);
}  // namespace

SceneMgr& SceneMgr::Instance() { return CoreState::Current().Store<SceneMgr>(); }

void SceneMgr::SetSceneName(const std::string& sceneName) {
    lastSceneName = currentSceneName;
    currentSceneName = sceneName;
}

void SceneMgr::LoadScene(SceneType sceneType) { LoadScene(EnumName(sceneType)); }

void SceneMgr::LoadScene(const std::string& sceneName) {
    Unbuilt();  // the switch behind the loading screen
    (void)sceneName;
}

std::shared_ptr<SceneLoad> SceneMgr::StartSceneLoad(const std::string& sceneName) {
    auto load = std::make_shared<SceneLoad>();
    World& world = AddressU::GetWorld();
    isSceneAssetLoading = true;
    // Cleared a frame later: until then the window manager opens no ordinary window.
    world.Calls().After(0, [] { SceneMgr::Instance().isSceneAssetLoading = false; }, CallOptions{.life = CallLife::Global});
    world.ClearScene();
    std::weak_ptr<SceneLoad> answer = load;
    AddressU::GetTemplates().Instantiate("scenes/" + sceneName, &world.SceneRoot(), OwnedCallback<Node*>([answer](Node* root) {
        auto l = answer.lock();
        if (!l) return;
        l->root = root;
        l->progress = 1;
        l->done = true;
    }));
    return load;
}

}  // namespace vr
