// Masks clip the drawings of their node's subtree, which is ordered as one item at the mask's sorting order.
// SpriteMask cuts by a picture's shape (or a rectangle) through the stencil, and nests; renderers choose to show
// inside it, outside it, or ignore it. RectMask is the scroll view's clip: an axis-aligned rectangle with soft edges.
#pragma once
#include <string>

#include "engine/render/Renderable.h"
#include "engine/scene/AssetAddress.h"

namespace vr {

class SpriteMask : public Component {
    VR_COMPONENT(SpriteMask, Component)
public:
    int32_t sortingOrder = 0;
    // Without a picture, the mask is the rectangle of `size`.
    AssetAddress picture;
    // In world units; zero takes the picture's native size.
    glm::vec2 size{0.0f, 0.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    float alphaCutoff = 0.1f;
    VR_FIELDS(sortingOrder, picture, size, pivot, alphaCutoff)

public:
    void Push(DrawContext& context);
    void Pop(DrawContext& context);

private:
    const Picture* resolved_ = nullptr;
    uint64_t resolvedStamp_ = 0;
};

class RectMask : public Component {
    VR_COMPONENT(RectMask, Component)
public:
    int32_t sortingOrder = 0;
    // The clipped box in the node's units (design pixels on a canvas), placed by the pivot; on a node with a
    // RectTransform, its box.
    glm::vec2 size{0.0f, 0.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    // How far inside the edges drawings fade out, in the node's units.
    glm::vec2 softness{0.0f, 0.0f};
    VR_FIELDS(sortingOrder, size, pivot, softness)

public:
    Rect WorldRect() const;
    void Push(DrawContext& context);
    void Pop(DrawContext& context);
};

}  // namespace vr
