// The tutorial's saved progress: the guides the player has finished, and the counters that decide whether the
// tap-a-special and swap-two-specials guides may still appear.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>
#include <vector>

namespace vr {

struct GuideData : BaseData<GuideData> {
    static constexpr const char* kKey = "L_GuideData";
    // Ids of the finished guides in the order they finished, each at most once.
    std::vector<int32_t> finishIdList{};
    // Specials the player has fired by a tap; raised in memory by the board, saved with the block's next save.
    int32_t totalClickSpecialCount = 0;
    // Combos of two swapped specials that have fired; likewise.
    int32_t totalCombineSpecialCount = 0;
    // The level-start window's play has been pressed once.
    bool gameStartBtnHadClick = false;
    // The star-shortage window's continue has been pressed once.
    bool getStarBtnClick = false;
    VR_SAVED_FIELDS(finishIdList, totalClickSpecialCount, totalCombineSpecialCount, gameStartBtnHadClick,
                    getStarBtnClick)

    bool IsFinished(int32_t guideId) const;
    // Records the guide as finished; false when it already was.
    bool AddFinished(int32_t guideId);
};

}  // namespace vr
