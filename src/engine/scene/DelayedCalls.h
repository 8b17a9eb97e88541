// Delayed calls: functions run after a time, separate from tweens. A call bound to an owner ends with the owner (not
// when it is hidden or pooled), or by cancel, or at a scene switch unless it is global. Calls due together run in
// the order they were made; a call made during a frame runs in a later frame, even with a zero or negative delay.
#pragma once
#include "engine/scene/FrameClock.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace vr {

struct CallId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const CallId&) const = default;
};

enum class CallTime : int32_t { Game, Real };
enum class CallLife : int32_t { Scene, Global };

struct CallOptions {
    RefBase owner;  // unset: no owner
    CallTime time = CallTime::Game;
    CallLife life = CallLife::Scene;
    float repeatEvery = -1;  // seconds between later runs; negative runs once
};

class DelayedCalls {
public:
    explicit DelayedCalls(const FrameClock& clock) : clock_(clock) {}

    CallId After(float seconds, std::function<void()> call, CallOptions options = {});
    // First after `first` seconds, then every `interval` seconds, until cancelled or the owner dies.
    CallId Every(float first, float interval, std::function<void()> call, CallOptions options = {});

    // runNow runs the call at once (a repeating one runs once and ends). False when it was not pending.
    bool Cancel(CallId id, bool runNow = false);
    int CancelAll(const RefBase& owner, bool runNow = false);
    // What a scene switch does: every call that is not global ends unrun.
    int CancelScene();
    bool IsPending(CallId id) const;
    size_t Count() const { return calls_.size(); }

    // Runs what is due; once a frame.
    void Tick();

private:
    struct Key {
        int32_t time;  // CallTime
        double due;
        uint64_t seq;
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        std::function<void()> call;
        CallOptions options;
        int64_t madeInFrame;
    };
    double Now(CallTime time) const { return time == CallTime::Game ? clock_.time : clock_.unscaledTime; }
    void Run(Entry& entry);
    using Calls = std::map<Key, Entry>;
    Calls::iterator FindById(uint64_t id);
    // A call goes in, and one that ran or ended goes out, through the nodes of calls gone before: a blast sets off
    // hundreds, and each took an allocation and a release of its own.
    void Insert(const Key& key, Entry entry);
    Calls::iterator Erase(Calls::iterator at);

    const FrameClock& clock_;
    Calls calls_;
    std::vector<Calls::node_type> spare_;
    uint64_t nextSeq_ = 0;
};

}  // namespace vr
