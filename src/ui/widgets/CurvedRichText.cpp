#include "ui/widgets/CurvedRichText.h"

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace vr {

VR_REGISTER_COMPONENT(CurvedRichText)

namespace {

constexpr float kMinSpanWidth = 0.1f;
constexpr float kMinEdge = 1e-15f;
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

struct TextBox {
    float width = 0;
    float pivotX = 0.5f;
};

TextBox BoxOf(const Label& label) {
    if (const RectTransform* rect = label.Get<RectTransform>()) return {rect->Width(), rect->Pivot().x};
    return {label.boxSize.x, label.pivot.x};
}

}  // namespace

float CurvedRichText::GetCurvePos(float total, float posX) const {
    return curveForText.Evaluate(total + posX) * curveMultiplier;
}

glm::vec3 CurvedRichText::RotatePoint(glm::vec3 pivot, glm::vec3 point, float rotation) {
    float radians = rotation / kDegrees;
    float c = std::cos(radians), s = std::sin(radians);
    glm::vec2 d{point.x - pivot.x, point.y - pivot.y};
    glm::vec2 turned{pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
    return {std::trunc(turned.x), std::trunc(turned.y), 0};
}

void CurvedRichText::Bend(std::vector<GlyphQuad>& quads, float width, float pivotX) {
    const float c = width * pivotX;
    if (width >= kMinSpanWidth && !curveForText.Empty()) {
        const auto& keys = curveForText.Keys();
        CurveKey last = keys.back();
        last.time = width;
        curveForText.SetKey(keys.size() - 1, last);
    }
    // Shadows, outlines and fills are each a run of the text's letters; the first half of each run tilts one way,
    // the second half the other, so that an arch leans out on both sides.
    std::map<GlyphLayer, int> perLayer, seen;
    for (const GlyphQuad& quad : quads) ++perLayer[quad.layer];
    for (GlyphQuad& quad : quads) {
        auto& [bl, tl, tr, br] = quad.corners;
        const float b0 = bl.y + GetCurvePos(c, bl.x);
        const float b3 = br.y + GetCurvePos(c, br.x);
        const glm::vec2 edge{br.x - bl.x, b3 - b0};
        const float length = glm::length(edge);
        const float angle = length < kMinEdge ? 0.0f : std::acos(std::clamp(edge.x / length, -1.0f, 1.0f)) * kDegrees;
        // A letter of no width (a space, a zero-width mark) keeps its height instead of dividing by nothing.
        const float run = br.x - bl.x;
        const float stretch = std::abs(run) < kMinEdge ? 1.0f : length / run;
        const float height = (tl.y + GetCurvePos(c, tl.x) - b0) * stretch;
        const bool firstHalf = seen[quad.layer]++ * 2 < perLayer[quad.layer];
        const float turn = firstHalf ? angle : -angle;
        const glm::vec3 topLeft = RotatePoint({bl.x, b0, 0}, {bl.x, b0 + height, 0}, turn);
        const glm::vec3 topRight = RotatePoint({br.x, b3, 0}, {br.x, b3 + height, 0}, turn);
        bl.y = b0;
        br.y = b3;
        tl = {topLeft.x, topLeft.y};
        tr = {topRight.x, topRight.y};
    }
}

void CurvedRichText::Install() {
    Label* label = label_.Get();
    if (!label) return;
    label->SetQuadEditor(OwnedCallback<std::vector<GlyphQuad>&>(*this, [this](std::vector<GlyphQuad>& quads) {
        Label* shown = label_.Get();
        if (!shown) return;
        TextBox box = BoxOf(*shown);
        Bend(quads, box.width, box.pivotX);
    }));
}

void CurvedRichText::OnEnable() {
    label_ = GetNode().Get<Label>();
    Install();
    ModifyMesh();
    Label* label = label_.Get();
    if (!label || listening_) return;
    listening_ = true;
    label->AddTextChangedListener(OwnedCallback<Label&>(*this, [this](Label& changed) { OnTextChanged(changed); }));
}

void CurvedRichText::OnDisable() {
    // The label keeps the listener, which this component owns; it only reshapes while enabled. A reshaping
    // cut short by the hiding is asked for again when shown.
    isChanging = false;
    if (Label* label = label_.Get()) label->SetQuadEditor({});
}

void CurvedRichText::OnTextChanged(Label& changed) {
    if (IsActiveAndEnabled() && &changed == label_.Get()) ModifyMesh();
}

void CurvedRichText::ModifyMesh() {
    Label* label = label_.Get();
    if (isChanging || !label || label->Length() == 0) return;
    isChanging = true;
    StartRoutine(Reshape());
}

Routine CurvedRichText::Reshape() {
    co_await NextFrame();
    // Installing the editor again makes the label lay its quads out afresh and bend them before the next draw.
    Install();
    isChanging = false;
}

}  // namespace vr
