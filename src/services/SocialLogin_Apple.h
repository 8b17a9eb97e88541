// The Apple sign-in: one pending sign-in at a time. Login keeps the completion and starts the platform's sign-in,
// which reports through LoginCompletedCallback; the completion hears "2_" + user id and true, or "2_" and false.
#pragma once
#include "engine/base/Enum.h"

#include <functional>
#include <string>

namespace vr {

VR_ENUM(UserDetectionStatus, int32_t, LikelyReal = 0, Unknown = 1, Unsupported = 2)

// What the platform's Apple sign-in reports; only the user id is used.
struct UserInfo {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string idToken;
    std::string error;
    UserDetectionStatus userDetectionStatus = UserDetectionStatus::Unknown;
};

class SocialLogin_Apple {
public:
    using Completion = std::function<void(const std::string& socialTypeId, bool success, int32_t code)>;

    static SocialLogin_Apple& Instance();

    // Refused, as a failure to this completion, while another sign-in is pending; the first stays pending.
    void Login(Completion completion);
    // The platform's report: a non-zero result is a success.
    static void LoginCompletedCallback(int32_t result, const UserInfo& info);
    bool IsPending() const { return static_cast<bool>(pending_); }

private:
    Completion pending_;
};

}  // namespace vr
