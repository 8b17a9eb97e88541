// The window that closes a season: it says the season is over (with or without the ticket), and hands what the
// payout granted on to the bank window, when the bank paid coins, or to the rewards' fly-in. Its second face
// announces a season's start, with the time the season has left.
#pragma once
#include "app/items/RewardConfig.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/TimeLabels.h"

#include <optional>

namespace vr {

class BattlePassFinishedAlert : public BaseAlert {
    VR_COMPONENT(BattlePassFinishedAlert, BaseAlert)
public:
    static constexpr std::string_view kBoundsPath = "Prefabs_remote/UI/BattlePass/BattlePassBoundsAlert";
    static constexpr std::string_view kChristmasBoundsPath =
        "Prefabs_remote/UI/BattlePass_Christmas/BattlePassBoundsAlert";

    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> sureBtn;
    Ref<Label> descTxt;
    Ref<Label> tipTxt;
    Ref<Node> cdObj;
    Ref<Text_Time> cdTime;
    Ref<Node> finishedImg;
    Ref<Node> startImg;
    VR_FIELDS(closeBtn, sureBtn, descTxt, tipTxt, cdObj, cdTime, finishedImg, startImg)
public:
    // Bank coins to present (-1 until set), the start face, and the ended season's unclaimed rewards.
    int32_t bonusReward = -1;
    bool isStart = false;
    std::optional<RewardConfigSet> unClaimRewards;

public:
    // The finished face for what the payout granted; its text tells whether the ended season had the ticket.
    void SetFinished(int32_t bounsCoins, const std::optional<RewardConfigSet>& rewards, bool hadTicket);
    // The start face, counting down to the season's end.
    void SetStart();
    void OnCloseBtn() override;

protected:
    void Start() override;
};

}  // namespace vr
