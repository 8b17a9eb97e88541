#include "engine/scene/World.h"

#include "engine/scene/TreeRevision.h"

#include <algorithm>
#include <bit>

namespace vr {

World::World()
    : calls_(clock_),
      routines_(clock_),
      sceneRoot_(std::make_unique<Node>(*this, "Scene")),
      persistentRoot_(std::make_unique<Node>(*this, "Persistent")) {
    sceneRoot_->activeInHierarchy_ = true;
    persistentRoot_->activeInHierarchy_ = true;
}

World::~World() {
    tearingDown_ = true;
    routines_.StopEverything();
    BroadcastQuit();
    ClearScene();
    DestroyImmediate(*persistentRoot_);
    FlushDestroys();
}

Node& World::CreateNode(std::string name, Node* parent) {
    if (!parent) parent = sceneRoot_.get();
    auto node = std::make_unique<Node>(*this, std::move(name));
    Node& ref = *node;
    ref.parent_ = parent;
    parent->children_.push_back(std::move(node));
    ref.activeInHierarchy_ = false;
    ref.UpdateActiveInHierarchy(parent->activeInHierarchy_ && !parent->destroying_);
    return ref;
}

void World::HookList::Push(const Tracked& t) {
    const size_t at = entries.size();
    entries.push_back(t);
    if (at / 64 >= hookedBits.size()) hookedBits.push_back(0);
    SetHooked(at, t.hooked);
}

void World::HookList::SetHooked(size_t at, bool hooked) {
    entries[at].hooked = hooked;
    const uint64_t bit = uint64_t{1} << (at % 64);
    if (hooked)
        hookedBits[at / 64] |= bit;
    else
        hookedBits[at / 64] &= ~bit;
}

size_t World::HookList::NextHooked(size_t from, size_t end) const {
    if (from >= end) return end;
    size_t word = from / 64;
    uint64_t bits = hookedBits[word] & (~uint64_t{0} << (from % 64));
    while (bits == 0) {
        if (++word * 64 >= end) return end;
        bits = hookedBits[word];
    }
    return std::min(end, word * 64 + static_cast<size_t>(std::countr_zero(bits)));
}

void World::HookList::RebuildBits() {
    hookedBits.assign((entries.size() + 63) / 64, 0);
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].hooked) hookedBits[i / 64] |= uint64_t{1} << (i % 64);
}

void World::Track(Component& c) {
    const uint8_t hooks = c.FrameHookFlags();
    if (!(hooks & (Component::kUpdates | Component::kLateUpdates))) return;
    const ObjectId id = c.Id();
    if (id.index >= trackedAt_.size()) trackedAt_.resize(size_t{id.index} + 1 + id.index / 2);
    TrackedAt& at = trackedAt_[id.index];
    at = {};
    if (hooks & Component::kUpdates) {
        updates_.Push({&c, id, c.enabledHooked_ && !c.resting_});
        at.update = static_cast<uint32_t>(updates_.entries.size());
    }
    if (hooks & Component::kLateUpdates) {
        lateUpdates_.Push({&c, id, c.enabledHooked_ && !c.resting_});
        at.late = static_cast<uint32_t>(lateUpdates_.entries.size());
    }
}

void World::SetHooked(const Component& c, bool hooked) {
    const ObjectId id = c.Id();
    if (id.index >= trackedAt_.size()) return;
    const TrackedAt at = trackedAt_[id.index];
    // A slot's entry may still name the component that had it before: the id tells.
    if (at.update > 0 && updates_.entries[at.update - 1].id == id) updates_.SetHooked(at.update - 1, hooked);
    if (at.late > 0 && lateUpdates_.entries[at.late - 1].id == id) lateUpdates_.SetHooked(at.late - 1, hooked);
}

void World::Sweep(HookList& list, bool late) {
    list.goneSinceSweep = 0;
    const auto gone = [](const Tracked& t) { return ObjectTable::Lookup(t.id) != t.component; };
    // Most sweeps find nothing gone; what stands before the first gone entry keeps its place and its bits.
    const auto first = std::find_if(list.entries.begin(), list.entries.end(), gone);
    if (first == list.entries.end()) return;
    const auto from = static_cast<size_t>(first - list.entries.begin());
    list.entries.erase(std::remove_if(first, list.entries.end(), gone), list.entries.end());
    list.RebuildBits();
    for (size_t i = from; i < list.entries.size(); ++i) {
        TrackedAt& at = trackedAt_[list.entries[i].id.index];
        (late ? at.late : at.update) = static_cast<uint32_t>(i + 1);
    }
}

