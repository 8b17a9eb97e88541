// The weekend offer's rules: a pack for late players, open whenever its online switch, the player's level and its
// downloaded module allow; the switch alone decides when it runs.
#pragma once
#include "app/modules/BaseLogic.h"
#include "core/ModuleTypes.h"

#include <cstdint>

namespace vr {

class WeekendSaleLogic : public BaseLogic<WeekendSaleLogic> {
    VR_COMPONENT(WeekendSaleLogic, BaseLogic<WeekendSaleLogic>)
public:
    static constexpr std::string_view kProductName = "WeekendSale_1";
    // The offer opens above kOpenLevel; its module is fetched above kDownloadLevel.
    static constexpr int32_t kOpenLevel = 1402;
    static constexpr int32_t kDownloadLevel = 1396;

    bool IsModuleOpen();
    // Upkeep: a bought offer loses its theme, a closed one forgets it was bought, and the running kind is noted;
    // without the module it is fetched once the player is near. activityType None checks every kind.
    void CheckWeekendActivity(ModuleType activityType);
    // WeekendSale while the offer is open, else None.
    ModuleType GetCurWeekendActivity();
    // Notes the running kind and returns it.
    ModuleType SetCurWeekendActivity();
    // The current offer was bought; the caller saves the record.
    void BuyCurWeekendActivitySale();
    // Never: the offer opens from its button only.
    bool IsNeedAutoShowAlert() { return false; }

    // The kind of offer open at the last check, as a ModuleType number: 0 while none is.
    int32_t weekendType = 0;
};

}  // namespace vr
