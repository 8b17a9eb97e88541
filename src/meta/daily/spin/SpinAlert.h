// The spin wheel's window: the eight slots, the day's six lights with the final box at their end, and one button
// whose face says whether the next spin is free, needs a video, waits for one, collects a reward or is spent for
// the day. A spin is paid and counted when it is drawn; the wheel then turns onto the slot, shows the reward and,
// once it is collected, flies a spark into the next light. The sixth light hands the day's box to the main screen.
#pragma once
#include "app/items/RewardConfig.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "meta/daily/spin/SpinItem.h"
#include "rewards/SingleReward.h"
#include "rewards/tips/RewardBoxContentTip.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/TimeLabels.h"

#include <optional>
#include <string>
#include <vector>

namespace vr {

VR_ENUM(SpinBtnStatus, int32_t, Hide = 0, ADSpin = 1, FreeSpin = 2, AdLoading = 3, PickReward = 4, GrepEnd = 5,
        Disable = 6)

class SpinAlert : public BaseAlert {
    VR_COMPONENT(SpinAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Spin/SpinAlert";

    std::vector<Ref<Image>> progressLightGoList;
    std::vector<Ref<SpinItem>> spinItemList;
    Ref<Node> bgEff;
    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> startSpinBtn;
    Ref<ButtonEx> freeSpinBtn;
    Ref<ButtonEx> startSpinGrayBtn;
    Ref<ButtonEx> getRewardBtn;
    Ref<ButtonEx> spinGrayBtn;
    Ref<ButtonEx> btnB_CountDownBtn;
    Ref<Node> btnB_LoadingIcon;
    Ref<Node> btnB_ReadyIcon;
    Ref<Node> tfSpin;
    Ref<Label> txtTimeCount;
    Ref<Label> txtAdBtn;
    Ref<Label> txtAdGrayBtn;
    Ref<Label> txtAdBtn_B;
    Ref<Text_Time> txtTimeCountdown;
    Ref<ClipPlayer> lightAnimator;
    Ref<ClipPlayer> pointAnimator;
    Ref<CanvasGroup> rewardBlurObj;
    Ref<Node> innerBlurObj;
    Ref<ClipPlayer> rewardAni;
    Ref<Node> rewardTran;
    Ref<Node> jackPotEffect;
    Ref<Node> rewardBoxRoot;
    Ref<ButtonEx> giftBoxBtn;
    Ref<RewardBoxContentTip> rewardBoxContentTip;
    Ref<Node> flyRoot;
    VR_FIELDS(progressLightGoList, spinItemList, bgEff, closeBtn, startSpinBtn, freeSpinBtn, startSpinGrayBtn,
              getRewardBtn, spinGrayBtn, btnB_CountDownBtn, btnB_LoadingIcon, btnB_ReadyIcon, tfSpin, txtTimeCount,
              txtAdBtn, txtAdGrayBtn, txtAdBtn_B, txtTimeCountdown, lightAnimator, pointAnimator, rewardBlurObj,
              innerBlurObj, rewardAni, rewardTran, jackPotEffect, rewardBoxRoot, giftBoxBtn, rewardBoxContentTip,
              flyRoot)

public:
    std::string boxResPath;
    int32_t randomItemId = -1;
    std::optional<RewardConfig> randomRewardConfig;
    Ref<SingleReward> singleReward;
    bool isPlaying = false;
    bool isShowBoxReward = false;
    bool isGetBoxReward = false;

    void OnCloseBtn() override;
    void OnSpinButton();
    void OnPickRewardButton();
    void OnFinalRewardBoxBtn();
    void UpdateSpinButton();
    void ShowFinalBoxReward();
    void OnShowBoxClose();
    void SetBtnBLoading(bool loading);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetStatus(SpinBtnStatus status);
    void UpdateProgressLight(int idx, Image& light, bool isGray);
    void CreateProgressBar();
    void ShowAnimation_Idle();
    void StopIdle();
    void StartRotate(bool paid);
    void OnRotateFinish();
    void ShowReward();
    // The shown reward, once it has arrived: the slot's reward in the wheel's look, the jackpot's for slot 1.
    void SetSingleRewardData(Node& shown);
    void FlyEnergyToProgressBar();
    // Shrinks the collected reward away where it stands.
    void PutAwayReward();
    void OnClickClose();
    void CloseFaded(bool keepDim);
    void OnAdLoaded();
    void OnNewDay();
    float WheelAngle() const;
    void SetWheelAngle(float degrees);
    Routine Rotateing();
    Routine FinalBox(Ref<SpinAlert> self, Ref<Node> box);

    Ref<Node> boxSkeleton;
    Tween idleTween;
    Tween turnTween;
    int lastSector = -1;
};

}  // namespace vr
