/*
 * Reads reward text into entries, merges entries that share an item id and draws one by weight.
 * Merging goes through AddRewardConfig, so the place and weight of an id's first entry survive it.
 * Parsing text does not merge; a caller that wants one entry per item runs MergeDuplicate
 * afterwards.
 */
#include "app/items/RewardConfig.h"

#include "core/CountU.h"
#include "core/RandomU.h"
#include "core/StrU.h"

namespace vr {

std::optional<RewardConfig> RewardConfig::Create(std::string_view rewardStr) {
    auto fields = StrU::Split_ToStrList(rewardStr, "_");
    if (fields.size() < 2) return std::nullopt;
    RewardConfig reward(StrU::ToInt(fields[0]), StrU::ToInt(fields[1]));
    // The weight sits behind the time, so a third field must be present to reach it: 2_100_0_5
    // gives count 100 and weight 5, while 2_100_60 leaves the time at 0.
    if (fields.size() >= 3 && reward.rewardCount == 0) reward.rewardTime = StrU::ToInt(fields[2]);
    if (fields.size() >= 4) reward.weight = StrU::ToInt(fields[3]);
    return reward;
}

RewardConfigSet RewardConfigSet::Create(std::string_view rewardStr) {
    RewardConfigSet set;
    if (rewardStr.empty()) return set;
    // A piece that forms no entry is dropped and the rest are kept: 23|2_100 gives one entry, for
    // item 2.
    for (const auto& piece : StrU::Split_ToStrList(rewardStr, "|"))
        if (auto reward = RewardConfig::Create(piece)) set.rewardConfigList.push_back(*reward);
    return set;
}

RewardConfigSet RewardConfigSet::Create(const std::vector<RewardConfig>& rewardConfigs) {
    RewardConfigSet set;
    for (const auto& reward : rewardConfigs) set.AddRewardConfig(reward);
    return set;
}

void RewardConfigSet::AddRewardConfig(const RewardConfig& rewardConfig) {
    for (auto& held : rewardConfigList) {
        if (held.itemId != rewardConfig.itemId) continue;
        held.rewardCount = CountU::Add(held.rewardCount, rewardConfig.rewardCount);
        held.rewardTime += rewardConfig.rewardTime;
        return;
    }
    rewardConfigList.push_back(rewardConfig);
}

std::map<int32_t, RewardConfig> RewardConfigSet::GetRewardConfigDic() const {
    std::map<int32_t, RewardConfig> byId;
    // try_emplace keeps an id's first entry and ignores later ones.
    for (const auto& reward : rewardConfigList) byId.try_emplace(reward.itemId, reward);
    return byId;
}

std::optional<RewardConfig> RewardConfigSet::RandomRewardConfig() const {
    auto byId = GetRewardConfigDic();
    // The pool is static, so it is emptied before the draw and again after it.
    RandomMakerU<int32_t>::Clear();
    bool any = false;
    for (const auto& reward : rewardConfigList) {
        if (reward.weight <= 0 || !byId.contains(reward.itemId)) continue;
        RandomMakerU<int32_t>::addKeyWeight(reward.itemId, reward.weight);
        // An id that appears twice is offered once, with its first entry's weight.
        byId.erase(reward.itemId);
        any = true;
    }
    if (!any) return std::nullopt;
    int32_t drawn = RandomMakerU<int32_t>::randomKey();
    RandomMakerU<int32_t>::Clear();
    return GetRewardConfigDic().at(drawn);
}

void RewardConfigSet::MeregeRewardConfigSet(const RewardConfigSet& rewardConfigSet, bool needShowCount) {
    auto incoming = rewardConfigSet.rewardConfigList;  // the other set may be this one
    for (const auto& reward : incoming) AddRewardConfig(reward);
    if (!needShowCount) return;
    size_t held = rewardConfigList.size();
    for (size_t i = 0; i < held; ++i) {
        auto& reward = rewardConfigList[i];
        if (reward.rewardCount <= 0 || reward.rewardTime <= 0) continue;
        // The values are copied out before push_back, which may reallocate the list and leave the
        // reference dangling. Item 1 with count 5 and time 1800 becomes time 1800 in place and
        // count 5 at the end.
        RewardConfig countOnly(reward.itemId, reward.rewardCount, 0, reward.weight);
        reward.rewardCount = 0;
        rewardConfigList.push_back(countOnly);
    }
}

void RewardConfigSet::MergeDuplicate(bool needShowCount) {
    RewardConfigSet merged;
    // The merge starts from an empty set, because merging this set into itself would add its
    // entries a second time.
    merged.MeregeRewardConfigSet(*this, needShowCount);
    rewardConfigList = std::move(merged.rewardConfigList);
}

}  // namespace vr
