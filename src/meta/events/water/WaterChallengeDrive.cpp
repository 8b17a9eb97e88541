// The water challenge in the driver: `state` adds `water`, the record's season, run status, stage, survivors target,
// result to show, whether a cool-down runs, whether the pot share waits or was collected today, and the guide's step.
#include "engine/base/DriveRegistry.h"
#include "meta/events/WaterChallegeData.h"

namespace vr {
namespace {

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterState("water", [](JsonValue state) {
        if (!WaterChallegeData::InstancePtr()) return;
        const WaterChallegeData& water = WaterChallegeData::Instance();
        Json out = Json::Object();
        out.Set("season", Json(water.openNo));
        out.Set("status", Json(water.status));
        out.Set("stage", Json(water.currentStageId));
        out.Set("target", Json(water.targetPlayerCount));
        out.Set("result", Json(water.isNeedShowResult));
        out.Set("cooling", Json(water.IsInGameCoolingStatus()));
        out.Set("toPick", Json(water.isHadRewardToPick));
        out.Set("picked", Json(water.isHadPickReward));
        out.Set("wonToday", Json(water.isTodayHadSucess));
        out.Set("guide", Json(static_cast<int32_t>(water.guideStep)));
        out.Set("share", Json(WaterChallegeData::ShareOfPot(
                             water.GetWaterChallengeStepWinPlayerCountList(WaterChallegeData::kStageCount))));
        state.Set("water", out);
    });
    return true;
}();

}  // namespace
}  // namespace vr
