/*
 * Writes the adapters' common reports into whichever slot's State() the template is built for.
 * Load starts and opens set the times that the slot's time-out and expiry checks read, opens also
 * note the running timed items for the close, and paid reports keep the price. A reward takes the
 * stored action out and runs it a little later.
 */
#include "services/ads/ADSlotReports.h"

#include "app/GameMgr.h"
#include "backends/AdNetwork.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "services/ads/ADEventU.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADNativeMgr.h"
#include "services/ads/ADNormalMgr.h"
#include "services/ads/ADSlotU.h"
#include "services/ads/ADU.h"

namespace vr {
namespace {

constexpr float kRewardDelay = 0.1f;

// A load in flight is marked by its end lying before its start.
void MarkLoadStart(int64_t& start, int64_t& over) {
    const int64_t now = TimeU::Now();
    start = now;
    // A start at 1,000 gives an end of 999, which reads as in flight. A success within the same
    // millisecond sets the end to 1,000, no longer before the start, so even an instant load
    // counts as over.
    over = now - 1;
}

// The last paid price of the format, for the facade to compare, and the paid events.
void RecordPaid(double& lastPrice, EventADFormat format, const AdPaidValue& value, double price) {
    lastPrice = price;
    ADEventU::PaidEvent(format, ADEventU::PrecisionName(value.precision), price);
}

}  // namespace

template <typename Slot>
void ADSlotReports<Slot>::OnInter_LoadStart(ADChannel) {
    auto& s = Slot::State();
    MarkLoadStart(s.gInter_LastLoadStartTime, s.gInter_LastLoadOverTime);
}

template <typename Slot>
void ADSlotReports<Slot>::OnRV_LoadStart(ADChannel) {
    auto& s = Slot::State();
    MarkLoadStart(s.gRV_LastLoadStartTime, s.gRV_LastLoadOverTime);
}

template <typename Slot>
void ADSlotReports<Slot>::OnInter_Open(ADChannel) {
    Log::Info("AD: Inter {} On Open", Slot::kLogName);
    auto& s = Slot::State();
    // Restarts the expiry clock: an ad opened after 54 minutes in store is not dropped as expired
    // a minute later while it is on screen.
    s.gInter_LastLoadOverTime = TimeU::Now();
    ADSlotU::RecordOpen(s.gInter_LastOpenTime, s.endlessTimeItemVec_InterOpen);
}

template <typename Slot>
void ADSlotReports<Slot>::OnRV_Open(ADChannel) {
    Log::Info("AD: RV {} On Open", Slot::kLogName);
    auto& s = Slot::State();
    s.gRV_LastLoadOverTime = TimeU::Now();
    ADSlotU::RecordOpen(s.gRV_LastOpenTime, s.endlessTimeItemVec_VideoOpen);
}

template <typename Slot>
void ADSlotReports<Slot>::OnInter_Paid(ADChannel channel, const AdPaidValue& value) {
    const double price = ADU::GetMainPriceDouble(value);
    Log::Info("AD: Inter {} On Paid, {}:{}", Slot::kLogName, EnumName(channel), ADSlotU::PriceText(price));
    RecordPaid(Slot::State().gInter_LastPrice, EventADFormat::Intertitial, value, price);
}

template <typename Slot>
void ADSlotReports<Slot>::OnRV_Paid(ADChannel channel, const AdPaidValue& value) {
    const double price = ADU::GetMainPriceDouble(value);
    Log::Info("AD: RV {} On Paid, {}:{}", Slot::kLogName, EnumName(channel), ADSlotU::PriceText(price));
    RecordPaid(Slot::State().gRV_LastPrice, EventADFormat::RewardAd, value, price);
}

template <typename Slot>
void ADSlotReports<Slot>::OnRV_Reward(ADChannel) {
    Log::Info("AD: RV {} On Reward", Slot::kLogName);
    // Also cleared at the close; whichever report comes first ends the background state.
    GameMgr::isAppInBackgroundByADorIap() = false;
    OwnedCallback<> action = std::move(Slot::State().gRV_OnRewardAction);
    Slot::State().gRV_OnRewardAction = {};
    if (!action) return;
    // The lambda holds its own copy, because the local action is gone when the 0.1 s are over.
    ADMgr::DelayCall(kRewardDelay, [action] { action(); });
}

// The bodies live in this source file, so a further slot class needs its own line here or its
// calls will not link.
template class ADSlotReports<ADNormalMgr>;
template class ADSlotReports<ADNativeMgr>;

}  // namespace vr
