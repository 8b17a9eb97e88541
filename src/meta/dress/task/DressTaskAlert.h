// The dress task window: the tasks the player can do now with their star prices, the chapter's progress and
// reward, and the start of a task, for which the price flies as stars from the window's star counter to the task's
// button before the window closes and the room enters dress mode.
#pragma once
#include "core/AssetQueue.h"
#include "core/EventBus.h"
#include "engine/render/Image.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "meta/dress/scene/DressSceneUI.h"
#include "rewards/tips/RewardBoxContentTip.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <glm/vec3.hpp>

#include <vector>

namespace vr {

class DressTaskAlert;

// One task of the list: its outfit's icon, its name, its price and the button that starts it.
class DressTaskScrollItem : public BaseMono {
    VR_COMPONENT(DressTaskScrollItem, BaseMono)
public:
    Ref<Image> stepIcon;
    Ref<Label> stepName;
    Ref<Label> costStar;
    Ref<Node> flyStarEndPosNode;
    Ref<ButtonEx> dressBtn;
    VR_FIELDS(stepIcon, stepName, costStar, flyStarEndPosNode, dressBtn)
    VR_HANDLERS(OnClickDressBtn)

public:
    DressStepPtr stepConfig;
    Ref<DressTaskAlert> taskAlert;

    void Init(DressStepPtr step, DressTaskAlert& alert);
    void OnClickDressBtn();
    void SetDressBtnDisable();
};

// The chapter's progress bar.
class DressTaskProgressUI : public Component {
    VR_COMPONENT(DressTaskProgressUI, Component)
public:
    Ref<RectTransform> progress;
    Ref<Label> rateText;
    float fillWidth = 0;
    VR_FIELDS(progress, rateText, fillWidth)

public:
    void RefreshProgress();

protected:
    void OnEnable() override { RefreshProgress(); }
};

class DressTaskAlert : public BaseAlert {
    VR_COMPONENT(DressTaskAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/Dress/DressTaskAlert";
    static constexpr std::string_view kGetStarAlertPath = "Prefabs/UI/MainScene/Tips/GetStarAlert";
    static constexpr std::string_view kTrail1Path = "Effects/Particle/UI/DressScene/StarCollectParticle_Trial1";
    static constexpr std::string_view kTrail2Path = "Effects/Particle/UI/DressScene/StarCollectParticle_Trial2";
    static constexpr std::string_view kStarHitPath = "Effects/Particle/UI/Dress/StarHitButtonParticle";
    static constexpr std::string_view kOneRewardTipPath = "Prefabs/UI/MainScene/Reward/OneRewardTip";
    static constexpr float kGuideCheckDelay = 0.2f;
    // A star crosses this many world units a second, and never in less than its minimum time.
    static constexpr float kStarSpeed = 15;

    Ref<Node> scrollContent;
    Ref<Node> dressTaskScrollItem;
    Ref<Node> starFlyPosNode;
    Ref<Node> starBar;
    Ref<ButtonEx> closeBtn;
    Ref<RectTransform> rewardContent;
    Ref<Node> comingSoon;
    Ref<Label> subTitle;
    Ref<RewardBoxContentTip> rewardTip;
    Ref<Node> rewardBox;
    VR_FIELDS(scrollContent, dressTaskScrollItem, starFlyPosNode, starBar, closeBtn, rewardContent, comingSoon,
              subTitle, rewardTip, rewardBox)
    VR_HANDLERS(OnClickCloseBtn, OnClickBox)

public:
    // Queues the icons of the offered tasks; starBarPos is where the main screen's star counter stands.
    static AssetQueuePtr PreLoad(glm::vec3 starBarPos);
    // The star flight's spacing between stars and the least time a star takes, for a price of n stars.
    struct FlightTiming {
        float spacing = 0;
        float minFlyTime = 0;
    };
    static FlightTiming TimingFor(int32_t starCount);
    // The outfit whose icon stands for a step.
    static int32_t IconDressId(const DressStepConfig& step, int32_t chapterId);

    std::vector<Ref<DressTaskScrollItem>> rows;

    // The close button: closes the window, ends the dress guide's reminder and lets the pop-ups go on. Closing by
    // path (the main screen's, as a task starts) is the plain close and does none of that.
    void OnClickCloseBtn();
    // Back: the close button, but not while the stars fly.
    void OnEscape() override;
    void OnClickBox();
    void SetAllDressBtnDisable();
    Ref<DressTaskScrollItem> FirstRow() const { return rows.empty() ? Ref<DressTaskScrollItem>{} : rows.front(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFlyCostStar(const EventArgs& args);
    void OnFlyCostStarFinish(const EventArgs&);
    Routine FlyStar(glm::vec3 endPos, int32_t cost);
    float FlyOneStarAction(Node* starNode, float duration, glm::vec3 startPos, glm::vec3 endPos, float endScale);
    void StartStarFlight(Ref<Node> star, Ref<Node> trail1, Ref<Node> trail2, float duration, glm::vec3 startPos,
                         glm::vec3 endPos, float endScale);
    void ShowRewards();
    void CheckGuide();
    void ShowStarBar(bool show);

    // From the first star's take-off to the window's close: Back is ignored, so that the main screen's panels,
    // hidden for dress mode, come back only through dress mode.
    bool isFlying = false;
};

}  // namespace vr
