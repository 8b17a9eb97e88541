/*
 * Runs routines on one CoroutineRunner, remembered by a reference in the current CoreState's
 * store. StartCoroutine goes through Runner(), which makes the component when the reference finds
 * none; StopCoroutine and Dispose only look it up, so neither creates a runner just to stop it.
 * The delay routines do not touch the runner.
 */
#include "core/CoroutineU.h"

#include "core/CoreState.h"
#include "core/WaitForSecondsU.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"

namespace vr {
namespace {

// The shared runner of the installed game.
struct CoroutineState {
    Ref<CoroutineRunner> runner;
};

constexpr const char* kRunnerName = "MonoItem_Static";

}  // namespace

CoroutineRunner* CoroutineU::Runner() {
    auto& state = CoreState::Current().Store<CoroutineState>();
    if (CoroutineRunner* runner = state.runner.Get()) return runner;
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return nullptr;
    // In the scene, not kept across scene loads: its routines end with the scene.
    Node& node = engine->GetWorld().CreateNode(kRunnerName);
    auto& runner = node.Add<CoroutineRunner>();
    state.runner = Ref<CoroutineRunner>(runner);
    return &runner;
}

RoutineHandle CoroutineU::StartCoroutine(Routine routine) {
    CoroutineRunner* runner = Runner();
    if (!runner) return {};
    return runner->StartRoutine(std::move(routine));
}

void CoroutineU::StopCoroutine(RoutineHandle handle) {
    auto& state = CoreState::Current().Store<CoroutineState>();
    if (CoroutineRunner* runner = state.runner.Get()) runner->StopRoutine(handle);
}

void CoroutineU::Dispose() {
    auto& state = CoreState::Current().Store<CoroutineState>();
    if (CoroutineRunner* runner = state.runner.Get()) {
        runner->StopAllRoutines();
        runner->GetWorld().Destroy(runner->GetNode());
    }
    // Dropped at once, so that the next start makes a new runner instead of finding the one just
    // destroyed.
    state.runner = {};
}

// The callback is taken by value because the routine outlives the call that made it; an empty one
// still waits, then does nothing.
Routine CoroutineU::DelayFixedOneFrame(std::function<void()> callback) {
    co_await NextFrame();
    if (callback) callback();
}

Routine CoroutineU::DelayFixedFrames(int frameCount, std::function<void()> callback) {
    // A frameCount of 30 waits half a second, whatever the rendering rate.
    co_await *WaitForSecondsU::GetWaitByFrameCount(frameCount);
    if (callback) callback();
}

Routine CoroutineU::DelayFixedTimes(float delayTime, std::function<void()> callback) {
    co_await *WaitForSecondsU::GetWaitByTime(delayTime);
    if (callback) callback();
}

}  // namespace vr
