// The super colour's rules: past level 1402 and with its content downloaded, ten won levels fill a bar that turns
// every colour ball of the board into a two-colour ball, for as long as the player keeps winning. The logic keeps
// the record in step with the season and mends it after a level left without a result or lost while active.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>
#include <string_view>

namespace vr {

class SuperColorLogic : public BaseLogic<SuperColorLogic> {
    VR_COMPONENT(SuperColorLogic, BaseLogic<SuperColorLogic>)
public:
    static constexpr int32_t kFullBar = 10;
    static constexpr std::string_view kAlertPath = "Prefabs_remote/UI/SuperColor/SuperColorAlert";

    // Does nothing for a time of 0 or less, or while the switch is off.
    void RefreshLogic(int64_t now);
    void Init();
    // Starts the bar when the season opens, switches it off when the season is over, and mends a started record.
    void CheckStatus();
    bool IsModuleOpen() const;
    // The main screen never opens the window by itself.
    bool IsNeedAutoShowAlert() const { return false; }
    // A won level's reward added to the bar.
    void AddSuperColorActivityItems();
    // Before a lost level is tried again: the wins set aside during it come back while filling; an active state
    // that was not kept ends.
    void RepairBeforeRetry();

    // For the main screen's bar after a level: the state and the bar at the level's entry, and whether the
    // level's reward added to it.
    int32_t lastSuperColorState = 0;
    int32_t lastSuperColorNum = 0;
    int32_t superColorAddNum = 0;
};

}  // namespace vr
