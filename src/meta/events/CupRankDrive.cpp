// The cup rank in the driver: `state` adds `cup`, the record's season, status, cups, opponents, the round's end
// and which of its pop-ups and join gift have been given, and the player's place in the last ranking built.
#include "engine/base/DriveRegistry.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankLogic.h"

namespace vr {
namespace {

[[maybe_unused]] const bool registered = [] {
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
