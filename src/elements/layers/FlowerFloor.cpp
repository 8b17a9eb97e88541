#include "elements/layers/FlowerFloor.h"

#include "engine/base/Log.h"

namespace vr {

void FlowerFloor::refreshFlowerFloorFrame() { Unbuilt(); }

}  // namespace vr
