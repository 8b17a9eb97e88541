// The merge season in the driver: `state` adds `merge`, the record's season, status, stock, level of the chain,
// big reward, guide, the day's videos, the board's 30 cells and the pieces waiting in them.
#include "engine/base/DriveRegistry.h"
#include "meta/merge/MergeData.h"

namespace vr {
namespace {

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterState("merge", [](JsonValue state) {
        if (!MergeData::InstancePtr()) return;
        const MergeData& d = MergeData::Instance();
        Json out = Json::Object();
        out.Set("season", Json(d.openNo));
        out.Set("status", Json(d.status));
        out.Set("items", Json(d.MergeItemNum));
        out.Set("level", Json(d.MergeShowLevel));
        out.Set("bigReward", Json(d.MergeGetBigReward));
        out.Set("guide", Json(d.guideStatus));
        out.Set("videos", Json(d.mergeAdDailyTimes));
        out.Set("board", Json(d.MergeShowScore));
        out.Set("waiting", Json(d.MergeSaveID));
        state.Set("merge", out);
    });
    return true;
}();

}  // namespace
}  // namespace vr
