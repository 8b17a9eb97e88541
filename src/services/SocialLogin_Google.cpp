/*
 * Races a Google sign-in against a timer and reports whichever ends first. Both sides share one
 * GoogleCall, and its completion doubles as the mark that no report has been made yet. The
 * answer's callback owns the call, while the timer only watches it.
 */
#include "services/SocialLogin_Google.h"

#include "app/ActionMgr.h"
#include "backends/Backends.h"
#include "core/DelayCallU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "services/OnlineServices.h"
#include "services/SocialU.h"

#include <memory>

namespace vr {

namespace {

// One sign-in from its start to its single report, shared by the answer and the time-out.
struct GoogleCall {
    bool timedOut = false;
    SocialLogin_Google::Completion completion;
    void Report(const std::string& userId, bool ok) {
        if (!completion) return;
        // Emptied before it is called, so that a second Report, even one made from inside the
        // completion, finds nothing to call.
        auto done = std::move(completion);
        completion = nullptr;
        done(SocialU::GetSocialTypeId(SocialType::Google, userId), ok, 0);
    }
};

Backends* Services() { return OnlineServices::Get(); }

}  // namespace

void SocialLogin_Google::OnSignIn(Completion completion) {
    Log::Info("GS:------------------GoogleSign--------------------");
    auto call = std::make_shared<GoogleCall>();
    call->completion = std::move(completion);
    // The timer holds no ownership: once the answer's callback is released the call is gone, and
    // the timer's lock finds null and does nothing.
    std::weak_ptr<GoogleCall> weak = call;
    // On the hand-over queue's node, which outlives the windows and the scenes.
    if (ActionMgr* host = ActionMgr::Instance())
        DelayCallU::DelayCallAcrossScenes(&host->GetNode(), kTimeoutSeconds, [weak] {
            auto pending = weak.lock();
            if (!pending || !pending->completion) return;
            // Set before the report, so that an answer arriving from now on returns at its first
            // check.
            pending->timedOut = true;
            Log::Warn("GoogleSign Failed! no answer in {} s", kTimeoutSeconds);
            pending->Report("", false);
            if (Backends* services = Services()) services->GoogleSignIn().SignOut();
        });
    SocialU::SignIn(SocialType::Google, [call](const SignInResult& result) {
        // An answer after the time-out stops here, before any logging.
        if (call->timedOut || !call->completion) return;
        if (!result.ok) {
            if (result.error.empty() && !result.cancelled)
                Log::Warn("Got Unexpected Exception?!?{}", "a failure with no reason given");
            else
                Log::Warn("Got Error: {} {}", result.cancelled ? "cancelled" : "failed", result.error);
            Log::Warn("GoogleSign Failed！task.IsCanceled || task.IsFaulted");
            return call->Report("", false);
        }
        Log::Info("GoogleSign Success userId:{}", result.userId);
        call->Report(result.userId, true);
    });
}

}  // namespace vr
