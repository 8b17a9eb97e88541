// The daily sign-in window: a calendar week of seven leaves, a month bar with four milestone boxes and a bubble
// telling each box's rewards. Opening it signs today when that is still due and grants the rewards at once; then
// the day's leaf tears open, a light flies to the bar, the bar grows, day 7 sets off fireworks and a reached box
// goes to the gift-box overlay, which opens the window again. Get or Close flies the day's rewards and closes it.
#pragma once
#include "core/AssetQueue.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "meta/daily/SignBoxItem.h"
#include "meta/daily/SignConfig.h"
#include "meta/daily/SignItem.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/TimeLabels.h"

#include <cstdint>
#include <vector>

namespace vr {

class SignAlert : public BaseAlert {
    VR_COMPONENT(SignAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/DailySign/DailySignAlert";
    static constexpr std::string_view kBoxKind = "DailySignBox";
    static constexpr std::string_view kFireworks[] = {"Prefabs/UI/MainScene/DailySign/BlueFireworkParticle",
                                                      "Prefabs/UI/MainScene/DailySign/PinkFireworkParticle",
                                                      "Prefabs/UI/MainScene/DailySign/YellowFireworkParticle"};

    Ref<RectTransform> processImg;
    std::vector<Ref<SignItem>> dailyItemArr;
    std::vector<Ref<SignBoxItem>> dailyBoxArr;
    Ref<ButtonEx> GetBtn;
    Ref<ButtonEx> CloseBtn;
    Ref<ButtonEx> GrayBtn;
    Ref<Text_TimeCountdown> CountdownText;
    Ref<Node> trail;
    Ref<TipsRewardsPage> tipsPage;
    VR_FIELDS(processImg, dailyItemArr, dailyBoxArr, GetBtn, CloseBtn, GrayBtn, CountdownText, trail, tipsPage)

public:
    float processY = 0;
    std::vector<int32_t> monthKeyArr;
    OrderedMap<int32_t, SignRewardSet> rewardCfgDic;
    // This opening signed today, so Get or Close flies the day's rewards.
    bool hadRewardItemNeedFly = false;
    bool onClose = false;

    // The item icons, before the window opens.
    static AssetQueuePtr PreLoad();
    // Signs today when that is due, grants the rewards and plays the day's opening.
    void Init();
    // Back from the gift-box overlay after a milestone box: the week and the boxes are drawn again; Get or Close
    // then closes.
    void BoxRewrdsBack();
    // The countdown to the next day ended: the window closes, unless it is already closing.
    void Refresh();
    void OnPickButton();
    // Back is the close button while that can be pressed, so that the main screen's pop-ups go on after it.
    void OnEscape() override;
    void OnClickBox(int32_t index);
    void UnloadAlertPrefab() override;

    float openFadeFrom() const override { return 0; }
    float openFadeTime() const override { return 7.0f / 60; }
    float openFromScale() const override { return 0.6f; }
    float openMaxScale() const override { return 1.05f; }
    float openMaxScaleTime() const override { return 7.0f / 60; }
    float openRecoverScaleTime() const override { return 5.0f / 60; }
    float openBlackMaskAlphaTime() const override { return 0.4f; }
    float closeBlackMaskAlphaTime() const override { return 0.4f; }

    // The fireworks of a full week: waves of bursts at the centre and the corners of the screen, under parent.
    // Runs on the shared runner, so it finishes after the window has gone.
    static Routine PlayFirework(Ref<Node> parent);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RebuildRewards();
    void DrawBoxes();
    void DrawCells();
    void MarkSigned();
    void SetBar(int32_t monthCount);
    glm::vec2 BarSize(int32_t monthCount) const;
    void SetButtons(bool interactable);
    void ShowCountdown(int64_t now);
    Routine AutoGetDaily(bool boxFollows);
    Routine FlyTrailToBar(Ref<SignItem> cell);
    Routine GrowBar();
    void AutoGetBox();
    Routine FlyRewards();
    Routine CloseFaded(bool keepDim);
    static void FireOnce(const Ref<Node>& parent, glm::vec3 place);
    Node* EffectParent();
    // A milestone box went to the overlay, which opens the window again.
    bool boxHandedOver = false;
};

}  // namespace vr
