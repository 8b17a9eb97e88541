/*
 * Plays an ad network in memory, with one slot per format holding the current ad's callbacks,
 * ticket and state. Load fills a slot and answers later through the service thread; Show, Finish,
 * HideBanner and Destroy then move that slot on. A ticket ties each call to the load it came from,
 * so that calls about a replaced ad do nothing. The mutex guards the slots, mode and presenter,
 * and is released before callbacks or the presenter run, since these may call back into the
 * network.
 */
#include "backends/AdNetwork.h"

#include "backends/ServiceThread.h"

namespace vr {

struct LocalAdNetwork::Slot {
    AdEvents events;
    AdTicket ticket = 0;
    bool loaded = false;
    bool showing = false;
};

LocalAdNetwork::LocalAdNetwork(ServiceThread& thread, Options options)
    : thread_(thread), options_(std::move(options)), slots_(new Slot[3]) {}

// The service thread stops before the network goes (both belong to the same owner, the thread made first).
LocalAdNetwork::~LocalAdNetwork() = default;

LocalAdNetwork::Mode LocalAdNetwork::ModeNamed(const std::string& name) {
    if (name == "fail" || name == "false") return Mode::Fail;
    if (name == "stall") return Mode::Stall;
    if (name == "noreward") return Mode::NoReward;
    if (name == "refuse") return Mode::Refuse;
    if (name == "noopen") return Mode::NoOpen;
    return Mode::Fill;
}

// The format's number is the index, so the array's size of 3 must grow with AdFormat. Takes no
// lock: the caller must already hold the mutex.
LocalAdNetwork::Slot& LocalAdNetwork::SlotOf(AdFormat format) const { return slots_[static_cast<int>(format)]; }

void LocalAdNetwork::Init(std::function<void(std::string)> ready) {
    std::string states = options_.name + ":Ready";
    thread_.After(options_.latencyMs, [ready, states] {
        if (ready) ready(states);
    });
}

void LocalAdNetwork::SetConsent(bool personalised) {
    std::lock_guard lock(mutex_);
    personalised_ = personalised;
}

bool LocalAdNetwork::Personalised() const {
    std::lock_guard lock(mutex_);
    return personalised_;
}

void LocalAdNetwork::SetMode(Mode mode) {
    std::lock_guard lock(mutex_);
    options_.mode = mode;
}

void LocalAdNetwork::SetPresenter(Presenter presenter) {
    std::lock_guard lock(mutex_);
    presenter_ = std::move(presenter);
}

AdTicket LocalAdNetwork::Load(AdFormat format, const std::string& adUnit, AdEvents events) {
    AdTicket ticket;
    Mode mode;
    {
        std::lock_guard lock(mutex_);
        Slot& slot = SlotOf(format);
        // Counting starts at 1, which leaves 0 free to mean no ad.
        ticket = ++lastTicket_;
        // Replaces whatever the slot held, whether or not this load is ever answered; the earlier
        // ticket is stale from here on.
        slot = Slot{std::move(events), ticket, false, false};
        mode = options_.mode;
    }
    if (mode == Mode::Stall) return ticket;  // the request is never answered
    // The outcome is settled at the time of the request, so a later SetMode does not alter a load
    // already under way. An empty ad unit never fills.
    bool fill = mode != Mode::Fail && !adUnit.empty();
    thread_.After(options_.latencyMs, [this, format, fill, ticket] {
        std::function<void(bool, std::string)> loaded;
        {
            std::lock_guard lock(mutex_);
            Slot& s = SlotOf(format);
            if (s.ticket != ticket) return;  // destroyed, or replaced by a later load
            s.loaded = fill;
            loaded = s.events.loaded;
        }
        if (loaded) loaded(fill, fill ? std::string() : std::string("no fill"));
    });
    return ticket;
}

bool LocalAdNetwork::CanShow(AdFormat format, AdTicket ticket) const {
    std::lock_guard lock(mutex_);
    const Slot& slot = SlotOf(format);
    // Read at the time of asking, so switching to Refuse also holds back an ad loaded before the
    // switch.
    if (format != AdFormat::Banner && options_.mode == Mode::Refuse) return false;
    return ticket != 0 && slot.ticket == ticket && slot.loaded && !slot.showing;
}

bool LocalAdNetwork::Show(AdFormat format, AdTicket ticket) {
    AdEvents events;
    bool opens;
    {
        std::lock_guard lock(mutex_);
        Slot& slot = SlotOf(format);
        // An empty slot has ticket 0 as well, so comparing tickets alone would let a caller with
        // no ad match it.
        if (ticket == 0 || slot.ticket != ticket || !slot.loaded || slot.showing) return false;
        const bool fullScreen = format != AdFormat::Banner;
        if (fullScreen && options_.mode == Mode::Refuse) return false;
        // A banner stays loaded while it shows, so that it can be shown again after a hide.
        if (fullScreen) slot.loaded = false;
        opens = !fullScreen || options_.mode != Mode::NoOpen;
        // In NoOpen mode the ad is used up but not showing: Finish will do nothing, and another
        // show needs a new load.
        slot.showing = opens;
        events = slot.events;
    }
    if (!opens) {
        // The show began but the ad never reaches the screen: no open, no revenue, only the failure.
        thread_.After(0, [events] {
            if (events.failedToOpen) events.failedToOpen("the ad could not open");
        });
        return true;
    }
    int64_t micros = options_.paidMicros;
    // Posted before the presenter runs, so that a presenter calling Finish at once has its closing
    // events posted after these. Opening comes before payment within one task; a banner reports
    // payment only.
    thread_.After(0, [events, micros, format] {
        if (events.opened && format != AdFormat::Banner) events.opened();
        if (events.paid) events.paid(AdPaidValue{0, micros, "USD"});
    });
    Present(format, true);
    return true;
}

void LocalAdNetwork::Finish(AdFormat format, bool watchedToTheEnd) {
    AdEvents events;
    bool reward;
    {
        std::lock_guard lock(mutex_);
        Slot& slot = SlotOf(format);
        // Clearing showing makes this work once per show: a second Finish returns here, and closed
        // is not sent twice.
        if (!slot.showing || format == AdFormat::Banner) return;
        slot.showing = false;
        events = slot.events;
        reward = watchedToTheEnd && format == AdFormat::Rewarded && options_.mode != Mode::NoReward;
    }
    thread_.After(0, [events, reward] {
        // Reward and closing share one task to keep their order, so a listener knows by the time
        // of closing whether a reward was earned.
        if (reward && events.rewardEarned) events.rewardEarned();
        if (events.closed) events.closed();
    });
}

bool LocalAdNetwork::IsShowing(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return SlotOf(format).showing;
}

void LocalAdNetwork::Destroy(AdFormat format, AdTicket ticket) {
    bool wasShowingBanner;
    {
        std::lock_guard lock(mutex_);
        Slot& slot = SlotOf(format);
        if (ticket == 0 || slot.ticket != ticket) return;
        wasShowingBanner = format == AdFormat::Banner && slot.showing;
        // The ticket goes back to 0, so a load still waiting for its answer finds no match and
        // drops it. No closed event is sent.
        slot = Slot{};
    }
    if (wasShowingBanner) Present(format, false);
}

void LocalAdNetwork::HideBanner() {
    bool was;
    {
        std::lock_guard lock(mutex_);
        Slot& slot = SlotOf(AdFormat::Banner);
        was = slot.showing;
        // Only showing is cleared. The ad stays loaded under the same ticket, so Show can bring
        // the banner back without a new load.
        slot.showing = false;
    }
    if (was) Present(AdFormat::Banner, false);
}

void LocalAdNetwork::Present(AdFormat format, bool showing) {
    Presenter presenter;
    {
        std::lock_guard lock(mutex_);
        // The presenter is copied under the lock and called outside it: it may call Finish or
        // IsShowing, which lock the same mutex and would otherwise deadlock.
        presenter = presenter_;
    }
    if (presenter) presenter(*this, format, showing);
}

}  // namespace vr
