// The shop's purchase record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct IapData : BaseData<IapData> {
    static constexpr const char* kKey = "J_IapData";
    VR_NO_SAVED_FIELDS()
};

}  // namespace vr
