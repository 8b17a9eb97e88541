#include "meta/daily/SpinData.h"

#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "meta/daily/SpinConfig.h"

#include <algorithm>

namespace vr {

VR_DATA_BLOCK(SpinData, 18, Cloud)

void SpinData::RefreshData(int64_t now) {
    if (now < 1) return;
    if (TimeUE::isNeedRefreshDay(lastDayRefreshTime, now, TimeUE::kRefreshOrigin)) DayRefresh(now);
    // A damaged record's count below 0 would give the day more spins than the wheel has, and one past the day's
    // spins none; the jackpot's run counts from 0.
    const int32_t spins = std::clamp(todayAdSpinCount, 0, SpinConfig::kDayMaxSpinCount);
    const int32_t misses = std::max(continueNoJackpotCount, 0);
    if (spins == todayAdSpinCount && misses == continueNoJackpotCount) return;
    Log::Error("The spin wheel's record holds {} spins today and {} spins without the jackpot; it keeps {} and {}",
               todayAdSpinCount, continueNoJackpotCount, spins, misses);
    todayAdSpinCount = spins;
    continueNoJackpotCount = misses;
    SaveData();
}

void SpinData::DayRefresh(int64_t now) {
    lastDayRefreshTime = now;
    todayAdSpinCount = 0;
    todayOpenAlertCount = 0;
    autoShowAlertCount = 0;
    SaveData();
    // The wheel may stand open across midnight: it shows the new day's spins.
    ObserverMgr::Notify("Spin_NewDay");
}

}  // namespace vr
