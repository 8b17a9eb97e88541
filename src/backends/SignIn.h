// A platform sign-in service: it answers, on its own thread, with the player's user id at that provider. The local
// stand-in signs in as the account named by a setting, or else as the desktop's user, whose id at a provider is the
// same in every install, as a real account is: a second install that signs in finds the first one's cloud save.
#pragma once
#include <functional>
#include <string>

namespace vr {

class ServiceThread;

struct SignInResult {
    bool ok = false;
    bool cancelled = false;
    std::string userId;
    std::string error;
};

class SignInProvider {
public:
    virtual ~SignInProvider() = default;
    virtual const std::string& Name() const = 0;
    virtual void SignIn(std::function<void(SignInResult)> done) = 0;
    virtual void SignOut() = 0;
};

class LocalSignIn final : public SignInProvider {
public:
    struct Options {
        std::string name;     // "Google", "Apple"
        std::string account;  // the user id to sign in as; empty signs in as the desktop's user
        int64_t latencyMs = 400;
        bool cancel = false;  // the player cancels, for tests
    };
    LocalSignIn(ServiceThread& thread, Options options);
    const std::string& Name() const override { return options_.name; }
    void SignIn(std::function<void(SignInResult)> done) override;
    void SignOut() override {}

    // The desktop user's id at a provider: the same for one user on one machine whatever the data folder, and
    // different for another user, machine or provider; empty when the system names no user.
    static std::string DesktopUserId(const std::string& provider);

private:
    std::string Account() const;

    ServiceThread& thread_;
    Options options_;
};

}  // namespace vr
