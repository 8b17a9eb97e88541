// The social sign-in's providers, and how a stored sign-in id ("Google_1234") names its provider.
#pragma once
#include "engine/base/Enum.h"

#include <string_view>

namespace vr {

VR_ENUM(SocialType, int32_t, Local = 0, Google = 1, Apple = 2, Facebook = 3)

struct SocialU {
    // The provider named by the text before the first "_"; Local for an empty id or a name we do not know.
    static SocialType GetSocialType(std::string_view socialTypeId);
};

}  // namespace vr
