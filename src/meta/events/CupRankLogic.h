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
    // A won level's cups, by the multiplier of its difficulty.
    void CollectActivityItems();
};

}  // namespace vr
