// The main scene's controller: it builds the main screen and says when the scene is ready ("Scene_Prepared").
#pragma once
#include "engine/scene/Component.h"

namespace vr {

class MainScene : public Component {
    VR_COMPONENT(MainScene, Component)

protected:
    void Start() override;
};

}  // namespace vr
