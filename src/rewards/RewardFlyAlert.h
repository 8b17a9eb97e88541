// The overlay that flies rewards just granted from the middle of the screen to their bars and buttons, group after
// group: stars, then coins, then boosters and merge items, then lives. It keeps flying while other windows are
// closed around it, and closes when the last reward has landed, or could not fly.
#pragma once
#include "app/items/RewardConfig.h"
#include "engine/scene/Callback.h"
#include "rewards/RewardFlyConfigSet.h"
#include "rewards/SingleReward.h"
#include "ui/BaseAlert.h"

#include <vector>

namespace vr {

class RewardFlyAlert : public BaseAlert {
    VR_COMPONENT(RewardFlyAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Reward/RewardFlyAlert";
    static constexpr float kGroupPause = 0.35f;
    static constexpr float kAfterCoin = 1.7666667f;
    static constexpr float kAfterStar = 0.1f;
    static constexpr float kAfterOther = 0.15f;
    static constexpr float kTakeOffStagger = 0.3f;

    Ref<SingleReward> rewardItem;
    VR_FIELDS(rewardItem)

public:
    std::vector<RewardFlyConfig> rewardFlyConfigList;
    OwnedCallback<> finishCallback;
    RewardFlyConfig rewardFlyConfig;
    int32_t curIdx = 0;
    int32_t rewardListLen = 0;
    float startPosY = -540;
    float propStartPosY = -400;
    float propPosSpaceY = 140;
    float propPosSpaceX = 120;
    bool isDone = false;
    int32_t flyRewardNum = 0;

    // finishCallback runs once, when the window closes after every reward has landed. A window already flying
    // keeps its own request: a later one is shown by its own opening of the queue.
    void InitUI(const RewardFlyConfigSet& flyConfigSet, const OwnedCallback<>& finishCallback);
    void InitUI(const std::vector<CommonRewardConfig>& rewardConfigList, const OwnedCallback<>& finishCallback);
    // One reward as it is: any item flies.
    void InitUI(const CommonRewardConfig& commonReward, const OwnedCallback<>& finishCallback);
    void CloseBaseAlert() override;

    // The display groups of a request: stars, coins, items (start boosters and merge items, in-level boosters, then
    // the time of timed start boosters), lives; empty groups left out, other items not shown.
    static std::vector<RewardFlyConfig> SortGroups(const std::vector<RewardConfig>& rewards);
    // Where the reward at index `index` of a group of items or lives starts, under the window's root.
    glm::vec3 PropPosition(int32_t index) const;

private:
    bool TakeRequest(const OwnedCallback<>& callback);
    void Launch(std::vector<RewardFlyConfig> groups);
    void Fly();
    void FlySingleReward();
    void EndGroup();
    void OnRewardLanded();
    void CloseIfDone();

    bool requestTaken = false;
    bool closeAsked = false;
};

}  // namespace vr
