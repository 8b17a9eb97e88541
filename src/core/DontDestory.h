// Put on a node that must live as long as the game runs: when it wakes it moves its node under the persistent root,
// so that scene switches leave it alone.
#pragma once
#include "engine/scene/Component.h"

namespace vr {

class DontDestory : public Component {
    VR_COMPONENT(DontDestory, Component)

protected:
    void Awake() override;
};

}  // namespace vr
