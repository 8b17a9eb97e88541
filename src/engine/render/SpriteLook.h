// Turns a DrawStyle into the per-vertex values of the sprite programs, and says which of their effects it needs.
// Shared by the renderer's shape builders.
#pragma once
#include "engine/render/DrawStyle.h"
#include "engine/render/GpuDevice.h"

namespace vr {

class SpriteLook {
public:
    // `forVertices` false makes a look that only answers Features(): a frame that is counted and not drawn needs
    // no vertex values, and packing them is most of what a draw costs there.
    explicit SpriteLook(const DrawStyle& style, bool forVertices = true);

    // A vertex at `world`, with `relative` its place in the picture's bounds (0..1), for Local fills.
    SpriteVertex Vertex(glm::vec2 world, glm::vec2 uv, glm::vec2 relative) const;
    // The same, with the tint multiplied by a per-vertex colour.
    SpriteVertex Vertex(glm::vec2 world, glm::vec2 uv, glm::vec2 relative, const Color& color) const;
    // The program features (ShaderFeature bits) that these values need: none for a draw that is only tinted and lit.
    uint32_t Features() const { return features_; }
    // An outer glow samples only inside the picture's UV rectangle, and reaches this far beyond its shape in UV.
    // Other looks ignore it.
    void SetGlowFrame(const Rect& pictureUv, glm::vec2 reachUv);
    // The size of the draw's bounds in its local units, which a flowing light's edge fade is measured against.
    void SetFrameSize(glm::vec2 localSize);

    // The same, straight from a style: all that a frame only counted asks of a look.
    static uint32_t FeaturesOf(const DrawStyle& style);

private:
    void SetShaderValues(const ShaderLook& look);
    glm::vec2 FillCoord(glm::vec2 world, glm::vec2 uv, glm::vec2 relative) const;

    Fill fill_;
    Color tint_;
    uint32_t packedTint_ = 0;
    uint32_t add_ = 0;
    glm::vec4 effects_;
    glm::vec4 fillParams_;
    glm::vec4 clipRect_;
    glm::vec2 clipSoft_;
    ShaderKind kind_ = ShaderKind::Sprite;
    glm::vec4 lookA_{0.0f};
    glm::vec4 lookB_{0.0f};
    uint32_t lookColor_ = 0;
    glm::vec4 lookC_{0.0f};
    float lookCoordZ_ = 0.0f;
    glm::vec2 edgeSoft_{0.0f};
    uint32_t features_ = 0;
};

uint32_t PackColor(const Color& c);

}  // namespace vr
