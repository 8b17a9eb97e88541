/*
 * Runs the Apple sign-in through SocialU::SignIn and holds the caller's completion in the one
 * stored instance until LoginCompletedCallback hands it the result.
 */
#include "services/SocialLogin_Apple.h"

#include "backends/SignIn.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"
#include "services/SocialU.h"

namespace vr {

SocialLogin_Apple& SocialLogin_Apple::Instance() { return CoreState::Current().Store<SocialLogin_Apple>(); }

void SocialLogin_Apple::Login(Completion completion) {
    if (pending_) {
        Log::Error("Login called while another login is in progress");
        if (completion) completion(SocialU::GetSocialTypeId(SocialType::Apple, ""), false, 0);
        return;
    }
    pending_ = std::move(completion);
    SocialU::SignIn(SocialType::Apple, [](const SignInResult& result) {
        UserInfo info;
        info.userId = result.userId;
        info.error = result.error;
        LoginCompletedCallback(result.ok ? 1 : 0, info);
    });
}

void SocialLogin_Apple::LoginCompletedCallback(int32_t result, const UserInfo& info) {
    SocialLogin_Apple& self = Instance();
    // Taken out and cleared before it is called, so that the completion may itself start another
    // Login without being refused as a second one.
    auto done = std::move(self.pending_);
    self.pending_ = nullptr;
    // A report that finds no completion waiting, such as a repeated one, ends here.
    if (!done) return;
    if (result != 0)
        done(SocialU::GetSocialTypeId(SocialType::Apple, info.userId), true, 0);
    else
        done(SocialU::GetSocialTypeId(SocialType::Apple, ""), false, 0);
}

}  // namespace vr
