#include "main/LifeStoreAlert.h"

#include "engine/base/Log.h"

namespace vr {

// No shop yet: the player stays where they are.
void LifeStoreAlert::OpenFromGameStart(AlertDim) { Unbuilt(); }

}  // namespace vr
