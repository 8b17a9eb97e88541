// An ad network's SDK as the game's ad adapters see it: start once, load and show one interstitial and one rewarded
// ad at a time, and a banner. As with a real SDK, answers come on the SDK's own thread: the adapter hands them to the
// main thread. With no real network set up, LocalAdNetwork serves "ads" that the game shows as a labelled panel with
// a countdown.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace vr {

class MainThreadQueue;
class ServiceThread;

enum class AdFormat : int32_t { Interstitial = 0, Rewarded = 1, Banner = 2 };

// What an impression earned, passed on untouched to analytics.
struct AdPaidValue {
    int32_t precision = 0;
    int64_t valueMicros = 0;
    std::string currency = "USD";
};

struct AdEvents {
    std::function<void(bool loaded, std::string error)> loaded;  // for a load request
    std::function<void()> opened;
    std::function<void(std::string error)> failedToOpen;
    std::function<void()> closed;
    std::function<void()> rewardEarned;  // rewarded ads only
    std::function<void(AdPaidValue)> paid;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual const std::string& Name() const = 0;
    // `ready` runs once the SDK has started, with each mediation adapter's name and state ("Ready").
    virtual void Init(std::function<void(std::string adapterStates)> ready) = 0;
    virtual void Load(AdFormat format, const std::string& adUnit, AdEvents events) = 0;
    virtual bool CanShow(AdFormat format) const = 0;
    // False when nothing loaded can be shown; otherwise the ad's events follow.
    virtual bool Show(AdFormat format) = 0;
    virtual void Destroy(AdFormat format) = 0;
    virtual void HideBanner() = 0;
};

// The local network. Shown ads stay open until Finish (the player closing the panel, or its countdown ending).
class LocalAdNetwork final : public AdNetwork {
public:
    struct Options {
        std::string name = "Local";
        int64_t latencyMs = 300;
        bool fill = true;  // false answers every load with "no fill"
        int64_t paidMicros = 1500;
    };
    LocalAdNetwork(ServiceThread& thread, Options options);
    ~LocalAdNetwork() override;

    const std::string& Name() const override { return options_.name; }
    void Init(std::function<void(std::string)> ready) override;
    void Load(AdFormat format, const std::string& adUnit, AdEvents events) override;
    bool CanShow(AdFormat format) const override;
    bool Show(AdFormat format) override;
    void Destroy(AdFormat format) override;
    void HideBanner() override;

    // The open ad ends: watchedToTheEnd earns a rewarded ad's reward before it closes.
    void Finish(AdFormat format, bool watchedToTheEnd);
    bool IsShowing(AdFormat format) const;
    void SetFill(bool fill) { options_.fill = fill; }

private:
    struct Slot;
    Slot& SlotOf(AdFormat format) const;

    ServiceThread& thread_;
    Options options_;
    mutable std::mutex mutex_;  // the slots are read on the main thread and changed on the SDK's
    std::unique_ptr<Slot[]> slots_;
};

}  // namespace vr
