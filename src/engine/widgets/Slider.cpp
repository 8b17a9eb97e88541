/*
 * Turns presses and drags into a value between two ends and shows it through the anchors of a fill
 * and a handle. A pointer position becomes a share of the box, then a value through
 * SetNormalizedValue; Set clamps it, stores it, redraws and tells the handlers.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(Slider)

namespace {

bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
int AxisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }

}  // namespace

void Slider::Awake() {
    Selectable::Awake();
    value = Clamp(value);
    ShowValue();
}

// The ends may come in either order. With whole numbers, 2.5 in a range of 0 to 5 becomes 3, since
// std::round takes halves away from zero.
float Slider::Clamp(float v) const {
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    v = std::clamp(v, low, high);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    // Equal ends would divide by zero below.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    // Compared after clamping and rounding, so dragging between two whole numbers tells nobody
    // until the rounded value changes.
    if (v == value) return;
    value = v;
    ShowValue();
    if (!notify) return;
    // The bound handler may destroy the slider, so the listeners are reached only if it still
    // exists.
    const Ref<Slider> self(this);
    if (onValueChanged.IsBound()) onValueChanged();
    if (self) listeners_(value);
}

void Slider::ShowValue() {
    const int axis = AxisOf(direction);
    const float n = NormalizedValue();
    // At a normalised 0.25, a right-to-left slider puts its handle at 0.75 and stretches the fill
    // from 0.75 to 1.
    const float shown = Reversed(direction) ? 1.0f - n : n;
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 min = fill->AnchorMin(), max = fill->AnchorMax();
        min[axis] = Reversed(direction) ? shown : 0.0f;
        max[axis] = Reversed(direction) ? 1.0f : shown;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
        min[axis] = max[axis] = shown;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // Measured along the box the fill and handle move in: the fill's parent, else the slider's own.
    Node* area = fillRect ? fillRect->GetNode().Parent() : handleRect ? handleRect->GetNode().Parent() : nullptr;
    if (!area || !area->Get<RectTransform>()) area = &GetNode();
    const RectTransform* rect = area->Get<RectTransform>();
    if (!rect) return;
    const int axis = AxisOf(direction);
    const Rect box = rect->LocalRect();
    const glm::vec2 local(area->WorldToLocal(glm::vec3(e.worldPosition, 0.0f)));
    const float length = box.Size()[axis];
    if (length <= 0.0f) return;
    // In a box from -100 to 100, a local 50 gives 0.75, or 0.25 when reversed.
    float n = std::clamp((local[axis] - box.min[axis]) / length, 0.0f, 1.0f);
    if (Reversed(direction)) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e);
}

}  // namespace vr
