/*
 * Switches a pressable widget between its normal, pressed and disabled looks. Awake records the
 * target image's picture and colour; later changes of press or enabled state lead to ShowLook,
 * which works out the look afresh from pressed_ and IsInteractable. An overriding Awake must call
 * this one, since ShowLook does nothing before it.
 */
#include "engine/widgets/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"

namespace vr {

VR_REGISTER_COMPONENT(Selectable)

Image* Selectable::Target() const {
    if (Image* image = targetImage.Get()) return image;
    return Get<Image>();
}

void Selectable::Awake() {
    if (Image* image = Target()) {
        restPicture_ = image->picture;
        restColor_ = image->color;
    }
    // Set even without an image, because the scale look can work on the node alone. Until then
    // ShowLook returns, so the default restColor_ cannot overwrite the image's own colour.
    rested_ = true;
    ShowLook();
}

void Selectable::OnDisable() {
    // A press cut short by disabling is dropped, so ShowLook undoes the shrink without waiting for
    // a release.
    pressed_ = false;
    ShowLook();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(GetNode()); }

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    if (!value) pressed_ = false;
    ShowLook();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ShowLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ShowLook();
}

void Selectable::ShowLook() {
    if (!rested_) return;
    Image* image = Target();
    Node& look = image ? image->GetNode() : GetNode();
    const bool enabled = IsInteractable();
    const bool down = pressed_ && enabled;
    switch (transition) {
        case PressLook::None:
            break;
        case PressLook::Scale:
            // Acts only when the press changes: repeated calls while held take a scale of 1.0 to
            // 0.95 once, not on to 0.9025.
            if (down != shrunk_) {
                if (down) restScale_ = look.LocalScale();
                // A size that something else set during the press (the window's grow-in, still running or just
                // ended) is left to it: coming back to the size at the press's start would undo it.
                if (down || look.LocalScale() == restScale_ * pressedScale)
                    look.SetLocalScale(down ? restScale_ * pressedScale : restScale_);
                shrunk_ = down;
            }
            if (image) image->color = enabled ? restColor_ : restColor_ * disabledColor;
            break;
        case PressLook::ColorTint:
            // Tints multiply the resting colour, not the current one, so repeated calls do not
            // darken the image further.
            if (image) image->color = restColor_ * (!enabled ? disabledColor : down ? pressedColor : normalColor);
            break;
        case PressLook::PictureSwap:
            if (!image) break;
            if (!enabled && !disabledPicture.empty())
                image->picture = disabledPicture;
            else if (down && !pressedPicture.empty())
                image->picture = pressedPicture;
            else
                image->picture = restPicture_;
            break;
    }
}

}  // namespace vr
