#include "debug/VideoMakeData.h"

#include "core/CoreState.h"

namespace vr {

VideoMakeData& VideoMakeData::Instance() { return CoreState::Current().Store<VideoMakeData>(); }

}  // namespace vr
