// The weekend offer's rules: which offer runs this weekend.
#pragma once
#include "app/modules/BaseLogic.h"
#include "core/ModuleTypes.h"

#include <cstdint>

namespace vr {

class WeekendSaleLogic : public BaseLogic<WeekendSaleLogic> {
    VR_COMPONENT(WeekendSaleLogic, BaseLogic<WeekendSaleLogic>)
public:
    // activityType None checks every offer kind.
    void CheckWeekendActivity(ModuleType activityType);
    void SetCurWeekendActivity();
    bool IsNeedAutoShowAlert();
    // 0 while no weekend offer runs.
    int32_t weekendType = 0;
};

}  // namespace vr
