// The main scene's controller: it builds the main screen and says when the scene is ready ("Scene_Prepared", then
// isReady, which the scene switch waits for). In a developer build it can open a level straight away instead.
#pragma once
#include "core/EventBus.h"
#include "core/MonoSingleton.h"

#include <string_view>

namespace vr {

class MainScene : public MonoSingleton<MainScene> {
    VR_COMPONENT(MainScene, MonoSingleton<MainScene>)
public:
    // The setting that holds the level `--level N` opens after the launch.
    static constexpr std::string_view kStartLevelSetting = "startLevel";
    bool isReady = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OpenStartLevel(const EventArgs&);
};

}  // namespace vr
