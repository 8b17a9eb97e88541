// Components that place their node's children: a fixed-pitch grid, a left-to-right row by widths, a centred row or
// column, and a centred row of icons and texts by their measured widths; and a tip kept inside a reference box.
#pragma once
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "engine/widgets/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace vr {

VR_ENUM(AxisType, int32_t, Horizontal = 0, Vertical = 1)

// Active children in cells of `cellSize`, `lineCellCount` to a row (Horizontal) or a column (Vertical), from the
// top left, every frame.
class LayoutGrid : public Component {
    VR_COMPONENT(LayoutGrid, Component)
public:
    glm::vec2 cellSize{100, 100};
    AxisType axisType = AxisType::Horizontal;
    int32_t lineCellCount = 10;
    glm::vec3 offset{0};
    VR_FIELDS(cellSize, axisType, lineCellCount, offset)

public:
    void ResetPosition();

protected:
    void Update(float dt) override;
};

// Active children side by side from the node's origin, each as wide as its box; they glide there when it is shown.
class LayoutGridAutoSize : public Component {
    VR_COMPONENT(LayoutGridAutoSize, Component)
public:
    static constexpr float kMoveSeconds = 0.2f;
    void ResetPosition(bool animation);

protected:
    void OnEnable() override;
};

// Active children centred on the origin, `width` apart, along x (H) or y (V, the first lowest).
class LayoutGridCenter : public Component {
    VR_COMPONENT(LayoutGridCenter, Component)
public:
    VR_ENUM_IN_CLASS(SortType, int32_t, H = 0, V = 1)
    float width = 1;
    SortType type = SortType::H;
    VR_FIELDS(width, type)

public:
    void ResetPosition();
};

// A row of icons and texts centred as one, `space` apart, whatever each text's width: an item of zero width takes
// no room and no gap. Texts call RefreshAndSetPosition on their parent after they change.
class LayoutGridCenter_ImageText : public Component {
    VR_COMPONENT(LayoutGridCenter_ImageText, Component)
public:
    float space = 10;
    std::vector<Ref<Node>> btnItemList;
    VR_FIELDS(space, btnItemList)

public:
    std::vector<float> itemWidthList;
    void RefreshAndSetPosition();
    void ResetPosition();
    float getPosition(int index) const;

protected:
    void OnEnable() override;

private:
    static float Measure(Node& item);
};

// Keeps a tip (this node, placed at its parent plus its own x) within the width of `rect` less `paddingWidth`.
class UpdateAnchorPosYInRect : public Component {
    VR_COMPONENT(UpdateAnchorPosYInRect, Component)
public:
    Ref<RectTransform> rect;
    float paddingWidth = 0;
    VR_FIELDS(rect, paddingWidth)

public:
    void UpdateRect();

protected:
    void OnEnable() override { UpdateRect(); }
    void OnParentChanged() override { UpdateRect(); }
    void OnRectChanged() override { UpdateRect(); }
};

}  // namespace vr
