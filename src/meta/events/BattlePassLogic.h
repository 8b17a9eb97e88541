// The battle pass's rules: whether a season is running, its season check, and the points collected in the level
// being played.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class BattlePassLogic : public BaseLogic<BattlePassLogic> {
    VR_COMPONENT(BattlePassLogic, BaseLogic<BattlePassLogic>)
public:
    bool IsModuleOpen();
    // Refreshes the season for the current time and fetches the pass's module when it is missing.
    void CheckBattlePassActivity();
    // A won level's points, times multiplier (twice as many in the double time).
    void AddBattlePassActivityItems(int32_t multiplier);

    // Battle-pass points collected in the current level.
    int32_t levelBpNum = 0;
};

}  // namespace vr
