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

// The ad a load asked for; 0 is none. A later load of the same format, or a destroy, makes it stale, and the
// answers of a stale ad are dropped.
using AdTicket = uint64_t;

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual const std::string& Name() const = 0;
    // `ready` runs once the SDK has started, with each mediation adapter's name and state ("Ready").
    virtual void Init(std::function<void(std::string adapterStates)> ready) = 0;
    // The player's answer to the consent form: whether ads may be personalised.
    virtual void SetConsent(bool personalised) = 0;
    virtual AdTicket Load(AdFormat format, const std::string& adUnit, AdEvents events) = 0;
    // The loaded ad of `ticket` can still be shown.
    virtual bool CanShow(AdFormat format, AdTicket ticket) const = 0;
    // False when the ad cannot be shown; otherwise its events follow. A banner stays shown until hidden.
    virtual bool Show(AdFormat format, AdTicket ticket) = 0;
    virtual void Destroy(AdFormat format, AdTicket ticket) = 0;
    virtual void HideBanner() = 0;
};

// The local network. A shown full-screen ad stays open until Finish: the player closing the panel, or its countdown
// ending. It can be told to fail every load, to leave loads unanswered, to close every ad without a reward, to
// refuse to show a loaded full-screen ad (as an ad that has expired), or to fail to open one once its show began.
class LocalAdNetwork final : public AdNetwork {
public:
    enum class Mode { Fill, Fail, Stall, NoReward, Refuse, NoOpen };
    struct Options {
        std::string name = "Local";
        int64_t latencyMs = 300;
        Mode mode = Mode::Fill;
        int64_t paidMicros = 1500;
    };
    // Told on the main thread when an ad goes on screen (showing) and when a banner leaves it.
    using Presenter = std::function<void(LocalAdNetwork& network, AdFormat format, bool showing)>;

    LocalAdNetwork(ServiceThread& thread, Options options);
    ~LocalAdNetwork() override;

    // "fill" (or empty), "fail", "stall", "noreward", "refuse" or "noopen"; anything else is Fill.
    static Mode ModeNamed(const std::string& name);

    const std::string& Name() const override { return options_.name; }
    void Init(std::function<void(std::string)> ready) override;
    void SetConsent(bool personalised) override;
    AdTicket Load(AdFormat format, const std::string& adUnit, AdEvents events) override;
    bool CanShow(AdFormat format, AdTicket ticket) const override;
    bool Show(AdFormat format, AdTicket ticket) override;
    void Destroy(AdFormat format, AdTicket ticket) override;
    void HideBanner() override;

    // The open ad ends: watchedToTheEnd earns a rewarded ad's reward before it closes (never in NoReward mode).
    void Finish(AdFormat format, bool watchedToTheEnd);
    bool IsShowing(AdFormat format) const;
    // Whether the consent allows personalised ads; false until told.
    bool Personalised() const;
    void SetMode(Mode mode);
    void SetFill(bool fill) { SetMode(fill ? Mode::Fill : Mode::Fail); }
    void SetPresenter(Presenter presenter);

private:
    struct Slot;
    Slot& SlotOf(AdFormat format) const;
    void Present(AdFormat format, bool showing);

    ServiceThread& thread_;
    Options options_;
    mutable std::mutex mutex_;  // the slots are read on the main thread and changed on the SDK's
    std::unique_ptr<Slot[]> slots_;
    AdTicket lastTicket_ = 0;
    bool personalised_ = false;
    Presenter presenter_;
};

}  // namespace vr
