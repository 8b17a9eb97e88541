/*
 * Each tween kind mixes from and to by the factor it is given and passes the result to SetValue,
 * which writes a transform or a colour; TweenValue calls its callback instead. value() reads the
 * place SetValue writes, so the start or end can be captured from what shows now. Colour and UI
 * box tweens keep a reference to their target, while the others go straight to the node.
 */
#include "ui/tween/TweenKinds.h"

#include "engine/base/Log.h"
#include "engine/render/Renderable.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>

namespace vr::ui {

VR_REGISTER_COMPONENT(TweenPosition)
VR_REGISTER_COMPONENT(TweenRotation)
VR_REGISTER_COMPONENT(TweenScale)
VR_REGISTER_COMPONENT(TweenColor)
VR_REGISTER_COMPONENT(TweenRectPosition)
VR_REGISTER_COMPONENT(TweenValue)

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
// Below this speed the distance would take for ever; such a tween jumps instead.
constexpr float kSlowestSpeed = 0.01f;

float ParentWorldRotationZ(const Node& node) { return node.Parent() ? node.Parent()->WorldRotationZ() : 0.0f; }

}  // namespace

glm::vec3 TweenPosition::value() const { return worldSpace ? GetNode().WorldPosition() : GetNode().LocalPosition(); }

void TweenPosition::SetValue(const glm::vec3& v) {
    if (worldSpace)
        GetNode().SetWorldPosition(v);
    else
        GetNode().SetLocalPosition(v);
}

glm::vec3 TweenRotation::value() const {
    glm::vec3 euler = GetNode().LocalEuler();
    // Only z becomes the world angle; x and y stay local.
    if (worldSpace) euler.z = GetNode().WorldRotationZ();
    return euler;
}

// With the parent turned 30 degrees, a world angle of 90 is written as a local 60.
void TweenRotation::SetValue(const glm::vec3& degrees) {
    glm::vec3 local = degrees;
    // The scene turns only about z; a world angle is the local one plus the parents' turn.
    if (worldSpace) local.z -= ParentWorldRotationZ(GetNode());
    GetNode().SetLocalEuler(local);
}

// The clamp cuts off a curve's overshoot: from 0 to 90, a factor of 1.1 gives 90, not 99. Angles
// mix as plain numbers, so 350 to 10 turns back through 180.
void TweenRotation::OnUpdate(float factor) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    SetValue(from + (to - from) * factor);
}

glm::vec3 TweenScale::value() const { return GetNode().LocalScale(); }

void TweenScale::SetValue(const glm::vec3& v) { GetNode().SetLocalScale(v); }

bool TweenColor::Cache() {
    // A failed lookup is remembered too, so its error is logged once. Set renderType before the
    // first read or write, as changing it later brings no second lookup.
    if (cached_) return renderer_ || sprite_ || mesh_;
    cached_ = true;
    Node& node = GetNode();
    switch (renderType) {
        case TweenRenderType::Material:
        case TweenRenderType::ShaderColor:
            renderer_ = node.Get<Renderable>();
            if (!renderer_) {
                Log::Error("{}物体 Material == null", node.Name());
                break;
            }
            // A renderer without the named property still counts as found: the component stays on,
            // but value() gives white and SetValue writes nothing.
            if (renderType == TweenRenderType::ShaderColor) {
                hasShaderColor_ = renderer_->Properties().Has(shaderColorName);
                if (!hasShaderColor_)
                    Log::Error("{}物体 Material.HasProperty({}) == false", node.Name(), shaderColorName);
            }
            return true;
        case TweenRenderType::SpriteRenderer:
            sprite_ = node.Get<vr::SpriteRenderer>();
            if (sprite_) return true;
            Log::Error("{}物体 SpriteRenderer == null", node.Name());
            break;
        case TweenRenderType::MeshColor:
            mesh_ = node.Get<MeshRenderer>();
            if (mesh_) return true;
            Log::Error("{}物体 Mesh == null", node.Name());
            break;
    }
    SetEnabled(false);
    return false;
}

glm::vec4 TweenColor::value() {
    if (!Cache()) return kWhite;
    switch (renderType) {
        case TweenRenderType::Material:
            if (Renderable* r = renderer_.Get()) return r->color;
            break;
        case TweenRenderType::ShaderColor:
            if (Renderable* r = renderer_.Get(); r && hasShaderColor_)
                return r->Properties().GetVector(shaderColorName).value_or(kWhite);
            break;
        case TweenRenderType::SpriteRenderer:
            if (vr::SpriteRenderer* s = sprite_.Get()) return s->color;
            break;
        case TweenRenderType::MeshColor:
            // The first vertex speaks for the whole mesh, while SetValue paints every vertex.
            if (MeshRenderer* m = mesh_.Get(); m && !m->colors.empty()) return m->colors.front();
            break;
    }
    return kWhite;
}

void TweenColor::SetValue(const glm::vec4& colour) {
    if (!Cache()) return;
    switch (renderType) {
        case TweenRenderType::Material:
            if (Renderable* r = renderer_.Get()) r->color = colour;
            break;
        case TweenRenderType::ShaderColor:
            if (Renderable* r = renderer_.Get(); r && hasShaderColor_)
                r->Properties().SetColor(shaderColorName, colour);
            break;
        case TweenRenderType::SpriteRenderer:
            if (vr::SpriteRenderer* s = sprite_.Get()) s->color = colour;
            break;
        case TweenRenderType::MeshColor:
            if (MeshRenderer* m = mesh_.Get()) std::fill(m->colors.begin(), m->colors.end(), colour);
            break;
    }
}

void TweenColor::OnUpdate(float factor) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    SetValue(from + (to - from) * factor);
}

void TweenRectPosition::OnEnable() { rect_ = GetNode().Get<RectTransform>(); }

// Until OnEnable has filled rect_, or on a node with no RectTransform, the local position stands
// in for the anchored one.
glm::vec2 TweenRectPosition::value() const {
    if (worldSpace) return glm::vec2(GetNode().WorldPosition());
    RectTransform* rect = rect_.Get();
    return rect ? rect->AnchoredPosition() : glm::vec2(GetNode().LocalPosition());
}

void TweenRectPosition::SetValue(glm::vec2 v) {
    Node& node = GetNode();
    if (worldSpace) {
        node.SetWorldPosition({v, node.WorldPosition().z});
        return;
    }
    if (RectTransform* rect = rect_.Get())
        rect->SetAnchoredPosition(v);
    else
        node.SetLocalPosition(v);
}

// Set from and to first, as the distance is measured here and not again. From (0, 0) to (300, 400)
// is 500 units, so a speed of 1000 gives a duration of 0.5.
void TweenRectPosition::SetSpeed(float speed) {
    speed_ = speed;
    duration = speed < kSlowestSpeed ? 0.0f : glm::length(to - from) / speed;
}

void TweenValue::OnUpdate(float factor) {
    // The factor is not clamped here: 0 to 10 at 1.1 gives 11.
    value = from + (to - from) * factor;
    if (deleValue) {
        // The callback may replace or clear deleValue while it runs; the copy keeps the running
        // function alive until it returns.
        auto call = deleValue;
        call(value);
    }
}

}  // namespace vr::ui
