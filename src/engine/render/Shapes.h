// Renderers for drawings that are not pictures: lines through world points (editor links, portals) and meshes of
// arbitrary triangles (a baked background, custom UI shapes).
#pragma once
#include <string>
#include <vector>

#include "engine/render/Renderable.h"
#include "engine/scene/AssetAddress.h"

namespace vr {

class LineRenderer : public Renderable {
    VR_COMPONENT(LineRenderer, Renderable)
public:
    float width = 0.08f;
    bool loop = false;
    VR_FIELDS(width, loop)
    VR_COPIED(points)

public:
    // Lines are drawn over masks, never clipped by them.
    LineRenderer() { maskInteraction = MaskInteraction::None; }
    // In world space, wherever the node is.
    std::vector<glm::vec2> points;

    void Draw(DrawContext& context) override;
    Rect LocalBounds() const override;
};

class MeshRenderer : public Renderable {
    VR_COMPONENT(MeshRenderer, Renderable)
public:
    AssetAddress picture;  // the texture; empty draws the vertex colours alone
    VR_FIELDS(picture)
    VR_COPIED(positions, uvs, colors, triangles)

public:
    // In the node's units; UVs in the picture's own 0..1 (mapped onto its place on the atlas when drawn).
    std::vector<glm::vec2> positions;
    std::vector<glm::vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;

    void Draw(DrawContext& context) override;
    Rect LocalBounds() const override;

private:
    std::vector<glm::vec2> atlasUvs_;
    const Picture* resolved_ = nullptr;
    uint64_t resolvedStamp_ = 0;
};

}  // namespace vr
