/*
 * Fills the cup rank's reward sets and its weighted pickers of opponent profiles, then answers
 * lookups by final rank and by join level. The constructor runs ReloadConfig, so the instance is
 * filled before its first lookup. A later reload replaces the contents in place. Both lookups
 * return references into this object, so a reload also changes what earlier callers still hold.
 */
#include "meta/events/CupRankConfig.h"

#include "app/ConfigMgr.h"
#include "core/CoreState.h"

#include <initializer_list>

namespace vr {

VR_FEATURE_CONFIG(CupRankConfig)

namespace {

constexpr int32_t kLives = 1;
constexpr int32_t kCoins = 2;

// A run of profile ids that share one weight.
struct ProfileRun {
    // Both ends are included and the weight counts for each id: {9, 14, 3} adds six ids of weight
    // 3, 18 in all.
    int32_t first;
    int32_t last;
    int weight;
};

void Fill(RandomMaker<int32_t>& picker, std::initializer_list<ProfileRun> runs) {
    // Without this a reload would add the same ids again on top of the old ones.
    picker.Clear();
    for (const ProfileRun& run : runs)
        for (int32_t id = run.first; id <= run.last; ++id) picker.addKeyWeight(id, run.weight);
}

// Unlimited lives for some seconds, then one of each item.
RewardConfigSet LivesAndOneEach(int64_t seconds, std::initializer_list<int32_t> items) {
    RewardConfigSet set;
    set.rewardConfigList.emplace_back(kLives, 0, seconds);
    for (int32_t item : items) set.rewardConfigList.emplace_back(item, 1);
    return set;
}

}  // namespace

CupRankConfig& CupRankConfig::Instance() { return CoreState::Current().Store<CupRankConfig>(); }

void CupRankConfig::ReloadConfig() {
    reward_join = RewardConfig(kLives, 0, 1800);
    InitRewardConfig();
    InitRobotLevelConfig();
}

void CupRankConfig::InitRewardConfig() {
    reward_rank1 = LivesAndOneEach(7200, {21, 22, 23, 11, 12, 13, 14});
    reward_rank2 = LivesAndOneEach(3600, {21, 22, 23, 11});
    reward_rank3 = LivesAndOneEach(1800, {21, 22});
    reward_rank4_10 = LivesAndOneEach(900, {});
    // A timed item has count 0 and a length in seconds, which LivesAndOneEach gives to lives
    // alone, so this one is added by hand.
    reward_rank4_10.rewardConfigList.emplace_back(21, 0, 600);
    reward_rank4_10.rewardConfigList.emplace_back(kCoins, 50);
    reward_rank11_50 = LivesAndOneEach(900, {});
}

void CupRankConfig::InitRobotLevelConfig() {
    // The weights of each picker add up to 100 over its ids, here 2 + 8 + 18 + 24 + 30 + 12 + 4 +
    // 2, so a weight reads as a percentage as long as changed runs keep that sum.
    Fill(rm_40, {{3, 4, 1}, {5, 8, 2}, {9, 14, 3}, {15, 20, 4}, {21, 26, 5}, {27, 29, 4}, {30, 31, 2}, {32, 33, 1}});
    Fill(rm_41_100,
         {{1, 3, 1}, {4, 6, 2}, {7, 12, 3}, {13, 18, 4}, {19, 24, 5}, {25, 27, 4}, {28, 29, 2}, {30, 32, 1}});
    Fill(rm_101_150,
         {{1, 2, 1}, {3, 5, 2}, {6, 10, 3}, {11, 17, 4}, {18, 23, 5}, {24, 26, 4}, {27, 28, 2}, {29, 31, 1}});
    Fill(rm_151_200, {{1, 2, 1}, {3, 3, 2}, {4, 7, 3}, {8, 13, 4}, {14, 21, 5}, {22, 24, 4}, {25, 26, 2}, {27, 30, 1}});
    Fill(rm_201, {{1, 1, 1},
                  {2, 3, 2},
                  {4, 5, 3},
                  {6, 10, 4},
                  {11, 13, 5},
                  {14, 16, 6},
                  {17, 18, 5},
                  {19, 22, 4},
                  {23, 25, 2},
                  {26, 29, 1}});
}

const RewardConfigSet& CupRankConfig::GetRankReward(int32_t rankIndex) const {
    switch (rankIndex) {
        case 0:
            return reward_rank1;
        case 1:
            return reward_rank2;
        case 2:
            return reward_rank3;
        default:
            return rankIndex >= 3 && rankIndex <= 9 ? reward_rank4_10 : reward_rank11_50;
    }
}

// Upper bounds are inclusive: level 100 uses rm_41_100 and 101 the next picker. Zero or less falls
// to rm_40.
RandomMaker<int32_t>& CupRankConfig::GetRobotLevelRM(int32_t level) {
    if (level <= 40) return rm_40;
    if (level <= 100) return rm_41_100;
    if (level <= 150) return rm_101_150;
    if (level <= 200) return rm_151_200;
    return rm_201;
}

}  // namespace vr
