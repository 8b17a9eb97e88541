// Turns the pointer events of any UI object into callbacks that code sets: press, release, click, hover and drag,
// with a long press that repeats while held, a cool-down between clicks and the choice of dropping a click that
// follows a long press or a move. Code adds one with Get(node) and sets the slots it needs.
#pragma once
#include "engine/scene/Callback.h"
#include "engine/widgets/PointerEvents.h"

#include <limits>

namespace vr {

class UIEventListener : public PointerHandler {
    VR_COMPONENT(UIEventListener, PointerHandler)
public:
    // Each slot gets the listener's object.
    using VoidDelegate = OwnedCallback<Node&>;
    static constexpr double kLongPressRepeat = 0.1;
    static constexpr double kLongPressStart = 0.3;
    static constexpr float kAlphaHitThreshold = 0.1f;
    static constexpr std::string_view kLongPressClickLog = "click ignore for longpress";
    static constexpr std::string_view kDragClickLog = "click ignore is dragging";

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onUp;
    VoidDelegate onLongPress;
    VoidDelegate onBeginDrag;
    VoidDelegate onDrag;
    VoidDelegate onEndDrag;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    PointerEventData m_currentPointerData;
    // Unscaled seconds of the last click delivered; none yet at first.
    double last_onclick = std::numeric_limits<double>::lowest();
    RoutineHandle last_press_co;
    RoutineWait longPressWait = Seconds(kLongPressRepeat);
    RoutineWait longPressStart = Seconds(kLongPressStart);
    bool isLongPress = false;
    bool useDefaultSound = true;
    // Only the visible pixels of the object's picture take touches.
    bool IsAlphaHit = false;
    bool breakClickAfterLongPress = false;
    bool isLongPressBreak = false;
    // Seconds after a delivered click during which further clicks are dropped.
    float clickCd = 0;
    bool breakClickWhileDrag = false;
    bool m_IsPointerDown = false;
    bool m_IsPointerMovedAfterDown = false;
    VR_FIELDS(useDefaultSound, IsAlphaHit, breakClickAfterLongPress, clickCd, breakClickWhileDrag)

public:
    // The listener on node, added when it has none.
    static UIEventListener& Get(Node& node);
    // Whether the pointer is over any UI object now.
    static bool IsUIEvent();
    const PointerEventData& CurrentPointerData() const { return m_currentPointerData; }
    // The hold before the first long-press call is longTime plus one repeat.
    void ChangeLogPressTime(float longTime);

    uint32_t PointerEvents() const override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerMove(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void Start() override;

private:
    Routine LongPress();
    void Relay(const VoidDelegate& slot, PointerEventData& e);
};

}  // namespace vr
