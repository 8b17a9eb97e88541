// The social sign-in's providers, and the sign-in id the cloud document stores: the provider's number, "_", and the
// player's id at that provider ("1_1234" for Google). A failed sign-in reports the number and "_" alone.
#pragma once
#include "engine/base/Enum.h"

#include <functional>
#include <string>
#include <string_view>

namespace vr {

struct SignInResult;

VR_ENUM(SocialType, int32_t, Local = 0, Google = 1, Apple = 2, Facebook = 3)

struct SocialU {
    // Empty for Local (no account bound); otherwise the provider's number, "_" and the user id.
    static std::string GetSocialTypeId(SocialType type, std::string_view userId);
    // The provider named by the text before the first "_", by number or by name; Local for an empty id, and, said
    // as an error, for a provider we do not know.
    static SocialType GetSocialType(std::string_view socialTypeId);
    // Asks the platform's sign-in for Google or Apple and hands its answer to the main thread; with no sign-in
    // service, the answer is a failure.
    static void SignIn(SocialType type, std::function<void(const SignInResult&)> answer);
};

}  // namespace vr
