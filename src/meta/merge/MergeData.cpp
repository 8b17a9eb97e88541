#include "meta/merge/MergeData.h"

#include "core/NameAlert.h"
#include "engine/base/Log.h"

namespace vr {

VR_DATA_BLOCK(MergeData, 23, Device)

// The season's windows come from its theme's folder.
VR_ANSWER(NameAlert::runningTheme, ModuleType::Merge, [] { return MergeData::Instance().Theme; })

void MergeData::DayRefresh(int64_t) { Unbuilt(); }

}  // namespace vr
