/*
 * Turns a provider and user id into the stored sign-in id and back, and starts a sign-in at the
 * chosen provider. Each answer from SignIn, real or made up for a missing service, passes through
 * ActionMgr's queue.
 */
#include "services/SocialU.h"

#include "app/ActionMgr.h"
#include "backends/Backends.h"
#include "engine/base/Log.h"
#include "services/OnlineServices.h"

#include <utility>

namespace vr {

std::string SocialU::GetSocialTypeId(SocialType type, std::string_view userId) {
    if (type == SocialType::Local) return {};
    return std::to_string(static_cast<int32_t>(type)) + "_" + std::string(userId);
}

SocialType SocialU::GetSocialType(std::string_view socialTypeId) {
    if (socialTypeId.empty()) return SocialType::Local;
    // Without a "_" the find gives npos and the whole text is the provider, so "2" reads as Apple
    // just as "2_abc" does.
    const auto provider = socialTypeId.substr(0, socialTypeId.find('_'));
    // A number must still be one of ours: "7_x" names no provider.
    const auto type = EnumParse<SocialType>(provider);
    if (type && !EnumTableOf<SocialType>().NameOf(static_cast<int64_t>(*type)).empty()) return *type;
    Log::Error("Unknown sign-in provider in '{}'", socialTypeId);
    return SocialType::Local;
}

void SocialU::SignIn(SocialType type, std::function<void(const SignInResult&)> answer) {
    Backends* services = OnlineServices::Get();
    SignInProvider* provider = nullptr;
    // The type must be Google or Apple: any other would reach the Google provider.
    if (services) provider = type == SocialType::Apple ? &services->AppleSignIn() : &services->GoogleSignIn();
    if (!provider) {
        SignInResult none;
        none.error = "no sign-in service";
        ActionMgr::AddMTAction([answer = std::move(answer), none] { answer(none); });
        return;
    }
    provider->SignIn([answer = std::move(answer)](const SignInResult& result) {
        // The result is captured by value, because the reference may not outlive the provider's
        // callback.
        ActionMgr::AddMTAction([answer, result] { answer(result); });
    });
}

}  // namespace vr
