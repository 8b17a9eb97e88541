// The game's buttons and toggles. A button shrinks to 95 % while pressed (or plays its "Press" clip), sounds the
// click on every release wherever it ends, and may hand its pointer events on to another widget, such as a list cell
// that lights up with its button. Its labels can give way to a countdown. A toggle shrinks to 85 % while pressed.
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "ui/widgets/RichTextEx.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace vr {

// What takes a widget's pointer events second-hand: press, release and click. Any pointer handler can, so a button's
// events reach a toggle or a list cell as if the player had touched it.
using IClickEx = PointerHandler;

class ButtonEx : public Button {
    VR_COMPONENT(ButtonEx, Button)
public:
    static constexpr float kPressedScale = 0.95f;
    static constexpr std::string_view kClickSound = "Common/SFX_ButtonClick";
    static constexpr std::string_view kCloseSound = "Common/SFX_ClickClose";
    static constexpr std::string_view kPressClip = "Press";
    static constexpr std::string_view kIdleClip = "Idle";

    // The picture that shrinks; the button itself when unset.
    Ref<Image> img1;
    Ref<Label> text1;
    Ref<Label> text2;
    Ref<Label> textTime;
    Ref<RichTextEx> rich_text1;
    Ref<RichTextEx> rich_text2;
    Ref<RichTextEx> rich_textTime;
    Ref<ClipPlayer> btnAnimation;
    Ref<IClickEx> clickAni;
    // The button sounds by itself (or not at all).
    bool isPlayCustomAudio = false;
    // A closing button: the softer click.
    bool isPlayCloseAuido = false;
    glm::vec3 originalScale{1.0f};
    Ref<Node> rootTransform;
    VR_FIELDS(img1, text1, text2, textTime, rich_text1, rich_text2, rich_textTime, clickAni, isPlayCustomAudio,
              isPlayCloseAuido)

public:
    void SetActive_Text1(bool active);
    void SetActive_Text2(bool active);
    void SetActive_TextTime(bool active);
    // Swaps the first text for a countdown to endTime (epoch milliseconds); nothing when that time has passed.
    void SetTimeCountdown(int64_t endTime);
    // The sound of every release: empty for a button that sounds by itself.
    std::string_view ReleaseSound() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void PlayPressSound() override;
};

class ToggleEx : public Toggle {
    VR_COMPONENT(ToggleEx, Toggle)
public:
    static constexpr float kPressedScale = 0.85f;
    glm::vec3 localScale{1.0f};

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
};

// A toggle with no press feedback of its own beyond the engine's.
class ToggleExx : public Toggle {
    VR_COMPONENT(ToggleExx, Toggle)
};

}  // namespace vr
