// The cup rank in the driver: `state` adds `cup`, the record's season, status, cups, opponents, the round's end
// and which of its pop-ups and join gift have been given, and the player's place in the last ranking built. The
// gallery pictures the round's invitation as its entry on the main screen opens it: with its word on the round, and
// either the countdown and the play button of an open round or, before the cup rank opens, the greyed button that
// names the level it opens after; the rules page as the cup table's help button opens it, its cards popping up; and
// the table as her first win of a round opens it, with the opponents who joined with her and the name it asks for the
// first time; and the table's row in the table, as a player who has been asked her name once finds it some hours into
// the round: the table full of opponents with the cups their wins have brought since. Her level and the round's
// record are given back afterwards.
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "meta/events/CupRankAlert.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankHelpAlert.h"
#include "meta/events/CupRankLogic.h"
#include "meta/events/CupRankRobotU.h"
#include "meta/events/CupRankStartAlert.h"
#include "meta/events/CupRankU.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <memory>
#include <optional>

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

// The table as the player's first win opens it (the first opening asks her name over it), and its row pictured in the
// table as she finds it some hours on. The key is the table's own record that it has asked for the name.
constexpr std::string_view kRow = "Prefabs_remote/UI/CupRank/CupRankCell";
constexpr std::string_view kNameAskedKey = "CupRankNamePopup";
constexpr double kTableShown = 1.5;

// Mid-round: the player joined this long ago (or at the round's start, if that is later) with her first win's cups,
// and has won this many since.
constexpr int64_t kIntoRoundMs = int64_t{6} * 3'600'000;
constexpr int32_t kFirstCups = 1;
constexpr int32_t kCupsSince = 1;

struct HeldRound {
    std::optional<int32_t> level;
    std::optional<CupRankData> record;
};
using Held = std::shared_ptr<HeldRound>;

// The round as the player's first win enters her in it, with the opponents who join with her; some hours later,
// with the ten minutes after it (the late joiners, up to a full table) moved back to that time, so that the table's
// own count finds every opponent's wins since, and a win of hers since.
void Join(bool hoursAgo) {
    CupRankData& cup = CupRankData::Instance();
    if (cup.status != CupRankStatus::WaitJoin) return;
    CupRankU::AndMyCup(kFirstCups);
    if (!hoursAgo) return;
    const int64_t now = TimeU::Now();
    CupRankRobotU::AddRobot(static_cast<int32_t>(CupRankData::kMaxRobots - cup.robotList.size()), now);
    const int64_t back = std::clamp(now - cup.roundStartTime, int64_t{0}, kIntoRoundMs);
    for (Robot& robot : cup.robotList) robot.robotStartTime -= back;
    for (int64_t& time : cup.robotGetCupTimeList) time -= back;
    cup.lastAddRobotTime -= back;
    cup.robotLastRefreshTime -= back;
    CupRankU::AndMyCup(kCupsSince);
}

std::optional<double> OpenTableRow(const std::string& address, const Held& held) {
    AlertMgr* mgr = AlertMgr::Instance();
    const bool row = address == kRow;
    if ((!row && address != CupRankAlert::kPath) || !mgr) return std::nullopt;
    PlayerData& player = PlayerData::Instance();
    held->level = player.MaxUnlockLevelId();
    held->record = CupRankData::Instance();
    player.SetMaxUnlockLevelId(std::max(player.MaxUnlockLevelId(), CupRankLogic::kOpenAboveLevel + 1));
    CupRankLogic::Instance().RefreshLogic(TimeU::Now());
    if (CupRankLogic::Instance().IsModuleOpen()) Join(row);
    if (row) DBU::SetInt(std::string(kNameAskedKey), 1);
    mgr->ShowAlert(std::string(CupRankAlert::kPath));
    return kTableShown;
}

void CloseTable(const Held& held) {
    CloseInvitation();
    if (held->record) {
        CupRankData::Instance() = *held->record;
        CupRankData::Instance().SaveData();
        CupRankLogic::Instance().robotInitGetOneCupTimeList.clear();
    }
    if (held->level) PlayerData::Instance().SetMaxUnlockLevelId(*held->level);
    if (held->record) CupRankLogic::Instance().RefreshLogic(TimeU::Now());
    *held = {};
}

[[maybe_unused]] const bool registered = [] {
    auto held = std::make_shared<HeldRound>();
    DriveRegistry::RegisterShowcase(
        "the cup table as the first win opens it, and its row some hours into the round",
        {[held](const std::string& address) { return OpenTableRow(address, held); }, [held] { CloseTable(held); }});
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
