// Routines: C++20 coroutines that wait across frames. A routine is a coroutine member function of a component that
// takes its arguments by value and returns Routine; StartRoutine runs its first step at once. It waits with
// co_await NextFrame(), Seconds(s), RealSeconds(s), FixedFrames(n), Frames(n), Until(predicate), or another
// Routine. It stops when stopped by handle, when its host is deactivated or destroyed, or when it throws (which is
// logged and ends only that routine).
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/FrameClock.h"
#include "engine/scene/Object.h"

namespace vr {

class Component;
class Node;
class RoutineRunner;
struct RoutineState;

// What to wait for. Shared freely: the progress lives in the routine, not here.
struct RoutineWait {
    enum class Kind : int32_t { NextFrame, GameSeconds, RealSeconds, Frames, Until };
    Kind kind = Kind::NextFrame;
    double amount = 0;
    std::function<bool()> until;
};

inline RoutineWait NextFrame() { return {}; }
inline RoutineWait Seconds(double s) { return {RoutineWait::Kind::GameSeconds, s, {}}; }
inline RoutineWait RealSeconds(double s) { return {RoutineWait::Kind::RealSeconds, s, {}}; }
inline RoutineWait FixedFrames(int n) { return Seconds(FixedFramesToSeconds(n)); }
// Rendered frames, for the few rules that count real frames.
inline RoutineWait Frames(int n) { return {RoutineWait::Kind::Frames, static_cast<double>(n), {}}; }
// Checked once a frame, from the next frame on. Make the wait a named local and co_await it moved when the predicate
// captures anything with a destructor (a shared_ptr, a string): GCC 12 destroys a capturing lambda that is written
// inside a co_await expression twice.
inline RoutineWait Until(std::function<bool()> done) { return {RoutineWait::Kind::Until, 0, std::move(done)}; }

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct WaitAwaiter {
        RoutineWait wait;
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        WaitAwaiter await_transform(RoutineWait wait) { return {std::move(wait)}; }
        Routine&& await_transform(Routine&& nested) { return std::move(nested); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a nested routine runs it at once; the outer one goes on when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineRunner;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

// A started routine; zero is none.
struct RoutineHandle {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct RoutineState {
    uint64_t id = 0;
    ObjectId host;
    RoutineRunner* runner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;
    RoutineWait::Kind waitKind = RoutineWait::Kind::NextFrame;
    double deadline = 0;     // game or real seconds, or a frame number
    int64_t startFrame = 0;  // the frame the wait began in
    std::function<bool()> until;
    std::exception_ptr error;
    bool stopped = false;
};

class RoutineRunner {
public:
    explicit RoutineRunner(const FrameClock& clock) : clock_(clock) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine's first step now. A host that is not active takes no routine (logged).
    RoutineHandle Start(const Component& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& host);
    void StopAllOn(const Node& node);  // every routine hosted by the node's components
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    // Resumes every routine whose wait is over; once a frame.
    void Tick();
    void StopEverything();

private:
    friend struct Routine::WaitAwaiter;
    void BeginWait(RoutineState& state, const RoutineWait& wait);
    bool Due(const RoutineState& state) const;
    bool DueGuarded(RoutineState& state);
    void Resume(RoutineState& state);
    void Finish(size_t index);

    const FrameClock& clock_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<uint64_t> tickIds_;  // the routines a pass resumes, kept to spare a frame its allocation
    uint64_t nextId_ = 0;
    int running_ = 0;
};

}  // namespace vr
