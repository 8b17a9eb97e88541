/*
 * Does the bookkeeping around a full-screen ad for both slots, which pass in their own open time
 * and item list. RecordOpen fills the two at the opening, and GiveTimeBack uses and empties them
 * at the close. Show counts go to the ad data and the player's statistics, and both are saved at
 * once.
 */
#include "services/ads/ADSlotU.h"

#include "app/items/ItemData.h"
#include "app/modules/StatisData.h"
#include "app/player/PlayerData.h"
#include "core/TimeU.h"
#include "services/EventMgr.h"
#include "services/ads/ADData.h"

#include <fmt/format.h>

#include <algorithm>

namespace vr {
namespace {

constexpr int64_t kMaxTimeBackMs = 300'000;
constexpr int64_t kNoTimeBackAfterMs = 600'000;
constexpr int64_t kTimeBackMarginMs = 5'000;

}  // namespace

void ADSlotU::SendShowEvents(const std::string& showKind, bool rewarded, const std::string& eventName) {
    EventMgr::FibEvent("AdTotal", "total", showKind);
    EventMgr::FibEvent("AdIRTV_ChannelShow2", rewarded ? "k2" : "k1", eventName);
    EventMgr::FibEvent(rewarded ? "AdVideo_ChannelShow2" : "AdInter_ChannelShow2", "total", eventName);
}

void ADSlotU::CountShow(bool rewarded, bool native) {
    ADData& data = ADData::Instance();
    StatisData& statis = StatisData::Instance();
    if (rewarded) {
        ++data.todayRV_ShowCount;
        // The conditional picks the counter itself, not its value, so the increment lands in the
        // chosen field.
        ++(native ? data.todayRV_NativeShowCount : data.todayRV_NormalShowCount);
        ++data.totalRV_ShowCount;
        ++statis.totalAdRV_ShowCount;
    } else {
        ++data.todayInter_ShowCount;
        ++(native ? data.todayInter_NativeShowCount : data.todayInter_NormalShowCount);
        ++data.totalInter_ShowCount;
        ++statis.totalAdInter_ShowCount;
    }
    data.SaveData();
    statis.SaveData();
}

void ADSlotU::RecordOpen(int64_t& openTime, std::vector<int>& items) {
    const int64_t now = TimeU::Now();
    openTime = now;
    // An earlier open that never got its close must not leave its items in the list.
    items.clear();
    if (PlayerData::Instance().LifeEndlessEndTime() > now) items.push_back(kEndlessLives);
    for (int item : kEndlessItems)
        if (ItemData::Instance().GetItemInfo(item).IsInEndlessTime()) items.push_back(item);
}

int64_t ADSlotU::TimeBackFor(int64_t elapsedMs) {
    // Below 1 also covers a clock set back during the ad. 120,000 ms gives 120,000, 400,000 gives
    // 300,000, and 600,001 gives 0.
    if (elapsedMs < 1 || elapsedMs > kNoTimeBackAfterMs) return 0;
    return std::min(elapsedMs, kMaxTimeBackMs);
}

void ADSlotU::GiveTimeBack(int64_t& openTime, std::vector<int>& items) {
    const int64_t extension = openTime > 0 ? TimeBackFor(TimeU::Now() - openTime) : 0;
    std::vector<int> running;
    // Emptied before the early return, so a close that gives nothing clears the list too.
    running.swap(items);
    openTime = 0;
    if (extension == 0) return;
    // The list dates from the opening, so an item that ran out during the ad is still extended.
    // Two minutes of ad give 125 s.
    for (int item : running) {
        if (item == kEndlessLives)
            PlayerData::Instance().AddEndlessLifeTime_OnlyForADFix(extension + kTimeBackMarginMs);
        else
            ItemData::Instance().GetItemInfo(item).AddItemTime_OnlyForADFix(extension + kTimeBackMarginMs);
    }
}

std::string ADSlotU::PriceText(double price) {
    std::string text = fmt::format("{:.8f}", price);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point stops the loop above, so zeros before it survive: 10 becomes "10.00000000", then
    // "10." and "10", while 0.0025 stays "0.0025".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace vr
