/*
 * Carries closures from any thread to the main thread through two process-wide queues, each with
 * its own mutex. AddMTAction appends to one of them, and Update takes at most one entry from each
 * per frame. An immediate action runs at once; a delayed one moves to a list that Update alone
 * counts down. Awake empties the queues and publishes the instance.
 */
#include "app/ActionMgr.h"

#include "core/CoreState.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <atomic>

namespace vr {
namespace {

// The component that runs the queues; written on the main thread, read from any.
std::atomic<ActionMgr*> gInstance{nullptr};

// Nothing thrown by an action gets past here, so one failure does not stop the rest of Update. The
// message needs one {} for the reason.
template <typename F>
void RunLogged(F&& action, const char* message) {
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error(fmt::runtime(message), e.what());
    } catch (...) {
        Log::Error(fmt::runtime(message), "unknown error");
    }
}

}  // namespace

ActionMgr::Queues& ActionMgr::Shared() {
    // The queues belong to the process, not to one component, so that a hand-in between a component's end and the
    // next one's start is not lost; a new game empties them.
    static Queues queues;
    return queues;
}

void ActionMgr::AddMTAction(std::function<void()> action) {
    auto& q = Shared();
    std::lock_guard lock(q.lockO);
    q.actionQueue.push_back(std::move(action));
    q.actionsQueued.store(q.actionQueue.size());
}

// The delay starts when Update moves the entry to its own list, not at this call.
void ActionMgr::AddMTAction(std::function<void()> action, float delayTime) {
    auto& q = Shared();
    std::lock_guard lock(q.lockP);
    q.delayActionQueue.push_back({delayTime, std::move(action)});
    q.delayedQueued.store(q.delayActionQueue.size());
}

ActionMgr* ActionMgr::Instance() { return gInstance.load(); }

ActionMgr& ActionMgr::Create(Node& parent) {
    Node& node = parent.AddChild("ActionMgr");
    return node.Add<ActionMgr>();
}

void ActionMgr::Awake() {
    auto& q = Shared();
    {
        std::lock_guard lock(q.lockO);
        q.actionQueue.clear();
        q.actionsQueued.store(0);
    }
    {
        std::lock_guard lock(q.lockP);
        q.delayActionQueue.clear();
        q.delayedQueued.store(0);
    }
    // Stored last, so that whoever sees this instance finds the old entries already cleared.
    gInstance.store(this);
}

void ActionMgr::OnDisable() {
    // The exchange clears the pointer only if it still names this component, so a newer one stays
    // published. It needs a local copy because a failed exchange overwrites it.
    ActionMgr* self = this;
    gInstance.compare_exchange_strong(self, nullptr);
}

void ActionMgr::Update(float dt) {
    auto& q = Shared();
    std::function<void()> action;
    // The count is read without the lock; an entry added just after this check waits for the next
    // frame.
    if (q.actionsQueued.load() > 0) {
        std::lock_guard lock(q.lockO);
        if (!q.actionQueue.empty()) {
            action = std::move(q.actionQueue.front());
            q.actionQueue.pop_front();
            q.actionsQueued.store(q.actionQueue.size());
        }
    }
    // Runs after the lock is released, since an action may call AddMTAction, which takes the same
    // mutex.
    if (action) RunLogged(action, "支线程到主线程的委托报错:{}");

    if (q.delayedQueued.load() > 0) {
        std::lock_guard lock(q.lockP);
        if (!q.delayActionQueue.empty()) {
            delayActionList_Main.push_back(std::move(q.delayActionQueue.front()));
            q.delayActionQueue.pop_front();
            q.delayedQueued.store(q.delayActionQueue.size());
        }
    }
    for (size_t i = 0; i < delayActionList_Main.size();) {
        // The frame that moves an entry here also counts: with a delay of 0.05 and frames of 0.02,
        // it runs in the third.
        float left = delayActionList_Main[i].delayTime - dt;
        if (left > 0) {
            delayActionList_Main[i].delayTime = left;
            ++i;
            continue;
        }
        auto due = std::move(delayActionList_Main[i].action);
        // Erasing shifts the next entry into place i, so i does not advance here.
        delayActionList_Main.erase(delayActionList_Main.begin() + static_cast<std::ptrdiff_t>(i));
        if (due) RunLogged(due, "支线程到主线程的计时委托报错:{}");
    }
}

}  // namespace vr
