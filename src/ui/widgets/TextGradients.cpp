/*
 * Colours a label's letters with a vertical blend by editing the glyph quads that the label passes
 * to an installed callback. Enabling either component installs that callback on the label of the
 * same node, and disabling clears it. The callback takes the component's two colours, optionally
 * scales their alpha by the label's, and hands the quads to `ApplyVerticalGradient`.
 */
#include "ui/widgets/TextGradients.h"

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(Text_Gradient)
VR_REGISTER_COMPONENT(Text_Gradient_Default)

void ApplyVerticalGradient(std::vector<GlyphQuad>& quads, const Color32& top, const Color32& bottom) {
    bool any = false;
    float low = 0, high = 0;
    for (const GlyphQuad& quad : quads) {
        if (quad.layer != GlyphLayer::Fill) continue;
        for (const auto& corner : quad.corners) {
            // The first corner seeds both bounds; starting from 0 would stretch the range for a
            // block lying wholly above or below zero.
            if (!any) low = high = corner.y, any = true;
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
    }
    if (!any) return;
    const float span = high - low;
    for (GlyphQuad& quad : quads) {
        if (quad.layer != GlyphLayer::Fill) continue;
        for (size_t i = 0; i < quad.corners.size(); ++i) {
            // With low -10 and high 30, a corner at 10 gets t = 0.5. The zero-span case avoids
            // dividing by zero.
            const float t = span > 0 ? std::clamp((quad.corners[i].y - low) / span, 0.0f, 1.0f) : 1.0f;
            // A channel running from 210 to 255 gives 232.5 at t = 0.5, floored to 232 and then
            // stored as 232/255.
            glm::vec4 c = glm::floor(bottom + (top - bottom) * t);
            quad.colors[i] = c / 255.0f;
        }
    }
}

namespace {
template <typename Effect>
void Install(Effect& effect) {
    Label* label = effect.GetNode().template Get<Label>();
    if (!label) return;
    Ref<Label> ref(label);
    label->SetQuadEditor(OwnedCallback<std::vector<GlyphQuad>&>(effect, [&effect, ref](auto& quads) {
        // Read at call time, so changed colours count the next time the callback runs, without
        // reinstalling it.
        Color32 top = effect.topColor, bottom = effect.bottomColor;
        bool multiplyAlpha = false;
        if constexpr (requires { effect.multiGraphicAlpha; }) multiplyAlpha = effect.multiGraphicAlpha;
        if (multiplyAlpha && ref) {
            // The label's alpha is 0..1 and the gradient's 0..255: 255 at half fade becomes 127.
            top.a = std::trunc(top.a * ref->color.a);
            bottom.a = std::trunc(bottom.a * ref->color.a);
        }
        ApplyVerticalGradient(quads, top, bottom);
    }));
}

void Uninstall(const Component& effect) {
    if (Label* label = effect.GetNode().Get<Label>()) label->SetQuadEditor({});
}
}  // namespace

void Text_Gradient::OnEnable() { Install(*this); }
void Text_Gradient::OnDisable() { Uninstall(*this); }
void Text_Gradient_Default::OnEnable() { Install(*this); }
void Text_Gradient_Default::OnDisable() { Uninstall(*this); }

}  // namespace vr
