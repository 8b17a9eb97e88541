/*
 * Implements the scene tree: a node owns its children and components, and holds a transform
 * relative to its parent. Changes of activity flow down from SetActive, SetParent or Attach and
 * turn into Awake, OnEnable and OnDisable calls on the components. Those hooks may change the tree
 * while it is being walked, so the walks go by index and check again after each call. World
 * matrices are worked out on demand and cached until a transform on the way up changes.
 */
#include "engine/scene/Node.h"

#include "engine/scene/TreeRevision.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>

namespace vr {

Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Node::~Node() {
    // Children first, then components, so that nothing outlives what it hangs from.
    children_.clear();
    components_.clear();
    kindBits_ = 0;
}

Node& Node::AddChild(std::string name) { return world_->CreateNode(std::move(name), this); }

// Hands the parent's ownership of this node to the caller, who must keep the result or the node is
// destroyed. A node without a parent yields null.
std::unique_ptr<Node> Node::DetachFromParent() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() != this) continue;
        auto self = std::move(*it);
        siblings.erase(it);
        TreeRevision::Advance(parent_->Id());
        parent_ = nullptr;
        return self;
    }
    return nullptr;
}

void Node::SetParent(Node* parent, bool keepWorld) { SetParentInternal(parent, keepWorld, true); }

void Node::SetParentInternal(Node* parent, bool keepWorld, bool notify) {
    if (!parent) parent = &world_->SceneRoot();
    // A node placed under itself or its own descendant would form a ring cut off from the root, so
    // such a move is ignored.
    if (parent == parent_ || parent == this || parent->IsChildOf(*this)) return;
    // The world values and the doomed state depend on the chain of parents, so they are read
    // before the node is detached.
    glm::vec3 worldPos = WorldPosition();
    float worldRot = WorldRotationZ();
    glm::vec3 worldScale = LossyScale();
    const bool leavesDoomedTree = !destroying_ && InDoomedTree() && !parent->InDoomedTree();

    auto self = DetachFromParent();
    if (!self) return;  // only the roots have no parent, and they never move
    parent_ = parent;
    parent->children_.push_back(std::move(self));
    if (leavesDoomedTree) Revive();
    TreeRevision::Advance(Id());

    if (keepWorld) {
        glm::vec3 parentScale = parent->LossyScale();
        // A parent scale of 0 cannot be divided out, so the world scale is kept as it is.
        // Otherwise a world scale of 2 under a parent scale of 0.5 gives a local 4.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        position_ = parent->WorldToLocal(worldPos);
        // Of the three angles only z is adjusted: a world angle of 90 under a parent at 30 becomes
        // a local 60.
        euler_.z = worldRot - parent->WorldRotationZ();
        scale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                  safeDiv(worldScale.z, parentScale.z)};
    }
    // Needed even when the local values stay the same, since the new parent changes the world
    // matrix.
    MarkTransformDirty();
    if (!destroying_) UpdateActiveInHierarchy(parent->activeInHierarchy_);
    if (notify)
        ForEachInSubtree([](Node& n) {
            for (size_t i = 0; i < n.components_.size(); ++i) {
                Component* c = n.components_[i].get();
                World::Guard("OnParentChanged", [c] { c->OnParentChanged(); });
            }
        });
}

void Node::NotifyRectChanged() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        World::Guard("OnRectChanged", [c] { c->OnRectChanged(); });
    }
}

// The flag on one ancestor is enough to doom what hangs below it, so the whole chain up is
// checked.
bool Node::InDoomedTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->destroying_) return true;
    return false;
}

void Node::Revive() {
    // Taken out of a subtree that is being destroyed (a window handing back a borrowed button), it lives on; only
    // components destroyed on their own stay doomed.
    const auto& doomed = world_->doomedComponents_;
    ForEachInSubtree([&doomed](Node& n) {
        for (auto& c : n.components_)
            c->destroying_ = std::find(doomed.begin(), doomed.end(), Ref<Component>(c.get())) != doomed.end();
    });
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is the place the node ends up in, after its removal: in A B C D, moving A to 2 gives B
// C A D. Values out of range are clamped, so 99 puts it last.
void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    auto self = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    TreeRevision::Advance(parent_->Id());
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

// Empty parts are skipped, so "a//b" equals "a/b", and an empty path returns this node. Each step
// takes the first child of that name and never goes back to try a later one with the same name.
Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Node*>(at);
}

// Depth first: everything below the first child is searched before the second child is looked at.
// This node's own name is not tested.
Node* Node::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Node* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

