#include "engine/render/RenderProperties.h"

#include <algorithm>
#include <cmath>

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
}

void RenderProperties::ApplyTo(DrawStyle& style) const {
    if (values_.empty()) return;
    if (auto c = GetVector("_Color")) style.tint *= *c;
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

}  // namespace vr
