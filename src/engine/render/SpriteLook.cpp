#include "engine/render/SpriteLook.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vr {

namespace {

// The shader's fill kinds.
constexpr float kFillNone = 0.0f;
constexpr float kFillLinear = 1.0f;
constexpr float kFillRadial90 = 2.0f;
constexpr float kFillRadial180 = 3.0f;
constexpr float kFillRadial360 = 4.0f;

bool IsLinear(FillMethod m) { return m == FillMethod::Horizontal || m == FillMethod::Vertical; }

float ShaderFillKind(FillMethod m) {
    switch (m) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical:
            return kFillLinear;
        case FillMethod::Radial90:
            return kFillRadial90;
        case FillMethod::Radial180:
            return kFillRadial180;
        case FillMethod::Radial360:
            return kFillRadial360;
        case FillMethod::None:
        default:
            return kFillNone;
    }
}

// A quarter turn of the unit square that brings the top-left corner (and the left edge) to the bottom.
glm::vec2 QuarterTurn(glm::vec2 p) { return {1.0f - p.y, p.x}; }

// Rounds half up, as lround does for these non-negative values, without a library call: colours are packed for
// every vertex.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

uint32_t PackColor(const Color& c) {
    return uint32_t{ToByte(c.r)} | uint32_t{ToByte(c.g)} << 8 | uint32_t{ToByte(c.b)} << 16 |
           uint32_t{ToByte(c.a)} << 24;
}

SpriteLook::SpriteLook(const DrawStyle& style, bool forVertices)
    : fill_(style.fill), kind_(style.shader.kind), features_(FeaturesOf(style)) {
    if (!forVertices) return;
    fill_.origin = ((fill_.origin % 4) + 4) % 4;
    tint_ = style.tint;
    tint_.a *= style.transparency;
    packedTint_ = PackColor(tint_);
    const Color& add = style.addColor;
    add_ = PackColor({add.r * add.a, add.g * add.a, add.b * add.a, style.grey});
    effects_ = {std::min(style.light, kMaxLight), style.glow, style.blur, static_cast<float>(style.shader.kind)};
    SetShaderValues(style.shader);

    float amount = fill_.amount;
    if (IsLinear(fill_.method) && fill_.origin == 1 && fill_.space != FillSpace::Local) amount = -amount;
    if (!IsLinear(fill_.method)) fill_.space = FillSpace::Local;
    fillParams_ = {ShaderFillKind(fill_.method), amount, fill_.reverse ? 1.0f : 0.0f, 0.0f};
    clipRect_ = {style.clip.rect.min, style.clip.rect.max};
    clipSoft_ = style.clip.soft;
}

glm::vec2 SpriteLook::FillCoord(glm::vec2 world, glm::vec2 uv, glm::vec2 relative) const {
    if (fill_.method == FillMethod::None) return {0.0f, 0.0f};
    if (IsLinear(fill_.method)) {
        const int axis = fill_.method == FillMethod::Horizontal ? 0 : 1;
        const glm::vec2 source = fill_.space == FillSpace::Uv ? uv : fill_.space == FillSpace::World ? world : relative;
        float c = source[axis];
        // From the right or the top: a share counts from the far edge; a cut flips which side is shown.
        if (fill_.origin == 1) c = fill_.space == FillSpace::Local ? 1.0f - c : -c;
        return {c, 0.0f};
    }
    // Radial fills are measured in the shader from one canonical origin; turn and mirror the picture onto it.
    glm::vec2 p = relative;
    const int turns = fill_.method == FillMethod::Radial360 ? (3 * fill_.origin) % 4 : fill_.origin;
    for (int i = 0; i < turns; ++i) p = QuarterTurn(p);
    if (fill_.clockwise) {
        if (fill_.method == FillMethod::Radial90)
            std::swap(p.x, p.y);
        else
            p.x = 1.0f - p.x;
    }
    return p;
}

