#include "elements/main/RingBoxU.h"

#include "engine/base/Log.h"

namespace vr {

// Until ring boxes are built, a spawned box holds no ring.
void RingBoxU::SetRing_Entrance(ElementSprite*) { Unbuilt(); }

// Until ring boxes are built, no box on the board holds a ring.
void RingBoxU::SetRing() { Unbuilt(); }

}  // namespace vr
