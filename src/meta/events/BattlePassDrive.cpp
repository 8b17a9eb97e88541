// The battle pass in the driver: `state` adds `pass`, the record's season, status, level, points, claims and the
// ended season waiting for its payout, and whether the ticket is held.
#include "engine/base/DriveRegistry.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"

namespace vr {
namespace {

[[maybe_unused]] const bool registered = [] {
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
