#include "rewards/RewardFlyAlert.h"

#include "app/items/ItemMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <memory>

namespace vr {

VR_REGISTER_COMPONENT(RewardFlyAlert)

namespace {

constexpr int32_t kLives = 1;
constexpr int32_t kCoins = 2;
constexpr int32_t kStars = 3;
constexpr int32_t kMergeItems = 41;

RewardFlyConfig Group(std::vector<RewardConfig> rewards) {
    RewardFlyConfig group;
    group.rewardConfigSet.rewardConfigList = std::move(rewards);
    return group;
}

}  // namespace

std::vector<RewardFlyConfig> RewardFlyAlert::SortGroups(const std::vector<RewardConfig>& rewards) {
    std::vector<RewardConfig> stars, coins, startAndMerge, levelBoosters, boosterTimes, lives;
    for (const RewardConfig& reward : rewards) {
        const int32_t id = reward.itemId;
        if (id == kStars) {
            stars.push_back(reward);
        } else if (id == kCoins) {
            coins.push_back(reward);
        } else if (id == kLives) {
            lives.push_back(reward);
        } else if (ItemU::IsLevelBoosterItem(id)) {
            levelBoosters.push_back(reward);
        } else if (id == kMergeItems) {
            startAndMerge.push_back(reward);
        } else if (ItemU::IsLevelStartBoosterItem(id)) {
            if (reward.rewardTime <= 0) {
                startAndMerge.push_back(reward);
                continue;
            }
            // A timed booster shows its count and its time as two rewards, the time after every other item.
            if (reward.rewardCount > 0) startAndMerge.emplace_back(id, reward.rewardCount);
            boosterTimes.emplace_back(id, 0, reward.rewardTime);
        }
    }
    std::vector<RewardConfig> items = std::move(startAndMerge);
    items.insert(items.end(), levelBoosters.begin(), levelBoosters.end());
    items.insert(items.end(), boosterTimes.begin(), boosterTimes.end());
    std::vector<RewardFlyConfig> groups;
    for (std::vector<RewardConfig>* list : {&stars, &coins, &items, &lives})
        if (!list->empty()) groups.push_back(Group(std::move(*list)));
    return groups;
}

glm::vec3 RewardFlyAlert::PropPosition(int32_t index) const {
    const int32_t column = index % 3;
    const auto row = static_cast<float>(index / 3);
    const float rowRise = 2 * propPosSpaceY * row;
    switch (column) {
        case 0:
            return {0, propStartPosY + rowRise, 0};
        case 1:
            return {propPosSpaceX, propStartPosY + propPosSpaceY + rowRise, 0};
        default:
            return {-propPosSpaceX, propStartPosY + propPosSpaceY + rowRise, 0};
    }
}

bool RewardFlyAlert::TakeRequest(const OwnedCallback<>& callback) {
    // A request that reaches a window already flying is still queued, and gets a window of its own when this one
    // has closed; taking it here as well would show it twice and drop this window's finish callback.
    if (requestTaken) return false;
    requestTaken = true;
    finishCallback = callback;
    return true;
}

void RewardFlyAlert::InitUI(const RewardFlyConfigSet& flyConfigSet, const OwnedCallback<>& callback) {
    if (!TakeRequest(callback)) return;
    std::vector<RewardConfig> all;
    for (const RewardFlyConfig& group : flyConfigSet.flyConfigList)
        all.insert(all.end(), group.rewardConfigSet.rewardConfigList.begin(),
                   group.rewardConfigSet.rewardConfigList.end());
    Launch(SortGroups(all));
}

void RewardFlyAlert::InitUI(const std::vector<CommonRewardConfig>& rewardConfigList, const OwnedCallback<>& callback) {
    if (!TakeRequest(callback)) return;
    std::vector<RewardConfig> all;
    all.reserve(rewardConfigList.size());
    for (const CommonRewardConfig& reward : rewardConfigList)
        all.emplace_back(reward.itemId, reward.rewardCount, reward.rewardTime);
    Launch(SortGroups(all));
}

void RewardFlyAlert::InitUI(const CommonRewardConfig& commonReward, const OwnedCallback<>& callback) {
    if (!TakeRequest(callback)) return;
    std::vector<RewardFlyConfig> one;
    one.push_back(Group({RewardConfig(commonReward.itemId, commonReward.rewardCount, commonReward.rewardTime)}));
    Launch(std::move(one));
}

void RewardFlyAlert::Launch(std::vector<RewardFlyConfig> groups) {
    rewardFlyConfigList = std::move(groups);
    Fly();
}

void RewardFlyAlert::Fly() {
    while (!rewardFlyConfigList.empty()) {
        isDone = false;
        rewardFlyConfig = std::move(rewardFlyConfigList.front());
        rewardFlyConfigList.erase(rewardFlyConfigList.begin());
        const auto count = static_cast<int32_t>(rewardFlyConfig.rewardConfigSet.rewardConfigList.size());
        if (count == 0) continue;
        curIdx = -1;
        rewardListLen = count;
        FlySingleReward();
        return;
    }
    isDone = true;
    CloseIfDone();
}

void RewardFlyAlert::EndGroup() {
    if (rewardFlyConfig.flyDoneCallback) rewardFlyConfig.flyDoneCallback();
    DelayedCall(kGroupPause, [this] { Fly(); });
}

void RewardFlyAlert::FlySingleReward() {
    auto& rewards = rewardFlyConfig.rewardConfigSet.rewardConfigList;
    if (rewards.empty()) return EndGroup();
    const RewardConfig reward = rewards.front();
    rewards.erase(rewards.begin());
    ++curIdx;

    SingleReward* templateReward = rewardItem.Get();
    Node* parent = rootObj.Get();
    SingleReward* shown = nullptr;
    if (templateReward && parent) {
        Node& copy = GetNode().GetWorld().Instantiate(templateReward->GetNode(), parent);
        shown = copy.Get<SingleReward>();
        if (!shown) GetNode().GetWorld().Destroy(copy);
    }
    if (!shown) {
        Log::Error("Create SingleReward Fail");
        return FlySingleReward();
    }

    float wait = 0;
    float next = kAfterOther;
    glm::vec3 position;
    if (reward.itemId == kCoins || reward.itemId == kStars) {
        position = {0, startPosY, 0};
        next = reward.itemId == kCoins ? kAfterCoin : kAfterStar;
    } else {
        position = PropPosition(curIdx);
        if (rewardListLen >= 2) wait = static_cast<float>(rewardListLen - 1 - curIdx) * kTakeOffStagger;
    }
    Node& node = shown->GetNode();
    node.SetLocalPosition(position);
    node.SetLocalScale(1.0f);
    node.SetActive(true);

    ++flyRewardNum;
    // A reward lands once, whether it reached its bar or had none to reach.
    auto counted = std::make_shared<bool>(false);
    OwnedCallback<> landed(*this, [this, counted] {
        if (*counted) return;
        *counted = true;
        OnRewardLanded();
    });
    shown->SetFlyFailCallback(landed);
    shown->SetData(reward, SingleRewardType::Normal, landed, wait, true, ShowCoinBarType::ShowCoinBarType_None);
    DelayedCall(next, [this] { FlySingleReward(); });
}

void RewardFlyAlert::OnRewardLanded() {
    --flyRewardNum;
    CloseIfDone();
}

void RewardFlyAlert::CloseIfDone() {
    if (!isDone || flyRewardNum > 0 || closeAsked) return;
    closeAsked = true;
    // Closing waits for the end of the frame's callbacks, so a reward that gave up inside the window's opening
    // does not close it before the manager has finished opening it.
    DelayedCall(0, [this] {
        if (isDone && flyRewardNum <= 0) OnCloseBtn();
    });
}

void RewardFlyAlert::CloseBaseAlert() {
    // Closed by the back key, the overlay calls nothing more on itself: the window goes at the end of the frame, and
    // what was still due in it (a take-off, or its own close once the last reward had landed) would copy a reward
    // into a window on its way out or close it a second time.
    CancelAllTween();
    rewardFlyConfigList.clear();
    BaseAlert::CloseBaseAlert();
    OwnedCallback<> done = std::move(finishCallback);
    finishCallback = {};
    if (done) done();
}

}  // namespace vr
