/*
 * Hands out scene nodes made from one template and takes them back for reuse. ApplyObject takes an
 * idle node from objList or has CreatePoolObject make one, and the PooledObject marker put on it
 * there is how ReturnToOwnPool later finds the pool again. PreWarm and MakeAhead fill objList
 * before anyone asks. Idle nodes are held by Ref and tested on use, since the scene may destroy
 * them meanwhile. Groups are a separate set of numbered child nodes, either built on the spot or
 * loaded from a template.
 */
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/ObjectPool.h"
#include "engine/Engine.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/TemplatePictures.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace vr {

Node* ObjectPool::CreatePoolObject(bool active) {
    if (!prefab || Destroying() || GetNode().Destroying()) {
        Log::Error("对象池对象创建失败!");
        return nullptr;
    }
    Node* obj = AddressU::GetTemplates().InstantiateNow(prefab->Address(), &GetNode());
    if (!obj) {
        Log::Error("对象池对象创建失败!");
        return nullptr;
    }
    if (obj->ActiveSelf() != active) obj->SetActive(active);
    obj->Add<PooledObject>().pool = Ref<ObjectPool>(this);
    return obj;
}

// Runs on handing out and on return, so a tween left from the last use can't go on driving the
// node. Only the scale is restored; position and rotation stay as they were, and the taker sets
// them.
void ObjectPool::ResetInstance(Node& obj) {
    if (Tweens* tweens = AddressU::GetTweens()) tweens->KillTweensOf(obj);
    obj.SetLocalScale(1.0f);
}

Node* ObjectPool::ApplyObject(bool active) {
    // Noted before the loop empties the list, so the log shows that idle entries existed even if
    // all of them proved dead.
    bool isPop = !objList.empty();
    Node* obj = nullptr;
    // Idle instances destroyed meanwhile are dropped.
    while (!obj && !objList.empty()) {
        obj = objList.back().Get();
        objList.pop_back();
        if (obj && obj->Destroying()) obj = nullptr;
    }
    if (obj && aheadIdle_ > 0) TakeMadeAhead(*obj, active);
    if (!obj) obj = CreatePoolObject(active);
    if (!obj) {
        Log::Error("Pool.ApplyObject Error: isPop:{} prefab:{} prefabPath:{}", isPop,
                   prefab ? prefab->Address() : "null", prefabPath);
        return nullptr;
    }
    // Fresh, pre-warmed and made-ahead nodes have not been through ReturnObject, so this reset is
    // what gives them scale 1.
    ResetInstance(*obj);
    if (obj->ActiveSelf() != active) obj->SetActive(active);
    return obj;
}

// Stops at the first failure: if the third of five fails, two idle nodes remain. The nodes are
// made inactive and marked, so that ApplyObject can place them as new when they are first taken.
void ObjectPool::MakeAhead(int count) {
    for (int i = 0; i < count; ++i) {
        Node* obj = CreatePoolObject(false);
        if (!obj) return;
        obj->Get<PooledObject>()->madeAhead = true;
        objList.emplace_back(*obj);
        ++aheadIdle_;
    }
}

void ObjectPool::TakeMadeAhead(Node& obj, bool active) {
    auto* marker = obj.Get<PooledObject>();
    if (!marker || !marker->madeAhead) return;
    // Cleared on first use: after its return the node counts as an ordinary recycled one and isn't
    // placed again.
    marker->madeAhead = false;
    --aheadIdle_;
    // Where a new instance would stand: last below the pool, last in the frame's order, enabled as it is made.
    obj.SetAsLastSibling();
    obj.GetWorld().PlaceAsMadeNow(obj);
    if (obj.ActiveSelf() != active) obj.SetActive(active);
}

void ObjectPool::ReturnObject(Node& obj) {
    ResetInstance(obj);
    obj.SetActive(false);
    Ref<Node> ref(obj);
    // A second return still resets and hides the node but doesn't list it twice, or two callers
    // could be given the same node. It isn't counted in returnToPoolTimes either.
    if (std::ranges::find(objList, ref) != objList.end()) return;
    objList.push_back(ref);
    if (auto* marker = obj.Get<PooledObject>()) ++marker->returnToPoolTimes;
}

// An inactive node is taken as already returned and left alone. One without a marker, or whose
// pool is gone, is only hidden.
void ReturnToOwnPool(Node& node) {
    if (!node.ActiveSelf()) return;
    if (auto* marker = node.Get<PooledObject>())
        if (ObjectPool* pool = marker->pool.Get()) {
            pool->ReturnObject(node);
            return;
        }
    node.SetActive(false);
}

void ReturnToOwnPool(const Ref<Node>& node) {
    if (Node* alive = node.Get()) ReturnToOwnPool(*alive);
}