void World::PlaceAsMadeNow(Node& subtree) {
    std::vector<size_t> updates, lates;
    subtree.ForEachInSubtree([&](Node& n) {
        for (const auto& c : n.components_) {
            const ObjectId id = c->Id();
            if (id.index >= trackedAt_.size()) continue;
            const TrackedAt at = trackedAt_[id.index];
            if (at.update > 0 && updates_.entries[at.update - 1].id == id) updates.push_back(at.update - 1);
            if (at.late > 0 && lateUpdates_.entries[at.late - 1].id == id) lates.push_back(at.late - 1);
        }
    });
    MoveToEnd(updates_, updates, false);
    MoveToEnd(lateUpdates_, lates, true);
}

void World::MoveToEnd(HookList& list, std::vector<size_t>& places, bool late) {
    std::sort(places.begin(), places.end());
    for (const size_t from : places) {
        const Tracked entry = list.entries[from];
        // The old place stays, unhooked and with no id (so that no look-up finds it and the next sweep drops it):
        // the frame loop may be walking the list, and what it has yet to reach keeps its place.
        list.SetHooked(from, false);
        list.entries[from].id = ObjectId{};
        ++list.goneSinceSweep;
        list.Push(entry);
        TrackedAt& at = trackedAt_[entry.id.index];
        (late ? at.late : at.update) = static_cast<uint32_t>(list.entries.size());
    }
}

void World::Destroy(Node& node) {
    // Under a node that is being destroyed it goes with that node. Taking it out now would move it from under the
    // walk that runs the subtree's destroy hooks: its hooks would run twice and a sibling's not at all.
    if (node.parent_ && node.parent_->InDoomedTree()) return;
    Doom(node);
}

void World::Doom(Node& node) {
    if (node.destroying_ || &node == sceneRoot_.get() || &node == persistentRoot_.get()) return;
    glm::vec3 pos = node.WorldPosition();
    float rot = node.WorldRotationZ();
    glm::vec3 scale = node.LossyScale();
    node.ForEachInSubtree([](Node& n) {
        for (auto& c : n.components_) c->destroying_ = true;
    });
    node.destroying_ = true;
    TreeRevision::Advance(node.Id());
    auto owned = node.DetachFromParent();
    if (!owned) return;
    // Out of the tree, it keeps its world pose and its activity until the frame ends.
    owned->position_ = pos;
    owned->euler_.z = rot;
    owned->scale_ = scale;
    owned->MarkTransformDirty();
    doomedNodes_.push_back(std::move(owned));
}

void World::Destroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    TreeRevision::Advance(component.node_ ? component.node_->Id() : ObjectId{});
    doomedComponents_.emplace_back(&component);
}

void World::DestroyAfter(Node& node, float seconds) {
    Ref<Node> target(&node);
    calls_.After(
        seconds,
        [this, target] {
            if (Node* n = target.Get()) Destroy(*n);
        },
        CallOptions{target});
}

void World::DestroyImmediate(Node& node) {
    if (&node == sceneRoot_.get()) {
        while (!node.children_.empty()) DestroyImmediate(*node.children_.back());
        return;
    }
    if (&node == persistentRoot_.get()) {
        while (!node.children_.empty()) DestroyImmediate(*node.children_.back());
        return;
    }
    if (!node.destroying_) Doom(node);
    for (size_t i = 0; i < doomedNodes_.size(); ++i) {
        if (doomedNodes_[i].get() != &node) continue;
        auto owned = std::move(doomedNodes_[i]);
        doomedNodes_.erase(doomedNodes_.begin() + static_cast<std::ptrdiff_t>(i));
        FinishNode(std::move(owned));
        return;
    }
}

void World::DestroyImmediate(Component& component) {
    component.destroying_ = true;
    TreeRevision::Advance(component.node_ ? component.node_->Id() : ObjectId{});
    FinishComponent(component);
}

void World::FinishComponent(Component& c) {
    Node* node = c.node_;
    if (!node) return;
    ++updates_.goneSinceSweep;
    ++lateUpdates_.goneSinceSweep;
    Ref<Component> alive(&c);
    if (c.enabledHooked_) {
        c.enabledHooked_ = false;
        SetHooked(c, false);
        Guard("OnDisable", [&c] { c.OnDisable(); });
    }
    routines_.StopAll(c);
    if (alive && c.awoken_) Guard("OnDestroy", [&c] { c.OnDestroy(); });
    if (!alive) return;
    auto& list = node->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        auto owned = std::move(*it);  // destroyed at the end of this scope, after leaving the list
        list.erase(it);
        TreeRevision::Advance(node->Id());
        node->kindBits_ = 0;
        for (const auto& rest : list) node->kindBits_ |= rest->Kind().LineBits();
    }
}

