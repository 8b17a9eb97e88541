// A platform sign-in service: it answers, on its own thread, with the player's user id at that provider. The local
// stand-in signs in as the account named by a setting, or as one it makes once and keeps in the data folder, so
// that installs given the same account find the same cloud document.
#pragma once
#include <filesystem>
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
        std::string name;              // "Google", "Apple"
        std::string account;           // the user id to sign in as; empty makes one
        std::filesystem::path keptIn;  // where a made account is kept
        int64_t latencyMs = 400;
        bool cancel = false;  // the player cancels, for tests
    };
    LocalSignIn(ServiceThread& thread, Options options);
    const std::string& Name() const override { return options_.name; }
    void SignIn(std::function<void(SignInResult)> done) override;
    void SignOut() override {}

private:
    std::string Account();

    ServiceThread& thread_;
    Options options_;
};

}  // namespace vr
