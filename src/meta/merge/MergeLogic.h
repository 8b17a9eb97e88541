// The merge mini-game's rules: its refresh, its gift chain, and the merge items collected in the level being played.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class MergeLogic : public BaseLogic<MergeLogic> {
    VR_COMPONENT(MergeLogic, BaseLogic<MergeLogic>)
public:
    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    bool IsModuleOpen();
    void CheckMergeEndlessGiftActivity();
    // A won level's merge items, times multiplier (twice as many in the double time).
    void AddMergeActivityItems(int32_t multiplier);

    // Merge items collected in the current level.
    int32_t levelMergeNum = 0;
};

}  // namespace vr
