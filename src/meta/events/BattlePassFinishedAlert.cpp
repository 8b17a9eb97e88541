/*
 * Fills the window's two faces and decides what opens after it closes. SetStart or SetFinished
 * picks the face, and isStart, bonusReward and unClaimRewards carry that choice to OnCloseBtn. A
 * finished face with bank coins leads to the bank window, one with only rewards leads to the
 * fly-in, and the remaining cases go straight back to the main scene's own alert check. One of the
 * two setters has to run before the player closes the window, since OnCloseBtn reads nothing else
 * to tell the faces apart.
 */
#include "meta/events/BattlePassFinishedAlert.h"

#include "app/text/TextU.h"
#include "core/ModuleTypes.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "meta/events/BattlePassBoundsAlert.h"
#include "meta/events/BattlePassData.h"
#include "rewards/overlays/FlyRewardCollectActivity.h"
#include "ui/ShowRef.h"

namespace vr {

VR_REGISTER_COMPONENT(BattlePassFinishedAlert)

namespace {

constexpr auto kModule = static_cast<int32_t>(ModuleType::BattlePass);
constexpr std::string_view kEndedText = "1002021";

void SetLabel(const Ref<Label>& label, std::string_view id) {
    if (Label* l = label.Get()) l->SetText(TextU::GetText(id));
}

}  // namespace

void BattlePassFinishedAlert::Start() {
    Super::Start();
    for (const Ref<ButtonEx>& button : {closeBtn, sureBtn})
        if (ButtonEx* b = button.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnCloseBtn(); }));
}

// Theme chooses the texts. The Thanksgiving and Christmas themes also hide the countdown and put a
// tip in its place, while other themes leave tipTxt as it is.
void BattlePassFinishedAlert::SetStart() {
    const BattlePassData& pass = BattlePassData::Instance();
    Show(startImg, true);
    Show(finishedImg, false);
    isStart = true;
    switch (pass.Theme) {
        case ActivityTheme::Halloween:
            SetLabel(descTxt, "2012049");
            break;
        case ActivityTheme::ThanksgivingDay:
        case ActivityTheme::Christmas:
            SetLabel(descTxt, pass.Theme == ActivityTheme::Christmas ? "2012088" : "2012068");
            Show(cdObj, false);
            SetLabel(tipTxt, "1002031");
            break;
        default:
            SetLabel(descTxt, "2012048");
            break;
    }
    // An end time already past, or the -1 of no season, is raised to the present, so the countdown
    // starts at zero and not below it.
    if (Text_Time* cd = cdTime.Get()) cd->SetEndTime(std::max<int64_t>(pass.endTime, TimeU::Now()));
}

void BattlePassFinishedAlert::SetFinished(int32_t bounsCoins, const std::optional<RewardConfigSet>& rewards,
                                          bool hadTicket) {
    const BattlePassData& pass = BattlePassData::Instance();
    Show(finishedImg, true);
    Show(startImg, false);
    isStart = false;
    switch (pass.Theme) {
        case ActivityTheme::Halloween:
            SetLabel(descTxt, hadTicket ? "2012046" : "2012045");
            break;
        case ActivityTheme::ThanksgivingDay:
        case ActivityTheme::Christmas:
            // These two themes have no description on this face, so hadTicket changes nothing the
            // player sees here.
            if (Label* desc = descTxt.Get()) desc->GetNode().SetActive(false);
            Show(cdObj, false);
            SetLabel(tipTxt, "1002032");
            break;
        default:
            SetLabel(descTxt, hadTicket ? "2012024" : "2012023");
            break;
    }
    if (Text_Time* cd = cdTime.Get()) {
        // The timer is switched off before the fixed text goes in, so that it does not write a
        // time over it. The label is the timer's own when set, otherwise the one on its node.
        cd->SetEnabled(false);
        if (Label* shown = cd->text.Get() ? cd->text.Get() : cd->GetNode().Get<Label>())
            shown->SetText(TextU::GetText(kEndedText));
    }
    unClaimRewards = rewards;
    bonusReward = bounsCoins;
}

// The order of the cases matters: coins are tested before rewards, because the bank window
// receives both, while the fly-in receives rewards only.
void BattlePassFinishedAlert::OnCloseBtn() {
    AlertMgr* mgr = AlertMgr::Instance();
    if (isStart || !mgr) {
        Super::OnCloseBtn();
        ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
        return;
    }
    if (bonusReward > 0) {
        Super::OnCloseBtn();
        const std::string path(BattlePassData::Instance().Theme == ActivityTheme::Christmas ? kChristmasBoundsPath
                                                                                            : kBoundsPath);
        // The callback takes copies, so it does not depend on this window, which has just been
        // asked to close.
        const int32_t coins = bonusReward;
        const std::optional<RewardConfigSet> rewards = unClaimRewards;
        mgr->ShowAlert(path, AlertOpenAnim::Play, AlertDim::None,
                       OpenedAs<BattlePassBoundsAlert>(
                           [coins, rewards](BattlePassBoundsAlert& bank) { bank.SetData(coins, rewards); }));
        return;
    }
    if (unClaimRewards && !unClaimRewards->rewardConfigList.empty()) {
        // The fly-in takes over the dim: closing keeps it.
        blackBgShowHideType = AlertDim::None;
        Super::OnCloseBtn();
        ObserverMgr::Notify_WithArray("UpdateActivityBtn_WithoutCheck", kModule);
        const std::optional<RewardConfigSet> rewards = unClaimRewards;
        mgr->ShowAlert(std::string(FlyRewardCollectActivity::kPath), AlertOpenAnim::None, AlertDim::None,
                       OpenedAs<FlyRewardCollectActivity>([rewards](FlyRewardCollectActivity& fly) {
                           fly.ShowRewardLayer(rewards, ModuleType::BattlePass, true);
                       }));
        return;
    }
    // Nothing was paid out: the activity button is refreshed and the main scene may go on to its
    // next alert.
    Super::OnCloseBtn();
    ObserverMgr::Notify_WithArray("UpdateActivityBtn_WithoutCheck", kModule);
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

}  // namespace vr
