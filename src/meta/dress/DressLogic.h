// The dress-up's rules: its daily refresh.
#pragma once
#include "app/modules/BaseLogic.h"

#include <cstdint>
#include <vector>

namespace vr {

class DressLogic : public BaseLogic<DressLogic> {
    VR_COMPONENT(DressLogic, BaseLogic<DressLogic>)
public:
    // Does nothing for a time below 1.
    void RefreshLogic(int64_t now);
    // The stars spent by the end of each finished chapter.
    std::vector<int32_t> finishChapterCostTotalStarList;
};

}  // namespace vr
