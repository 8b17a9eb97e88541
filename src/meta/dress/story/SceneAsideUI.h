// The narration panel of a story scene: a line told by nobody, typed out over a second.
#pragma once
#include "engine/anim/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"

#include <string>

namespace vr {

class SceneAsideUI : public Component {
    VR_COMPONENT(SceneAsideUI, Component)
public:
    static constexpr float kTypeTime = 1.0f;
    static constexpr float kPadding = 120;

    Ref<Image> textBg;
    Ref<Label> textEx;
    VR_FIELDS(textBg, textEx)

public:
    // Shows a narration text already looked up; an empty one hides the whole panel.
    void SetText(const std::string& text);
    void SetTextUIActive(bool active);

private:
    Tween typing_;
};

}  // namespace vr
