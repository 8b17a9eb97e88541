// The bonus bank's payout: the safe falls from the pass button onto the screen, a first tap opens it and counts
// the bank's coins up, a second hands the season's unclaimed rewards on to their fly-in.
#pragma once
#include "app/items/RewardConfig.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <glm/vec3.hpp>

#include <optional>

namespace vr {

class BattlePassBoundsAlert : public BaseAlert {
    VR_COMPONENT(BattlePassBoundsAlert, BaseAlert)
public:
    static constexpr std::string_view kArrivalEffect = "Effects/Particle/UI/MainScene/CoinCollectParticle_Hit";
    static constexpr std::string_view kCountEffect = "Effects/Particle/UI/MainScene/PropCollectParticle_Hit2";

    Ref<Image> blackBg;
    Ref<Node> title;
    Ref<CanvasGroup> coinObj;
    Ref<Label> coinTxt;
    // The safe, with its clips "active_fall", "idle_Jump", "active_open" and "idle_shine".
    Ref<ClipPlayer> safe;
    Ref<Node> boxEff1;
    Ref<Node> boxEff2;
    Ref<ClipPlayer> tapToContinue;
    Ref<ButtonEx> closeBtn;
    VR_FIELDS(blackBg, title, coinObj, coinTxt, safe, boxEff1, boxEff2, tapToContinue, closeBtn)
    VR_HANDLERS(OnContinue)
public:
    int32_t coinNum = 0;
    std::optional<RewardConfigSet> nextRewards;
    glm::vec3 boxStartPos{410.0f, 640.0f, 0.0f};
    bool isOpened = false;

public:
    // Starts the presentation of the coins, with the rewards to hand on afterwards.
    void SetData(int32_t rewardsNum, const std::optional<RewardConfigSet>& rewardCfgSet);
    // Plays the entrance again.
    void ShowRewards();
    // Opens the safe, then closes.
    void OnContinue();
    // The back key goes on as a tap does: closing the window alone would leave the rewards unshown and the main
    // screen's pop-ups waiting.
    void OnEscape() override;

private:
    Routine Entrance();
    void CountCoins();
};

}  // namespace vr
