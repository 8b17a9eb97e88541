// The tutorial's record.
#pragma once
#include <vector>
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct GuideData : BaseData<GuideData> {
    static constexpr const char* kKey = "L_GuideData";
    // Tutorials finished.
    std::vector<int32_t> finishIdList{};
    // Specials the player has fired by a tap.
    int32_t totalClickSpecialCount = 0;
    // Pairs of specials the player has set off together.
    int32_t totalCombineSpecialCount = 0;
    // The level-start window's play has been pressed once.
    bool gameStartBtnHadClick = false;
    VR_SAVED_FIELDS(finishIdList, totalClickSpecialCount, totalCombineSpecialCount, gameStartBtnHadClick)
};

}  // namespace vr
