// A row of the new-player tasks' list: the task's picture, text and bar while it is not reached, a glowing row with
// its coins to tap once it is, and a quiet row with a tick once collected.
#pragma once
#include "app/items/RewardConfig.h"
#include "engine/render/Image.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "rewards/SingleReward.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/ProgressEx.h"
#include "ui/widgets/RingList.h"

#include <functional>
#include <optional>

namespace vr {

class NewFriendTaskCell : public RingCell {
    VR_COMPONENT(NewFriendTaskCell, RingCell)
public:
    static constexpr int32_t kUnreached = 0, kCollectable = 1, kCollected = 2;
    static constexpr std::string_view kHitEffect = "Effects/Particle/UI/MainScene/MergeEndlessParticle_Hit";

    Ref<Node> bg1;
    Ref<Node> bg2;
    Ref<Node> bg3;
    Ref<Node> completeObj;
    Ref<Image> taskIcon;
    Ref<Label> lvText;
    Ref<SingleReward> reward;
    Ref<Node> normalObj;
    Ref<Label> normalDescTxt;
    Ref<ProgressEx> progress;
    Ref<Node> claimObj;
    Ref<Label> claimDescTxt;
    Ref<Node> finishedObj;
    Ref<Label> finishedDescTxt;
    Ref<ButtonEx> rewardBtn;
    Ref<Node> claimEff;
    VR_FIELDS(bg1, bg2, bg3, completeObj, taskIcon, lvText, reward, normalObj, normalDescTxt, progress, claimObj,
              claimDescTxt, finishedObj, finishedDescTxt, rewardBtn, claimEff)

public:
    // Set by the window: a collection starts, and its row's animation ends (with the tick, where the trail starts).
    std::function<void()> claimStartCallback;
    std::function<void(Node*)> claimEndCallback;
    std::optional<NewFriendOneTaskConfig> taskConfig;
    RewardConfigSet rewardConfig;
    int32_t state = kUnreached;

    void Refresh() override;
    void InitView();
    // The reward button's click: collects a reached task.
    void OnRewardClick();

protected:
    void Awake() override;

private:
    void ShowState(int32_t shownState);
    Routine PlayCollect();
    bool collecting = false;
};

}  // namespace vr
