// The new-player tasks in the driver: `state` adds `tasks`: whether they are open, the first task not reached at the
// last refresh, the rewards waiting and the ids collected, in order.
#include "app/player/PlayerData.h"
#include "engine/base/DriveRegistry.h"
#include "meta/daily/NewFriendTaskData.h"
#include "meta/daily/NewFriendTaskLogic.h"

namespace vr {
namespace {

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterState("tasks", [](JsonValue state) {
        NewFriendTaskLogic& logic = NewFriendTaskLogic::Instance();
        Json out = Json::Object();
        out.Set("open", Json(logic.IsModuleOpen()));
        out.Set("current", Json(logic.curTaskId));
        out.Set("claimable", Json(logic.GetCanClaimRewardCount(PlayerData::Instance().MaxUnlockLevelId())));
        Json collected = Json::Array();
        for (int32_t id : NewFriendTaskData::Instance().hadGetRewardTaskIdList) collected.Append(Json(id));
        out.Set("collected", collected);
        state.Set("tasks", out);
    });
    return true;
}();

}  // namespace
}  // namespace vr
