// The cup rank in the driver: `state` adds `cup`, the record's season, status, cups, opponents, the round's end
// and which of its pop-ups and join gift have been given, and the player's place in the last ranking built. The
// gallery pictures the round's invitation as its entry on the main screen opens it: with its word on the round, and
// either the countdown and the play button of an open round or, before the cup rank opens, the greyed button that
// names the level it opens after; the rules page as the cup table's help button opens it, its cards popping up; and
// the table's row in the table, as a player who has been asked her name once finds it (the first opening asks it
// over the table).
#include "app/save/DBU.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "meta/events/CupRankAlert.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankHelpAlert.h"
#include "meta/events/CupRankLogic.h"
#include "meta/events/CupRankStartAlert.h"
#include "ui/AlertMgr.h"

namespace vr {
namespace {

// The invitation's open animation and the dim's fade are over.
constexpr double kInvitationShown = 1.0;

std::optional<double> OpenInvitation(const std::string& address) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (address != CupRankStartAlert::kPath || !mgr) return std::nullopt;
    CupRankLogic& cup = CupRankLogic::Instance();
    cup.RefreshLogic(TimeU::Now());
    const CupRankStartType type = cup.IsModuleOpen() ? CupRankStartType::Start : CupRankStartType::Preview;
    mgr->ShowAlert(address, OpenedAs<CupRankStartAlert>([type](CupRankStartAlert& start) { start.Init(type); }));
    return kInvitationShown;
}

void CloseInvitation() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
}

// The rules' three cards have sprung up one after another by then.
constexpr double kRulesShown = 2.5;

// The rules page shows its cards only when its opener starts them, as the cup table's help button does.
std::optional<double> OpenRules(const std::string& address) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (address != CupRankHelpAlert::kPath || !mgr) return std::nullopt;
    mgr->ShowAlert(address, AlertOpenAnim::Play, AlertDim::Own,
                   OpenedAs<CupRankHelpAlert>([](CupRankHelpAlert& help) { help.ShowNormal(nullptr); }));
    return kRulesShown;
}

// The table's row, pictured in the table. The key is the table's own record that it has asked for the name.
constexpr std::string_view kRow = "Prefabs_remote/UI/CupRank/CupRankCell";
constexpr std::string_view kNameAskedKey = "CupRankNamePopup";
constexpr double kTableShown = 1.5;

std::optional<double> OpenTableRow(const std::string& address) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (address != kRow || !mgr) return std::nullopt;
    CupRankLogic::Instance().RefreshLogic(TimeU::Now());
    DBU::SetInt(std::string(kNameAskedKey), 1);
    mgr->ShowAlert(std::string(CupRankAlert::kPath));
    return kTableShown;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the cup table's row in the table", {OpenTableRow, CloseInvitation});
    DriveRegistry::RegisterShowcase("the cup rank's invitation as its entry opens it",
                                    {OpenInvitation, CloseInvitation});
    DriveRegistry::RegisterShowcase("the cup rank's rules as its help button opens them", {OpenRules, CloseInvitation});
    DriveRegistry::RegisterState("cup", [](JsonValue state) {
        if (!CupRankData::InstancePtr()) return;
        const CupRankData& cup = CupRankData::Instance();
        Json out = Json::Object();
        out.Set("season", Json(cup.openNo));
        out.Set("status", Json(cup.status));
        out.Set("cups", Json(cup.cupNum));
        out.Set("opponents", Json(static_cast<int32_t>(cup.robotList.size())));
        out.Set("roundEnd", Json(cup.roundEndTime));
        out.Set("joinGift", Json(cup.hasGetJoinReward));
        out.Set("startShown", Json(cup.hasAutoShowStartAlert));
        out.Set("tableShown", Json(cup.hasAutoShowAlert));
        const CupRankLogic* logic = CupRankLogic::Live();
        out.Set("place", Json(logic ? logic->GetSelfRankIndex() + 1 : 0));
        state.Set("cup", out);
    });
    return true;
}();

}  // namespace
}  // namespace vr
