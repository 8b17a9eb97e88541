// The weekly collection and the spin wheel in the driver: `state` adds `collect` (the season, the round's kind and
// end, the stage and count, whether the round is done and the rewards waiting for the main screen, null when none
// wait) and `spin` (the day's spins and the jackpot counters, and whether the day's box is still owed).
// The gallery pictures the collection's windows in a running round, as a player past its level meets them: the stage
// list (and a stage's row in it) as the main screen's bar opens it, the rules as the collection first shows them, and
// the red jewels a won level collected (and the glow behind them) as the main screen shows them on her return, before
// they fly to the bar, and that bar where the main screen lays it out, under its top counters; her level and the
// collection's record are given back afterwards.
#include "app/items/OwedRewards.h"
#include "app/items/RewardMgr.h"
#include "app/player/PlayerData.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "main/MainSceneUI.h"
#include "meta/daily/SpinData.h"
#include "meta/daily/SpinLogic.h"
#include "meta/daily/StageRewardData.h"
#include "meta/daily/StageRewardLogic.h"
#include "meta/daily/collect/StageRewardAlert.h"
#include "meta/daily/collect/StageRewardProgressAlert.h"
#include "rewards/overlays/CollectItemShowAlert.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace vr {
namespace {

std::string PendingStageRewards() {
    if (!RewardMgr::InstancePtr()) return {};
    const auto& pending = RewardMgr::Instance().cacheRewardDic;
    const auto found = pending.find(static_cast<int32_t>(ModuleType::StageReward));
    return found == pending.end() ? std::string() : found->second.rewardStr;
}

// A stage's row, pictured in the stage list that holds it.
constexpr std::string_view kStageRow = "Prefabs/UI/MainScene/CollectActivity/StageRewardCell";
// The windows have popped in and the stage list has scrolled to the stage reached.
constexpr double kRoundShown = 1.0;
// A won level's red jewels: their light has come and their number popped in, before they leave for the bar at 0.6 s.
constexpr int32_t kJewelsWon = 12;
constexpr double kJewelsShown = 0.45;

struct HeldCollection {
    std::optional<int32_t> level;
    std::optional<StageRewardData> record;
    std::optional<int32_t> collected;
    bool barShown = false;
};
using Held = std::shared_ptr<HeldCollection>;

// The main screen lays its hub out again, with the collection's bar when the collection is open.
void LayOutMainScreen() {
    AlertMgr* alerts = AlertMgr::Instance();
    if (auto* screen = alerts ? alerts->GetAlert<MainSceneUI>(std::string(AlertMgr::kMainSceneUI)) : nullptr)
        screen->SetMainHubPosition(true);
}

std::optional<double> OpenRound(const std::string& address, const Held& held) {
    const bool list = address == StageRewardProgressAlert::kPath || address == kStageRow;
    const bool rules = address == StageRewardAlert::kPath;
    // The glow behind the won jewels is pictured behind them.
    const bool won = address == CollectItemShowAlert::kPath || address == CollectItemShowAlert::kEffectPath;
    const bool bar = address == MainSceneUI::kStageRewardBtnPath;
    AlertMgr* alerts = AlertMgr::Instance();
    if ((!list && !rules && !won && !bar) || !alerts) return std::nullopt;
    PlayerData& player = PlayerData::Instance();
    held->level = player.MaxUnlockLevelId();
    held->record = StageRewardData::Instance();
    player.SetMaxUnlockLevelId(std::max(player.MaxUnlockLevelId(), StageRewardLogic::kOpenFromLevel));
    // Today's round from its first stage, as the round's refresh starts it for a player past the level.
    StageRewardData::Instance().ResetData(TimeU::Now());
    StageRewardLogic::Instance().InitCollectActivity();
    if (bar) {
        held->barShown = true;
        LayOutMainScreen();
        return kRoundShown;
    }
    if (won) {
        StageRewardData::Instance().collectionType = CollectionType::Red;
        held->collected = std::exchange(StageRewardLogic::Instance().levelCollectNum, kJewelsWon);
        alerts->ShowAlert(std::string(CollectItemShowAlert::kPath), AlertOpenAnim::Play, AlertDim::Own);
        return kJewelsShown;
    }
    if (list)
        alerts->ShowAlert(std::string(StageRewardProgressAlert::kPath), AlertOpenAnim::Play, AlertDim::Own, {},
                          StageRewardProgressAlert::PreLoad());
    else
        alerts->ShowAlert(std::string(StageRewardAlert::kPath), AlertOpenAnim::Play, AlertDim::Own,
                          OpenedAs<StageRewardAlert>([](StageRewardAlert& window) { window.SetData(false); }),
                          StageRewardAlert::PreLoad());
    return kRoundShown;
}

void CloseRound(const Held& held) {
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CloseAllAlert();
    if (held->record) {
        StageRewardData::Instance() = *held->record;
        StageRewardLogic::Instance().InitCollectActivity();
    }
    if (held->level) PlayerData::Instance().SetMaxUnlockLevelId(*held->level);
    if (held->collected) StageRewardLogic::Instance().levelCollectNum = *held->collected;
    if (held->barShown) LayOutMainScreen();
    *held = {};
}

[[maybe_unused]] const bool registered = [] {
    const auto held = std::make_shared<HeldCollection>();
    DriveRegistry::RegisterShowcase(
        "the weekly collection's windows in a running round",
        {[held](const std::string& address) { return OpenRound(address, held); }, [held] { CloseRound(held); }});
    DriveRegistry::RegisterState("collect", [](JsonValue state) {
        if (!StageRewardData::InstancePtr()) return;
        const StageRewardData& d = StageRewardData::Instance();
        Json out = Json::Object();
        out.Set("season", Json(d.openNo));
        out.Set("type", Json(std::string(EnumName(d.collectionType))));
        out.Set("roundEnd", Json(d.roundEndTime));
        out.Set("stage", Json(d.curStageId));
        out.Set("count", Json(d.curCount));
        out.Set("finished", Json(d.isCollectFinish));
        out.Set("open", Json(StageRewardLogic::Live() && StageRewardLogic::Live()->IsModuleOpen()));
        const std::string pending = PendingStageRewards();
        out.Set("pending", pending.empty() ? Json() : Json(pending));
        state.Set("collect", out);
    });
    DriveRegistry::RegisterState("spin", [](JsonValue state) {
        if (!SpinData::InstancePtr()) return;
        const SpinData& d = SpinData::Instance();
        Json out = Json::Object();
        out.Set("today", Json(d.todayAdSpinCount));
        out.Set("jackpots", Json(d.totalJackpotCount));
        out.Set("misses", Json(d.continueNoJackpotCount));
        out.Set("boxOwed", Json(OwedRewards::IsOwed(SpinLogic::kFinalBoxDebt)));
        state.Set("spin", out);
    });
    return true;
}();

}  // namespace
}  // namespace vr
