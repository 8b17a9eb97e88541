// A slider: a value between two ends, set by pressing or dragging along its box. The fill stretches from the start
// to the value and the handle sits on it; both are boxes whose anchors the slider drives.
#pragma once
#include "engine/scene/FieldVisitor.h"
#include "engine/widgets/Listeners.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"

namespace vr {

VR_ENUM(SliderDirection, int32_t, LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3)

class Slider : public Selectable {
    VR_COMPONENT(Slider, Selectable)
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Handler onValueChanged;
    VR_FIELDS(minValue, maxValue, value, wholeNumbers, direction, fillRect, handleRect, onValueChanged)

public:
    // A slider does not shrink as it is pressed; its handle moves instead.
    Slider() { transition = PressLook::None; }
    float Value() const { return value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0 at the start, 1 at the end.
    float NormalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }
    void AddListener(OwnedCallback<float> listener) { listeners_.Add(std::move(listener)); }
    void RemoveAllListeners() { listeners_.Clear(); }

    uint32_t PointerEvents() const override { return kPointerDown | kPointerUp | kBeginDrag | kDrag | kEndDrag; }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void Awake() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void ShowValue();
    void SetFromPointer(const PointerEventData& e);
    Listeners<float> listeners_;
};

}  // namespace vr
