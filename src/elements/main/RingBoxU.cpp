#include "elements/main/RingBoxU.h"

#include "engine/base/Log.h"

namespace vr {

// Until ring boxes are built, a spawned box holds no ring.
void RingBoxU::SetRing_Entrance(ElementSprite*) { Unbuilt(); }

}  // namespace vr
