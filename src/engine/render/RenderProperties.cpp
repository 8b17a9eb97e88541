/*
 * Stores named shader values and turns them into the fields of a DrawStyle. A lookup tries the
 * renderer's block first and the material's second, so a name yields one value before anything is
 * applied. ApplyTo writes the values common to the kinds, then those of the kind in
 * `style.shader.kind`, which the caller must have set. Outside a wipe, an absent name leaves its
 * field as it was. Tint, transparency and the flow's tiling rates multiply what the style holds,
 * so applying twice to one style compounds them.
 */
#include "engine/render/RenderProperties.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Picture.h"
#include "engine/render/Renderable.h"

namespace vr {

namespace {

// "_FillType": 0 none, 1 the picture wipes in, 2 it wipes out. "_FillDirect": the side the shown part grows from.
constexpr int kFillIn = 1;
constexpr int kFillOut = 2;
enum FillDirect { kUp = 1, kDown = 2, kLeft = 3, kRight = 4 };

}  // namespace

// A name has one entry here: setting it again replaces the value in place, so that Find can stop
// at the first match.
void RenderProperties::Set(std::string_view name, const glm::vec4& value) {
    for (Value& v : values_) {
        if (v.name == name) {
            v.value = value;
            return;
        }
    }
    values_.push_back({std::string(name), value});
}

// The pointer goes into `values_` and is good only until that list next changes.
const glm::vec4* RenderProperties::Find(std::string_view name) const {
    for (const Value& v : values_)
        if (v.name == name) return &v.value;
    return nullptr;
}

std::optional<float> RenderProperties::GetFloat(std::string_view name) const {
    if (const glm::vec4* v = Find(name)) return v->x;
    return std::nullopt;
}

std::optional<int> RenderProperties::GetInt(std::string_view name) const {
    // Values are stored as floats, so an integer is rounded, not cut: 2.9999 reads as 3.
    if (const glm::vec4* v = Find(name)) return static_cast<int>(std::lround(v->x));
    return std::nullopt;
}

std::optional<glm::vec4> RenderProperties::GetVector(std::string_view name) const {
    if (const glm::vec4* v = Find(name)) return *v;
    return std::nullopt;
}

// Vectors and textures are separate lists and a name may stand in both, so both are cleared.
void RenderProperties::Remove(std::string_view name) {
    std::erase_if(values_, [&](const Value& v) { return v.name == name; });
    std::erase_if(textures_, [&](const Texture& t) { return t.name == name; });
}

const TextureValue* RenderProperties::GetTexture(std::string_view name) const {
    for (const Texture& t : textures_)
        if (t.name == name) return &t.value;
    return nullptr;
}

// Values that carry only a texture are skipped, and a picture used under two names appears twice.
std::vector<std::string> RenderProperties::TexturePictures() const {
    std::vector<std::string> out;
    for (const Texture& t : textures_)
        if (!t.value.picture.empty()) out.push_back(t.value.picture);
    return out;
}

void RenderProperties::SetTextureValue(std::string_view name, TextureValue value) {
    for (Texture& t : textures_) {
        if (t.name == name) {
            t.value = std::move(value);
            return;
        }
    }
    textures_.push_back({std::string(name), std::move(value)});
}

namespace {

// A renderer's own values over its material's: each name is read from the top block, else from the one beneath,
// so that a look may be split between the two (a wipe's kind in the material, its cut on the renderer).
class LayeredValues {
public:
    // Holds a reference and a bare pointer, so both blocks must outlive it; ApplyTo makes one for
    // the length of a call.
    LayeredValues(const RenderProperties& top, const RenderProperties* under) : top_(top), under_(under) {}

