// Scene switching: one scene is open at a time (the main scene, a level, the editor or the GM tool), and a switch
// replaces it. A scene is the template "scenes/NAME", built under the scene's root; what must survive a switch lives
// under the world's persistent root.
#pragma once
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

class SceneMgr {
public:
    static SceneMgr& Instance();

    // Switches to the scene behind the loading screen; a level first needs its configuration.
    void LoadScene(SceneType sceneType);
    void LoadScene(const std::string& sceneName);
    void SetSceneName(const std::string& sceneName);
    bool IsInMainScene() const { return targetSceneName == "MainScene"; }
    bool IsInLevelScene() const { return targetSceneName == "LevelScene"; }

    // Replaces the open scene by the named one; the answer fills in over the next frames.
    std::shared_ptr<SceneLoad> StartSceneLoad(const std::string& sceneName);

    bool isSceneLoading = false;
    bool isSceneAssetLoading = false;
    std::string targetSceneName = "LaunchScene";
    std::string currentSceneName = "LaunchScene";
    std::string lastSceneName;
};

}  // namespace vr
