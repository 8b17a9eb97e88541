#include "meta/dress/DressConfig.h"

#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {

DressConfig& DressConfig::Instance() { return CoreState::Current().Store<DressConfig>(); }

void DressConfig::ReloadConfig() { Unbuilt(); }

}  // namespace vr
