#include "editor/authoring/TargetAreaU.h"

#include "engine/base/Log.h"

namespace vr {

void BubbleMachineU::UpdateTargetArea_Edit() { Unbuilt(); }
void BubbleMachineU::SetTargetAreaEnable(bool) { Unbuilt(); }

}  // namespace vr
