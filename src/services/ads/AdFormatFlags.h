// What the three full-screen ad adapters share: one format's four flags and the states they walk, the step before
// an ad covers the screen, and the subscription that keeps a dropped ad's late answers out.
#pragma once
#include "app/ActionMgr.h"

#include <atomic>
#include <memory>
#include <utility>

namespace vr {

// The flags of one format (an interstitial or a rewarded ad), bound to the adapter's own members, which the ad
// slots read by name. A format is empty, loading (`loading`), ready (`loaded` and not `used`) or showing
// (`opening`); an ad once shown or refused is used and is not loaded again until it is dropped.
struct AdFormatFlags {
    bool& loading;
    bool& loaded;
    bool& opening;
    bool& used;

    // A new load may start: the adapter is ready and the format neither loads, shows nor holds an unused ad.
    [[nodiscard]] bool MayLoad(bool initFinish) const {
        return initFinish && !loading && !opening && !(loaded && !used);
    }
    void LoadStarted() const {
        loading = true;
        loaded = false;
        used = false;
    }
    void LoadEnded(bool kept) const {
        loading = false;
        loaded = kept;
    }
    void Shown() const {
        loaded = false;
        opening = true;
        used = true;
    }
    // Nothing could be shown: the ad counts as used, so the slot asks for a new one.
    void ShowRefused() const {
        loaded = false;
        used = true;
    }
};

// Marks the app as covered by an ad, so that the coming background is not a player's, and puts the black cover up.
void BeforeFullScreenShow();

// An ad's events reach its adapter only while it is subscribed to them: from its load until it is dropped.
struct AdSubscription {
    std::atomic<bool> on{false};
};

// Hands an SDK answer to the main thread while `events` is subscribed: `step(Self::Instance(), args...)`, after
// `delay` seconds (0 is the plain queue).
template <typename Self, typename Step>
auto WhileSubscribed(std::shared_ptr<AdSubscription> events, float delay, Step step) {
    return [events = std::move(events), delay, step](auto&&... args) {
        if (!events->on.load()) return;
        auto run = [step, args...] { step(Self::Instance(), args...); };
        if (delay > 0)
            ActionMgr::AddMTAction(run, delay);
        else
            ActionMgr::AddMTAction(run);
    };
}

}  // namespace vr
