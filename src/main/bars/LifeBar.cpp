#include "main/bars/LifeBar.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(LifeBar)

void LifeBar::Refresh() { Unbuilt(); }

void LifeBar::Refresh(int32_t, int64_t) { Unbuilt(); }

Node* LifeBar::GetFlyTargetTransform() {
    Unbuilt();
    return nullptr;
}

}  // namespace vr
