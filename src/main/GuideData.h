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
    VR_SAVED_FIELDS(finishIdList)
};

}  // namespace vr
