// Delayed calls for game code: once, after a delay in game seconds, bound to a scene object so that they end with
// it (not when it is hidden or pooled), and with the scene, unless made to last across scenes. Anonymous calls are
// bound to one shared object in the current scene, which goes with its scene and is made again on the next call, so a
// scene switch drops what the old scene left pending.
#pragma once
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace vr {

class Node;

// A pending call: its id, and the object it is bound to.
struct DelayCallHandle {
    CallId id;
    Ref<Node> target;
    explicit operator bool() const { return static_cast<bool>(id); }
};

class DelayCallU {
public:
    // The shared object of anonymous calls, made when there is none; null without a game.
    static Node* Instance();
    static DelayCallHandle DelayCall(float delay, std::function<void()> action);
    // An empty handle, and nothing scheduled, for a missing target.
    static DelayCallHandle DelayCall(Node* target, float delay, std::function<void()> action);
    // The same, for a call that a scene switch must not end: a service's time-out or retry, on an object kept across
    // scenes. It still ends with its object.
    static DelayCallHandle DelayCallAcrossScenes(Node* target, float delay, std::function<void()> action);
    // With callOnComplete the action runs now. A call that already ran, or was cancelled, is left alone.
    static void CancelCall(const DelayCallHandle& handle, bool callOnComplete = false);
    static bool IsPending(const DelayCallHandle& handle);
};

}  // namespace vr
