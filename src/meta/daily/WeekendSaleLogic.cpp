#include "meta/daily/WeekendSaleLogic.h"

#include "engine/base/Log.h"

namespace vr {

void WeekendSaleLogic::CheckWeekendActivity(ModuleType) { Unbuilt(); }

}  // namespace vr
