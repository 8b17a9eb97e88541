/*
 * Works out the box of a UI node from its anchors, pivot and size delta against its parent's box,
 * and keeps the node in place as any of these change. Setters write their fields and call Refit,
 * which moves the node and, when the box itself changed, tells the node and refits the child
 * boxes, so a change travels down the tree. Sizes are read the other way, each box asking its
 * parent, and are cached until the shared tree revision advances. A field must therefore be
 * changed together with an advance of that revision, or Size() goes on giving the old value.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/scene/Node.h"
#include "engine/scene/TreeRevision.h"

#include <vector>

namespace vr {

VR_REGISTER_COMPONENT(RectTransform)

namespace {

// A function-local static, because other files register their kinds from static initializers,
// which may run before this file's own.
std::vector<const ComponentKind*>& Wanting() {
    static std::vector<const ComponentKind*> kinds;
    return kinds;
}

}  // namespace

// Keeps the kind's address, so the kind must outlive the list. A kind derived from a listed one is
// not added, since IsA already covers it.
void RectTransform::WantedBy(const ComponentKind& kind) {
    if (!IsWantedBy(kind)) Wanting().push_back(&kind);
}

bool RectTransform::IsWantedBy(const ComponentKind& kind) {
    for (const ComponentKind* k : Wanting())
        if (kind.IsA(*k)) return true;
    return false;
}

bool RectTransform::IsBoxSetting(std::string_view name) {
    return name == "anchorMin" || name == "anchorMax" || name == "pivot" || name == "size";
}

void RectTransform::VisitFields(FieldVisitor& visitor) {
    TreeRevision::AdvanceBoxes();
    Super::VisitFields(visitor);
    VR_FOR_EACH(VR_FIELD_VISIT, anchorMin, anchorMax, pivot, size)
}

void RectTransform::CopyFields(const Component& source) {
    TreeRevision::AdvanceBoxes();
    Super::CopyFields(source);
    const auto& vrFieldsFrom = static_cast<const RectTransform&>(source);
    VR_FOR_EACH(VR_FIELD_COPY, anchorMin, anchorMax, pivot, size)
}

RectTransform& RectTransform::Of(Node& node) {
    if (auto* rect = node.Get<RectTransform>()) return *rect;
    return node.Add<RectTransform>();
}

// An empty rectangle at the origin when there is no parent box; anchors then add nothing and the
// size is just the delta.
Rect RectTransform::ParentRect() const {
    Node* parent = GetNode().Parent();
    if (auto* rect = parent ? parent->Get<RectTransform>() : nullptr) return rect->LocalRect();
    return {};
}

glm::vec2 RectTransform::ParentSize() const { return ParentRect().Size(); }

// With a parent box from -100 to 100, anchors 0 and 1 and pivot 0.5 give 0, while both anchors at
// 1 give 100 whatever the pivot.
glm::vec2 RectTransform::ReferencePoint(const Rect& parent) const {
    glm::vec2 low = parent.min + anchorMin * parent.Size();
    glm::vec2 high = parent.min + anchorMax * parent.Size();
    return low + (high - low) * pivot;
}

glm::vec2 RectTransform::Size() const {
    const uint64_t now = TreeRevision::Current();
    if (sizeRevision_ != now) {
        // ParentSize asks the parent's Size in turn, up to the topmost box. In a parent 400 wide,
        // anchors 0.25 and 0.75 with a delta of -20 give 200 - 20 = 180.
        sizeCache_ = ParentSize() * (anchorMax - anchorMin) + size;
        sizeRevision_ = now;
    }
    return sizeCache_;
}

Rect RectTransform::LocalRect() const {
    glm::vec2 s = Size();
    return {-pivot * s, (glm::vec2(1.0f) - pivot) * s};
}

void RectTransform::Refit() {
    // Every setting calls this once it has changed: boxes below this one, and this one, are sized again.
    TreeRevision::AdvanceBoxes();
    Node& node = GetNode();
    glm::vec2 reference = ReferencePoint(ParentRect());
    if (reference != reference_) {
        glm::vec3 p = node.LocalPosition();
        // Shifting by the reference's own move keeps the anchored position. If a parent centred on
        // its pivot grows from 200 to 300 wide, a child anchored to its right edge has its
        // reference go from 100 to 150 and its x from 90 to 140, still 10 inside the edge.
        node.SetLocalPosition(glm::vec3(glm::vec2(p) + reference - reference_, p.z));
        reference_ = reference;
    }
    placedUnder_ = RefBase(node.Parent() ? node.Parent()->Id() : ObjectId{});
    Rect rect = LocalRect();
    if (rect != rect_) {
        // Stored before anyone is told, so a Refit made in answer finds the box unchanged and does
        // not notify again.
        rect_ = rect;
        NotifyRectChanged();
    }
}

void RectTransform::OnParentChanged() {
    TreeRevision::AdvanceBoxes();
    Node& node = GetNode();
    // Refit has already placed the box under this parent, or the record was copied with it;
    // measuring anew would lose the anchored position.
    if (node.Parent() && placedUnder_ == RefBase(node.Parent()->Id())) return;
    // Moved under another parent: the node keeps where it is, and its anchored position is measured anew.
    reference_ = ReferencePoint(ParentRect());
    placedUnder_ = RefBase(node.Parent() ? node.Parent()->Id() : ObjectId{});
    Rect rect = LocalRect();
    if (rect != rect_) {
        rect_ = rect;
        NotifyRectChanged();
    }
}

void RectTransform::NotifyRectChanged() {
    Node& node = GetNode();
    node.NotifyRectChanged();
    for (const auto& child : node.Children())
        if (auto* rect = child->Get<RectTransform>()) rect->Refit();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refit();
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    size = glm::vec2(0.0f);
    // Refit comes first because SetAnchoredPosition adds to the reference that Refit brings up to
    // date.
    Refit();
    SetAnchoredPosition(glm::vec2(0.0f));
}

void RectTransform::SetPivot(glm::vec2 value) {
    pivot = value;
    Refit();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    size = value;
    Refit();
}

glm::vec2 RectTransform::AnchoredPosition() const { return glm::vec2(GetNode().LocalPosition()) - reference_; }

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    Node& node = GetNode();
    node.SetLocalPosition(glm::vec3(reference_ + value, node.LocalPosition().z));
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - size * pivot; }

glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + size * (glm::vec2(1.0f) - pivot); }

// Moves the lower-left corner and leaves the upper-right where it is. With pivot 0.5, size 100 and
// anchored position 0, moving the offset from -50 to -30 gives size 80 and position 10, so the
// other corner stays at 50.
void RectTransform::SetOffsetMin(glm::vec2 value) {
    glm::vec2 shift = value - OffsetMin();
    glm::vec2 anchored = AnchoredPosition() + shift * (glm::vec2(1.0f) - pivot);
    size -= shift;
    Refit();
    SetAnchoredPosition(anchored);
}

// The mirror of SetOffsetMin: the pivot takes its share of the shift, so the lower-left corner
// stays put.
void RectTransform::SetOffsetMax(glm::vec2 value) {
    glm::vec2 shift = value - OffsetMax();
    glm::vec2 anchored = AnchoredPosition() + shift * pivot;
    size += shift;
    Refit();
    SetAnchoredPosition(anchored);
}

// In a parent 400 wide with anchors 0 and 1, asking for 300 stores a delta of -100. The delta is
// fixed from then on, so the box still follows later changes of the parent.
void RectTransform::SetSize(glm::vec2 value) { SetSizeDelta(value - ParentSize() * (anchorMax - anchorMin)); }

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float value) {
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    glm::vec2 delta = size;
    delta[i] = value - ParentSize()[i] * (anchorMax[i] - anchorMin[i]);
    SetSizeDelta(delta);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    Rect r = LocalRect();
    const Node& node = GetNode();
    return {node.LocalToWorld({r.min.x, r.min.y, 0.0f}), node.LocalToWorld({r.min.x, r.max.y, 0.0f}),
            node.LocalToWorld({r.max.x, r.max.y, 0.0f}), node.LocalToWorld({r.max.x, r.min.y, 0.0f})};
}

// For a rotated box this is larger than the box itself; ContainsWorldPoint tests in the node's own
// units instead and so follows the rotation.
Rect RectTransform::WorldRect() const {
    auto corners = WorldCorners();
    Rect r{glm::vec2(corners[0]), glm::vec2(corners[0])};
    for (const glm::vec3& c : corners) {
        r.min = glm::min(r.min, glm::vec2(c));
        r.max = glm::max(r.max, glm::vec2(c));
    }
    return r;
}

bool RectTransform::ContainsWorldPoint(glm::vec2 world) const {
    glm::vec3 local = GetNode().WorldToLocal(glm::vec3(world, 0.0f));
    return LocalRect().Contains(glm::vec2(local));
}

}  // namespace vr
