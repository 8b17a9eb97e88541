// The weekly collection's rules: its refresh and status check, and the items gathered in the level being played.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class StageRewardLogic : public BaseLogic<StageRewardLogic> {
    VR_COMPONENT(StageRewardLogic, BaseLogic<StageRewardLogic>)
public:
    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    bool IsModuleOpen();
    // The collection is open and the running level counts for it.
    static bool CheckLevelAvailable();
    // The collection is open and gathers red jewels.
    static bool IsCollecting_Red();
    // The collection is open and gathers planes made on the board.
    static bool IsCollecting_Plane();
    // Looks again at the collection's stage after a stage reward was shown.
    void CheckStatus();
    // A won level's red jewels or planes, times the multiplier of its difficulty.
    static void CollectActivityItems();

    // Collection items gathered in the current level.
    int32_t levelCollectNum = 0;
    // The collection's stage and the items held toward it.
    int32_t curStageId = 0;
    int32_t curHaveCount = 0;
};

}  // namespace vr
