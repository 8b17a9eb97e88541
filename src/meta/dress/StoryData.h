// The story's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct StoryData : BaseData<StoryData> {
    static constexpr const char* kKey = "K_StoryData";
    VR_NO_SAVED_FIELDS()
};

}  // namespace vr
