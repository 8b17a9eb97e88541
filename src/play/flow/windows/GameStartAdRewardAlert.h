// The free start booster an ad grants: the reveal window that runs the boosters on offer past the player and stops
// on the won one, and the small preview on the start window's ad button that cycles through them. Closing the reveal
// starts the level with the booster.
#pragma once
#include "core/BaseMono.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vr {

// The reveal: an icon that changes at each pass of its clip, then settles on the won booster. The clips' own events
// call AdRewardChange (0.81 s into the appearance, then at the start of each pass of the loop); they live and end
// with the reveal's template, so there is nothing to add or clear at run time.
class LevelAdGetRewardItem : public BaseMono {
    VR_COMPONENT(LevelAdGetRewardItem, BaseMono)
public:
    static constexpr int64_t kChangeGuardTicks = 10'001;

    Ref<Image> adRewardIcon;
    Ref<ClipPlayer> adRewardAni;
    VR_FIELDS(adRewardIcon, adRewardAni)
    VR_HANDLERS(AdRewardChange)
public:
    std::vector<int32_t> randomIdxs;
    int randomIdx = 0;
    int selectRewardId = 0;
    std::function<void()> selectCallback;
    // Game-clock ticks of 100 ns at the last accepted change.
    int64_t lastChangeTime = -kChangeGuardTicks;

    void Init(int selectId, std::function<void()> callback);
    // The clip's event: the next booster of the order, or the won one once all have shown.
    void AdRewardChange();
    void SetRewardIcon(int id);

protected:
    void OnDestroy() override;
};

// The preview on the ad button: it shows the boosters on offer one after another, for ever, at the event that
// starts each pass of its clip.
class LevelAdRewardItem : public BaseMono {
    VR_COMPONENT(LevelAdRewardItem, BaseMono)
public:
    Ref<Image> adRewardIcon;
    Ref<ClipPlayer> adRewardAni;
    VR_FIELDS(adRewardIcon, adRewardAni)
    VR_HANDLERS(AdRewardChange)
public:
    std::vector<int32_t> randomIdxs;
    int randomIdx = 0;

    void AdRewardChange();
    void SetRewardIcon(int id);

protected:
    void OnEnable() override;
};

// The reveal effect: its two particle layers and the reveal item.
class GameStartAdReward : public Component {
    VR_COMPONENT(GameStartAdReward, Component)
public:
    Ref<Node> bgParticle;
    Ref<Node> itemParticle;
    Ref<LevelAdGetRewardItem> item;
    VR_FIELDS(bgParticle, itemParticle, item)
public:
    void Init(int id, std::function<void()> callback);
};

class GameStartAdRewardAlert : public BaseAlert {
    VR_COMPONENT(GameStartAdRewardAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/CommonUI/GameStartAlert/GameStartAdRewardAlert";
    static constexpr std::string_view kEffectPath = "Effects/Particle/UI/MainScene/AdsGotPropsEffect";
    static constexpr std::string_view kRewardSound = "Common/Get_Ads_Rewards";

    Ref<Label> descTxt;
    Ref<Label> tapToContinueTxt;
    Ref<ButtonEx> closeBtn;
    Ref<Node> effectRoot;
    Ref<ClipPlayer> tapToContinueAnimator;
    VR_FIELDS(descTxt, tapToContinueTxt, closeBtn, effectRoot, tapToContinueAnimator)
    VR_HANDLERS(CloseView)
public:
    Ref<GameStartAdReward> item;
    std::function<void()> closeCallback;

    void Init(int id, std::function<void()> callback);
    // Starts the level with the booster, whether or not the reveal has stopped.
    void CloseView();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowTapToContinue();
    Ref<Node> effect;
};

}  // namespace vr
