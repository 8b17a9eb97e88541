// What the main scene's dress-up windows share while the player is on the main screen: the dress guide's step on
// screen, the dress task last picked in the task list, and a developer switch of the rating prompt. The values last
// for the run and start anew with each game.
#pragma once
#include "core/DressTypes.h"

namespace vr {

struct DressStepConfig;

struct MainSceneMgr {
    static DressGuideStep& nowDressGuideStep();
    // An empty task until the list picks one.
    static DressStepConfig& nowStepConfig();
    static bool& isDebugReviewBtn2();
};

}  // namespace vr
