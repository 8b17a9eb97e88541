// Routines for code that has no component of its own (static helpers, plain objects, the clock's time request):
// they run on a hidden runner in the current scene, and end with that scene. Also three small routines that call a
// callback after a delay, for the caller to start on its own component or here.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <functional>

namespace vr {

// The bare component that hosts the shared routines.
class CoroutineRunner : public Component {
    VR_COMPONENT(CoroutineRunner, Component)
};

class CoroutineU {
public:
    // The routine's first step runs inside this call. Null handle when there is no scene to run in.
    static RoutineHandle StartCoroutine(Routine routine);
    static void StopCoroutine(RoutineHandle handle);
    // Stops the shared routines and removes the runner; the next start makes a new one.
    static void Dispose();

    static Routine DelayFixedOneFrame(std::function<void()> callback);
    // Waits frameCount sixtieths of a second of game time, not rendered frames.
    static Routine DelayFixedFrames(int frameCount, std::function<void()> callback);
    static Routine DelayFixedTimes(float delayTime, std::function<void()> callback);

private:
    static CoroutineRunner* Runner();
};

}  // namespace vr
