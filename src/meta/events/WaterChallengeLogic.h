// The water challenge's rules: whether a round is running, and its repair after the save loads.
#pragma once

namespace vr {

struct WaterChallengeLogic {
    static bool IsModuleOpen();
    static void DoSomeThingAfterLoad();
};

}  // namespace vr
