// What one draw looks like beyond its shape: tint, brightness, fills, soft clipping, blending and masking. These travel
// to the sprite programs per vertex, so draws that differ only in tint, light, colour, grey, fills and clipping still
// merge into one batch.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/base/Enum.h"
#include "engine/render/Textures.h"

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

// The sprite programs' looks beyond tint and fills, each drawn by a program of its own. A rounded hole is cheap and
// still batches with its plain neighbours; the others read the picture (or the frame) many times over and draw apart,
// merging only with neighbours in the same look.
VR_ENUM(ShaderKind, int32_t, Sprite = 0, RoundedHole = 1, Ripple = 2, FlowLight = 3, OuterGlow = 4)

// Corners of a rounded hole, as bits.
enum HoleCorner : int { kHoleTopLeft = 2, kHoleTopRight = 4, kHoleBottomRight = 8, kHoleBottomLeft = 16 };

// A dim over the draw's rectangle with a rounded-rectangle hole the size of the rectangle: only the corners that
// are rounded are dimmed. Reversed, the dim fills the rounded shape and leaves the rounded-off corners clear, which
// is the inner corner where two holes meet.
struct RoundedHoleLook {
    glm::vec2 size{100.0f, 100.0f};  // the rectangle's size in the units of `radius`
    int corners = 0;
    bool reverse = false;
    float radius = 24.0f;
    Color dim{0.0f, 0.0f, 0.0f, 0.8f};
};

// A ring that runs out from a point and bends what was drawn beneath it. Points are in the camera's viewport
// (0..1); the ring's offsets follow a profile (a 1-pixel-high texture, 0.5 meaning no offset).
struct RippleLook {
    glm::vec2 center{0.5f, 0.5f};
    float radius = 0.1f;  // the ring's width, in viewport heights
    float speed = 1.0f;   // viewport heights a second
    float time = 0.0f;    // seconds since it started
    float aspect = 1.0f;  // the viewport's width over its height
    TextureId profile;
    Rect profileUv{{0.0f, 0.0f}, {1.0f, 1.0f}};  // the profile's place on its texture, read along its middle
};

// A light band from a second picture that scrolls across the picture, inside its shape.
struct FlowLightLook {
    TextureId texture;
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};  // the band picture's place on its texture
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 tiling{1.0f, 1.0f};
    glm::vec2 offset{0.0f, 0.0f};  // moves the band, in shares of the picture
    float speed = 2.0f;            // passes a second, across the tiling
    float amplitude = 0.05f;       // the band's sway
    float width = 1.0f;            // the band's width, in the band picture's own width
    // The band fades out toward the picture's left and right, and its bottom and top, over this much of its
    // edges, in the draw's local units; 0 keeps it whole up to the edge.
    glm::vec2 edgeSoft{0.0f, 0.0f};
};

// A soft glow around the picture's shape, beyond its edges.
struct OuterGlowLook {
    Color color{1.0f, 0.0f, 0.0f, 0.0f};
    float width = 12.0f;  // in the draw's local units
};

struct ShaderLook {
    ShaderKind kind = ShaderKind::Sprite;
    RoundedHoleLook hole;
    RippleLook ripple;
    FlowLightLook flow;
    OuterGlowLook glow;
};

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
    ShaderLook shader;
};

}  // namespace vr
