// The box of a UI node: where it sits in its parent's box and how big it is. Anchors are shares of the parent's box
// (0 its left or bottom edge, 1 its right or top); the node's pivot sits at the point between its anchors given by
// the pivot, moved by the anchored position. The size is the anchors' span plus the size delta, so with both anchors
// together the delta is the size itself. Units are those of the node's parent (design pixels on a canvas), y up.
//
// The node's local position is the one record of where it is: the anchored position is read from it, so tweens and
// code that move the node move the box. When the parent's box changes, the node keeps its anchored position and
// its size delta, as a stretched panel follows the screen. Image and Label on the node take their box from here.
#pragma once
#include "engine/render/DrawStyle.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string_view>

namespace vr {

VR_ENUM(RectAxis, int32_t, Horizontal = 0, Vertical = 1)

class RectTransform : public Component {
    VR_COMPONENT(RectTransform, Component)
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    // The size delta: with anchors together, the size.
    glm::vec2 size{0.0f, 0.0f};
    // The fields anchorMin, anchorMax, pivot and size, listed by hand: a field reached by name may be written, so
    // every box's size is worked out again after a visit.
    void VisitFields(FieldVisitor& visitor) override;
    // Where the box was last placed, so that an instance keeps its anchored position.
    VR_COPIED(reference_, placedUnder_, rect_)

protected:
    // The four fields, copied by hand as they are listed.
    void CopyFields(const Component& source) override;

private:
public:
    // The node's RectTransform, added when it has none.
    static RectTransform& Of(Node& node);
    // Kinds that live in a UI box: templates give their nodes a RectTransform, as they do every node under one.
    static void WantedBy(const ComponentKind& kind);
    static bool IsWantedBy(const ComponentKind& kind);
    // The template settings that belong to the box rather than to the node's other components.
    static bool IsBoxSetting(std::string_view name);

    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(glm::vec2 value) { SetAnchors(value, anchorMax); }
    void SetAnchorMax(glm::vec2 value) { SetAnchors(anchorMin, value); }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Anchors on the parent's edges and no delta: the box fills its parent.
    void Stretch();

    glm::vec2 Pivot() const { return pivot; }
    // Keeps the anchored position, so the box moves around its pivot.
    void SetPivot(glm::vec2 value);

    glm::vec2 SizeDelta() const { return size; }
    void SetSizeDelta(glm::vec2 value);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    // The box's lower-left and upper-right corners relative to its anchors' corners.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);

    // The box's size as it stands.
    glm::vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Sets the size along one axis (or both) by changing the delta, whatever the anchors.
    void SetSize(glm::vec2 value);
    void SetSizeWithCurrentAnchors(RectAxis axis, float value);

    // The box in the node's own units, relative to its pivot.
    Rect LocalRect() const;
    // Corners in world units: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The world rectangle around the corners.
    Rect WorldRect() const;
    bool ContainsWorldPoint(glm::vec2 world) const;
    // The parent's box size; the zero size when the parent has no RectTransform.
    glm::vec2 ParentSize() const;

    // Places the box again against its parent's box (after the parent changed under it).
    void Refit();

protected:
    void Awake() override { Refit(); }
    void OnEnable() override { Refit(); }
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    glm::vec2 ReferencePoint(const Rect& parent) const;
    // After anchors, pivot or delta changed: moves the node to keep its anchored position and tells who depends on
    // the box when it changed.
    void Changed(glm::vec2 oldReference, Rect oldRect);
    void NotifyRectChanged();

    // Where the anchored position was measured from when the node was last placed, in the parent's units.
    glm::vec2 reference_{0.0f, 0.0f};
    RefBase placedUnder_;
    // The box as last told to whoever depends on it.
    Rect rect_{};
    // Size() as it was at a tree revision: a box's size depends on every box above it, and is asked for by every
    // picture and label in it each frame.
    mutable glm::vec2 sizeCache_{0.0f, 0.0f};
    mutable uint64_t sizeRevision_ = 0;
};

}  // namespace vr
