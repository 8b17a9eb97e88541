/*
 * Turns pointer releases and clicks, or a call from code, into handler calls and a sound; the
 * sound does not depend on the click being accepted.
 */
#include "engine/widgets/Button.h"

#include "engine/input/EventSystem.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"

namespace vr {

VR_REGISTER_COMPONENT(Button)

namespace {
[[maybe_unused]] const bool kBoxKinds = (RectTransform::WantedBy(Selectable::StaticKind()), true);
}  // namespace

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // The handler may destroy this button, so listeners run only if the reference still holds.
    const Ref<Button> self(this);
    if (onClick.IsBound()) onClick();
    if (self) listeners_();
}

void Button::OnPointerUp(PointerEventData& e) {
    Selectable::OnPointerUp(e);
    PlayPressSound();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::PlayPressSound() {
    if (sound.empty()) return;
    if (EventSystem* events = EventSystem::Current()) events->PlaySound(sound);
}

}  // namespace vr