    std::optional<float> GetFloat(std::string_view name) const {
        if (auto v = top_.GetFloat(name)) return v;
        return under_ ? under_->GetFloat(name) : std::nullopt;
    }
    std::optional<int> GetInt(std::string_view name) const {
        if (auto v = top_.GetInt(name)) return v;
        return under_ ? under_->GetInt(name) : std::nullopt;
    }
    // The upper vector hides the lower one whole; their components are not mixed.
    std::optional<glm::vec4> GetVector(std::string_view name) const {
        if (auto v = top_.GetVector(name)) return v;
        return under_ ? under_->GetVector(name) : std::nullopt;
    }
    const TextureValue* GetTexture(std::string_view name) const {
        if (const TextureValue* t = top_.GetTexture(name)) return t;
        return under_ ? under_->GetTexture(name) : nullptr;
    }

    // A texture value's texture and its UV rectangle; false when it names nothing that can be drawn.
    bool Resolve(std::string_view name, const DrawContext* context, TextureId& texture, Rect& uv) const {
        const TextureValue* value = GetTexture(name);
        if (!value) return false;
        // A texture set directly wins over a picture's name, needs no context and is used across
        // its full UV range.
        if (!value->texture.IsNull()) {
            texture = value->texture;
            uv = {{0.0f, 0.0f}, {1.0f, 1.0f}};
            return true;
        }
        // A picture's name can only be looked up through a draw context. Until the picture is
        // found ready, a failure leaves `texture` and `uv` untouched, so the look keeps what it
        // had.
        if (!context || value->picture.empty()) return false;
        const Picture* picture = context->FindPicture(value->picture);
        if (!picture || !picture->Ready()) return false;
        texture = context->TextureOf(*picture);
        uv = DrawContext::UvOf(*picture);
        return !texture.IsNull();
    }

private:
    const RenderProperties& top_;
    const RenderProperties* under_;
};

// `_Color` and `_Transparency` multiply, while the other plain values replace: a style at
// transparency 0.5 given a value of 0.5 ends at 0.25.
void ApplyCommon(const LayeredValues& values, DrawStyle& style) {
    const ShaderKind kind = style.shader.kind;
    // The glow's "_Color" is the glow's; the hole's "_AddColor" is its dim.
    if (kind != ShaderKind::OuterGlow)
        if (auto c = values.GetVector("_Color")) style.tint *= *c;
    if (kind != ShaderKind::RoundedHole)
        if (auto c = values.GetVector("_AddColor")) style.addColor = *c;
    if (auto v = values.GetFloat("_Light")) style.light = std::min(*v, kMaxLight);
    if (auto v = values.GetFloat("_Grey")) style.grey = *v;
    if (auto v = values.GetFloat("_GlowStrength")) style.glow = *v;
    if (auto v = values.GetFloat("_BlurOffset")) style.blur = *v;
    if (auto v = values.GetFloat("_Transparency")) style.transparency *= *v;

    const int type = values.GetInt("_FillType").value_or(0);
    // Without a wipe, `style.fill` stays as the caller left it.
    if (type != kFillIn && type != kFillOut) return;
    // `_FillType` 1, `_FillDirect` 4 and `_FillAmount` 0.3 give a horizontal fill with origin 1,
    // not reversed, cut at texture coordinate 0.3, so the part from 0.3 on shows. A direction
    // outside 1 to 4 acts as Left.
    const int direct = values.GetInt("_FillDirect").value_or(kLeft);
    Fill& fill = style.fill;
    fill.method = direct == kUp || direct == kDown ? FillMethod::Vertical : FillMethod::Horizontal;
    // Up and Right show the part at or beyond the cut; Down and Left the part before it.
    fill.origin = direct == kUp || direct == kRight ? 1 : 0;
    fill.reverse = type == kFillOut;
    // A world edge cuts meshes; sprites cut at a texture coordinate.
    if (auto edge = values.GetFloat("_FillEdge")) {
        // The presence of `_FillEdge` in either block decides, so an edge in the material wins
        // over a `_FillAmount` on the renderer.
        fill.space = FillSpace::World;
        fill.amount = *edge;
    } else {
        fill.space = FillSpace::Uv;
        fill.amount = values.GetFloat("_FillAmount").value_or(0.0f);
    }
}

// `_Width` is also read for flowing light and `_Radius` for the ripple, into other fields, so what
// a name sets depends on the shader kind.
void ApplyHole(const LayeredValues& values, RoundedHoleLook& hole) {
    if (auto v = values.GetFloat("_Width")) hole.size.x = *v;
    if (auto v = values.GetFloat("_Height")) hole.size.y = *v;
    if (auto v = values.GetInt("_Corners")) hole.corners = *v;
    if (auto v = values.GetFloat("_Reverse")) hole.reverse = *v != 0.0f;
    if (auto v = values.GetFloat("_Radius")) hole.radius = *v;
    if (auto c = values.GetVector("_AddColor")) hole.dim = *c;
}

void ApplyRipple(const LayeredValues& values, RippleLook& ripple, const DrawContext* context) {
    if (auto v = values.GetVector("_Position")) ripple.center = {v->x, v->y};
    if (auto v = values.GetFloat("_Radius")) ripple.radius = *v;
    if (auto v = values.GetFloat("_Speed")) ripple.speed = *v;
    if (auto v = values.GetFloat("_BombTime")) ripple.time = *v;
    if (auto v = values.GetVector("_Params")) ripple.aspect = v->x;
    values.Resolve("_GradTex", context, ripple.profile, ripple.profileUv);
}

void ApplyFlow(const LayeredValues& values, FlowLightLook& flow, const DrawContext* context) {
    values.Resolve("_FlowTex", context, flow.texture, flow.uv);
    if (auto c = values.GetVector("_FlowlightColor")) flow.color = *c;
    if (auto v = values.GetFloat("_MoveSpeed")) flow.speed = *v;
    if (auto v = values.GetVector("_Tiling")) flow.tiling = {v->x, v->y};
    // The rates scale whatever tiling stands by now, so they must follow `_Tiling`: a tiling of
    // (2, 1) with a `_WidthRate` of 3 gives (6, 1).
    if (auto v = values.GetFloat("_WidthRate")) flow.tiling.x *= *v;
    if (auto v = values.GetFloat("_HeightRate")) flow.tiling.y *= *v;
    if (auto v = values.GetFloat("_XOffset")) flow.offset.x = *v;
    if (auto v = values.GetFloat("_YOffset")) flow.offset.y = *v;
    if (auto v = values.GetFloat("_AmScale")) flow.amplitude = *v;
    if (auto v = values.GetFloat("_Width")) flow.width = *v;
    if (auto v = values.GetFloat("_ClipSoftX")) flow.edgeSoft.x = *v;
    if (auto v = values.GetFloat("_ClipSoftY")) flow.edgeSoft.y = *v;
}

void ApplyGlow(const LayeredValues& values, OuterGlowLook& glow) {
    // For other kinds this name tints the drawing; ApplyCommon passes over it for the glow, so the
    // colour lands only here.
    if (auto c = values.GetVector("_Color")) glow.color = *c;
    if (auto v = values.GetFloat("_OutlineWidth")) glow.width = *v;
}

}  // namespace

void RenderProperties::ApplyTo(DrawStyle& style, const DrawContext* context, const RenderProperties* under) const {
    if (Empty() && (!under || under->Empty())) return;
    // The blocks are merged by name, not applied in turn, because tint multiplies: a material's
    // `_Color` of 0.5 under a renderer's 0.8 scales the tint by 0.8, not by 0.4.
    const LayeredValues values(*this, under);
    ApplyCommon(values, style);
    ShaderLook& look = style.shader;
    switch (look.kind) {
        case ShaderKind::RoundedHole:
            ApplyHole(values, look.hole);
            break;
        case ShaderKind::Ripple:
            ApplyRipple(values, look.ripple, context);
            break;
        case ShaderKind::FlowLight:
            ApplyFlow(values, look.flow, context);
            break;
        case ShaderKind::OuterGlow:
            ApplyGlow(values, look.glow);
            break;
        case ShaderKind::Sprite:
        default:
            break;
    }
}

}  // namespace vr
