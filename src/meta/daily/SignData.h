// The daily sign-in's record.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct SignData : BaseData<SignData> {
    static constexpr const char* kKey = "L_SignData";
    VR_NO_SAVED_FIELDS()
};

}  // namespace vr
