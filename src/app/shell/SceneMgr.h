// Scene switching: one scene is open at a time (the main scene, a level, the editor or the GM tool), and a switch
// replaces it behind the loading screen, in a fixed sequence of waits that ends when the new scene says it is ready.
// A scene is the template "scenes/NAME", built under the scene's root; what must survive a switch lives under the
// world's persistent root, the manager included, so that its switch outlives the scene it leaves.
#pragma once
#include "core/Singleton.h"
#include "engine/base/Enum.h"

#include <memory>
#include <string>

namespace vr {

class Node;

VR_ENUM(SceneType, int32_t, MainScene = 1, LevelScene = 2, LevelEditScene = 3, GMToolScene = 4)

// A scene being loaded: its fraction done, and whether it has finished (root is null when it failed).
struct SceneLoad {
    float progress = 0;
    bool done = false;
    Node* root = nullptr;
};

class SceneMgr : public Singleton<SceneMgr> {
    VR_COMPONENT(SceneMgr, Singleton<SceneMgr>)
public:
    // Switches to the scene behind the loading screen. A level needs its configuration first: without one the
    // switch does not start and the player stays where they are.
    void LoadScene(SceneType sceneType);
    void LoadScene(const std::string& sceneName);
    void SetSceneName(const std::string& sceneName);
    // During the first 0.3 s of a switch these still answer for the scene being left.
    bool IsInMainScene() const { return targetSceneName == "MainScene"; }
    bool IsInLevelScene() const { return targetSceneName == "LevelScene"; }

    // Replaces the open scene by the named one; the answer fills in over the next frames.
    std::shared_ptr<SceneLoad> StartSceneLoad(const std::string& sceneName);

    // Seconds of each wait of the switch.
    static constexpr float kSoundStopWait = 0.3f;
    static constexpr float kUnusedUnloadDelay = 0.05f;
    static constexpr float kUnusedUnloadWait = 0.1f;
    static constexpr float kReadyHideWait = 0.5f;

    bool isSceneLoading = false;
    bool isSceneAssetLoading = false;
    std::string targetSceneName = "LaunchScene";
    std::string currentSceneName = "LaunchScene";
    std::string lastSceneName;

private:
    Routine SwitchScene(std::string sceneName);
    // A new switch replaces one still running (one whose scene never became ready).
    RoutineHandle switch_;
    static bool IsSceneReady(const std::string& sceneName);
};

}  // namespace vr
