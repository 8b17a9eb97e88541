// Inside the tween engine: the state of one tween or sequence, what it animates, and the shared core that handles
// reach through a weak pointer (so a handle kept past the engine's end finds nothing).
#pragma once
#include "engine/anim/Tweens.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace vr::detail {

struct TweenCore;

// What a tween animates. Begin reads the start values; Apply shows the eased progress of loop `loop`.
class TweenBody {
public:
    virtual ~TweenBody() = default;
    virtual void Begin(TweenCore& core, const TweenState& state) = 0;
    virtual void Apply(float eased, int loop, const TweenState& state) = 0;
};

struct SequenceItem {
    float at = 0;
    std::unique_ptr<TweenState> tween;  // or a callback
    OwnedCallback<> call;
};

struct TweenState {
    uint64_t id = 0;
    RefBase target;
    std::unique_ptr<TweenBody> body;
    bool isSequence = false;
    std::vector<SequenceItem> items;
    float lastInsert = 0;  // where Join puts the next item

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    std::optional<Curve> curve;
    bool relative = false;
    float timeScale = 1;
    bool unscaled = false;
    bool global = false;
    bool paused = false;

    bool started = false;
    bool nested = false;
    bool killed = false;
    bool completeFired = false;  // a nested tween's completion, once per pass
    float delayElapsed = 0;
    float position = 0;
    int completedLoops = 0;
    int sequenceLoop = 0;
    float sequenceTime = -1;  // the last time shown; -1 before the first
    int64_t madeInFrame = 0;

    OwnedCallback<> onStart, onUpdate, onStepComplete, onComplete;

    bool Endless() const { return loops < 0; }
    // Seconds from the end of the delay to the end; for endless tweens one loop.
    float PlayLength() const { return duration * static_cast<float>(Endless() ? 1 : loops); }
    // Seconds a nested tween takes in its sequence, delay included.
    float Span() const { return delay + PlayLength(); }
};

struct TweenCore {
    std::vector<std::unique_ptr<TweenState>> tweens;  // top level, in order made; null where moved into a sequence
    std::unordered_map<uint64_t, TweenState*> byId;   // every live state, nested included
    // How many states not yet forgotten, nested included, name each target (by its id as a number). A target that
    // none names has no tween to kill: pool takes and returns ask that of every node they touch.
    std::unordered_map<uint64_t, int> targetCounts;
    // The nodes of entries gone, for the next: a blast makes and ends hundreds of tweens, and each entry took an
    // allocation and a release of its own.
    std::vector<std::unordered_map<uint64_t, TweenState*>::node_type> spareIds;
    std::vector<std::unordered_map<uint64_t, int>::node_type> spareTargets;
    uint64_t nextId = 0;
    uint64_t random = 0;
    int64_t frame = 0;
    bool ticking = false;

    // 0..1, from the engine's own seeded stream.
    float NextRandom();
    TweenState* Find(uint64_t id) const {
        auto it = byId.find(id);
        return it == byId.end() || it->second->killed ? nullptr : it->second;
    }
    void Note(TweenState& state);
    void Forget(TweenState& state);
    void Purge();
    void CountTarget(const RefBase& target, int change);
    bool Names(const RefBase& target) const;
};

bool TargetAlive(const TweenState& state);
// Shows the tween at `position` seconds past its delay; true when that is its end. Reads the start values first
// when it has not started.
bool Goto(TweenCore& core, TweenState& state, float position);
// Ends a tween: with complete it first jumps to the end and runs the completion.
void End(TweenCore& core, TweenState& state, bool complete);

}  // namespace vr::detail
