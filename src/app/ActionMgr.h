// The hand-over point from other threads to the main thread: the cloud, consent, sign-in and ad services call back
// on threads of their own, and hand their work in here. The main thread runs at most one new action a frame, in the
// order handed in, so that a burst of callbacks is spread over frames; delayed actions wait in game time.
#pragma once
#include "engine/scene/Component.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace vr {

struct DelayAction {
    float delayTime = 0;  // seconds of game time still to wait
    std::function<void()> action;
};

class ActionMgr : public Component {
    VR_COMPONENT(ActionMgr, Component)
public:
    // Safe from any thread. The action runs on the main thread in a later frame.
    static void AddMTAction(std::function<void()> action);
    static void AddMTAction(std::function<void()> action, float delayTime);
    // The running queue. It is made on the main thread at start-up (see Create) and kept across scenes, since
    // other threads may call in at any time and only the main thread may make scene objects.
    static ActionMgr* Instance();
    // Makes the queue's node under parent; main thread only.
    static ActionMgr& Create(Node& parent);

protected:
    void Awake() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    struct Queues {
        std::mutex lockO;  // guards actionQueue
        std::mutex lockP;  // guards delayActionQueue
        std::deque<std::function<void()>> actionQueue;
        std::deque<DelayAction> delayActionQueue;
        // How many each queue holds, written under its lock: a frame with nothing handed in takes neither lock.
        std::atomic<size_t> actionsQueued{0};
        std::atomic<size_t> delayedQueued{0};
    };
    static Queues& Shared();

    std::vector<DelayAction> delayActionList_Main;
};

}  // namespace vr
