#include "backends/SignIn.h"

#include "backends/ServiceThread.h"
#include "engine/base/Log.h"
#include "engine/base/Uuid.h"
#include "engine/storage/FileSystem.h"

#include <fstream>
#include <sstream>

namespace vr {

LocalSignIn::LocalSignIn(ServiceThread& thread, Options options) : thread_(thread), options_(std::move(options)) {}

std::string LocalSignIn::Account() {
    if (!options_.account.empty()) return options_.account;
    if (options_.keptIn.empty()) return {};
    std::ifstream in(options_.keptIn);
    std::stringstream kept;
    kept << in.rdbuf();
    std::string id = kept.str();
    if (!id.empty()) return id;
    id = Uuid::New().Compact();
    if (!WriteFileAtomically(RealFileSystem(), options_.keptIn.string(), id))
        Log::Warn("sign-in: cannot keep the account");
    return id;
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
