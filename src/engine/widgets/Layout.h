// Layout groups place the active children of their node in a row, a column or a grid, inside the node's box less
// its padding; spacing may be negative, so that items overlap. A group can size its children to what they prefer
// (childControl) and share out the room left over (childForceExpand). A content size fitter sizes its own box to what
// its content prefers: a bubble around its text, a list around its rows. Groups and fitters settle once a frame,
// after the updates; Layout::RebuildNow settles a subtree at once, for code that measures right after a change.
// An aspect fitter keeps a box's proportions against its parent, and says when it has fitted.
#pragma once
#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"

#include <glm/vec4.hpp>

#include <vector>

namespace vr {

VR_ENUM(ChildAlignment, int32_t, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4,
        MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8)

// Overrides what a child tells its layout group; a negative size leaves that axis to the child. A minimum keeps a box
// that grows with its text (a button fitted to its word) from shrinking below its drawn size for a short one.
class LayoutElement : public Component {
    VR_COMPONENT(LayoutElement, Component)
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    VR_FIELDS(ignoreLayout, preferredWidth, preferredHeight, minWidth, minHeight)
};

class LayoutGroup : public Component {
    VR_COMPONENT(LayoutGroup, Component)
public:
    // Left, right, top, bottom.
    glm::vec4 padding{0.0f};
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    VR_FIELDS(padding, childAlignment)

public:
    // Places the children now.
    virtual void Rebuild() {}
    // The box this group would like: its children as placed, and its padding.
    virtual glm::vec2 PreferredSize() const { return glm::vec2(0.0f); }

protected:
    void LateUpdate(float) override { Rebuild(); }
    void OnRectChanged() override { Rebuild(); }
    // Calls `f` with each child that takes part, in order; walks the children in place, so settling allocates nothing.
    template <typename F>
    void ForEachItem(F&& f) const;
    int ItemCount() const;
    // Moves a child so that its box's lower-left corner is at `corner` in this node's units.
    static void PlaceAt(RectTransform& child, glm::vec2 corner);
    glm::vec2 Alignment() const;
};

// A row (horizontal) or a column (vertical, from the top down).
class LinearLayoutGroup : public LayoutGroup {
    VR_COMPONENT(LinearLayoutGroup, LayoutGroup)
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    VR_FIELDS(spacing, childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight)

public:
    void Rebuild() override;
    glm::vec2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}
    LinearLayoutGroup() = default;

private:
    int axis_ = 0;
    // Each item's size between the measuring and the placing, kept from frame to frame.
    std::vector<glm::vec2> sizes_;
    bool placing_ = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
    VR_COMPONENT(HorizontalLayoutGroup, LinearLayoutGroup)
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
    VR_COMPONENT(VerticalLayoutGroup, LinearLayoutGroup)
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

VR_ENUM(GridConstraint, int32_t, Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2)

// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
    VR_COMPONENT(GridLayoutGroup, LayoutGroup)
public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    int32_t constraintCount = 2;
    VR_FIELDS(cellSize, spacing, constraint, constraintCount)

public:
    void Rebuild() override;
    glm::vec2 PreferredSize() const override;
    // Columns and rows for this many cells.
    glm::ivec2 GridFor(int count) const;
};

VR_ENUM(FitMode, int32_t, Unconstrained = 0, PreferredSize = 1)

class ContentSizeFitter : public Component {
    VR_COMPONENT(ContentSizeFitter, Component)
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    VR_FIELDS(horizontalFit, verticalFit)

public:
    void Fit();

protected:
    void LateUpdate(float) override { Fit(); }
};

VR_ENUM(AspectMode, int32_t, None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3,
        EnvelopeParent = 4)

class AspectFitter : public Component {
    VR_COMPONENT(AspectFitter, Component)
public:
    AspectMode aspectMode = AspectMode::None;
    // Width over height.
    float aspectRatio = 1.0f;
    VR_FIELDS(aspectMode, aspectRatio)

public:
    void Fit();
    // True once it has fitted while active; screens wait for it before building what depends on the box.
    bool Fitted() const { return fitted_; }

protected:
    void OnEnable() override { Fit(); }
    void OnDisable() override { fitted_ = false; }
    void Update(float) override;

private:
    bool fitted_ = false;
    glm::vec2 lastParent_{-1.0f};
    glm::vec2 lastSize_{-1.0f};
};

namespace Layout {
// What a node would like to measure: a layout element's say, its group's, its label's text, else its box; never less
// than the element's minimum.
glm::vec2 PreferredSize(const Node& node);
// Settles every fitter and group in the subtree now, innermost first.
void RebuildNow(Node& node);
}  // namespace Layout

}  // namespace vr
