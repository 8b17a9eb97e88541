#include "elements/obstacles/barriers/DishRack.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(DishRack)

void DishRack::Refresh() { Unbuilt(); }

}  // namespace vr
