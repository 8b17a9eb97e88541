// Reward texts, as tables and features write them ("2_100|1_0_1800|23_1", weighted sets "11_1_0_30|12_1_0_70"):
// read, merged, drawn from, shown, kept pending and granted to a save. The first line of the input is a reward
// text; a second line, when there is one, is added to it while both are pending.
#include "app/items/RewardConfig.h"
#include "app/items/RewardMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "fuzz/common/SaveCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    vr::fuzz::FuzzGame game;
    vr::fuzz::LoadSave();
    auto [first, rest] = vr::fuzz::FirstLine(vr::fuzz::AsText(data, size));
    auto [second, ignored] = vr::fuzz::FirstLine(rest);

    auto set = vr::RewardConfigSet::Create(first);
    for (bool showCount : {false, true}) {
        auto merged = set;
        merged.MergeDuplicate(showCount);
        merged.MeregeRewardConfigSet(merged, showCount);
    }
    set.GetRewardConfigDic();
    set.RandomRewardConfig();
    for (const auto& reward : set.rewardConfigList) {
        vr::RewardU::GetRewardsShowTime(reward.rewardTime);
        vr::RewardU::GrantEvents(reward.itemId, reward.rewardCount, "Fuzz");
    }

    auto& pending = vr::RewardMgr::Instance();
    pending.AddCacheRewards(vr::ModuleType::StageReward, first);
    if (!second.empty()) pending.AddCacheRewards(vr::ModuleType::StageReward, second);
    vr::fuzz::ExpectStableReload(game);
    vr::RewardMgr::Instance().PickCacheRewards(vr::ModuleType::StageReward);
    // Lives spent from full start their refill at the next look at the lives, as the life bar takes right after a
    // grant; a reload before it would start the refill then instead.
    vr::PlayerData::Instance().LifeCount();
    vr::fuzz::ExpectStableReload(game);
    return 0;
}
