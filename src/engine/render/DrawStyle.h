// What one draw looks like beyond its shape: tint, brightness, fills, soft clipping, blending and masking. These travel
// to the sprite shader per vertex, so draws that differ only here still merge into one batch.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/base/Enum.h"

namespace vr {

// Straight (not premultiplied) RGBA, each 0..1.
using Color = glm::vec4;

struct Rect {
    glm::vec2 min{0.0f, 0.0f};
    glm::vec2 max{0.0f, 0.0f};

    static Rect FromCenter(glm::vec2 center, glm::vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    static Rect FromCorner(glm::vec2 corner, glm::vec2 size) { return {corner, corner + size}; }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

VR_ENUM(BlendMode, int32_t, Normal = 0, Additive = 1, Multiply = 2)
// How a draw meets the masks pushed around it: shown inside them, shown only outside the innermost one, or unclipped.
VR_ENUM(MaskMode, int32_t, Inside = 0, Outside = 1, Ignore = 2)
VR_ENUM(FillMethod, int32_t, None = 0, Horizontal = 1, Vertical = 2, Radial90 = 3, Radial180 = 4, Radial360 = 5)
// What a fill's amount is measured in: the share of the picture (0..1), or a cut at a texture UV or a world coordinate.
VR_ENUM(FillSpace, int32_t, Local = 0, Uv = 1, World = 2)

// Shows part of a picture: a progress bar, a radial timer, or a piece wiping in from the edge of the board.
struct Fill {
    FillMethod method = FillMethod::None;
    FillSpace space = FillSpace::Local;
    // Local: the share shown. Uv and World: the coordinate of the cut (radial fills are always Local).
    float amount = 1.0f;
    // The edge the shown part grows from. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90: the
    // corner, 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Radial180: 0 bottom, 1 left, 2 top, 3 right.
    // Radial360: where the sweep starts, 0 bottom, 1 right, 2 top, 3 left.
    int origin = 0;
    bool clockwise = true;
    // Shows exactly what the fill would hide: the same wipe running out.
    bool reverse = false;
};

// A world-space rectangle outside which a draw is cut, fading out over `soft` units inside its edges.
struct SoftClip {
    Rect rect{{-1e9f, -1e9f}, {1e9f, 1e9f}};
    glm::vec2 soft{0.0f, 0.0f};
};

inline constexpr float kMaxLight = 1.1f;

struct DrawStyle {
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    // Added to the picture's colour, weighted by this colour's alpha.
    Color addColor{0.0f, 0.0f, 0.0f, 0.0f};
    // Multiplies the colour; at most kMaxLight.
    float light = 1.0f;
    // 0 full colour, 1 grey.
    float grey = 0.0f;
    // Lifts the colour towards white.
    float glow = 0.0f;
    // A small blur: how far, in UV units, the extra samples reach.
    float blur = 0.0f;
    // Multiplies the alpha, on top of the tint's.
    float transparency = 1.0f;
    Fill fill;
    SoftClip clip;
    BlendMode blend = BlendMode::Normal;
    MaskMode mask = MaskMode::Inside;
};

}  // namespace vr
