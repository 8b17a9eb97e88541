// The main scene's controller: it builds the main screen and says when the scene is ready ("Scene_Prepared", then
// isReady, which the scene switch waits for).
#pragma once
#include "core/MonoSingleton.h"

namespace vr {

class MainScene : public MonoSingleton<MainScene> {
    VR_COMPONENT(MainScene, MonoSingleton<MainScene>)
public:
    bool isReady = false;

protected:
    void Start() override;
};

}  // namespace vr
