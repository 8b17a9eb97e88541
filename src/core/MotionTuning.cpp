/*
 * Gives callers the tuning values stored in the current CoreState.
 */
#include "core/MotionTuning.h"

#include "core/CoreState.h"

namespace vr {

MotionTuning& MotionTuning::Live() { return CoreState::Current().Store<MotionTuning>(); }

}  // namespace vr
