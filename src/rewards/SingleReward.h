// One reward icon on a UI canvas: a coin (or a pile of them), a star, a life or an item with its count or how long it
// lasts. SetData shows it in the style of a display kind and picks what it flies to; RewardFly sends it there with the
// motion that fits the item. A landing hides the icon, runs the caller's callback and tells the bar it reached
// ("MainSceneUI_FlyToCoinBar", "MainSceneUI_FlyToStarBar", "MainSceneUI_FlyToLifeBar", "MainSceneUI_FlyToLevelBtn",
// or "TempCoinFlyHit" and "TempCoinFlyEnd" on the level's coin bar). The reward was granted before it is shown.
//
//     reward->SetData(RewardConfig(2, 25), SingleRewardType::Normal, OwnedCallback<>(*this, [this] { ... }));
#pragma once
#include "app/items/RewardConfig.h"
#include "core/BaseMono.h"
#include "core/DelayCallU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Enum.h"
#include "engine/render/Image.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace vr {

class Tweens;

// How a reward shows: the kinds that fly at once (Normal: a coin reward flies as a shower of ten coins; CoinClone:
// one of those coins) and the kinds that stay on show until their window flies them.
VR_ENUM(SingleRewardType, int32_t, None = 0, Normal = 1, CoinClone = 2, Box = 3, Spin = 4, SpinJackpot = 5,
        CollectActivity = 6, CollectActivityReward = 7, NewFriendTask = 8, NewFriendTaskReward = 9, CupRank = 10)

// Where coins go: the main screen's coin bar (the level's own coin bar in a level), or always the level's coin bar.
// Hide counts as None.
VR_ENUM(ShowCoinBarType, int32_t, ShowCoinBarType_None = 0, ShowCoinBarType_Show = 1, ShowCoinBarType_Hide = 2)

class SingleReward : public BaseMono {
    VR_COMPONENT(SingleReward, BaseMono)
public:
    static constexpr std::string_view kPrefabPath = "Prefabs/UI/MainScene/Reward/SingleRewardPrefab";
    static constexpr std::string_view kFlyCoinTextPath = "Prefabs/UI/MainScene/Reward/FlyCoinText";
    static constexpr std::string_view kTempCoinBarPath = "Prefabs/UI/LevelScene/FlyCoin/TempGetFlyCoinAlert";
    static constexpr std::string_view kMainSceneUIPath = "Prefabs/UI/MainScene/Main/MainSceneUI";
    static constexpr std::string_view kStarShowLight = "Effects/Particle/UI/MainScene/StarCollectParticle_ShowLight";
    static constexpr std::string_view kPropEmitLight = "Effects/Particle/UI/MainScene/ChestBoosterEmitLight";
    static constexpr std::string_view kStarHit = "Effects/Particle/UI/MainScene/StarCollectParticle_Hit";
    static constexpr std::string_view kStarTrail = "Effects/Particle/UI/MainScene/StarCollectParticle_Trial3";
    static constexpr int kCoinClones = 10;
    static constexpr float kCloneInterval = 0.1f;

    Ref<Node> root;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> coinObj;
    Ref<Image> coinAnim;
    Ref<Image> coinShadowAnim;
    Ref<Node> normalCoin;
    Ref<Image> coinIcon;
    Ref<Node> starObj;
    Ref<Image> starIconImg;
    Ref<Label> starNumText;
    Ref<Node> itemObj;
    Ref<Image> itemIconImg;
    Ref<Label> itemNumText;
    Ref<Label> lifeNumText;
    Ref<Node> itemEndlessObj;
    Ref<Node> itemEndlessIcon;
    Ref<Label> itemTimeText;
    Ref<Label> coinNumText;
    Ref<Label> jackpotCoinNumText;
    Ref<Label> moreCoinNumText;
    Ref<ClipPlayer> animator;
    Ref<Node> starCollectParticle_Trial3;
    Ref<Node> starCollectParticle_Trial4;
    VR_FIELDS(root, canvasGroup, coinObj, coinAnim, coinShadowAnim, normalCoin, coinIcon, starObj, starIconImg,
              starNumText, itemObj, itemIconImg, itemNumText, lifeNumText, itemEndlessObj, itemEndlessIcon,
              itemTimeText, coinNumText, jackpotCoinNumText, moreCoinNumText, animator, starCollectParticle_Trial3,
              starCollectParticle_Trial4)

public:
    int32_t itemId = 0;
    int32_t itemNumValue = 0;
    int64_t itemTime = 0;
    bool useEndScale = false;
    float endScale = 1;
    Ref<Node> target;
    OwnedCallback<> flyCallback;
    std::optional<RewardConfig> rewardCfg;
    float curDelay = 0;
    bool isNormal = true;
    bool isBirthScale = true;
    SingleRewardType curRewardType = SingleRewardType::None;
    ShowCoinBarType showCoinBarType_ = ShowCoinBarType::ShowCoinBarType_None;
    std::string resPath;
    // The coin counts the level's coin bar shows first and last; -1 leaves them to the bar.
    int32_t StartShowCoinCount = -1;
    int32_t FinalShowCoinCount = -1;

    // Shows the reward (none: hides everything and answers ""); answers the picture it loaded, or the one it kept.
    std::string SetData(const std::optional<RewardConfig>& rewardCfg, SingleRewardType rewardType,
                        OwnedCallback<> flyCallback = {}, float delay = 0, bool isBirthScale = true,
                        ShowCoinBarType showCoinBarType = ShowCoinBarType::ShowCoinBarType_None);
    void RewardFly();
    // Flies 0.15 s later.
    void BoxClicked();
    // An item's flight ends at this scale; forgotten when the icon is hidden.
    void SetEndScale(float scale);
    void SetRootScale(float x, float y, float z);
    void SetRootScale(float scale);
    void SetRewardOpacity(float opacity);
    void RunFadeInAction(float time);
    // Along a curve bending out to the upper right, in the parent's units.
    void FlyToEndPos_bezier(glm::vec3 endPos, float time);

    // Runs once when a flight gives up before its landing: nothing to fly to, nothing shown, or a part of the flight
    // that did not load. An owner that waits for every landing counts this one as landed.
    void SetFlyFailCallback(OwnedCallback<> callback) { flyFailCallback = std::move(callback); }
    // What a coin shower's coins fly to, or an icon's own target, as chosen now.
    Node* CloneTarget() const;

    // The coin-pile pictures by amount.
    static std::string_view CoinPileName(int32_t count);
    static std::string_view EndlessCoinPileName(int32_t count);

protected:
    void OnDisable() override;

private:
    void Reset();
    void ShowCoin();
    void ShowStarLifeOrItem();
    void PlayAppearEffects();
    void ChooseTarget();
    void FlyFailed();
    void Land(std::string_view eventName, bool withItemId, std::string_view sound);
    void PlaceEffect(std::string_view path, float delay, float life);

    Routine FlyCoin();
    void ShowFlyCoinTxt(Node* text);
    void SetUpClone(int index, Ref<Node> text);
    void FlyCoinToTarget();
    void FlyStarToTarget();
    void FlyStarWithTrails(const std::vector<Ref<Node>>& trails);
    void FlyLifeToTarget();
    // An item's flight, and one out of a box; the start both share, none when there is no target to fly to.
    void FlyPropToTarget_NotBox();
    void FlyPropToTarget_IsBox();
    Tweens* BeginPropFlight(glm::vec3& p0, glm::vec3& p2);

    OwnedCallback<> flyFailCallback;
    bool flightEnded = false;
};

}  // namespace vr