void SpriteLook::SetShaderValues(const ShaderLook& look) {
    switch (look.kind) {
        case ShaderKind::RoundedHole: {
            const RoundedHoleLook& h = look.hole;
            lookA_ = {h.size, static_cast<float>(h.corners), h.reverse ? 1.0f : 0.0f};
            lookB_ = {h.radius, 0.0f, 0.0f, 0.0f};
            lookColor_ = PackColor(h.dim);
            break;
        }
        case ShaderKind::Ripple: {
            const RippleLook& r = look.ripple;
            lookA_ = {r.center, r.radius, r.speed};
            lookB_ = {r.time, r.aspect, r.profileUv.min.x, r.profileUv.max.x};
            lookCoordZ_ = r.profileUv.Center().y;
            break;
        }
        case ShaderKind::FlowLight: {
            const FlowLightLook& f = look.flow;
            lookA_ = {f.tiling, f.speed, f.amplitude};
            lookB_ = {f.uv.min, f.uv.max};
            lookColor_ = PackColor(f.color);
            lookCoordZ_ = f.width;
            lookC_ = {f.offset, 0.0f, 0.0f};
            edgeSoft_ = glm::max(f.edgeSoft, glm::vec2(0.0f));
            break;
        }
        case ShaderKind::OuterGlow:
            lookColor_ = PackColor(look.glow.color);
            break;
        case ShaderKind::Sprite:
        default:
            break;
    }
}

uint32_t SpriteLook::FeaturesOf(const DrawStyle& style) {
    static constexpr uint32_t kLookFeature[] = {0, kShadeHole, kShadeRipple, kShadeFlowLight, kShadeOuterGlow};
    const auto kind = static_cast<size_t>(style.shader.kind);
    uint32_t features = kind < std::size(kLookFeature) ? kLookFeature[kind] : 0;
    // The same tests the packed values would pass: an added colour that rounds to something, or a glow.
    // A value at or below zero packs to zero: most draws are told apart from an effect by that one compare.
    auto packs = [](float v) { return v > 0.0f && ToByte(v) != 0; };
    const Color& add = style.addColor;
    if (packs(add.r * add.a) || packs(add.g * add.a) || packs(add.b * add.a) || style.glow != 0.0f)
        features |= kShadeTone;
    if (packs(style.grey)) features |= kShadeGrey;
    if (style.blur > 0.0f) features |= kShadeBlur;
    if (ShaderFillKind(style.fill.method) != kFillNone) features |= kShadeFill;
    // The default clip reaches so far that nothing drawn falls outside it.
    const SoftClip none;
    const bool clips = style.clip.soft.x > 0.0f || style.clip.soft.y > 0.0f || style.clip.rect.min != none.rect.min ||
                       style.clip.rect.max != none.rect.max;
    if (clips) features |= kShadeClip;
    return features;
}

void SpriteLook::SetGlowFrame(const Rect& pictureUv, glm::vec2 reachUv) {
    if (kind_ != ShaderKind::OuterGlow) return;
    lookA_ = {pictureUv.min, pictureUv.max};
    lookB_ = {reachUv, 0.0f, 0.0f};
}

void SpriteLook::SetFrameSize(glm::vec2 localSize) {
    if (kind_ != ShaderKind::FlowLight) return;
    auto share = [](float soft, float size) { return size > 0.0f ? std::min(soft / size, 0.5f) : 0.0f; };
    lookC_.z = share(edgeSoft_.x, std::abs(localSize.x));
    lookC_.w = share(edgeSoft_.y, std::abs(localSize.y));
}

SpriteVertex SpriteLook::Vertex(glm::vec2 world, glm::vec2 uv, glm::vec2 relative) const {
    return {world,     uv,        packedTint_, add_,   effects_,   FillCoord(world, uv, relative), fillParams_,
            clipRect_, clipSoft_, lookA_,      lookB_, lookColor_, {relative, lookCoordZ_, 0.0f},  lookC_};
}

SpriteVertex SpriteLook::Vertex(glm::vec2 world, glm::vec2 uv, glm::vec2 relative, const Color& color) const {
    SpriteVertex v = Vertex(world, uv, relative);
    v.tint = PackColor(tint_ * color);
    return v;
}

}  // namespace vr
