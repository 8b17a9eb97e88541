/*
 * Runs the tweens of a world. Once a frame Tick walks the top-level list and hands each tween's
 * time to Goto, which turns it into a loop and an eased progress for the tween's body or, in a
 * sequence, for its items. Items come back to Goto through GotoNested, so sequences can hold
 * sequences. Handles keep an id and look the state up at each call, so a killed tween is simply
 * not found. Ending a tween only marks it; Purge frees it later, after any running tick. Target
 * counts must follow every change of target, since KillTweensOf trusts them.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/AnimKinds.h"
#include "engine/anim/TweenState.h"
#include "engine/base/SpareNodes.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace vr {
namespace detail {
namespace {

// Guards a callback the way the frame loop does: a throw is logged and play goes on.
[[gnu::noinline]] void FireLive(const OwnedCallback<>& call, std::string_view what) {
    World::Guard(what, [&call] { call(); });
}

// Most tweens have no callback of a kind, and every frame asks each for its update's: the test is inline.
inline void Fire(const OwnedCallback<>& call, std::string_view what) {
    if (call.IsLive()) FireLive(call, what);
}

float EasedProgress(const TweenState& s, float t) {
    // A curve wins over the ease, which is why setting an ease clears the curve.
    if (s.curve) return s.curve->Evaluate(t);
    // Most tweens take the default ease or none, every frame: those two are worked out here, as Evaluate would.
    static_assert(kDefaultEase == Ease::OutQuad);
    if (s.ease == Ease::Linear) return std::clamp(t, 0.0f, 1.0f);
    if (s.ease == Ease::Unset || s.ease == Ease::OutQuad) {
        // Starts fast and slows down: at t = 0.5 the rest is 0.5 and the result 0.75.
        const float rest = 1 - std::clamp(t, 0.0f, 1.0f);
        return 1 - rest * rest;
    }
    return Evaluate(s.ease, t, s.overshoot, s.period);
}

bool GotoNested(TweenCore& core, TweenState& child, float time);

// Shows every item of a sequence at sequence time `now`, coming from `previous`, in the order they were added.
void ShowSequenceAt(TweenCore& core, TweenState& seq, float previous, float now) {
    // The flag is tested before each item, since a callback or a child's completion may kill the
    // sequence halfway through.
    for (size_t i = 0; i < seq.items.size() && !seq.killed; ++i) {
        SequenceItem& item = seq.items[i];
        if (!item.tween) {
            // The time left behind is excluded and the time reached included, so two steps that
            // meet on a callback fire it once. For one at 1.0, the step from 0.8 to 1.0 fires it
            // and the step from 1.0 to 1.3 does not.
            const bool forward = previous < item.at && item.at <= now;
            const bool backward = now <= item.at && item.at < previous;
            if (forward || backward) Fire(item.call, "sequence callback");
            continue;
        }
        TweenState& child = *item.tween;
        if (child.killed) continue;
        const float local = now - item.at;
        // Not reached yet. Starting the child now would read its start value too early, before the
        // items ahead of it have moved anything.
        if (local < 0 && !child.started) continue;
        const float span = child.Span();
        const float at = std::clamp(local, 0.0f, span);
        // A tween shown at this very point the last time (ended before the play head, or not yet reached on the way
        // back) has nothing new to show: it is left as it stands, where it wrote its end again every frame.
        if (child.started && previous >= 0 && std::clamp(previous - item.at, 0.0f, span) == at) continue;
        GotoNested(core, child, at);
    }
}

// Moves a sequence's play head, stopping at each item's start and end on the way so that completions and
// callbacks fire in the order of the timeline even over a long frame.
void AdvanceSequence(TweenCore& core, TweenState& seq, float to) {
    const bool forward = to >= seq.sequenceTime;
    // The next item boundary strictly between the play head and `to`, or `to` itself. No lists: this runs every
    // frame for every sequence.
    auto nextStop = [&](float from) {
        // Both ends of an item are boundaries; a callback has one, since its end equals its start.
        // The strict comparisons leave out the point the head stands on, or it would never move
        // on.
        float best = to;
        for (const auto& item : seq.items) {
            const float end = item.at + (item.tween ? item.tween->Span() : 0.0f);
            for (float t : {item.at, end})
                if (forward ? (t > from && t < best) : (t < from && t > best)) best = t;
        }
        return best;
    };
    // With items over 0..1 and 1..2 and a head going from 0.9 to 1.2, the first stop is 1.0, where
    // the first item completes, and the second is 1.2. In one jump, a callback or completion due
    // later could fire before an earlier one, as items are shown in the order they were added.
    while (!seq.killed) {
        const float previous = seq.sequenceTime;
        const float stop = nextStop(previous);
        ShowSequenceAt(core, seq, previous, stop);
        seq.sequenceTime = stop;
        // The last stop is the value of `to` itself, so comparing the floats for equality is
        // exact.
        if (stop == to) return;
    }
}

// Back to the start of a loop: every started item is shown at its start, last first, so that earlier items win.
void RewindSequence(TweenCore& core, TweenState& seq) {
    for (size_t i = seq.items.size(); i-- > 0 && !seq.killed;) {
        auto& item = seq.items[i];
        // Items not yet started are left alone, so that they read their start values when the head
        // first reaches them.
        if (item.tween && item.tween->started && !item.tween->killed) GotoNested(core, *item.tween, 0);
    }
    // Any item time lies after -1, so a callback at 0 fires again in the next pass. It also turns
    // off the shortcut for unchanged items, which asks for a previous time of 0 or more.
    seq.sequenceTime = -1;
}

// Tick does not visit nested tweens, so what it does for whole ones happens here: the target
// check, the delay and the completion.
bool GotoNested(TweenCore& core, TweenState& child, float time) {
    if (!TargetAlive(child)) {
        child.killed = true;
        return false;
    }
    // Time inside the delay shows nothing of a child that has not started. One that has, met again
    // on the way back, is held at its start value.
    float inner = time - child.delay;
    if (inner < 0) {
        if (!child.started) return false;
        inner = 0;
    }
    const bool done = Goto(core, child, inner);
    if (child.killed) return done;
    if (done && !child.completeFired) {
        // The child may be shown at its end more than once. The flag lets the completion fire
        // once, until the child is shown short of its end again, as in the sequence's next loop.
        child.completeFired = true;
        Fire(child.onComplete, "tween completion");
    } else if (!done) {
        child.completeFired = false;
    }
    return done;
}

}  // namespace

float TweenCore::NextRandom() {
    // splitmix64: small, fast and the same everywhere.
    uint64_t z = (random += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // 24 bits are what a float holds exactly, so the result may come close to 1 but does not reach
    // it.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

// Makes the state findable by id and counts its target. Forget undoes both, so each state needs
// one of each.
void TweenCore::Note(TweenState& state) {
    TryEmplaceFromSpare(byId, spareIds, state.id, &state).first->second = &state;
    CountTarget(state.target, 1);
}

void TweenCore::Forget(TweenState& state) {
    if (const auto it = byId.find(state.id); it != byId.end()) EraseToSpare(byId, spareIds, it);
    CountTarget(state.target, -1);
    // Children were noted on their own when made, and they are freed along with their sequence.
    // Their entries must go too, or byId would keep pointers to freed states.
    for (auto& item : state.items)
        if (item.tween) Forget(*item.tween);
}

namespace {
uint64_t TargetKey(const RefBase& target) {
    // Index in the high half, generation in the low: index 5 with generation 2 gives 0x500000002.
    // An index used again with a new generation is therefore another target.
    return (static_cast<uint64_t>(target.Id().index) << 32) | target.Id().generation;
}
}  // namespace

void TweenCore::CountTarget(const RefBase& target, int change) {
    if (!target.IsSet()) return;
    const auto it = TryEmplaceFromSpare(targetCounts, spareTargets, TargetKey(target), 0).first;
    it->second += change;
    // Names asks only whether the key is there, so an entry that has fallen to zero must go.
    if (it->second <= 0) EraseToSpare(targetCounts, spareTargets, it);
}

bool TweenCore::Names(const RefBase& target) const {
    return target.IsSet() && targetCounts.contains(TargetKey(target));
}

void TweenCore::Purge() {
    std::erase_if(tweens, [this](const std::unique_ptr<TweenState>& s) {
        if (!s) return true;
        if (!s->killed) return false;
        // Must come before the state is freed, since it reads the id, the target and the items.
        // Killed children of a live sequence stay in it and are forgotten with it.
        Forget(*s);
        return true;
    });
}

bool TargetAlive(const TweenState& state) {
    // A tween without a target has nothing to outlive, so it runs until it ends or is killed.
    if (!state.target.IsSet()) return true;
    return state.target.IsAlive();
}

bool Goto(TweenCore& core, TweenState& s, float position) {
    if (!s.started) {
        // Set before Begin and the start callback run, so a call back into this tween from either
        // does not begin it again.
        s.started = true;
        // A getter or setter that throws (a dead Ref it captured) ends its tween, not the frame's others.
        if (s.body && !World::Guard("tween", [&] { s.body->Begin(core, s); })) s.killed = true;
        if (s.killed) return false;
        Fire(s.onStart, "tween start");
        if (s.killed) return false;
    }
    const float length = s.PlayLength();
    const bool finite = !s.Endless();
    position = std::max(position, 0.0f);
    // Holds the position at the length exactly, which lets the comparison at the end report the
    // tween as done.
    if (finite) position = std::min(position, length);
    s.position = position;

    int loop = 0;
    float t = 1;
    int completed = 0;
    // There is no duration to divide by, so the tween goes straight to the end of its last loop
    // and counts them all. An endless one counts a single loop and is not reported as done.
    if (s.duration <= 0) {
        loop = std::max(0, (finite ? s.loops : 1) - 1);
        completed = finite ? s.loops : 1;
    } else {
        // With 3 loops of 2 s, position 5 is loop 2, local time 1 and t 0.5. Position 6 divides to
        // 3, one past the last loop, so it is held in loop 2 with t at 1 and 3 completed;
        // otherwise the tween would finish on the start of a loop it does not have.
        completed = static_cast<int>(std::floor(position / s.duration));
        loop = completed;
        if (finite && loop >= s.loops) {
            loop = s.loops - 1;
            completed = s.loops;
        }
        const float local = position - static_cast<float>(loop) * s.duration;
        t = std::clamp(local / s.duration, 0.0f, 1.0f);
    }
    // Odd passes run backwards. Turning t round before the ease makes the way back retrace the way
    // out, and two yoyo loops end on the start value.
    if (s.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    const float eased = EasedProgress(s, t);

    if (s.isSequence) {
        if (loop != s.sequenceLoop) {
            // Finish the pass in progress (its last callbacks and completions), then begin the next.
            const bool backward = s.loopType == LoopType::Yoyo && s.sequenceLoop % 2 == 1;
            // A backward pass finishes at 0, any other at the full duration.
            AdvanceSequence(core, s, backward ? 0.0f : s.duration);
            // A yoyo goes on from where it turned. The other loop types begin again, so their
            // items are first put back.
            if (s.loopType != LoopType::Yoyo && !s.killed) RewindSequence(core, s);
            s.sequenceLoop = loop;
        }
        // The ease bends the play head's own time, on top of each item's ease. MakeSequence sets
        // Linear so that items keep their timing unless the caller asks for more.
        if (!s.killed) AdvanceSequence(core, s, eased * s.duration);
    } else if (s.body && TargetAlive(s)) {
        if (!World::Guard("tween", [&] { s.body->Apply(eased, loop, s); })) s.killed = true;
    }
    if (s.killed) return false;
    Fire(s.onUpdate, "tween update");
    // Fires once for each loop gone by, even when a long frame passes several: from 1 to 3 it
    // fires twice. The count goes up first, so the callback reads the new number.
    while (s.completedLoops < completed && !s.killed) {
        ++s.completedLoops;
        Fire(s.onStepComplete, "tween step");
    }
    if (s.completedLoops > completed) s.completedLoops = completed;  // a rewound nested tween
    // A tween killed by one of its own callbacks is not reported as done, so its completion does
    // not fire.
    return finite && (s.duration <= 0 || position >= length) && !s.killed;
}

void End(TweenCore& core, TweenState& s, bool complete) {
    if (s.killed) return;
    if (complete && !s.nested) {
        // An endless tween completes at the end of the loop it is in.
        if (s.Endless()) s.loops = s.completedLoops + 1;
        // A tween still waiting in its delay is begun here, so its start callback fires too. The
        // length already takes in the loop count set above: an endless tween of 2 s loops with 3
        // completed goes to 8 s.
        Goto(core, s, s.PlayLength());
        if (s.killed) return;
        // Marked before the callback runs, so a Kill or Complete from inside it finds nothing and
        // the completion cannot fire twice.
        s.killed = true;
        Fire(s.onComplete, "tween completion");
        return;
    }
    s.killed = true;
}

}  // namespace detail

using detail::TweenState;

// --- Registries ----------------------------------------------------------------------------------------------------

namespace {

std::vector<std::pair<const World*, Tweens*>>& Engines() {
    // Built at first use, so an engine can register whatever the order in which the program's
    // globals are set up.
    static std::vector<std::pair<const World*, Tweens*>> engines;
    return engines;
}

// A deque, so that the accessors found stay where they are when more register: clip players keep them.
template <typename Access>
std::deque<std::pair<const ComponentKind*, Access>>& AccessTable() {
    static std::deque<std::pair<const ComponentKind*, Access>> table;
    return table;
}

template <typename Access>
const Access* FindAccess(const ComponentKind& kind) {
    // Goes from the kind to its bases, so an accessor of the derived kind wins over that of its
    // base. Of two registered for one kind, the earlier is found.
    for (const ComponentKind* k = &kind; k; k = k->Base())
        for (const auto& [registered, access] : AccessTable<Access>())
            if (registered == k) return &access;
    return nullptr;
}

}  // namespace

void RegisterAlphaAccess(const ComponentKind& kind, AlphaAccess access) {
    AccessTable<AlphaAccess>().emplace_back(&kind, access);
}
void RegisterColorAccess(const ComponentKind& kind, ColorAccess access) {
    AccessTable<ColorAccess>().emplace_back(&kind, access);
}

const AlphaAccess* FindAlphaAccess(const ComponentKind& kind) { return FindAccess<AlphaAccess>(kind); }
const ColorAccess* FindColorAccess(const ComponentKind& kind) { return FindAccess<ColorAccess>(kind); }

// --- Tween handle --------------------------------------------------------------------------------------------------

TweenState* Tween::State() const {
    // The lock holds the core only for this call. The pointer returned is for use at once and must
    // not be kept, since a purge may free the state.
    auto core = core_.lock();
    return core ? core->Find(id_) : nullptr;
}

bool Tween::IsActive() const { return State() != nullptr; }
bool Tween::IsPlaying() const {
    auto* s = State();
    return s && !s->paused;
}
bool Tween::HasStarted() const {
    auto* s = State();
    return s && s->started;
}
float Tween::Duration() const {
    auto* s = State();
    return s ? s->duration : 0.0f;
}
float Tween::Elapsed() const {
    auto* s = State();
    // Seconds since the delay ended, counted over all loops: halfway through the second loop of 2
    // s this is 3.
    return s ? s->position : 0.0f;
}
int Tween::CompletedLoops() const {
    auto* s = State();
    return s ? s->completedLoops : 0;
}

// On a handle whose tween is gone the change is dropped, so a chain of setters needs no test in
// between.
template <typename F>
Tween& Tween::Change(F&& change) {
    if (auto* s = State()) change(*s);
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    return Change([&](TweenState& s) {
        s.ease = ease;
        s.overshoot = overshoot;
        s.period = period;
        s.curve.reset();
    });
}
Tween& Tween::SetEase(const Curve& curve) {
    return Change([&](TweenState& s) { s.curve = curve; });
}
// Any negative count means endless, and 0 counts as one pass.
Tween& Tween::SetLoops(int loops, LoopType type) {
    return Change([&](TweenState& s) {
        // A tween inside a sequence must end, or the sequence would never reach what follows it.
        s.loops = loops < 0 && !s.nested ? -1 : std::max(loops, 1);
        s.loopType = type;
    });
}
Tween& Tween::SetDelay(float seconds) {
    return Change([&](TweenState& s) { s.delay = std::max(seconds, 0.0f); });
}
Tween& Tween::SetRelative(bool relative) {
    return Change([&](TweenState& s) { s.relative = relative; });
}
Tween& Tween::SetTimeScale(float scale) {
    // Tick scales the delay as well as the movement, so 0 holds the tween still even while it
    // waits, without marking it paused.
    return Change([&](TweenState& s) { s.timeScale = std::max(scale, 0.0f); });
}
Tween& Tween::SetUnscaled(bool unscaled) {
    return Change([&](TweenState& s) { s.unscaled = unscaled; });
}
Tween& Tween::SetGlobal(bool global) {
    return Change([&](TweenState& s) { s.global = global; });
}
Tween& Tween::SetTarget(const Object& target) { return SetTarget(RefBase(target.Id())); }
Tween& Tween::SetTarget(const RefBase& target) {
    // With the engine gone this is null, but then no state is found either and the change below
    // does not run, so it is used there without a test.
    const auto core = core_.lock();
    return Change([&](TweenState& s) {
        // The old target must be counted out before it is overwritten, or its count would stay up
        // and KillTweensOf would go on searching for it.
        core->CountTarget(s.target, -1);
        s.target = target;
        core->CountTarget(s.target, 1);
    });
}

namespace {
OwnedCallback<> Owned(const Object* owner, std::function<void()> call) {
    return owner ? OwnedCallback<>(*owner, std::move(call)) : OwnedCallback<>(std::move(call));
}
}  // namespace

// For each event the plain form and the owner form meet in the pointer form, where null means no
// owner. A new callback replaces the earlier one.
Tween& Tween::OnStart(std::function<void()> call) { return OnStart(nullptr, std::move(call)); }
Tween& Tween::OnStart(const Object& owner, std::function<void()> call) { return OnStart(&owner, std::move(call)); }
Tween& Tween::OnStart(const Object* owner, std::function<void()> call) {
    return Change([&](TweenState& s) { s.onStart = Owned(owner, std::move(call)); });
}
Tween& Tween::OnUpdate(std::function<void()> call) { return OnUpdate(nullptr, std::move(call)); }
Tween& Tween::OnUpdate(const Object& owner, std::function<void()> call) { return OnUpdate(&owner, std::move(call)); }
Tween& Tween::OnUpdate(const Object* owner, std::function<void()> call) {
    return Change([&](TweenState& s) { s.onUpdate = Owned(owner, std::move(call)); });
}
Tween& Tween::OnStepComplete(std::function<void()> call) { return OnStepComplete(nullptr, std::move(call)); }
Tween& Tween::OnStepComplete(const Object& owner, std::function<void()> call) {
    return OnStepComplete(&owner, std::move(call));
}
Tween& Tween::OnStepComplete(const Object* owner, std::function<void()> call) {
    return Change([&](TweenState& s) { s.onStepComplete = Owned(owner, std::move(call)); });
}
Tween& Tween::OnComplete(std::function<void()> call) { return OnComplete(nullptr, std::move(call)); }
Tween& Tween::OnComplete(const Object& owner, std::function<void()> call) {
    return OnComplete(&owner, std::move(call));
}
Tween& Tween::OnComplete(const Object* owner, std::function<void()> call) {
    return Change([&](TweenState& s) { s.onComplete = Owned(owner, std::move(call)); });
}

void Tween::Pause() {
    if (auto* s = State()) s->paused = true;
}
void Tween::Play() {
    if (auto* s = State()) s->paused = false;
}
void Tween::Kill(bool complete) {
    auto core = core_.lock();
    auto* s = core ? core->Find(id_) : nullptr;
    // A nested tween may be killed but not completed by itself, because its time belongs to the
    // sequence.
    if (!s || (s->nested && complete)) return;
    detail::End(*core, *s, complete);
}
void Tween::Complete() { Kill(true); }

// --- Sequence ------------------------------------------------------------------------------------------------------

namespace {

// Takes a top-level tween out of the engine's list for a sequence; null when it cannot be nested.
std::unique_ptr<TweenState> TakeForSequence(detail::TweenCore& core, const Tween& tween, const TweenState& seq) {
    TweenState* s = core.Find(tween.Id());
    // A started tween has already read its start value and a nested one belongs to another
    // sequence. Both are refused and left as they were, as is the sequence itself.
    if (!s || s->nested || s == &seq || s->started) return nullptr;
    for (auto& slot : core.tweens) {
        if (slot.get() != s) continue;
        // The empty slot stays in the list, so a tick walking it keeps its indexes; Purge drops it
        // later. The state itself does not move in memory, so byId and the tween's handle still
        // reach it.
        auto owned = std::move(slot);
        owned->nested = true;
        if (owned->loops < 0) owned->loops = 1;
        return owned;
    }
    return nullptr;
}

}  // namespace

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    auto core = core_.lock();
    TweenState* seq = core ? core->Find(id_) : nullptr;
    if (!seq) return *this;
    auto child = TakeForSequence(*core, tween, *seq);
    if (!child) return *this;
    atSeconds = std::max(atSeconds, 0.0f);
    seq->lastInsert = atSeconds;
    // The span is measured now, so a delay or loops set on the child later do not lengthen the
    // sequence. A child of 0.5 s with 2 loops and a 0.2 s delay, inserted at 1 s, spans 1.2 s and
    // brings the duration to 2.2.
    seq->duration = std::max(seq->duration, atSeconds + child->Span());
    seq->items.push_back({atSeconds, std::move(child), {}});
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    auto* seq = State();
    // The duration is the end of all that was added so far, intervals and callbacks included.
    return seq ? Insert(seq->duration, tween) : *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto* seq = State();
    // Starts together with the tween inserted last. Callbacks and appended intervals do not move
    // that point.
    return seq ? Insert(seq->lastInsert, tween) : *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* seq = State()) seq->duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto* seq = State();
    if (!seq) return *this;
    seconds = std::max(seconds, 0.0f);
    for (auto& item : seq->items) item.at += seconds;
    // Moved along with the items, so that a Join after this still meets its tween.
    seq->lastInsert += seconds;
    seq->duration += seconds;
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> call) {
    if (auto* seq = State()) {
        atSeconds = std::max(atSeconds, 0.0f);
        // A callback takes no time, but the sequence must last until it, or the play head would
        // stop short and not fire it.
        seq->duration = std::max(seq->duration, atSeconds);
        seq->items.push_back({atSeconds, nullptr, OwnedCallback<>(std::move(call))});
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, const Object& owner, std::function<void()> call) {
    if (auto* seq = State()) {
        atSeconds = std::max(atSeconds, 0.0f);
        seq->duration = std::max(seq->duration, atSeconds);
        seq->items.push_back({atSeconds, nullptr, OwnedCallback<>(owner, std::move(call))});
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    auto* seq = State();
    return seq ? InsertCallback(seq->duration, std::move(call)) : *this;
}

Sequence& Sequence::AppendCallback(const Object& owner, std::function<void()> call) {
    auto* seq = State();
    return seq ? InsertCallback(seq->duration, owner, std::move(call)) : *this;
}

// --- Engine --------------------------------------------------------------------------------------------------------

Tweens::Tweens(World& world, uint64_t seed) : world_(world), core_(std::make_shared<detail::TweenCore>()) {
    RegisterAnimationKinds();
    core_->random = seed;
    core_->frame = world.Clock().frame;
    world_.AddSystem(*this);
    Engines().emplace_back(&world, this);
}

Tweens::~Tweens() {
    world_.RemoveSystem(*this);
    std::erase_if(Engines(), [this](const auto& e) { return e.second == this; });
}

Tweens* Tweens::Of(const World& world) {
    // Searched from the back, so the engine made last for a world is the one found.
    for (auto it = Engines().rbegin(); it != Engines().rend(); ++it)
        if (it->first == &world) return it->second;
    return nullptr;
}

Tween Tweens::Add(std::unique_ptr<TweenState> state) {
    // Ids start at 1 and are not used again, so an old handle cannot reach a newer tween.
    state->id = ++core_->nextId;
    // Tick passes over tweens made in its own frame. This leaves time for the setters chained
    // after the factory call to take effect before Begin reads the start.
    state->madeInFrame = world_.Clock().frame;
    core_->Note(*state);
    const uint64_t id = state->id;
    core_->tweens.push_back(std::move(state));
    return Tween(core_, id);
}

Sequence Tweens::MakeSequence() {
    auto state = std::make_unique<TweenState>();
    state->isSequence = true;
    state->ease = Ease::Linear;
    Tween t = Add(std::move(state));
    return Sequence(core_, t.Id());
}

namespace {

// Nested tweens of the target stop too (their sequence plays on without them), but only whole tweens complete.
int KillNestedOf(TweenState& sequence, const RefBase& target) {
    int count = 0;
    for (auto& item : sequence.items) {
        if (!item.tween || item.tween->killed) continue;
        if (item.tween->target == target) {
            // Only marked, with no jump to the end and no completion. The state stays among the
            // items, which skip it from now on.
            item.tween->killed = true;
            ++count;
        } else if (!item.tween->items.empty()) {
            count += KillNestedOf(*item.tween, target);
        }
    }
    return count;
}

}  // namespace

int Tweens::KillTweensOf(const RefBase& target, bool complete) {
    if (!core_->Names(target)) return 0;
    int count = 0;
    const size_t n = core_->tweens.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState* s = core_->tweens[i].get();
        if (!s || s->killed) continue;
        if (s->target == target) {
            ++count;
            detail::End(*core_, *s, complete);
        } else if (!s->items.empty()) {
            count += KillNestedOf(*s, target);
        }
    }
    // A killed tween is already invisible to every lookup; with none killed there is nothing to take out. Pool takes
    // and returns ask for every node they touch, mostly of nodes that have no tween at all.
    if (count > 0 && !core_->ticking) core_->Purge();
    return count;
}

int Tweens::CompleteTweensOf(const RefBase& target) { return KillTweensOf(target, true); }

// Only Tick reads the paused flag, and only on whole tweens, so nested ones are left out here and
// in PlayTweensOf.
int Tweens::PauseTweensOf(const RefBase& target) {
    int count = 0;
    for (auto& s : core_->tweens)
        if (s && !s->killed && target.IsSet() && s->target == target) {
            s->paused = true;
            ++count;
        }
    return count;
}

int Tweens::PlayTweensOf(const RefBase& target) {
    int count = 0;
    for (auto& s : core_->tweens)
        if (s && !s->killed && target.IsSet() && s->target == target) {
            s->paused = false;
            ++count;
        }
    return count;
}

// Looks at whole tweens only: a target moved by nothing but an item of a sequence gives false.
bool Tweens::IsTweening(const RefBase& target) const {
    return target.IsSet() && std::any_of(core_->tweens.begin(), core_->tweens.end(),
                                         [&](const auto& s) { return s && !s->killed && s->target == target; });
}

int Tweens::KillAll(bool complete) {
    int count = 0;
    const size_t n = core_->tweens.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState* s = core_->tweens[i].get();
        if (!s || s->killed) continue;
        ++count;
        detail::End(*core_, *s, complete);
    }
    if (!core_->ticking) core_->Purge();
    return count;
}

size_t Tweens::Count() const {
    return static_cast<size_t>(
        std::count_if(core_->tweens.begin(), core_->tweens.end(), [](const auto& s) { return s && !s->killed; }));
}

int Tweens::KillSceneTweens() {
    int count = 0;
    for (auto& s : core_->tweens) {
        if (!s || s->killed || s->global) continue;
        // Marked directly rather than through End, so no completion runs while the scene is being
        // cleared. Only the global flag of the whole tween counts, not one on a nested tween.
        s->killed = true;
        ++count;
    }
    if (!core_->ticking) core_->Purge();
    return count;
}

void Tweens::OnSceneCleared() { KillSceneTweens(); }

void Tweens::Tick(const FrameClock& clock) {
    auto core = core_;  // a callback may not destroy the engine, but keep the core whole regardless
    core->frame = clock.frame;
    // While this is set the kill calls only mark tweens, so the list does not shrink and the
    // indexes of this pass stay right.
    core->ticking = true;
    const size_t n = core->tweens.size();  // tweens made during this pass first move next frame
    for (size_t i = 0; i < n; ++i) {
        TweenState* s = core->tweens[i].get();
        if (!s || s->killed || s->nested || s->paused || s->madeInFrame >= clock.frame) continue;
        if (!detail::TargetAlive(*s)) {
            // Stops without a completion, since there is nothing left to show it on.
            s->killed = true;
            continue;
        }
        float dt = (s->unscaled ? clock.unscaledDeltaTime : clock.deltaTime) * s->timeScale;
        if (!s->started) {
            s->delayElapsed += dt;
            if (s->delayElapsed < s->delay) continue;
            // Time beyond the delay goes into the movement. With a delay of 0.5, 0.48 waited and a
            // frame of 0.1, the tween begins at 0.08, so delayed tweens keep to the timeline at
            // any frame rate.
            dt = s->delayElapsed - s->delay;
        }
        const float position = s->started ? s->position + dt : dt;
        const bool done = detail::Goto(*core, *s, position);
        if (s->killed || !done) continue;
        // Marked first, so in its completion callback the tween already counts as over and a new
        // one can be started on the same target.
        s->killed = true;
        detail::Fire(s->onComplete, "tween completion");
    }
    core->ticking = false;
    core->Purge();
}

}  // namespace vr