void World::FinishNode(std::unique_ptr<Node> node) {
    // Disable hooks run while the whole subtree still stands; then destroy hooks, parents first.
    if (node->activeInHierarchy_) node->Deactivate();
    ++updates_.goneSinceSweep;
    ++lateUpdates_.goneSinceSweep;
    node->ForEachInSubtree([this](Node& n) {
        for (size_t i = 0; i < n.components_.size(); ++i) {
            Component& c = *n.components_[i];
            routines_.StopAll(c);
            if (c.awoken_) Guard("OnDestroy", [&c] { c.OnDestroy(); });
        }
    });
    node.reset();
}

void World::FlushDestroys() {
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        auto components = std::move(doomedComponents_);
        doomedComponents_.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) FinishComponent(*c);
        auto nodes = std::move(doomedNodes_);
        doomedNodes_.clear();
        for (auto& n : nodes) FinishNode(std::move(n));
    }
}

void World::ClearScene() {
    Node& root = *sceneRoot_;
    while (!root.children_.empty()) Destroy(*root.children_.back());
    FlushDestroys();
    calls_.CancelScene();
    for (auto* system : systems_) Guard("scene clear", [system] { system->OnSceneCleared(); });
}

void World::RunStarts() {
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& t : batch) {
            if (ObjectTable::Lookup(t.id) != t.component) continue;
            Component& c = *t.component;
            if (c.started_ || !c.IsActiveAndEnabled()) continue;
            c.started_ = true;
            Guard("Start", [&c] { c.Start(); });
        }
    }
}

void World::RunFrameHooks(HookList& list, bool late, float dt) {
    const size_t count = list.entries.size();  // what is added during the pass runs from the next frame
    // An idle entry is passed over without a look at its component, so one that went while idle is found by a sweep
    // of the list every so often, if anything has gone since the last.
    constexpr int64_t kSweepEvery = 64;
    bool sawDead = list.goneSinceSweep > 0 && clock_.frame % kSweepEvery == 0;
    // Most entries are idle: the bits pass over them a word at a time. The list is read afresh after each hook, which
    // may have added to it (and moved it) or hooked or unhooked any entry.
    for (size_t i = list.NextHooked(0, count); i < count; i = list.NextHooked(i + 1, count)) {
        // Read before the hook runs, which may move the list.
        Component* const component = list.entries[i].component;
        if (ObjectTable::Lookup(list.entries[i].id) != component) {
            sawDead = true;
            continue;
        }
        // Hooked means awake and enabled on an active node; what is left to ask is whether it has started and stays.
        Component& c = *component;
        if (!c.started_ || !c.enabled_ || c.destroying_) continue;
        if (late)
            Guard("LateUpdate", [&c, dt] { c.LateUpdate(dt); });
        else
            Guard("Update", [&c, dt] { c.Update(dt); });
    }
    if (sawDead) Sweep(list, late);
}

void World::Tick(float realDelta) {
    clock_.Advance(realDelta);
    RunStarts();
    RunFrameHooks(updates_, false, clock_.deltaTime);
    for (size_t i = 0; i < systems_.size(); ++i) {
        FrameSystem* s = systems_[i];
        Guard("frame system", [s, this] { s->Tick(clock_); });
    }
    calls_.Tick();
    routines_.Tick();
    RunFrameHooks(lateUpdates_, true, clock_.deltaTime);
    FlushDestroys();
}

void World::RemoveSystem(FrameSystem& system) { std::erase(systems_, &system); }

Node* World::FindActive(std::string_view name) const {
    for (Node* root : {sceneRoot_.get(), persistentRoot_.get()}) {
        std::vector<Node*> stack{root};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            if (!n->ActiveInHierarchy()) continue;
            if (n != root && n->Name() == name) return n;
            for (size_t i = n->children_.size(); i-- > 0;) stack.push_back(n->children_[i].get());
        }
    }
    return nullptr;
}

void World::BroadcastPause(bool paused) {
    for (Node* root : {sceneRoot_.get(), persistentRoot_.get()})
        root->ForEachInSubtree([paused](Node& n) {
            for (size_t i = 0; i < n.components_.size(); ++i) {
                Component* c = n.components_[i].get();
                if (c->IsActiveAndEnabled())
                    Guard("OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
            }
        });
}

void World::BroadcastQuit() {
    for (Node* root : {sceneRoot_.get(), persistentRoot_.get()})
        root->ForEachInSubtree([](Node& n) {
            for (size_t i = 0; i < n.components_.size(); ++i) {
                Component* c = n.components_[i].get();
                Guard("OnApplicationQuit", [c] { c->OnApplicationQuit(); });
            }
        });
}

}  // namespace vr
