/*
 * Drives coroutines across frames from a list of RoutineStates. Start runs the first step through
 * Resume; awaiting a wait leads to BeginWait, which records a deadline or condition, and a later
 * Tick tests it with Due and resumes the coroutine held in current. Nested routines share the
 * outer one's state and hand control back through continuation. While running_ is above zero, Stop
 * and StopAll only mark a routine, and its removal is left to the sweep that ends Tick or to the
 * check at the end of Start.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace vr {

// Passes control straight to the outer routine when a nested one ends. With an error stored,
// control returns to Resume instead, so an exception in a nested routine ends the whole chain and
// the outer one can't catch it.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation && p.state && !p.state->error) {
        p.state->current = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

void Routine::WaitAwaiter::await_suspend(Handle h) {
    auto* state = h.promise().state;
    state->current = h;
    state->runner->BeginWait(*state, wait);
}

void Routine::promise_type::unhandled_exception() noexcept {
    if (state) state->error = std::current_exception();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
    auto& inner = handle_.promise();
    inner.state = outer.promise().state;
    inner.continuation = outer;
    // From here a resume goes to the nested routine, until FinalAwaiter puts the outer one back.
    inner.state->current = handle_;
    return handle_;
}

RoutineRunner::~RoutineRunner() { StopEverything(); }

RoutineHandle RoutineRunner::Start(const Component& host, Routine routine) {
    if (!routine.handle_) return {};
    if (!host.GetNode().ActiveInHierarchy()) {
        Log::Warn("routine not started: {} on '{}' is not active", host.Kind().Name(), host.GetNode().Name());
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = ++nextId_;
    state->host = host.Id();
    state->runner = this;
    state->root = routine.Release();
    state->root.promise().state = state.get();
    state->current = state->root;
    RoutineState& s = *state;
    // Listed before the first step runs, so a StopAll made by that step finds it. The step may
    // also start others and reallocate the list; s stays valid because each state has its own
    // allocation.
    routines_.push_back(std::move(state));
    RoutineHandle handle{s.id};
    Resume(s);
    // Looked up by id, since the step may have changed the list. A routine that ends in its first
    // step still returns a nonzero handle, for which IsRunning is false.
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->id == handle.value) {
            if (routines_[i]->root.done() || routines_[i]->error || routines_[i]->stopped) {
                Finish(i);
                return handle;
            }
            break;
        }
    return handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->id != handle.value) continue;
        routines_[i]->stopped = true;
        // Destroying a coroutine frame while it executes is undefined behaviour, so during a step
        // the mark has to do.
        if (running_ == 0) Finish(i);
        return;
    }
}

void RoutineRunner::StopAll(const Component& host) {
    for (size_t i = routines_.size(); i-- > 0;) {
        if (routines_[i]->host != host.Id()) continue;
        routines_[i]->stopped = true;
        if (running_ == 0) Finish(i);
    }
}

void RoutineRunner::StopAllOn(const Node& node) {
    for (const auto& c : node.Components()) StopAll(*c);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    for (const auto& r : routines_)
        if (r->id == handle.value) return !r->stopped;
    return false;
}

size_t RoutineRunner::Count() const {
    size_t n = 0;
    for (const auto& r : routines_) n += r->stopped ? 0 : 1;
    return n;
}

void RoutineRunner::BeginWait(RoutineState& state, const RoutineWait& wait) {
    state.waitKind = wait.kind;
    state.startFrame = clock_.frame;
    state.until = wait.until;
    switch (wait.kind) {
        case RoutineWait::Kind::GameSeconds:
            state.deadline = clock_.time + wait.amount;
            break;
        case RoutineWait::Kind::RealSeconds:
            state.deadline = clock_.unscaledTime + wait.amount;
            break;
        case RoutineWait::Kind::Frames:
            // Frames(3) begun in frame 100 is due in frame 103. Frames(0) still waits for 101,
            // because Due refuses the starting frame.
            state.deadline = static_cast<double>(clock_.frame) + wait.amount;
            break;
        default:
            state.deadline = 0;
            break;
    }
}

bool RoutineRunner::Due(const RoutineState& s) const {
    if (clock_.frame <= s.startFrame) return false;  // never twice in the frame that began the wait
    switch (s.waitKind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            // The tolerance absorbs floating-point rounding: a deadline of 1.5 is met at
            // 1.4999999995.
            return clock_.time >= s.deadline - 1e-9;
        case RoutineWait::Kind::RealSeconds:
            return clock_.unscaledTime >= s.deadline - 1e-9;
        case RoutineWait::Kind::Frames:
            return static_cast<double>(clock_.frame) >= s.deadline;
        case RoutineWait::Kind::Until:
            return !s.until || s.until();
    }
    return true;
}

bool RoutineRunner::DueGuarded(RoutineState& s) {
    // An Until condition is game code: one that throws (a dead Ref) ends its routine, not the frame.
    try {
        return Due(s);
    } catch (const std::exception& e) {
        Log::Error("routine stopped by its wait condition: {}", e.what());
    } catch (...) {
        Log::Error("routine stopped by its wait condition");
    }
    s.stopped = true;
    return false;
}

void RoutineRunner::Resume(RoutineState& s) {
    // A count, not a flag: a step may call Start, which resumes another routine inside this one.
    ++running_;
    try {
        s.current.resume();
    } catch (...) {
        s.error = std::current_exception();
    }
    --running_;
    if (s.error) {
        try {
            std::rethrow_exception(s.error);
        } catch (const std::exception& e) {
            Log::Error("routine stopped by an error: {}", e.what());
        } catch (...) {
            Log::Error("routine stopped by an unknown error");
        }
    }
}

// Takes the state off the list before destroying the frame, so destructors of the routine's locals
// that call the runner no longer find it.
void RoutineRunner::Finish(size_t index) {
    auto state = std::move(routines_[index]);
    routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(index));
    if (state->root) state->root.destroy();
}

void RoutineRunner::Tick() {
    // Routines started during this pass wait for the next one.
    const size_t count = routines_.size();
    std::vector<uint64_t> ids = std::move(tickIds_);
    ids.clear();
    for (size_t i = 0; i < count; ++i) ids.push_back(routines_[i]->id);
    for (size_t at = 0; at < ids.size(); ++at) {
        // A routine stays where it was unless one before it has gone: look there first.
        const uint64_t id = ids[at];
        // An Until condition runs with running_ at zero, so a Stop in it erases at once. With ids
        // 4, 5, 6, if 4's condition stops 5, then 6 moves to position 1 and the search below finds
        // it.
        RoutineState* s = at < routines_.size() && routines_[at]->id == id ? routines_[at].get() : nullptr;
        if (!s)
            for (auto& r : routines_)
                if (r->id == id) s = r.get();
        if (!s || s->stopped) continue;
        // Only the host's existence is tested; a deactivated host's routines go on until StopAll
        // is called.
        if (!ObjectTable::Lookup(s->host)) {
            s->stopped = true;
            continue;
        }
        if (!DueGuarded(*s)) continue;
        Resume(*s);
    }
    // Runs backwards because Finish erases, which shifts the later entries.
    for (size_t i = routines_.size(); i-- > 0;) {
        auto& r = *routines_[i];
        if (r.stopped || r.error || r.root.done() || !ObjectTable::Lookup(r.host)) Finish(i);
    }
    tickIds_ = std::move(ids);
}

void RoutineRunner::StopEverything() {
    while (!routines_.empty()) Finish(routines_.size() - 1);
}

}  // namespace vr
