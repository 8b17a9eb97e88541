// Rewards by item id. Granting and taking costs: each change lands in the store that keeps the item (profile,
// inventory, merge or battle-pass record), is saved in one step, announced with "Item_Change" and reported to
// analytics unless the source is "Skip". Showing them: the icon that stands for a reward, how a duration reads, the
// calls that fly rewards to their bars or pop a row of them up, and where rewards land when a gift box opens.
#pragma once
#include "app/items/RewardConfig.h"
#include "core/AddressU.h"
#include "engine/scene/Callback.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class AssetQueue;
class BaseMono;
class IapProduct;
class Node;
class RewardFlyConfigSet;
struct BattlePassVo;
struct StageRewardVo;

struct EconomyEvent {
    std::string name;
    std::string value;  // sent under the key "total"
    bool operator==(const EconomyEvent&) const = default;
};

struct RewardU {
    // rewardTime in seconds. Each grant is saved whole; false when it could not be written, and then nothing of it
    // was granted, in memory either.
    static bool PickReward(int32_t itemId, int32_t count, int64_t rewardTime, std::string_view eventName);
    static bool PickReward(int32_t itemId, int32_t count, std::string_view eventName);
    static bool PickReward(const RewardConfig& rewardConfig, std::string_view eventName);
    static bool PickReward(const std::vector<RewardConfig>& rewardConfigs, std::string_view eventName);
    static bool PickReward(const RewardConfigSet& rewardConfigSet, std::string_view eventName);
    // Credits a bought product, in one save: the sales it ends are marked bought, a product that removes ads
    // removes them, and its coins, boosters, further rewards and lives are granted (a gift-chain card's product
    // grants nothing here: its card grants the gift). The ticket's perks bought inside a level wait for the main
    // screen instead. False when it could not be written, and then nothing of it was credited.
    static bool PickIapProduct(IapProduct& product);
    // Callers check that the player can pay; coins or stars short of the price are refused with a logged error.
    // False, and nothing taken, when the cost is refused or could not be saved.
    static bool CostItem(int32_t itemId, int32_t count, std::string_view eventName);

    // The analytics events a grant or a cost sends.
    static std::vector<EconomyEvent> GrantEvents(int32_t itemId, int32_t count, std::string_view source);
    static std::vector<EconomyEvent> CostEvents(int32_t itemId, int32_t count, std::string_view source);

    // Where the icons live.
    static constexpr std::string_view kIconSheet = "NotAtlas/Common_Icon";
    static constexpr std::string_view kChestSheet = "NotAtlas/RewardBox_Icon";
    static constexpr std::string_view kCoinPileSheet = "NotAtlas/Reward_Icon";

    // The small icon of a reward in the icon sheet; a reward with time shows the item's unlimited form.
    static std::string GetRewardsIcon(int32_t itemId, int64_t itemTime);
    // The table icon; only lives with time change, to the plain unlimited form.
    static std::string GetRewardsIcon2(int32_t itemId, int64_t itemTime);
    // A duration in seconds: whole minutes under an hour, else hours to a tenth ("1.5h", "24h").
    static std::string GetRewardsShowTime(int64_t time);

    // Queue the fly-out window, which flies each reward to its bar; finishCallback runs when it has ended.
    static void FlyReward(const std::vector<CommonRewardConfig>& flyRewards,
                          const OwnedCallback<>& finishCallback = {});
    static void FlyReward(const CommonRewardConfig& flyReward, const OwnedCallback<>& finishCallback = {});
    static void FlyReward(const RewardFlyConfigSet& flyConfigSet, const OwnedCallback<>& finishCallback = {});

    // A row of rewards popping up at a world position under obj, loaded for baseMono; a failed load shows nothing.
    static void PopUpRewards(BaseMono& baseMono, std::string_view rewardStr, Node* obj, glm::vec3 pos, float offset2,
                             float offset3, bool isNeedUnload);
    static void PopUpRewards(BaseMono& baseMono, const RewardConfigSet& rewardConfig, Node* obj, glm::vec3 pos,
                             float offset2, float offset3, bool isNeedUnload);
    static void PopUpRewards2(BaseMono& baseMono, std::string_view rewardStr, Node* obj, glm::vec3 pos, float offset2,
                              float offset3, float offsetY, bool isNeedUnload);
    static void PopUpRewards2(BaseMono& baseMono, const RewardConfigSet& rewardConfig, Node* obj, glm::vec3 pos,
                              float offset2, float offset3, float offsetY, bool isNeedUnload);
    // The contents of a chest.
    static void PopUpBoxRewards(BaseMono& baseMono, std::string_view rewardStr, Node* obj, glm::vec3 pos, float offset2,
                                float offset3, float offsetY, bool isNeedUnload);
    static void PopUpBoxRewards(BaseMono& baseMono, const RewardConfigSet& rewardConfig, Node* obj, glm::vec3 pos,
                                float offset2, float offset3, float offsetY, bool isNeedUnload);

    // Each reward's icon in order, for baseMono; coins and stars have none and are answered at once with the empty
    // name and no picture.
    static void PreLoadItemIcons(BaseMono& baseMono, const std::vector<RewardConfig>& rewardConfigs,
                                 const AssetCallback& everyOnecallback);
    // The icon of one weekly-collection stage: a chest for several rewards, a coin pile by amount, or the item's
    // unlimited icon; nothing for stars.
    static void PreLoadStageRewardIcon(const StageRewardVo& vo, const std::shared_ptr<AssetQueue>& queue);
    // The same icon as an atlas address; empty when there is none. rewardSet stands for the stage's rewards.
    static std::string GetStageRewardPath(const StageRewardVo& vo, const RewardConfigSet* rewardSet = nullptr);
    // The free reward's icon of a battle-pass row, and from the second row on the paid one's.
    static void PreLoadBpRewardIcon(const BattlePassVo& vo, const std::shared_ptr<AssetQueue>& queue);

    // Where the rewards of an opened gift box go, by the number of rewards minus 2 (2 to 9 rewards): the height they
    // start from, how many sit in each row, and each one's end place in the box layer.
    static constexpr int kMinBoxRewards = 2;
    static constexpr int kMaxBoxRewards = 9;
    static const std::array<float, 8> boxPosYList;
    static const std::array<std::vector<int32_t>, 8> boxPosFormationList;
    static const std::array<std::vector<glm::vec3>, 8> boxRewardPos;
};

}  // namespace vr
