// World: the scene tree and its frame loop. One per App. Each Tick runs, in order: pending starts, Update in the order
// components were made, the frame systems (tweens, clips, particles), delayed calls, routines, LateUpdate, and last
// the destroys of the frame. Every callback is guarded: an exception is logged and the loop goes on.
#pragma once
#include "engine/base/Log.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vr {

// Something that advances once a frame after Update: the tween engine, clip players, particle emitters.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Tick(const FrameClock& clock) = 0;
    // A scene switch: drop what belongs to the scene.
    virtual void OnSceneCleared() {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current scene's root; cleared by a scene switch.
    Node& SceneRoot() { return *sceneRoot_; }
    // Holds what survives scene switches (managers, overlays, the UI camera).
    Node& PersistentRoot() { return *persistentRoot_; }
    // A new node under parent, or at the scene's root.
    Node& CreateNode(std::string name, Node* parent = nullptr);
    void KeepAcrossScenes(Node& node) { node.SetParent(persistentRoot_.get(), true); }
    // A deep copy of a subtree under parent (or the scene's root), named as the source. References among the copied
    // objects are remapped to the copies. Its components wake and enable before this returns, when active.
    Node& Instantiate(const Node& source, Node* parent = nullptr);

    // Removal takes effect at the end of the frame: hooks finish, Refs stay true until then, and the node leaves its
    // parent's child list at once so that lookups and counts no longer see it.
    void Destroy(Node& node);
    void Destroy(Component& component);
    void DestroyAfter(Node& node, float seconds);
    // Removal now, for the few places that need child indices right after.
    void DestroyImmediate(Node& node);
    void DestroyImmediate(Component& component);

    // Gives every component of the subtree the place in the frame's update and late-update order that it would have
    // if it were made now: their entries move to the lists' ends, in the order they stood. A pool's instance made
    // ahead of play takes so, when it is first handed out, the place that making it then would have given it, and
    // updates in play as it would have.
    void PlaceAsMadeNow(Node& subtree);

    // Ends the scene: every node under the scene root goes now, scene-bound delayed calls and frame-system work end.
    void ClearScene();

    void Tick(float realDelta);
    FrameClock& Clock() { return clock_; }
    const FrameClock& Clock() const { return clock_; }
    DelayedCalls& Calls() { return calls_; }
    RoutineRunner& Routines() { return routines_; }
    void AddSystem(FrameSystem& system) { systems_.push_back(&system); }
    void RemoveSystem(FrameSystem& system);

    // First active node with this name, searching the scene and then the persistent root.
    Node* FindActive(std::string_view name) const;
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Runs f, catching and logging what it throws; false when it threw.
    template <typename F>
    static bool Guard(std::string_view what, F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            Log::Error("{} failed: {}", what, e.what());
        } catch (...) {
            Log::Error("{} failed with an unknown error", what);
        }
        return false;
    }

private:
    friend class Node;
    friend class Component;
    struct Tracked {
        Component* component;
        ObjectId id;
        // Its enable hook is in force (enabled, on an active node) and it is not resting. The frame loop passes over
        // every other entry without a look at the component: most listed components sit idle on inactive nodes.
        bool hooked = false;
    };
    // The components of one frame hook in the order they were made, with a bit per entry that mirrors its `hooked`:
    // the frame loop finds the few hooked entries among the many idle ones a word of 64 at a time.
    struct HookList {
        std::vector<Tracked> entries;
        std::vector<uint64_t> hookedBits;
        // Components finished and entries moved to the end since the last sweep: while none, no entry can have gone
        // and the sweep is passed over.
        uint32_t goneSinceSweep = 0;
        void Push(const Tracked& t);
        void SetHooked(size_t at, bool hooked);
        // The first hooked entry at or after `from`, or `end` when there is none before it.
        size_t NextHooked(size_t from, size_t end) const;
        void RebuildBits();
    };
    // Where a component stands in the update and late-update lists, by its object slot: position + 1, or 0.
    struct TrackedAt {
        uint32_t update = 0;
        uint32_t late = 0;
    };
    void Track(Component& c);
    void SetHooked(const Component& c, bool hooked);
    void Sweep(HookList& list, bool late);
    void MoveToEnd(HookList& list, std::vector<size_t>& places, bool late);
    void Doom(Node& node);
    void QueueStart(Component& c) { pendingStarts_.push_back({&c, c.Id()}); }
    void RunStarts();
    void RunFrameHooks(HookList& list, bool late, float dt);
    void FlushDestroys();
    void FinishNode(std::unique_ptr<Node> node);
    void FinishComponent(Component& c);
    std::unique_ptr<Node> CopyTree(const Node& source, std::unordered_map<uint64_t, Object*>& copies);

    FrameClock clock_;
    DelayedCalls calls_;
    RoutineRunner routines_;
    std::unique_ptr<Node> sceneRoot_;
    std::unique_ptr<Node> persistentRoot_;
    HookList updates_;
    HookList lateUpdates_;
    std::vector<TrackedAt> trackedAt_;
    std::vector<Tracked> pendingStarts_;
    std::vector<std::unique_ptr<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<FrameSystem*> systems_;
    bool tearingDown_ = false;
};

}  // namespace vr
