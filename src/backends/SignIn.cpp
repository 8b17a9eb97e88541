#include "backends/SignIn.h"

#include "backends/ServiceThread.h"

#include <fmt/format.h>
#include <pwd.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace vr {
namespace {

std::string LoginName() {
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name && *entry->pw_name) return entry->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

std::string HostName() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0) return {};
    return name.data();
}

}  // namespace

LocalSignIn::LocalSignIn(ServiceThread& thread, Options options) : thread_(thread), options_(std::move(options)) {}

std::string LocalSignIn::DesktopUserId(const std::string& provider) {
    const std::string user = LoginName();
    if (user.empty() || sodium_init() < 0) return {};
    // A digest, so that the id says nothing of the user's name, as a provider's ids do not.
    const std::string who = provider + "\n" + user + "\n" + HostName();
    std::array<unsigned char, 16> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(who.data()), who.size(),
                       nullptr, 0);
    std::string id;
    for (unsigned char byte : digest) id += fmt::format("{:02x}", byte);
    return id;
}

std::string LocalSignIn::Account() const {
    return options_.account.empty() ? DesktopUserId(options_.name) : options_.account;
}

void LocalSignIn::SignIn(std::function<void(SignInResult)> done) {
    SignInResult result;
    if (options_.cancel) {
        result.cancelled = true;
        result.error = "the player cancelled";
    } else {
        result.userId = Account();
        result.ok = !result.userId.empty();
        if (!result.ok) result.error = "no account to sign in as";
    }
    thread_.After(options_.latencyMs, [done, result] { done(result); });
}

}  // namespace vr
