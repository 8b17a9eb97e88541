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

void RenderProperties::Set(std::string_view name, const glm::vec4& value) {
    for (Value& v : values_) {
        if (v.name == name) {
            v.value = value;
            return;
        }
    }
    values_.push_back({std::string(name), value});
}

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
    if (const glm::vec4* v = Find(name)) return static_cast<int>(std::lround(v->x));
    return std::nullopt;
}

std::optional<glm::vec4> RenderProperties::GetVector(std::string_view name) const {
    if (const glm::vec4* v = Find(name)) return *v;
    return std::nullopt;
}

void RenderProperties::Remove(std::string_view name) {
    std::erase_if(values_, [&](const Value& v) { return v.name == name; });
    std::erase_if(textures_, [&](const Texture& t) { return t.name == name; });
}

const TextureValue* RenderProperties::GetTexture(std::string_view name) const {
    for (const Texture& t : textures_)
        if (t.name == name) return &t.value;
    return nullptr;
}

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

bool RenderProperties::Resolve(std::string_view name, const DrawContext* context, TextureId& texture,
                               Rect& uv) const {
    const TextureValue* value = GetTexture(name);
    if (!value) return false;
    if (!value->texture.IsNull()) {
        texture = value->texture;
        uv = {{0.0f, 0.0f}, {1.0f, 1.0f}};
        return true;
    }
    if (!context || value->picture.empty()) return false;
    const Picture* picture = context->FindPicture(value->picture);
    if (!picture || !picture->Ready()) return false;
    texture = context->TextureOf(*picture);
    uv = DrawContext::UvOf(*picture);
    return !texture.IsNull();
}

void RenderProperties::ApplyTo(DrawStyle& style, const DrawContext* context) const {
    if (values_.empty() && textures_.empty()) return;
    ApplyCommon(style);
    ShaderLook& look = style.shader;
    switch (look.kind) {
        case ShaderKind::RoundedHole:
            ApplyHole(look.hole);
            break;
        case ShaderKind::Ripple:
            ApplyRipple(look.ripple, context);
            break;
        case ShaderKind::FlowLight:
            ApplyFlow(look.flow, context);
            break;
        case ShaderKind::OuterGlow:
            ApplyGlow(look.glow);
            break;
        case ShaderKind::Sprite:
        default:
            break;
    }
}

void RenderProperties::ApplyCommon(DrawStyle& style) const {
    const ShaderKind kind = style.shader.kind;
    // The glow's "_Color" is the glow's; the hole's "_AddColor" is its dim.
    if (kind != ShaderKind::OuterGlow)
        if (auto c = GetVector("_Color")) style.tint *= *c;
    if (kind != ShaderKind::RoundedHole)
        if (auto c = GetVector("_AddColor")) style.addColor = *c;
    if (auto v = GetFloat("_Light")) style.light = std::min(*v, kMaxLight);
    if (auto v = GetFloat("_Grey")) style.grey = *v;
    if (auto v = GetFloat("_GlowStrength")) style.glow = *v;
    if (auto v = GetFloat("_BlurOffset")) style.blur = *v;
    if (auto v = GetFloat("_Transparency")) style.transparency *= *v;

    const int type = GetInt("_FillType").value_or(0);
    if (type != kFillIn && type != kFillOut) return;
    const int direct = GetInt("_FillDirect").value_or(kLeft);
    Fill& fill = style.fill;
    fill.method = direct == kUp || direct == kDown ? FillMethod::Vertical : FillMethod::Horizontal;
    // Up and Right show the part at or beyond the cut; Down and Left the part before it.
    fill.origin = direct == kUp || direct == kRight ? 1 : 0;
    fill.reverse = type == kFillOut;
    // A world edge cuts meshes; sprites cut at a texture coordinate.
    if (auto edge = GetFloat("_FillEdge")) {
        fill.space = FillSpace::World;
        fill.amount = *edge;
    } else {
        fill.space = FillSpace::Uv;
        fill.amount = GetFloat("_FillAmount").value_or(0.0f);
    }
}

void RenderProperties::ApplyHole(RoundedHoleLook& hole) const {
    if (auto v = GetFloat("_Width")) hole.size.x = *v;
    if (auto v = GetFloat("_Height")) hole.size.y = *v;
    if (auto v = GetInt("_Corners")) hole.corners = *v;
    if (auto v = GetFloat("_Reverse")) hole.reverse = *v != 0.0f;
    if (auto v = GetFloat("_Radius")) hole.radius = *v;
    if (auto c = GetVector("_AddColor")) hole.dim = *c;
}

void RenderProperties::ApplyRipple(RippleLook& ripple, const DrawContext* context) const {
    if (auto v = GetVector("_Position")) ripple.center = {v->x, v->y};
    if (auto v = GetFloat("_Radius")) ripple.radius = *v;
    if (auto v = GetFloat("_Speed")) ripple.speed = *v;
    if (auto v = GetFloat("_BombTime")) ripple.time = *v;
    if (auto v = GetVector("_Params")) ripple.aspect = v->x;
    Resolve("_GradTex", context, ripple.profile, ripple.profileUv);
}

void RenderProperties::ApplyFlow(FlowLightLook& flow, const DrawContext* context) const {
    Resolve("_FlowTex", context, flow.texture, flow.uv);
    if (auto c = GetVector("_FlowlightColor")) flow.color = *c;
    if (auto v = GetFloat("_MoveSpeed")) flow.speed = *v;
    if (auto v = GetVector("_Tiling")) flow.tiling = {v->x, v->y};
    if (auto v = GetFloat("_WidthRate")) flow.tiling.x *= *v;
    if (auto v = GetFloat("_HeightRate")) flow.tiling.y *= *v;
    if (auto v = GetFloat("_XOffset")) flow.offset.x = *v;
    if (auto v = GetFloat("_YOffset")) flow.offset.y = *v;
    if (auto v = GetFloat("_AmScale")) flow.amplitude = *v;
    if (auto v = GetFloat("_Width")) flow.width = *v;
}

void RenderProperties::ApplyGlow(OuterGlowLook& glow) const {
    if (auto c = GetVector("_Color")) glow.color = *c;
    if (auto v = GetFloat("_OutlineWidth")) glow.width = *v;
}

}  // namespace vr
