// The base of the widgets a player presses: whether it takes input, and how it looks while pressed or switched off.
// The pressed look shrinks the target to 95 % (the kit's buttons), tints it, or swaps its picture, starting from how
// the target looked when the widget woke. The shrink starts from the size the target shows as the press begins and
// is the only change of size the look makes, so a widget that its window grows in from nothing after it woke rests
// at the size it has grown to. A widget that is not interactable (or sits under a group that is not) shows its
// disabled look and ignores presses.
#pragma once
#include "engine/render/Image.h"
#include "engine/widgets/PointerEvents.h"

#include <glm/vec3.hpp>

#include <string>

namespace vr {

VR_ENUM(PressLook, int32_t, None = 0, Scale = 1, ColorTint = 2, PictureSwap = 3)

class Selectable : public PointerHandler {
    VR_COMPONENT(Selectable, PointerHandler)
public:
    bool interactable = true;
    PressLook transition = PressLook::Scale;
    // What the look changes: this node's image when unset.
    Ref<Image> targetImage;
    float pressedScale = 0.95f;
    glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 pressedColor{0.85f, 0.85f, 0.85f, 1.0f};
    glm::vec4 disabledColor{0.75f, 0.75f, 0.75f, 0.6f};
    std::string pressedPicture;
    std::string disabledPicture;
    VR_FIELDS(interactable, transition, targetImage, pressedScale, normalColor, pressedColor, disabledColor,
              pressedPicture, disabledPicture)

public:
    // Interactable itself and under every canvas group above it.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    bool IsPressed() const { return pressed_; }

    uint32_t PointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override { ShowLook(); }
    void OnDisable() override;
    // Shows the look for the present state: pressed, normal or disabled.
    void ShowLook();
    Image* Target() const;

private:
    bool pressed_ = false;
    bool rested_ = false;
    // The target is shrunk from restScale_ by the press.
    bool shrunk_ = false;
    glm::vec3 restScale_{1.0f};
    std::string restPicture_;
    glm::vec4 restColor_{1.0f};
};

}  // namespace vr
