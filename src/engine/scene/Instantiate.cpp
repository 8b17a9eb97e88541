/*
 * Copies a node with its whole subtree and hangs the copy under a parent. CopyTree builds the copy
 * detached and records which copy stands for which source object; a second pass uses that record
 * to point references inside the copy at the copies. Activation comes last, so hooks it runs find
 * the tree complete, remapped and tracked.
 */
#include "engine/scene/TreeRevision.h"
#include "engine/scene/World.h"

namespace vr {
namespace {

// Packs both halves of the id, so that a later object in the same slot does not match: index 3,
// generation 2 gives 0x300000002.
uint64_t Key(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

// Points references that lead into the copied subtree at the copies.
class RemapVisitor final : public FieldVisitor {
public:
    explicit RemapVisitor(const std::unordered_map<uint64_t, Object*>& copies) : copies_(copies) {}
    void Visit(std::string_view, const FieldRef& field) override {
        if (field.type == FieldType::Ref) Remap(*static_cast<RefBase*>(field.data));
        if (field.type == FieldType::RefList)
            for (size_t i = 0, n = field.listSize(field.data); i < n; ++i) Remap(field.listAt(field.data, i));
        if (field.type == FieldType::Handler) Remap(static_cast<Handler*>(field.data)->target);
    }

private:
    // A reference that leads outside the copied subtree is not in the map and stays as cloned.
    void Remap(RefBase& ref) {
        auto it = copies_.find(Key(ref.Id()));
        if (it != copies_.end()) ref.SetId(it->second->Id());
    }
    const std::unordered_map<uint64_t, Object*>& copies_;
};

}  // namespace

std::unique_ptr<Node> World::CopyTree(const Node& source, std::unordered_map<uint64_t, Object*>& copies) {
    auto copy = std::make_unique<Node>(*this, source.name_);
    copies[Key(source.Id())] = copy.get();
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    copy->activeSelf_ = source.activeSelf_;
    copy->position_ = source.position_;
    copy->euler_ = source.euler_;
    copy->scale_ = source.scale_;
    for (const auto& c : source.components_) {
        if (c->destroying_) continue;
        auto cloned = c->Clone();
        if (!cloned) {
            Log::Error("'{}': component {} cannot be copied", source.name_, c->Kind().Name());
            continue;
        }
        copies[Key(c->Id())] = cloned.get();
        cloned->node_ = copy.get();
        // Node::Get rejects a kind whose bit is clear, so the bits must be gathered here, where
        // Attach is not used.
        copy->kindBits_ |= cloned->Kind().LineBits();
        copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : source.children_) {
        auto childCopy = CopyTree(*child, copies);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

Node& World::Instantiate(const Node& source, Node* parent) {
    if (!parent) parent = sceneRoot_.get();
    std::unordered_map<uint64_t, Object*> copies;
    // The copy is finished before it joins the parent, so the parent may even lie inside the
    // source.
    auto copy = CopyTree(source, copies);
    RemapVisitor remap(copies);
    copy->ForEachInSubtree([&](Node& n) {
        for (auto& c : n.components_) {
            c->VisitReferenceFields(remap);
            Track(*c);
        }
    });
    Node& ref = *copy;
    ref.parent_ = parent;
    parent->children_.push_back(std::move(copy));
    TreeRevision::Advance(ref.Id());
    // Under an inactive or doomed parent this passes false, and the copy is not activated here.
    ref.UpdateActiveInHierarchy(parent->activeInHierarchy_ && !parent->destroying_);
    return ref;
}

}  // namespace vr