// Parents are visited before their children. The index is checked against the current size each
// time, so the visitor may append children.
void Node::ForEachInSubtree(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInSubtree(visit);
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A node being destroyed records the flag but runs no hooks for it.
    if (destroying_) return;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Does nothing when the state already holds, so it can be called repeatedly and the hooks run only
// on a real change.
void Node::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    if (now)
        Activate();
    else
        Deactivate();
}

void Node::Activate() {
    activeInHierarchy_ = true;
    ShownRevision::Advance(Id());
    // A hook may destroy this node; the reference goes empty then and ends the loop before the
    // members are touched again.
    Ref<Node> self(this);
    for (size_t i = 0; i < components_.size() && self; ++i) {
        Component& c = *components_[i];
        if (c.destroying_) continue;
        if (!c.awoken_) {
            // Set before the call, so that an Awake which hides and shows the node does not lead
            // to a second Awake.
            c.awoken_ = true;
            World::Guard("Awake", [&c] { c.Awake(); });
        }
        // Awake may have disabled the component or hidden the node, so both are checked afresh. If
        // the node was hidden, the remaining components still awake but are not enabled.
        if (c.enabled_ && activeInHierarchy_) EnableComponent(c);
    }
    UpdateChildrenActivity(self, true);
}

void Node::Deactivate() {
    activeInHierarchy_ = false;
    ShownRevision::Advance(Id());
    Ref<Node> self(this);
    for (size_t i = 0; i < components_.size() && self; ++i) DisableComponent(*components_[i]);
    world_->Routines().StopAllOn(*this);
    UpdateChildrenActivity(self, false);
}

// If a hook switches this node back, the nested update has already dealt with the children, so the
// outer walk stops once the state no longer matches.
void Node::UpdateChildrenActivity(const Ref<Node>& self, bool active) {
    // A child's hook may move that child elsewhere; the walk then goes on from the same index, so that the next
    // sibling is not skipped. Visiting a child twice is harmless: the update does nothing once it holds.
    for (size_t i = 0; self && activeInHierarchy_ == active && i < children_.size();) {
        Node* child = children_[i].get();
        child->UpdateActiveInHierarchy(active);
        if (i < children_.size() && children_[i].get() == child) ++i;
    }
}

// The flag pairs OnEnable with OnDisable: neither runs twice in a row. It is set before the hook,
// so a nested call from inside the hook returns at once.
void Node::EnableComponent(Component& c) {
    if (c.enabledHooked_) return;
    c.enabledHooked_ = true;
    // A resting component is enabled but stays unmarked, so the frame loop passes over it.
    world_->SetHooked(c, !c.resting_);
    World::Guard("OnEnable", [&c] { c.OnEnable(); });
    if (!c.started_) world_->QueueStart(c);
}

void Node::DisableComponent(Component& c) {
    if (!c.enabledHooked_) return;
    c.enabledHooked_ = false;
    world_->SetHooked(c, false);
    World::Guard("OnDisable", [&c] { c.OnDisable(); });
}

// Takes ownership. The component is listed, tracked and has its kind bits set before Awake, so
// Awake can already find it through Get. On an inactive node Awake waits for Activate.
Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.node_ = this;
    kindBits_ |= c.Kind().LineBits();
    components_.push_back(std::move(component));
    TreeRevision::Advance(Id());
    world_->Track(c);
    if (activeInHierarchy_ && !destroying_) {
        c.awoken_ = true;
        World::Guard("Awake", [&c] { c.Awake(); });
        // Awake may have hidden the node, disabled the component or cleared its node, so each is
        // tested before enabling.
        if (c.enabled_ && activeInHierarchy_ && c.node_) EnableComponent(c);
    }
    return c;
}

Component* Node::Get(const ComponentKind& kind) const {
    // A clear bit rules the kind out without a look at the components; a set bit is only a hint,
    // and IsA decides.
    if (!(kindBits_ & kind.Bit())) return nullptr;
    // A component whose line lacks the kind's bit is of another kind: only the others walk their bases.
    for (const auto& c : components_) {
        if (c->destroying_) continue;
        const ComponentKind& own = c->Kind();
        if ((own.LineBits() & kind.Bit()) && own.IsA(kind)) return c.get();
    }
    return nullptr;
}

Component* Node::GetInChildren(const ComponentKind& kind, bool includeInactive) const {
    // Nothing below an inactive node is active, so the whole branch can be skipped.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (Component* c = Get(kind)) return c;
    for (const auto& child : children_)
        if (Component* c = child->GetInChildren(kind, includeInactive)) return c;
    return nullptr;
}

