// The speech box at the foot of a story scene: the player's own box or another speaker's with a name plate, the line
// typed out letter by letter, and a bobbing arrow once it is complete that invites the next tap.
#pragma once
#include "engine/anim/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "meta/dress/StoryConfig.h"

namespace vr {

class StoryDialogBoxUI : public Component {
    VR_COMPONENT(StoryDialogBoxUI, Component)
public:
    static constexpr float kTypeTime = 0.5f;
    static constexpr float kResizeTime = 0.2f;
    static constexpr float kBoxWidth = 1000;
    static constexpr float kBoxPadding = 120;

    Ref<Node> selfRoot;
    Ref<Node> otherRoot;
    Ref<Label> dialogText;
    Ref<Label> otherNameText;
    Ref<Node> endArrow;
    Ref<Image> textBg;
    VR_FIELDS(selfRoot, otherRoot, dialogText, otherNameText, endArrow, textBg)

public:
    Tween arrowTweener;

    // Fills the box for a line and starts typing it.
    void SetConfig(const StoryEventConfig& config);
    void ShowAnim();
    void HideAnim();

protected:
    void Awake() override;

private:
    void OnTyped(bool showArrow);
    Tween typing_;
    float arrowBaseY_ = 0;
};

}  // namespace vr
