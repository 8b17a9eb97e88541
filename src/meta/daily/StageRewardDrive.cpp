// The weekly collection and the spin wheel in the driver: `state` adds `collect` (the season, the round's kind and
// end, the stage and count, whether the round is done and the rewards waiting for the main screen, null when none
// wait) and `spin` (the day's spins and the jackpot counters, and whether the day's box is still owed).
#include "app/items/OwedRewards.h"
#include "app/items/RewardMgr.h"
#include "engine/base/DriveRegistry.h"
#include "meta/daily/SpinData.h"
#include "meta/daily/SpinLogic.h"
#include "meta/daily/StageRewardData.h"
#include "meta/daily/StageRewardLogic.h"

namespace vr {
namespace {

std::string PendingStageRewards() {
    if (!RewardMgr::InstancePtr()) return {};
    const auto& pending = RewardMgr::Instance().cacheRewardDic;
    const auto found = pending.find(static_cast<int32_t>(ModuleType::StageReward));
    return found == pending.end() ? std::string() : found->second.rewardStr;
}

[[maybe_unused]] const bool registered = [] {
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