// The visitor runs inside iterator loops, so it must not add or remove components or children on
// the nodes being walked.
void Node::CollectInChildren(const ComponentKind& kind, bool includeInactive,
                             const std::function<void(Component&)>& visit) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (kindBits_ & kind.Bit())
        for (const auto& c : components_)
            if (!c->destroying_ && (c->Kind().LineBits() & kind.Bit()) && c->Kind().IsA(kind)) visit(*c);
    for (const auto& child : children_) child->CollectInChildren(kind, includeInactive, visit);
}

void Node::SetLocalPosition(const glm::vec3& p) {
    if (p.z != position_.z) ShownRevision::Advance(Id());
    position_ = p;
    MarkTransformDirty();
}

void Node::SetLocalEuler(const glm::vec3& degrees) {
    euler_ = degrees;
    MarkTransformDirty();
}

void Node::SetLocalScale(const glm::vec3& s) {
    scale_ = s;
    MarkTransformDirty();
}

void Node::MarkTransformDirty() {
    if (worldDirty_) return;  // a dirty node's subtree is dirty already
    worldDirty_ = true;
    for (const auto& child : children_) child->MarkTransformDirty();
}

const glm::mat4& Node::WorldMatrix() const {
    if (!worldDirty_) return worldMatrix_;
    // A point is scaled first, then turned about x, y and z, then moved. With scale 2, z 90 and
    // position (5,0,0), the point (1,0,0) becomes (2,0,0), (0,2,0) and finally (5,2,0).
    glm::mat4 local = glm::translate(glm::mat4(1), position_);
    if (euler_.z != 0) local = glm::rotate(local, glm::radians(euler_.z), {0, 0, 1});
    if (euler_.y != 0) local = glm::rotate(local, glm::radians(euler_.y), {0, 1, 0});
    if (euler_.x != 0) local = glm::rotate(local, glm::radians(euler_.x), {1, 0, 0});
    local = glm::scale(local, scale_);
    // The parent's matrix is brought up to date first, so a clean node never has a dirty ancestor.
    // The early return in MarkTransformDirty relies on this.
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldDirty_ = false;
    return worldMatrix_;
}

void Node::SetWorldPosition(const glm::vec3& p) { SetLocalPosition(parent_ ? parent_->WorldToLocal(p) : p); }

// A plain sum of z angles that is not wrapped, so 270 under 180 gives 450.
float Node::WorldRotationZ() const {
    float z = 0;
    for (const Node* n = this; n; n = n->parent_) z += n->euler_.z;
    return z;
}

// Multiplies the scales axis by axis and takes no account of rotations between the levels.
glm::vec3 Node::LossyScale() const {
    glm::vec3 s(1);
    for (const Node* n = this; n; n = n->parent_) s *= n->scale_;
    return s;
}

glm::vec3 Node::WorldToLocal(const glm::vec3& worldPoint) const {
    // Undo each level by hand, the root's first, so that a zero scale on one axis (flattened art) leaves the others
    // usable. The chain up is gathered first and undone in one loop; a chain deeper than that undoes the rest above
    // it the same way.
    constexpr size_t kChain = 32;
    std::array<const Node*, kChain> chain;
    size_t depth = 0;
    const Node* above = this;
    for (; above && depth < kChain; above = above->parent_) chain[depth++] = above;
    // With 40 nodes from here to the root, the lowest 32 are gathered and the 33rd converts the
    // point through the upper 8 first.
    glm::vec3 p = above ? above->WorldToLocal(worldPoint) : worldPoint;
    while (depth > 0) p = chain[--depth]->ParentToLocal(p);
    return p;
}

// Takes away the position, turns back by z, then divides by the scale; the x and y angles are not
// undone. With position (5,0,0), z 90 and scale 2, the point (5,2,0) becomes (0,2,0), (2,0,0) and
// then (1,0,0). An axis with scale 0 yields 0.
glm::vec3 Node::ParentToLocal(const glm::vec3& parentPoint) const {
    glm::vec3 p = parentPoint - position_;
    if (euler_.z != 0) {
        float r = glm::radians(-euler_.z);
        p = {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r), p.z};
    }
    return {scale_.x == 0 ? 0 : p.x / scale_.x, scale_.y == 0 ? 0 : p.y / scale_.y, scale_.z == 0 ? 0 : p.z / scale_.z};
}

}  // namespace vr
