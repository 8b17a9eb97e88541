// The adapters' reports that the normal and the native ad slot take alike: a load has started, the full-screen ad
// has opened, a shown ad has earned revenue, the reward has been earned. Each slot derives from it with itself as
// `Slot`, so that an adapter still calls `ADNormalMgr::OnInter_Open` or `ADNativeMgr::OnInter_Open`; the slot's
// `State()` holds the times, prices and actions, and `kLogName` names the slot in the log.
#pragma once
#include "services/ads/ADTypes.h"

namespace vr {

struct AdPaidValue;

template <typename Slot>
class ADSlotReports {
public:
    static void OnInter_LoadStart(ADChannel channel);
    static void OnRV_LoadStart(ADChannel channel);
    static void OnInter_Open(ADChannel channel);
    static void OnRV_Open(ADChannel channel);
    static void OnInter_Paid(ADChannel channel, const AdPaidValue& value);
    static void OnRV_Paid(ADChannel channel, const AdPaidValue& value);
    // The action is taken now, so that a show in the next moments cannot take it over; a second reward report
    // without a new show finds none.
    static void OnRV_Reward(ADChannel channel);
};

}  // namespace vr
