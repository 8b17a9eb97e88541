// The support operators' scene: an operator signs in, looks a player up in the cloud store and queues support
// commands in that player's document. No button of the game leads here; its back button returns to the main scene.
#pragma once
#include "core/MonoSingleton.h"

namespace vr {

class GMToolScene : public MonoSingleton<GMToolScene> {
    VR_COMPONENT(GMToolScene, MonoSingleton<GMToolScene>)
protected:
    void Start() override;
};

}  // namespace vr
