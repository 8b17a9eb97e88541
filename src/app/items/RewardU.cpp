/*
 * Changes what the player holds, by item id, and reports it. The PickReward overloads narrow down
 * to the one taking id, count and time, which runs GrantOne inside a SaveBatch; CostItem follows
 * the same path for taking. After the commit both notify Item_Change and send analytics only if
 * the commit succeeded. A list opens a batch of its own around the single grants, so they are
 * saved together.
 */
#include "app/items/RewardU.h"

#include "app/items/ItemData.h"
#include "app/items/ItemMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "core/CountU.h"
#include "core/ObserverMgr.h"
#include "engine/base/Log.h"
#include "meta/events/WaterChallengeLogic.h"
#include "meta/merge/MergeData.h"
#include "services/EventMgr.h"

namespace vr {

namespace {

constexpr int32_t kLives = 1;
constexpr int32_t kCoins = 2;
constexpr int32_t kStars = 3;
constexpr int32_t kDoubleRewards = 31;
constexpr int32_t kTwoExtraMoves = 32;
constexpr int32_t kThreeMoreLives = 33;
constexpr int32_t kAdFree = 34;
constexpr int32_t kMergeItems = 41;
// Item 33 sets the lives to this, whatever they were.
constexpr int32_t kThreeMoreLivesCount = 8;
constexpr std::string_view kSkip = "Skip";

void Send(const std::vector<EconomyEvent>& events) {
    for (const auto& event : events) EventMgr::FibEvent(event.name, "total", event.value);
}

// Applies one reward in memory and leaves the commit to the caller's SaveBatch. Items with a home
// outside the inventory return from their case; any other id reaches the default and is added to
// ItemData.
void GrantOne(int32_t itemId, int32_t count, int64_t rewardTime) {
    auto& player = PlayerData::Instance();
    switch (itemId) {
        case kCoins:
            player.SetCoinCount(CountU::Add(player.CoinCount(), count));
            return;
        case kStars:
            player.SetStarCount(CountU::Add(player.StarCount(), count));
            return;
        case kLives:
            // A negative count takes lives away: -2 is turned into a cost of 2. A count of 0
            // leaves the number of lives alone, so an entry such as 1_0_1800 grants only the
            // unlimited time.
            if (count > 0)
                player.AddLife(count);
            else if (count < 0)
                player.CostLife(CountU::Subtract(0, count));
            if (rewardTime > 0) player.AddEndlessLifeTime(rewardTime);
            return;
        case kDoubleRewards:
            if (rewardTime > 0) player.AddEndlessDoubleTime(rewardTime);
            return;
        case kTwoExtraMoves:
            player.AddActivityStep2EndlessTime(rewardTime);
            return;
        case kThreeMoreLives:
            // Adds the difference to the target: with 5 lives held, 3 are added.
            player.AddLife(CountU::Subtract(kThreeMoreLivesCount, player.LifeCount()));
            player.AddActivityMaxHp3EndlessTime(rewardTime);
            return;
        // Nothing is granted for this id here, but it needs its own case, or the default would put
        // it in the inventory.
        case kAdFree:
            return;
        case kMergeItems: {
            auto& merge = MergeData::Instance();
            merge.MergeItemNum = CountU::Add(merge.MergeItemNum, count);
            merge.SaveData();
            return;
        }
        default:
            break;
    }
    auto& items = ItemData::Instance();
    auto& info = items.GetItemInfo(itemId);
    info.itemCount = CountU::Add(info.itemCount, count);
    // Reward times are in seconds and item times in milliseconds, so 1800 becomes 1800000. Only
    // booster items take a time here.
    if (ItemU::IsBoosterItem(itemId) && rewardTime >= 1) info.AddItemTime(rewardTime * 1000);
    items.SaveData();
}

}  // namespace

std::vector<EconomyEvent> RewardU::GrantEvents(int32_t itemId, int32_t count, std::string_view source) {
    if (source == kSkip) return {};
    std::string prefix = std::string(source) + "_";
    // The value joins source and amount: 100 coins from IAP read IAP_100.
    if (itemId == kCoins) return {{"QM_Economy_CoinGet2", prefix + std::to_string(count)}};
    if (itemId == kStars) return {{"QM_Economy_StarGet2", prefix + std::to_string(count)}};
    // A booster granted only as time has count 0 and sends no event.
    if (ItemU::IsBoosterItem(itemId) && count >= 1)
        return {{"QM_Economy_ItemGet2", prefix + ItemU::GetItemName(itemId) + "_" + std::to_string(count)}};
    return {};
}

std::vector<EconomyEvent> RewardU::CostEvents(int32_t itemId, int32_t count, std::string_view source) {
    if (source == kSkip) return {};
    std::string prefix = std::string(source) + "_";
    if (itemId == kCoins) return {{"QM_Economy_CoinCost", prefix + std::to_string(count)}};
    if (itemId == kStars) return {{"QM_Economy_StarCost", prefix + std::to_string(count)}};
    if (!ItemU::IsBoosterItem(itemId)) return {};
    std::string value = prefix + ItemU::GetItemName(itemId) + "_" + std::to_string(count);
    std::vector<EconomyEvent> events{{"QM_Economy_ItemCost2", value}};
    // While the module is open, a booster cost is reported a second time under this name with the
    // same value.
    if (WaterChallengeLogic::Instance().IsModuleOpen()) events.push_back({"WaterChanllege", value});
    return events;
}

bool RewardU::PickReward(int32_t itemId, int32_t count, int64_t rewardTime, std::string_view eventName) {
    SaveBatch batch;
    GrantOne(itemId, count, rewardTime);
    bool saved = batch.Commit();
    // Observers are told whether or not the save succeeded, while the analytics events below
    // depend on it.
    ObserverMgr::Notify("Item_Change");
    if (saved) Send(GrantEvents(itemId, count, eventName));
    return saved;
}

bool RewardU::PickReward(int32_t itemId, int32_t count, std::string_view eventName) {
    return PickReward(itemId, count, 0, eventName);
}

bool RewardU::PickReward(const RewardConfig& rewardConfig, std::string_view eventName) {
    return PickReward(rewardConfig.itemId, rewardConfig.rewardCount, rewardConfig.rewardTime, eventName);
}

bool RewardU::PickReward(const std::vector<RewardConfig>& rewardConfigs, std::string_view eventName) {
    // One save for the whole list, so a kill never leaves half a reward.
    SaveBatch batch;
    // The first grant that fails ends the loop, and the outer Commit decides the result for the
    // whole list.
    for (const auto& reward : rewardConfigs)
        if (!PickReward(reward, eventName)) break;
    return batch.Commit();
}

bool RewardU::PickReward(const RewardConfigSet& rewardConfigSet, std::string_view eventName) {
    return PickReward(rewardConfigSet.rewardConfigList, eventName);
}

bool RewardU::CostItem(int32_t itemId, int32_t count, std::string_view eventName) {
    auto& player = PlayerData::Instance();
    // Callers check that the player can pay; a price beyond the purse is refused rather than leaving a debt.
    const bool purse = itemId == kCoins || itemId == kStars;
    // For an item other than coins or stars this reads the star count, which goes unused because
    // purse is false then.
    const int32_t held = itemId == kCoins ? player.CoinCount() : player.StarCount();
    // Only a positive price is checked against the purse. The refusal returns before the batch
    // opens, so it changes nothing, notifies nobody and sends no event.
    if (purse && count > 0 && held < count) {
        Log::Error("cannot take {} of item {} for {}: the player holds {}", count, itemId, eventName, held);
        return false;
    }
    SaveBatch batch;
    if (itemId == kCoins) {
        player.SetCoinCount(CountU::Subtract(player.CoinCount(), count));
    } else if (itemId == kStars) {
        player.SetStarCount(CountU::Subtract(player.StarCount(), count));
    } else {
        auto& items = ItemData::Instance();
        // Other items have no check of the amount held in this method; the item's own
        // CostItemCount handles the count.
        items.GetItemInfo(itemId).CostItemCount(count);
        items.SaveData();
    }
    bool saved = batch.Commit();
    ObserverMgr::Notify("Item_Change");
    if (saved) Send(CostEvents(itemId, count, eventName));
    return saved;
}

}  // namespace vr
