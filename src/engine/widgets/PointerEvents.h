// What UI components receive from the pointer. The event system finds the object under the pointer and sends each
// event to the nearest node at or above it that handles that kind of event, to every handler on that node, so a
// scroll view and a list on one object both see each drag. Handlers are components derived from PointerHandler that
// say which kinds they take.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace vr {

class Node;

enum PointerEventKind : uint32_t {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kPointerEnter = 1u << 3,
    kPointerExit = 1u << 4,
    kPointerMove = 1u << 5,
    kBeginDrag = 1u << 6,
    kDrag = 1u << 7,
    kEndDrag = 1u << 8,
};

struct PointerEventData {
    int32_t pointer = 0;
    // Screen pixels from the top left, y down, as input gives them.
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    // The move since the last event, in screen pixels with y up, as the UI counts.
    glm::vec2 delta{0.0f};
    // The same points in world units through the UI camera.
    glm::vec2 worldPosition{0.0f};
    glm::vec2 worldDelta{0.0f};
    // The raycast's top object when the event was made: at a drag's end, what the pointer was let go over.
    Ref<Node> current;
    // What took the press (up and click go there), and what takes the drag.
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool dragging = false;
    // A press becomes a click only while this holds: released over what was pressed, and no drag began.
    bool eligibleForClick = false;
    // Unscaled seconds of the press.
    double pressTime = 0.0;
    int32_t clickCount = 0;
};

class PointerHandler : public Component {
    VR_COMPONENT(PointerHandler, Component)
public:
    // The kinds of events this takes, as PointerEventKind bits.
    virtual uint32_t PointerEvents() const { return 0; }
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerMove(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
};

// How a node meets raycasts. An image is hit on its box unless it carries one of these with `target` off; a node with
// one and no image is an invisible target (a full-screen blocker). With a threshold, an image is hit only where its
// picture's alpha reaches it, so a round button is not pressed at its corners.
class RaycastTarget : public Component {
    VR_COMPONENT(RaycastTarget, Component)
public:
    bool target = true;
    float alphaThreshold = 0.0f;
    VR_FIELDS(target, alphaThreshold)
};

// Full-screen input blocker: the box of its node is stretched over its parent, and it catches every press there.
class TouchBlocker : public RaycastTarget {
    VR_COMPONENT(TouchBlocker, RaycastTarget)

protected:
    void Awake() override;
};

}  // namespace vr
