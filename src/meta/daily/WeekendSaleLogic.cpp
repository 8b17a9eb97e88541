#include "meta/daily/WeekendSaleLogic.h"

#include "engine/base/Log.h"

namespace vr {

void WeekendSaleLogic::CheckWeekendActivity(ModuleType) { Unbuilt(); }

void WeekendSaleLogic::SetCurWeekendActivity() { Unbuilt(); }

bool WeekendSaleLogic::IsNeedAutoShowAlert() {
    Unbuilt();
    return false;
}

}  // namespace vr
