// Rewards: one entry (item id, count, seconds of time, weight) and ordered sets of them, read from the reward text
// that tables and features write: entries joined by "|", fields by "_", the time read only when the count is 0.
//
//     RewardConfigSet::Create("1_0_1800|23_1")   // 30 minutes of unlimited lives and one colour ball
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace vr {

struct RewardConfig {
    int32_t itemId = 0;
    int32_t rewardCount = 0;
    int64_t rewardTime = 0;  // seconds
    int32_t weight = 0;      // 0: never drawn

    RewardConfig() = default;
    RewardConfig(int32_t itemId, int32_t rewardCount, int64_t rewardTime = 0, int32_t weight = 0)
        : itemId(itemId), rewardCount(rewardCount), rewardTime(rewardTime), weight(weight) {}
    bool operator==(const RewardConfig&) const = default;

    // None for an entry of fewer than two fields; a field that does not read is 0.
    static std::optional<RewardConfig> Create(std::string_view rewardStr);
};

// The record a fly-out window takes for one reward.
struct CommonRewardConfig {
    int32_t itemId = 0;
    int32_t rewardCount = 0;
    int64_t rewardTime = 0;
};

struct RewardConfigSet {
    std::vector<RewardConfig> rewardConfigList;

    // Entries in text order; the same id twice stays twice.
    static RewardConfigSet Create(std::string_view rewardStr);
    // Entries merged by id.
    static RewardConfigSet Create(const std::vector<RewardConfig>& rewardConfigs);

    // Adds count and time to the first entry of the same id, else appends.
    void AddRewardConfig(const RewardConfig& rewardConfig);
    std::map<int32_t, RewardConfig> GetRewardConfigDic() const;
    // One entry drawn by weight; none when no entry has a weight.
    std::optional<RewardConfig> RandomRewardConfig() const;
    // Merges the other set in; with needShowCount an entry holding both a count and a time is split in two (the time
    // with count 0 where it was, the count with no time at the end), so each shows on its own.
    void MeregeRewardConfigSet(const RewardConfigSet& rewardConfigSet, bool needShowCount);
    // One entry per id, where the id first occurs.
    void MergeDuplicate(bool needShowCount);
};

}  // namespace vr
