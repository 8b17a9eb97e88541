// The Google sign-in: asks the platform's sign-in service for the player's user id there, and reports exactly once,
// on the main thread, with the sign-in id ("1_" + user id; "1_" alone when it failed), a success flag and a number
// that is always 0. A sign-in with no answer within 10 s fails; its late answer changes nothing.
#pragma once
#include <functional>
#include <string>

namespace vr {

struct SocialLogin_Google {
    using Completion = std::function<void(const std::string& socialTypeId, bool success, int32_t code)>;
    static constexpr float kTimeoutSeconds = 10.0f;

    static void OnSignIn(Completion completion);
};

}  // namespace vr
