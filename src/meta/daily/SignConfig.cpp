/*
 * Holds the sign-in rewards in two parallel tables, one for a player's first round and one for
 * later rounds, and picks between them by comparing sign-in counts. ReloadConfig has to run before
 * the lookups, which otherwise find nothing and return null. The choice is made from SignData at
 * each call, so a set fetched before a count changes can differ from one fetched after.
 */
#include "meta/daily/SignConfig.h"

#include "app/ConfigMgr.h"
#include "meta/daily/SignData.h"

#include <string_view>

namespace vr {

VR_FEATURE_CONFIG(SignConfig)

namespace {

struct DayRewards {
    int32_t day;
    // Differs from the regular column only on days 4, 7, 22 and 30.
    std::string_view firstRound;
    std::string_view regular;
};

// Days 1 to 7 of the week, then the month's milestones.
constexpr DayRewards kDays[] = {
    {1, "21_1", "21_1"},
    {2, "22_1", "22_1"},
    {3, "23_1", "23_1"},
    {4, "14_1", "2_100"},
    {5, "21_1", "21_1"},
    {6, "22_1", "22_1"},
    {7, "2_100|1_0_1800|23_1", "1_0_1800|23_1"},
    {8, "1_0_3600|21_1", "1_0_3600|21_1"},
    {15, "1_0_3600|21_1|22_1|23_1", "1_0_3600|21_1|22_1|23_1"},
    {22, "1_0_3600|21_2|22_2|23_2|11_1", "1_0_7200|21_2|22_2|23_2"},
    {30, "1_0_7200|21_3|22_3|23_3|12_1", "1_0_7200|21_3|22_3|23_3"},
};

SignRewardSet Find(const OrderedMap<int32_t, SignRewardSet>& sets, int32_t day) {
    const SignRewardSet* found = sets.Find(day);
    return found ? *found : nullptr;
}

}  // namespace

// The milestones sit at 200, 400, 600 and 784; the steps between them follow the bar's artwork, not a rule.
const std::array<float, SignConfig::kMonthDays + 1> SignConfig::ProcessArr = {
    0,   19,  38,  57,  76,  95,  114, 133, 200, 261, 275, 289, 303, 317, 331, 400,
    454, 468, 482, 496, 510, 524, 600, 649, 662, 675, 688, 701, 714, 727, 784};

void SignConfig::ReloadConfig() {
    firstRoundRewardConfig.Clear();
    signRewardConfig.Clear();
    for (const DayRewards& day : kDays) {
        firstRoundRewardConfig.Set(day.day, std::make_shared<RewardConfigSet>(RewardConfigSet::Create(day.firstRound)));
        signRewardConfig.Set(day.day, std::make_shared<RewardConfigSet>(RewardConfigSet::Create(day.regular)));
    }
}

SignRewardSet SignConfig::GetWeekRewardConfigSetByDay(int32_t day) const {
    if (day > kWeekDays) return nullptr;
    const SignData& data = SignData::Instance();
    // Equal counts mean every sign-in so far belongs to this week. With total 3 and week 3, day 4
    // gives "14_1"; with total 10 and week 3 it gives "2_100".
    const bool firstWeek = data.totalSignCount == data.weekSignCount;
    return Find(firstWeek ? firstRoundRewardConfig : signRewardConfig, day);
}

SignRewardSet SignConfig::GetMonthRewardConfigSetByDay(int32_t day) const {
    if (day <= kWeekDays) return nullptr;
    const SignData& data = SignData::Instance();
    // The month is tested separately from the week: with total 10, month 10 and week 3, the
    // milestones still come from the first table while the week uses the regular one.
    const bool firstMonth = data.monthSignCount == data.totalSignCount;
    return Find(firstMonth ? firstRoundRewardConfig : signRewardConfig, day);
}

// Each day needs a row in kDays and is also an index into ProcessArr, where these four land on
// 200, 400, 600 and 784.
std::vector<int32_t> SignConfig::GetMonthRewardKeyList() { return {8, 15, 22, 30}; }

OrderedMap<int32_t, SignRewardSet> SignConfig::GetSignRewardCftSetDic() const {
    OrderedMap<int32_t, SignRewardSet> sets;
    for (int32_t day = 1; day <= kWeekDays; ++day) sets.Set(day, GetWeekRewardConfigSetByDay(day));
    for (int32_t day : GetMonthRewardKeyList()) sets.Set(day, GetMonthRewardConfigSetByDay(day));
    return sets;
}

}  // namespace vr