// Gathers the nodes first and returns them afterwards, so deactivating them can't disturb the
// walk. The marker test passes over instances of other pools that sit below this one.
void ObjectPool::ReturnAllObject() {
    std::vector<Ref<Node>> mine;
    for (PooledObject* marker : GetNode().GetAllInChildren<PooledObject>(false))
        if (marker->pool.Get() == this && marker->GetNode().ActiveSelf()) mine.emplace_back(marker->GetNode());
    for (const auto& obj : mine)
        if (Node* node = obj.Get()) ReturnObject(*node);
}

void ObjectPool::PreWarm() { StartRoutine(ASyncPreWarm()); }

Routine ObjectPool::ASyncPreWarm() {
    // A template that arrives as its pool is torn down (the scene closing mid-load) warms nothing.
    if (!prefab || Destroying() || GetNode().Destroying()) co_return;
    const Node* prototype = AddressU::GetTemplates().Prototype(prefab->Address());
    // The pictures an instance shows, or swaps to as it plays, are ready before the first one is handed out.
    if (Engine* engine = CoreState::Current().GetEngine(); engine && prototype)
        PreloadPicturesOf(*prototype, engine->Pictures());
    // Only templates that play clips need a frame's head start.
    if (!prototype || (!prototype->Get<ClipPlayer>() && !prototype->GetInChildren<ClipPlayer>(true))) co_return;
    Node* obj = CreatePoolObject(true);
    if (!obj) co_return;
    // The node may be destroyed during the frame's wait, so it is held by Ref and looked up again
    // afterwards.
    Ref<Node> warmed(obj);
    co_await NextFrame();
    if (Node* node = warmed.Get()) {
        node->SetActive(false);
        objList.push_back(warmed);
    }
}

void ObjectPool::AddGroup(Node& groupNode, int32_t index) {
    auto* group = groupNode.Get<ObjectPoolGroup>();
    if (!group) group = &groupNode.Add<ObjectPoolGroup>();
    group->GetNode().SetName("Group" + std::to_string(index));
    group->index = index;
    group->GetNode().SetLocalPosition(glm::vec3(0));
    group->GetNode().SetLocalScale(1.0f);
    groupList.emplace_back(group);
}

void ObjectPool::RequestGroups(int32_t count, const std::string& path,
                               const std::shared_ptr<std::vector<std::string>>& stateList) {
    for (int32_t i = 0; i < count; ++i) {
        if (stateList && std::ranges::find(*stateList, path) == stateList->end()) stateList->push_back(path);
        AssetUEx::Instantiate(*this, path, &GetNode(),
                              InstanceCallback(*this, [this, i, stateList](const std::string& address, Node* instance) {
                                  // Erased before the null test, so a failed load doesn't leave
                                  // its path in the list.
                                  if (stateList) std::erase(*stateList, address);
                                  if (!instance) return;
                                  if (!instance->Get<ObjectPoolGroup>()) {
                                      Log::Error("{}: the group template has no ObjectPoolGroup", address);
                                      return;
                                  }
                                  AddGroup(*instance, i);
                              }));
    }
}

void ObjectPool::CreateGroups(int32_t count, const std::string& path) { CreateGroupsAsync(count, nullptr, path); }

void ObjectPool::CreateGroupsAsync(int32_t count, const std::shared_ptr<std::vector<std::string>>& stateList,
                                   const std::string& path) {
    if (count < 1) return;
    groupList.clear();
    if (!path.empty()) {
        RequestGroups(count, path, stateList);
        return;
    }
    for (int32_t i = 0; i < count; ++i) AddGroup(GetNode().AddChild("Group" + std::to_string(i)), i);
}

// Searches by the stored index because loaded groups are listed in order of arrival. Null until
// the group has arrived.
ObjectPoolGroup* ObjectPool::GetGroup(int32_t index) const {
    for (const auto& group : groupList)
        if (group && group->index == index) return group.Get();
    return nullptr;
}

// Destroys idle nodes and groups, not instances still handed out. With prefab reset,
// CreatePoolObject returns null from then on.
void ObjectPool::DestroyPool() {
    for (const auto& obj : objList)
        if (Node* node = obj.Get()) GetWorld().Destroy(*node);
    objList.clear();
    for (const auto& group : groupList)
        if (group) GetWorld().Destroy(*group.Get());
    groupList.clear();
    aheadIdle_ = 0;
    prefab.reset();
}

VR_REGISTER_COMPONENT(PooledObject)
VR_REGISTER_COMPONENT(ObjectPoolGroup)
VR_REGISTER_COMPONENT(ObjectPool)

}  // namespace vr
