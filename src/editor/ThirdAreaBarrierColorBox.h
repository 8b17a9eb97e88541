// The level editor's colour-box panel: while it is open, the hit points it shows decide the wrappings of every colour
// box placed or redrawn.
#pragma once
#include "engine/scene/Component.h"
#include "engine/widgets/Dropdown.h"

namespace vr {

class ThirdAreaBarrierColorBox : public Component {
    VR_COMPONENT(ThirdAreaBarrierColorBox, Component)
public:
    // One to three wrappings, as entries 0 to 2.
    Ref<Dropdown> dropdown;
    VR_FIELDS(dropdown)
};

}  // namespace vr
