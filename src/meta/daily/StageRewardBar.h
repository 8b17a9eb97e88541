// The weekly collection's bar, on the main screen and in its two windows: the round's look, its countdown, the count
// toward the current stage and that stage's reward. It animates a won level's gain into the stages, hands each
// completed stage's reward to the main screen, and marks the round finished once its last stage is done.
#pragma once
#include "app/items/RewardConfig.h"
#include "app/tables/MetaTables.h"
#include "core/BaseMono.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"
#include "rewards/SingleReward.h"
#include "rewards/tips/DoubleRewardContentTip.h"
#include "rewards/tips/RewardBoxContentTip.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/ProgressEx.h"
#include "ui/widgets/TimeLabels.h"

#include <optional>
#include <string>

namespace vr {

class StageRewardBar : public BaseMono {
    VR_COMPONENT(StageRewardBar, BaseMono)
public:
    static constexpr std::string_view kChestSheet = "NotAtlas/RewardBox_Icon";
    static constexpr std::string_view kHitSound = "MainScene/Prop_Hit3";

    Ref<Node> redBgImg;
    Ref<Node> planeBgImg;
    Ref<Node> progressRedBg;
    Ref<Node> progressPlaneBg;
    Ref<Node> collectRedImg;
    Ref<Node> collectPlaneImg;
    Ref<Node> cdRedBg;
    Ref<Node> cdPlaneBg;
    Ref<Text_Time> cdTime;
    Ref<ProgressEx> progress;
    Ref<SingleReward> reward;
    Ref<Image> boxReward;
    Ref<ButtonEx> bgBtn;
    Ref<ButtonEx> rewardBtn;
    Ref<ClipPlayer> rewardRoot;
    Ref<RewardBoxContentTip> rewardTip;
    Ref<DoubleRewardContentTip> doubleTip;
    Ref<Node> rewardJumpEff;
    VR_FIELDS(redBgImg, planeBgImg, progressRedBg, progressPlaneBg, collectRedImg, collectPlaneImg, cdRedBg, cdPlaneBg,
              cdTime, progress, reward, boxReward, bgBtn, rewardBtn, rewardRoot, rewardTip, doubleTip, rewardJumpEff)
    VR_HANDLERS(OnBgClick, OnRewardClick)

public:
    std::optional<StageRewardVo> curRewardVo;
    RewardConfigSet curRewardSet;
    std::string boxRewardPath;
    std::string boxPath;
    OwnedCallback<> finishCallback;
    // The main screen has finished flying a stage's reward.
    bool isAniEnd = false;

    // Shows the round's look, the stage last shown and the round's countdown.
    void SetData();
    // Flies the object into the bar and animates the gain; the callback runs once the bar has shown it.
    void ShowAddNums(Node* obj, OwnedCallback<> callback);
    void SetEndAni();
    // Shows collectNum of targetNum with the row's reward, popping the reward in when isAni.
    void UpdateData(int32_t collectNum, int32_t targetNum, const StageRewardVo* rewardVo, bool isAni);
    void ShowRewardChangeAni(const StageRewardVo* rewardVo);

    void OnBgClick();
    void OnRewardClick();

    // The chest that a stage's reward opens from, by the table's chest icon (the default chest when it has none).
    static std::string ChestSpinePath(const std::string& chestIcon);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCountdownFinishCD();
    void SetCurReward(const StageRewardVo* row);
    void SetRewardIcon();
    void SetRewardIcon(const RewardConfigSet& set, const StageRewardVo& row);
    void ShowAddAnimation();
    void RunFinish();
    Routine FlyIn(Ref<Node> obj);
    Routine PlayOneFullProgress(bool isFinished);
    Routine PlayMoreFullProgress();
    Routine HandOverReward();
    Routine ReturnReward(glm::vec3 home);
    // The chest skeleton of the reward being handed over, once it has loaded.
    Ref<Node> chestSpine;
    bool chestArrived = false;
    bool IsChest() const { return curRewardSet.rewardConfigList.size() >= 2; }
    Node* VisibleIcon() const;
};

}  // namespace vr
