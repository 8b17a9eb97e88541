// Node: one object of the scene tree. It owns its children and components, has a transform (position, rotation in
// degrees, scale; y up, 1 unit = 100 design pixels), its own active flag and a cached active-in-hierarchy state.
// Keep Refs, never pointers, across frames.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class World;

class Node final : public Object {
public:
    Node(World& world, std::string name);
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    World& GetWorld() const { return *world_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // Render layer, 0-31; cameras draw the layers in their mask.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // --- Hierarchy ---------------------------------------------------------------------------------------------
    Node* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    std::span<const std::unique_ptr<Node>> Children() const { return children_; }
    // Makes a child at the end of the list. Its components wake when it is active in the hierarchy.
    Node& AddChild(std::string name);
    // Moves this node under another (null: to the scene's root). keepWorld keeps its world pose.
    void SetParent(Node* parent, bool keepWorld = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0) - 1); }
    bool IsChildOf(const Node& ancestor) const;

    // A path of child names from here: "BG/Title". Inactive children count.
    Node* Find(std::string_view path) const;
    // Depth first through the whole subtree, this node excluded; inactive included.
    Node* FindDeep(std::string_view name) const;
    void ForEachInSubtree(const std::function<void(Node&)>& visit);

    // --- Activity ----------------------------------------------------------------------------------------------
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool Destroying() const { return destroying_; }
    // Tells the node's components that its UI box changed (the box's owner calls it).
    void NotifyRectChanged();

    // --- Components --------------------------------------------------------------------------------------------
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // Attaches a component made elsewhere (templates, clones). Wakes and enables it at once when active.
    Component& Attach(std::unique_ptr<Component> component);
    Component* Get(const ComponentKind& kind) const;
    template <typename T>
    T* Get() const {
        return static_cast<T*>(Get(T::StaticKind()));
    }
    template <typename T>
    T* GetInChildren(bool includeInactive = false) const {
        return static_cast<T*>(GetInChildren(T::StaticKind(), includeInactive));
    }
    Component* GetInChildren(const ComponentKind& kind, bool includeInactive) const;
    template <typename T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(T::StaticKind(), includeInactive, [&](Component& c) { out.push_back(static_cast<T*>(&c)); });
        return out;
    }
    template <typename T>
    T* GetInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* c = n->Get<T>()) return c;
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    // The kind lines of every component here (ComponentKind::LineBits): a kind whose bit is not set is not here.
    uint64_t KindBits() const { return kindBits_; }

    // --- Transform ---------------------------------------------------------------------------------------------
    const glm::vec3& LocalPosition() const { return position_; }
    const glm::vec3& LocalEuler() const { return euler_; }
    const glm::vec3& LocalScale() const { return scale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalPosition(const glm::vec2& p) { SetLocalPosition(glm::vec3(p, position_.z)); }
    void SetLocalEuler(const glm::vec3& degrees);
    void SetLocalRotation(float degreesZ) { SetLocalEuler({euler_.x, euler_.y, degreesZ}); }
    void SetLocalScale(const glm::vec3& s);
    void SetLocalScale(float s) { SetLocalScale(glm::vec3(s)); }

    const glm::mat4& WorldMatrix() const;
    glm::vec3 WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }
    void SetWorldPosition(const glm::vec3& p);
    // The sum of z rotations up the chain, in degrees.
    float WorldRotationZ() const;
    // The product of scales up the chain, ignoring skew.
    glm::vec3 LossyScale() const;
    glm::vec3 WorldToLocal(const glm::vec3& worldPoint) const;
    // A point in the parent's space into this node's: one level of WorldToLocal, for a walk down the tree that carries
    // the point with it instead of going back up to the root at every node.
    glm::vec3 ParentToLocal(const glm::vec3& parentPoint) const;
    glm::vec3 LocalToWorld(const glm::vec3& localPoint) const {
        return glm::vec3(WorldMatrix() * glm::vec4(localPoint, 1));
    }

private:
    friend class World;
    friend class Component;
    void SetParentInternal(Node* parent, bool keepWorld, bool notify);
    void UpdateActiveInHierarchy(bool parentActive);
    void Activate();
    void Deactivate();
    void UpdateChildrenActivity(const Ref<Node>& self, bool active);
    bool InDoomedTree() const;
    void Revive();
    void MarkTransformDirty();
    void CollectInChildren(const ComponentKind& kind, bool includeInactive,
                           const std::function<void(Component&)>& visit) const;
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    std::unique_ptr<Node> DetachFromParent();

    World* world_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t kindBits_ = 0;  // the kind lines of every component here, so that most kind tests end at once
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    glm::vec3 position_{0};
    glm::vec3 euler_{0};
    glm::vec3 scale_{1};
    mutable glm::mat4 worldMatrix_{1};
    mutable bool worldDirty_ = true;
};

template <typename T>
T* Component::Get() const {
    return node_ ? node_->Get<T>() : nullptr;
}

}  // namespace vr
