#include "services/SocialU.h"

#include "engine/base/Log.h"

namespace vr {

SocialType SocialU::GetSocialType(std::string_view socialTypeId) {
    if (socialTypeId.empty()) return SocialType::Local;
    const auto provider = socialTypeId.substr(0, socialTypeId.find('_'));
    if (auto type = EnumParse<SocialType>(provider)) return *type;
    Log::Error("Unknown sign-in provider in '{}'", socialTypeId);
    return SocialType::Local;
}

}  // namespace vr
