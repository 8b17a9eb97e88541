// The new-player tasks in the driver: `state` adds `tasks`: whether they are open, the first task not reached at the
// last refresh, the rewards waiting and the ids collected, in order. The gallery pictures a task's row in the tasks'
// window, as the main screen's button opens it, where it stood alone and empty.
#include "app/player/PlayerData.h"
#include "engine/base/DriveRegistry.h"
#include "meta/daily/NewFriendTaskAlert.h"
#include "meta/daily/NewFriendTaskData.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "ui/AlertMgr.h"

#include <optional>
#include <string_view>

namespace vr {
namespace {

constexpr std::string_view kTaskRow = "Prefabs_remote/UI/NewFriendTask/NewFriendTaskCell";
// The window has popped in and its rows have filled.
constexpr double kRowsShown = 1.0;

std::optional<double> OpenRows(const std::string& address) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (address != kTaskRow || !alerts) return std::nullopt;
    alerts->ShowAlert(std::string(NewFriendTaskAlert::kPath), AlertOpenAnim::Play, AlertDim::Own, {},
                      NewFriendTaskAlert::PreLoad());
    return kRowsShown;
}

void CloseRows() {
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CloseAllAlert();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("a task's row in the new player's tasks window", {OpenRows, CloseRows});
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
