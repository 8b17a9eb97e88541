/*
 * Forwards an object's pointer events to callback slots, with rules that decide whether a click
 * counts. A press resets the per-press flags and may start the `LongPress` routine, which a
 * release stops. `OnPointerClick` then reads the flags that the press, the moves and the routine
 * left behind. Handlers other than move and click also store the event data for
 * `CurrentPointerData`, before calling their slot.
 */
#include "ui/widgets/UIEventListener.h"

#include "engine/base/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace vr {

VR_REGISTER_COMPONENT(UIEventListener)

UIEventListener& UIEventListener::Get(Node& node) {
    if (auto* listener = node.Get<UIEventListener>()) return *listener;
    return node.Add<UIEventListener>();
}

bool UIEventListener::IsUIEvent() {
    EventSystem* events = EventSystem::Current();
    // With no event system or no input this frame, the answer is false.
    const Input* input = events ? events->FrameInput() : nullptr;
    if (!input) return false;
    return !events->RaycastAll(input->LastPointerPosition()).empty();
}

void UIEventListener::ChangeLogPressTime(float longTime) { longPressStart = Seconds(longTime); }

uint32_t UIEventListener::PointerEvents() const {
    uint32_t kinds = kPointerDown | kPointerUp | kPointerClick | kPointerEnter | kPointerExit | kPointerMove;
    // Taking drags would keep them from a list around this object, so only a listener that wants them does.
    if (onBeginDrag || onDrag || onEndDrag) kinds |= kBeginDrag | kDrag | kEndDrag;
    return kinds;
}

void UIEventListener::Start() {
    if (!IsAlphaHit || !GetNode().Get<Image>()) return;
    auto* hit = GetNode().Get<RaycastTarget>();
    // The alpha threshold lives on the raycast target, so one is added when the node has none.
    if (!hit) hit = &GetNode().Add<RaycastTarget>();
    hit->alphaThreshold = kAlphaHitThreshold;
}

void UIEventListener::OnPointerDown(PointerEventData& e) {
    m_currentPointerData = e;
    m_IsPointerDown = true;
    m_IsPointerMovedAfterDown = false;
    isLongPress = false;
    // The flags are reset at the next press rather than at release, so a click arriving after the
    // release can still see them.
    isLongPressBreak = false;
    // `onDown` may destroy this listener; the reference then reads null and no member is touched
    // afterwards.
    const Ref<UIEventListener> self(this);
    onDown(GetNode());
    if (!self || !onLongPress) return;
    // A press that never saw its release (the object was hidden under the finger) leaves no second repeater.
    if (last_press_co) StopRoutine(last_press_co);
    last_press_co = StartRoutine(LongPress());
}

Routine UIEventListener::LongPress() {
    // With the default waits the first call comes after 0.3 + 0.1 seconds, and later ones follow
    // 0.1 apart.
    co_await longPressStart;
    co_await longPressWait;
    for (;;) {
        isLongPress = true;
        if (!last_press_co || !onLongPress) co_return;
        onLongPress(GetNode());
        // The release clears `isLongPress` but not this flag, so a click delivered after the
        // release is still dropped.
        if (breakClickAfterLongPress) isLongPressBreak = true;
        co_await longPressWait;
    }
}

void UIEventListener::OnPointerUp(PointerEventData& e) {
    m_IsPointerDown = false;
    m_currentPointerData = e;
    if (last_press_co) {
        isLongPress = false;
        StopRoutine(last_press_co);
        last_press_co = {};
    }
    onUp(GetNode());
}

void UIEventListener::OnPointerMove(PointerEventData&) {
    // Any move event counts, however short the distance.
    if (m_IsPointerDown && !m_IsPointerMovedAfterDown) m_IsPointerMovedAfterDown = true;
}

void UIEventListener::OnPointerClick(PointerEventData& e) {
    if (isLongPress || isLongPressBreak) {
        Log::Warn("{}", kLongPressClickLog);
        return;
    }
    if (e.dragging) {
        Log::Warn("{}", kDragClickLog);
        return;
    }
    if (breakClickWhileDrag && m_IsPointerMovedAfterDown) return;
    if (!onClick) return;
    Log::Info("click {}", GetNode().Name());
    // Unscaled time keeps the cool-down independent of the game's time scale. With `clickCd` at
    // 0.5, after a click at 10.0 one at 10.3 is dropped, without restarting the wait, and one at
    // 10.5 passes.
    const double now = GetWorld().Clock().unscaledTime;
    if (now - last_onclick < clickCd) return;
    // Stored before the call, so a click raised from inside the callback meets the cool-down, and
    // nothing here touches the listener after the callback.
    last_onclick = now;
    onClick(GetNode());
}

void UIEventListener::Relay(const VoidDelegate& slot, PointerEventData& e) {
    m_currentPointerData = e;
    slot(GetNode());
}

void UIEventListener::OnPointerEnter(PointerEventData& e) { Relay(onEnter, e); }
void UIEventListener::OnPointerExit(PointerEventData& e) { Relay(onExit, e); }
void UIEventListener::OnBeginDrag(PointerEventData& e) { Relay(onBeginDrag, e); }
void UIEventListener::OnDrag(PointerEventData& e) { Relay(onDrag, e); }
void UIEventListener::OnEndDrag(PointerEventData& e) { Relay(onEndDrag, e); }

}  // namespace vr
