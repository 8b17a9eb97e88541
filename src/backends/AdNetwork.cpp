#include "backends/AdNetwork.h"

#include "backends/ServiceThread.h"

namespace vr {

struct LocalAdNetwork::Slot {
    AdEvents events;
    bool loaded = false;
    bool showing = false;
};

LocalAdNetwork::LocalAdNetwork(ServiceThread& thread, Options options)
    : thread_(thread), options_(std::move(options)), slots_(new Slot[3]) {}

// The service thread stops before the network goes (both belong to the same owner, the thread made first).
LocalAdNetwork::~LocalAdNetwork() = default;

LocalAdNetwork::Slot& LocalAdNetwork::SlotOf(AdFormat format) const { return slots_[static_cast<int>(format)]; }

void LocalAdNetwork::Init(std::function<void(std::string)> ready) {
    std::string states = options_.name + ":Ready";
    thread_.After(options_.latencyMs, [ready, states] {
        if (ready) ready(states);
    });
}

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnit, AdEvents events) {
    {
        std::lock_guard lock(mutex_);
        Slot& slot = SlotOf(format);
        slot.events = std::move(events);
        slot.loaded = false;
    }
    bool fill = options_.fill && !adUnit.empty();
    thread_.After(options_.latencyMs, [this, format, fill] {
        std::function<void(bool, std::string)> loaded;
        {
            std::lock_guard lock(mutex_);
            Slot& s = SlotOf(format);
            s.loaded = fill;
            loaded = s.events.loaded;
        }
        if (loaded) loaded(fill, fill ? std::string() : std::string("no fill"));
    });
}

bool LocalAdNetwork::CanShow(AdFormat format) const {
    std::lock_guard lock(mutex_);
    const Slot& slot = SlotOf(format);
    return slot.loaded && !slot.showing;
}

bool LocalAdNetwork::Show(AdFormat format) {
    AdEvents events;
    {
        std::lock_guard lock(mutex_);
        Slot& slot = SlotOf(format);
        if (!slot.loaded || slot.showing) return false;
        slot.loaded = false;
        slot.showing = true;
        events = slot.events;
    }
    int64_t micros = options_.paidMicros;
    thread_.After(0, [events, micros] {
        if (events.opened) events.opened();
        if (events.paid) events.paid(AdPaidValue{0, micros, "USD"});
    });
    return true;
}

void LocalAdNetwork::Finish(AdFormat format, bool watchedToTheEnd) {
    AdEvents events;
    {
        std::lock_guard lock(mutex_);
        Slot& slot = SlotOf(format);
        if (!slot.showing) return;
        slot.showing = false;
        events = slot.events;
    }
    thread_.After(0, [events, format, watchedToTheEnd] {
        if (watchedToTheEnd && format == AdFormat::Rewarded && events.rewardEarned) events.rewardEarned();
        if (events.closed) events.closed();
    });
}

bool LocalAdNetwork::IsShowing(AdFormat format) const {
    std::lock_guard lock(mutex_);
    return SlotOf(format).showing;
}

void LocalAdNetwork::Destroy(AdFormat format) {
    std::lock_guard lock(mutex_);
    SlotOf(format) = Slot{};
}

void LocalAdNetwork::HideBanner() {
    std::lock_guard lock(mutex_);
    SlotOf(AdFormat::Banner).showing = false;
}

}  // namespace vr
