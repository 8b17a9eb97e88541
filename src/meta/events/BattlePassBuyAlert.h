// The season ticket's offer: its price, its three perks (lives up to 8, two extra moves in every level, no ads) and
// the time the season has left; its buy button offers the ticket product. Opened from the pass window and its
// cells, the coin store's ticket card and the out-of-moves window of a level.
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/TimeLabels.h"

namespace vr {

class BattlePassBuyAlert : public BaseAlert {
    VR_COMPONENT(BattlePassBuyAlert, BaseAlert)
public:
    // Where the offer was opened from.
    static constexpr int32_t kFromPass = 0, kFromCoinStore = 1, kFromOutOfMoves = 2;
    static constexpr std::string_view kProductName = "BattlePass";

    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> buyBtn;
    Ref<Text_Time> cdTime;
    Ref<Node> removeAdRewardObj;
    Ref<Node> levelFreeMovesObj;
    Ref<Label> priceTxt;
    Ref<Label> rewardLivesTxt;
    Ref<Label> rewardMovesTxt;
    Ref<Label> rewardAdTxt;
    Ref<Label> desc1;
    Ref<ClipPlayer> animator;
    VR_FIELDS(closeBtn, buyBtn, cdTime, removeAdRewardObj, levelFreeMovesObj, priceTxt, rewardLivesTxt, rewardMovesTxt,
              rewardAdTxt, desc1, animator)

public:
    int32_t viewState = kFromPass;

    // Opens the offer over its own dim, filled for where it was opened from.
    static void Open(int32_t state);
    void SetData(int32_t state);
    void OnBuyClick();

protected:
    void Start() override;
};

}  // namespace vr
