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
    // Shown by itself fewer than twice a season.
    bool IsNeedAutoShowAlert();
    // Merge items held (less the last level's with needlevelNum), or a layout reward not yet opened.
    bool CheckMergeRedPoint(bool needlevelNum);
    // Grants the season's endless gifts that were not claimed.
    void GetMergeUnClaimEndlessGifts();
    // A won level's merge items, times multiplier (twice as many in the double time).
    void AddMergeActivityItems(int32_t multiplier);

    // Merge items collected in the current level.
    int32_t levelMergeNum = 0;
};

}  // namespace vr
