// Pools. Pool and ClassObjectPool keep reusable records that are not scene objects: records are shared_ptrs, handed
// out and stored as they are, and the caller resets one before reuse. ObjectPool keeps scene objects made from one
// template (pieces, effects, sound players), so that play costs no creation or destruction.
#pragma once
#include "core/BaseMono.h"
#include "engine/assets/Templates.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vr {

// No capacity limit; a record returned twice is stored once.
template <typename T>
class Pool {
public:
    explicit Pool(size_t initSize = 0) { objList_.reserve(initSize); }

    std::shared_ptr<T> Apply() {
        if (objList_.empty()) return std::make_shared<T>();
        auto record = std::move(objList_.back());
        objList_.pop_back();
        return record;
    }
    void Return(std::shared_ptr<T> target) {
        if (!target || std::find(objList_.begin(), objList_.end(), target) != objList_.end()) return;
        objList_.push_back(std::move(target));
    }
    size_t IdleCount() const { return objList_.size(); }

private:
    std::vector<std::shared_ptr<T>> objList_;
};

// Built full with maxCount records; holds at most that many idle (no limit for 0 or below).
template <typename T>
class ClassObjectPool {
public:
    explicit ClassObjectPool(int maxCount) : maxCount_(maxCount) {
        for (int i = 0; i < maxCount; ++i) pool_.push_back(std::make_shared<T>());
    }

    std::shared_ptr<T> ApplyObject() {
        if (pool_.empty()) return std::make_shared<T>();
        auto record = std::move(pool_.back());
        pool_.pop_back();
        return record;
    }
    // False for a missing record, or when the pool is full and drops it.
    bool ReturnObject(std::shared_ptr<T> obj) {
        if (!obj) return false;
        if (maxCount_ >= 1 && static_cast<int>(pool_.size()) >= maxCount_) return false;
        pool_.push_back(std::move(obj));
        return true;
    }
    size_t IdleCount() const { return pool_.size(); }

private:
    std::vector<std::shared_ptr<T>> pool_;
    int maxCount_;
};

class ObjectPool;

// The marker on every instance a pool made: give the instance back through it without knowing its pool.
class PooledObject : public Component {
    VR_COMPONENT(PooledObject, Component)
public:
    Ref<ObjectPool> pool;
    // Raised each time the instance goes back to its pool, so that a step made for one use (an ElementLife of the
    // marker) can tell that use from a later one of the same instance.
    int returnToPoolTimes = 0;
    // Made ahead of play and not handed out yet (ObjectPool::MakeAhead).
    bool madeAhead = false;
};

// A numbered group under a pool, under which particular instances are placed.
class ObjectPoolGroup : public Component {
    VR_COMPONENT(ObjectPoolGroup, Component)
public:
    Ref<Component> animator;  // a clip player the group template may carry
    int32_t index = 0;
    VR_FIELDS(animator, index)
};

// Instances of one template under the pool's node, handed out and taken back deactivated; the idle ones wait on a
// stack, the most recently returned on top. Taking or returning an instance kills its tweens without completing
// them and resets its scale; it keeps its parent, position and rotation.
class ObjectPool : public BaseMono {
    VR_COMPONENT(ObjectPool, BaseMono)
public:
    std::string prefabPath;  // the template's address, shown in errors
    std::shared_ptr<const TemplateAsset> prefab;
    std::string tag;  // for diagnostics

    // None, after logging why, when no instance can be made.
    Node* ApplyObject(bool active = true);
    void ReturnObject(Node& obj);
    // Gives back every active instance still below the pool's node.
    void ReturnAllObject();
    // Loads the pictures the template names, and makes a template that plays clips ready a frame ahead: one idle
    // instance after one frame.
    void PreWarm();
    // Makes `count` idle instances ahead of play. Each, when first handed out, becomes the pool's last child and
    // takes the place in the frame's update order that making it then would have given it, and is enabled before
    // its tweens are killed, as a new one is: play goes on as if the pool had made it then.
    void MakeAhead(int count);
    // count groups named "Group0"...: new empty nodes without an address, instances of the group template with one
    // (they arrive in a later frame; one that fails leaves no group).
    void CreateGroups(int32_t count, const std::string& prefabPath = {});
    // The same, keeping the address in the caller's list of loads in progress until each instance has arrived.
    void CreateGroupsAsync(int32_t count, const std::shared_ptr<std::vector<std::string>>& stateList,
                           const std::string& prefabPath = {});
    // The group whose number is index: groups are picked by number, so one that failed to arrive shifts no other.
    ObjectPoolGroup* GetGroup(int32_t index) const;
    const std::vector<Ref<ObjectPoolGroup>>& Groups() const { return groupList; }
    // Tears the pool down: destroys the idle instances, drops the groups and the template; handed-out instances
    // are not touched.
    void DestroyPool();
    size_t IdleCount() const { return objList.size(); }

private:
    Node* CreatePoolObject(bool active = true);
    // A first hand-out of an instance made ahead: it stands as one made now would.
    void TakeMadeAhead(Node& obj, bool active);
    void ResetInstance(Node& obj);
    void AddGroup(Node& groupNode, int32_t index);
    void RequestGroups(int32_t count, const std::string& path,
                       const std::shared_ptr<std::vector<std::string>>& stateList);
    Routine ASyncPreWarm();

    std::vector<Ref<Node>> objList;
    std::vector<Ref<ObjectPoolGroup>> groupList;
    int aheadIdle_ = 0;  // idle instances made ahead and not handed out yet
};

// Gives a node back to the pool that made it, or hides one that no pool made; one already inactive is left as it is.
void ReturnToOwnPool(Node& node);
// The same for a node that may be gone.
void ReturnToOwnPool(const Ref<Node>& node);

}  // namespace vr
