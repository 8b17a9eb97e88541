// What the full-screen reward windows share: they show rewards that were granted before they opened, bring the
// icons in under a title, wait for a tap and send every icon to its bar. This holds the layout's common parts, the
// tap-to-continue line, the reward grid and order, the icons' pop-in, the staggered fly-out, the fading of the
// backdrop and the closing events; each window adds its own entrance and timings.
#pragma once
#include "app/items/RewardConfig.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "rewards/SingleReward.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/RichTextEx.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace vr {

class Tween;
class Tweens;

class RewardOverlay : public BaseAlert {
    VR_COMPONENT(RewardOverlay, BaseAlert)
public:
    static constexpr std::string_view kTapText = "1002013";
    static constexpr std::string_view kShowTapClip = "showtaptxt";
    static constexpr float kBannerLift = 130;
    static constexpr float kFlyOutDelay = 0.25f;
    static constexpr float kIconStagger = 0.12f;
    // The rows of three that rewards spring out into: the grid's middle, above the layer's, and its step.
    static constexpr float kGridMiddleY = 150;
    static constexpr float kGridStep = 300;

    Ref<Node> rewardBoxLayer;
    Ref<Node> rewardRoot;
    Ref<ButtonEx> getRewardBtn;
    Ref<RichTextEx> title;
    Ref<Label> tapToContinueTxt;
    Ref<ClipPlayer> tapToContinueAnimator;
    Ref<Node> bgEffect;
    Ref<CanvasGroup> bgCanvasGroup;
    VR_FIELDS(rewardBoxLayer, rewardRoot, getRewardBtn, title, tapToContinueTxt, tapToContinueAnimator, bgEffect,
              bgCanvasGroup)

public:
    Ref<SingleReward> rewardObj;
    bool isClicked = false;
    bool isNeedFly = true;
    OwnedCallback<> closeCallback;
    std::optional<RewardConfigSet> rewardConfigSet;
    std::vector<Ref<SingleReward>> singleRewardList;
    std::vector<glm::vec2> endPosList;

    // The grid of n rewards in rows of three, 300 apart and centred on y 150; the last row centred on its own.
    static std::vector<glm::vec2> GetRewardsPos(size_t n);
    // Other items, level-start boosters, in-level boosters, timed boosters, lives, coins; by id within a group. The
    // grid shows the list from its end, so coins come first.
    static void SortRewards(std::vector<RewardConfig>& rewards);

    virtual void OnTapBtnClick();
    // Back is the tap that takes the rewards, once it can be given: they fly, and what waits on the window's close (the
    // main screen's pop-ups, a callback that opens the next window) goes on, where a bare close left them waiting.
    void OnEscape() override;
    // Starts the fly-out, once.
    void FlyItems();
    // The value events, then the close: with the flights the backdrop is already gone and the main screen's queue
    // of pop-ups goes on; without them the window closes with its backdrop.
    virtual void CloseView(bool isFly);
    // However the window closes (its own close, the back key, a close of every window), nothing of its own runs
    // after it: the back key can close it in the very frame in which its flight ends, whose own close would then be
    // a second one.
    void CloseBaseAlert() override;
    void ShowTapToContinueText();
    void HideTapToContinueText();

protected:
    void Start() override;
    void OnDestroy() override;

    // Whether the window start writes the shared tap text, and lifts it over a banner ad.
    virtual bool OwnsTapText() const { return true; }
    virtual void StartFlyOut() = 0;

    Tweens& GetTweens() const;
    // Sends `node` along the quadratic curve from `from` through `control` to `to`, in its parent's space, over
    // `time`; the caller eases or stops the flight.
    Tween CurveFlight(Node& node, glm::vec3 from, glm::vec3 control, glm::vec3 to, float time) const;
    // A flown icon settles in the middle: it joins the reward root, which squashes flat for a moment as it lands.
    void LandInCentre(const Ref<Node>& icon) const;
    // The scale at which the title fits its parent less margin on each side.
    float TitleFitScale(float margin) const;
    void PopTitleIn(float margin, float delay, float time, bool outBack);
    // The backdrop the window opened with fades and goes; the given texts and the glow fade away.
    void FadeOutEnding(std::initializer_list<Node*> texts);
    // The title hangs this far under the screen's top (the main screen's counters) below any notch, with a line of
    // text under it where `withLine`; the rows of rewards keep below them and above the tap line at the screen's
    // foot: on a screen too short for the rows where the grid puts them, the reward layer shrinks them into that band.
    void HangTitleOverRows(Node* line, bool withLine);
    // One icon per reward from the end of the set, popping in at its grid place.
    void ShowRewards(SingleRewardType kind, float rootScale);
    void ShowBoxRewards(SingleReward& reward, size_t rewardIdx, float rootScale);
    // The icons from left to right on screen, icons at one place kept in the order they came.
    static void SortByScreenX(std::vector<Ref<SingleReward>>& icons);
    // Every listed icon leaves after the one before.
    void FlyListStaggered();
    // A window given nothing to show says what a normal close says, so that no one waits on it for ever.
    void CloseEmpty();
    // What follows a close after the flights: by default the main screen's queue of pop-ups goes on, then the
    // caller's callback runs.
    virtual void AfterFlownClose(const OwnedCallback<>& callback);
    static void NotifyValuesChanged();

private:
    bool closing = false;
};

}  // namespace vr
