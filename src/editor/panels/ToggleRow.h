// Makes the toggles among a node's children one exclusive choice: they join the node's toggle group when it wakes.
// The palette's rows carry it, so that their templates need not name the group on every toggle.
#pragma once
#include "engine/scene/Component.h"

namespace vr {

class ToggleRow : public Component {
    VR_COMPONENT(ToggleRow, Component)
protected:
    void Awake() override;
};

}  // namespace vr
