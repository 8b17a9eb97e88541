// The cup-rank tournament's rules: its refresh and status check.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>

namespace vr {

class CupRankLogic : public BaseLogic<CupRankLogic> {
    VR_COMPONENT(CupRankLogic, BaseLogic<CupRankLogic>)
public:
    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    bool IsModuleOpen();
    // The preview entry shows before the cup rank opens: switched on and downloaded, inside the round's window, and
    // the highest unlocked level from 12 to 20.
    bool IsNeedShowPreviewBtn();
    // A won level's cups, by the multiplier of its difficulty.
    void CollectActivityItems();
    // Places the player among the opponents by cups and the time they were won.
    void RefreshRankInfo(int32_t selfCupNum, int64_t selfGetCupTime);
    // 0 for first.
    int32_t GetSelfRankIndex();
    // Cups won in the last level and not shown yet.
    int32_t cupAddNum = 0;
};

}  // namespace vr
