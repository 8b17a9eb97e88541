// The daily sign-in's rewards: a week of seven sign-ins and the milestones 8, 15, 22 and 30 of a month of thirty,
// with a first-time set for the very first week and month, and the month bar's width at each month count.
#pragma once
#include "app/items/RewardConfig.h"
#include "core/Singleton.h"
#include "engine/base/OrderedMap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vr {

using SignRewardSet = std::shared_ptr<const RewardConfigSet>;

class SignConfig : public SingletonClass<SignConfig> {
public:
    static constexpr int32_t kWeekDays = 7;
    static constexpr int32_t kMonthDays = 30;

    // Day number to reward set: the first week and month, and every later cycle.
    OrderedMap<int32_t, SignRewardSet> firstRoundRewardConfig;
    OrderedMap<int32_t, SignRewardSet> signRewardConfig;
    // The month bar's width for a month count of 0 to 30.
    static const std::array<float, kMonthDays + 1> ProcessArr;

    void ReloadConfig();
    // The set of a week day (1 to 7), from the first-time set during the first seven sign-ins; null past day 7.
    SignRewardSet GetWeekRewardConfigSetByDay(int32_t day) const;
    // The set of a month milestone (8, 15, 22, 30), from the first-time set during the first thirty sign-ins; null
    // for any other day.
    SignRewardSet GetMonthRewardConfigSetByDay(int32_t day) const;
    // The milestones, in order.
    static std::vector<int32_t> GetMonthRewardKeyList();
    // The seven week days and the four milestones, chosen by the record's counts now.
    OrderedMap<int32_t, SignRewardSet> GetSignRewardCftSetDic() const;
};

}  // namespace vr
