// A scroll view: content larger than its viewport, moved by dragging. The viewport is the view's first child and
// clips by its rect mask; the content is the viewport's first child, unless set. Let go, the content glides on and
// slows (inertia); pulled past an end it gives way less and less and springs back when let go (elastic). The
// normalised position is 0 at the bottom (or left) and 1 at the top (or right). The view takes no input of its own
// beyond drags, so every other handler on its object hears the same drags (a list that snaps its rows, say).
#pragma once
#include "engine/scene/FieldVisitor.h"
#include "engine/widgets/Listeners.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/RectTransform.h"

namespace vr {

VR_ENUM(ScrollMovement, int32_t, Unrestricted = 0, Elastic = 1, Clamped = 2)

class ScrollView : public PointerHandler {
    VR_COMPONENT(ScrollView, PointerHandler)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    // Seconds the spring takes, roughly, to bring overscrolled content back.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of its speed the content keeps after one second of gliding.
    float decelerationRate = 0.135f;
    Handler onValueChanged;
    VR_FIELDS(content, viewport, horizontal, vertical, movementType, elasticity, inertia, decelerationRate,
              onValueChanged)

public:
    RectTransform* Content() const;
    RectTransform* Viewport() const;
    // Design pixels per second.
    glm::vec2 Velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool Dragging() const { return dragging_; }

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
    // Listeners get the normalised position after each move.
    void AddListener(OwnedCallback<glm::vec2> listener) { listeners_.Add(std::move(listener)); }
    void RemoveAllListeners() { listeners_.Clear(); }
    // How far the content is past its ends, in the viewport's units (zero when inside).
    glm::vec2 Overscroll() const { return CalculateOffset(glm::vec2(0.0f)); }

    uint32_t PointerEvents() const override { return kPointerDown | kBeginDrag | kDrag | kEndDrag; }
    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void Start() override;
    void LateUpdate(float dt) override;

private:
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    glm::vec2 PointerInViewport(const PointerEventData& e) const;
    void SetContentPosition(glm::vec2 position);
    void SetNormalized(float value, int axis);
    void Moved();

    bool dragging_ = false;
    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previous_{0.0f};
    bool hasPrevious_ = false;
    Listeners<glm::vec2> listeners_;
};

}  // namespace vr
