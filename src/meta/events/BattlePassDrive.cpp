// The battle pass in the driver: `state` adds `pass`, the record's season, status, level, points, claims and the
// ended season waiting for its payout, and whether the ticket is held. The gallery pictures the windows that
// their openers fill as the game shows them: the season-finished window at the end of a season with the ticket, a
// bank and unclaimed rewards, the bank's safe once it has landed, the ticket's perks with the no-ads perk, once
// they have all come in, the ticket's offer as the pass's ticket button opens it, with its price and perks, and the
// help page as its button opens it, over the main screen with its buttons hidden, once its items and tap line are up.
// The text tip is pictured where the pass shows it, over the pass window of a season running at level 3, as the bonus
// bank's button opens it, and the pass's level cells and its heroine in that window; the record is given back
// afterwards.
#include "app/items/RewardConfig.h"
#include "core/DelayCallU.h"
#include "core/NameAlert.h"
#include "engine/base/DriveRegistry.h"
#include "meta/events/BattlePassAlert.h"
#include "meta/events/BattlePassBoundsAlert.h"
#include "meta/events/BattlePassBuyAlert.h"
#include "meta/events/BattlePassBuyRewardsAlert.h"
#include "meta/events/BattlePassConfig.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassFinishedAlert.h"
#include "meta/events/BattlePassGuideAlert.h"
#include "meta/events/BattlePassLogic.h"
#include "ui/AlertMgr.h"

#include <memory>
#include <optional>
#include <string_view>

namespace vr {
namespace {

// The open animation and the dim's fade are over; the safe's entrance takes some two seconds and the perks'
// presentation some five.
constexpr double kFinishedShown = 1.0;
constexpr double kBankShown = 2.5;
constexpr double kPerksShown = 6.0;
constexpr double kHelpShown = 3.0;
// The pass window has popped in when its bank's button is pressed, and the tip has popped in after it.
constexpr float kPassOpened = 1.0f;
constexpr double kTextTipShown = 1.6;
constexpr std::string_view kTextTip = "Prefabs/UI/MainScene/Reward/TxtContentTip";
// A season part way: level 3 of the pass, a few points in.
constexpr int32_t kShownPassLevel = 3;
constexpr int32_t kShownPassPoints = 1;

using SavedPass = std::shared_ptr<std::optional<BattlePassData>>;

// The pass window's own parts, pictured in it.
constexpr std::string_view kPassCell = "Prefabs_remote/UI/BattlePass/BattlePassCell";
constexpr std::string_view kPassRole = "/BattlePassRole";

// The pass window over a season running at level 3; with the tip, its bonus bank's button pressed once it is in.
std::optional<double> OpenRunningPass(AlertMgr& mgr, const SavedPass& saved, bool tip) {
    BattlePassData& pass = BattlePassData::Instance();
    *saved = pass;
    pass.status = BattlePassData::kRunning;
    pass.guideStatus = 1;
    pass.BattlePassLv = pass.BattlePassShowLv = kShownPassLevel;
    pass.BattlePassNum = pass.BattlePassShowNum = kShownPassPoints;
    pass.SaveData();
    mgr.ShowAlert(NameAlert::Alert_BattlePass(), AlertOpenAnim::Play, AlertDim::Own,
                  OpenedAs<BattlePassAlert>([tip](BattlePassAlert& window) {
                      if (!tip) return;
                      DelayCallU::DelayCall(&window.GetNode(), kPassOpened, [shown = Ref<BattlePassAlert>(window)] {
                          if (BattlePassAlert* opened = shown.Get()) opened->OnBonusBtnClick();
                      });
                  }),
                  BattlePassAlert::PreLoad());
    return tip ? kTextTipShown : kFinishedShown;
}

std::optional<double> OpenFilled(const std::string& address, const SavedPass& saved) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return std::nullopt;
    if (address == kTextTip) return OpenRunningPass(*mgr, saved, true);
    if (address == kPassCell || (address.starts_with("Prefabs_remote/UI/BattlePass") && address.ends_with(kPassRole)))
        return OpenRunningPass(*mgr, saved, false);
    if (address == NameAlert::Alert_BattlePassFinished(ActivityTheme::None)) {
        mgr->ShowAlert(address, AlertOpenAnim::Play, AlertDim::Own,
                       OpenedAs<BattlePassFinishedAlert>([](BattlePassFinishedAlert& finished) {
                           finished.SetFinished(BattlePassConfig::BP_BONUS_COIN_COUNT,
                                                RewardConfigSet::Create("2_300|22_1"), true);
                       }));
        return kFinishedShown;
    }
    if (address == BattlePassFinishedAlert::kBoundsPath) {
        mgr->ShowAlert(address, AlertOpenAnim::Play, AlertDim::None,
                       OpenedAs<BattlePassBoundsAlert>([](BattlePassBoundsAlert& bank) {
                           bank.SetData(BattlePassConfig::BP_BONUS_COIN_COUNT, RewardConfigSet::Create("2_300|22_1"));
                       }));
        return kBankShown;
    }
    if (address == NameAlert::Alert_BattlePassBuy(ActivityTheme::None)) {
        BattlePassBuyAlert::Open(BattlePassBuyAlert::kFromPass);
        return kFinishedShown;
    }
    if (address == NameAlert::Alert_BattlePassBuyRewards(ActivityTheme::None)) {
        mgr->ShowAlert(address, AlertOpenAnim::Play, AlertDim::Own,
                       OpenedAs<BattlePassBuyRewardsAlert>(
                           [](BattlePassBuyRewardsAlert& perks) { perks.InitUI(nullptr, true, true); }),
                       BattlePassBuyRewardsAlert::PreLoad());
        return kPerksShown;
    }
    if (address == NameAlert::Alert_BattlePassGuide(ActivityTheme::None)) {
        BattlePassGuideAlert::PreLoad();
        mgr->ShowAlert(
            address, AlertOpenAnim::Play, AlertDim::Own,
            OpenedAs<BattlePassGuideAlert>([](BattlePassGuideAlert& help) { help.ShowNormal(nullptr, false); }));
        return kHelpShown;
    }
    return std::nullopt;
}

// Closed as a window, not through their buttons, which go on to the bank, the fly-in or the pass.
void CloseFilled(const SavedPass& saved) {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
    if (!saved->has_value()) return;
    BattlePassData::Instance() = **saved;
    BattlePassData::Instance().SaveData();
    saved->reset();
}

[[maybe_unused]] const bool registered = [] {
    const auto saved = std::make_shared<std::optional<BattlePassData>>();
    DriveRegistry::RegisterShowcase(
        "the pass's windows that their openers fill",
        {[saved](const std::string& address) { return OpenFilled(address, saved); }, [saved] { CloseFilled(saved); }});
    DriveRegistry::RegisterState("pass", [](JsonValue state) {
        if (!BattlePassData::InstancePtr()) return;
        const BattlePassData& pass = BattlePassData::Instance();
        Json claims = Json::Array();
        for (int32_t key : pass.BattlePassGetRewards) claims.Append(Json(key));
        Json out = Json::Object();
        out.Set("season", Json(pass.openNo));
        out.Set("status", Json(pass.status));
        out.Set("level", Json(pass.BattlePassLv));
        out.Set("points", Json(pass.BattlePassNum));
        out.Set("claims", claims);
        out.Set("ended", Json(pass.preBattlePassLv));
        out.Set("ticket", Json(BattlePassLogic::Live() && BattlePassLogic::Live()->isBpTicketActivated));
        state.Set("pass", out);
    });
    return true;
}();

}  // namespace
}  // namespace vr
