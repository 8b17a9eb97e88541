// The dress guide: an overlay that teaches the dress-up loop. It lifts the object it points at (the main screen's
// dress-task button, the first task row, a play button) above its dim, bobs an arrow at it and says what to do in a
// dialogue box. Opened through DressU::ShowDressGuide; the back key leaves it open, the skip button ends the lesson.
#pragma once
#include "core/DressTypes.h"
#include "engine/anim/Tweens.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"

#include <string>

namespace vr {

class DressGuideAlert : public BaseAlert {
    VR_COMPONENT(DressGuideAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/Dress/DressGuideAlert";
    static constexpr std::string_view kDebugSkipBtn = "Root/DebugSkipBtn";
    static constexpr std::string_view kSkipLabel = "Root/DebugSkipBtn/Label";
    static constexpr std::string_view kSkipText = "1001010";
    static constexpr std::string_view kBubbleTail = "Tail";
    static constexpr std::string_view kBubbleNext = "Next";
    static constexpr std::string_view kCheckAutoShowEvent = "MainScene_CheckAutoShowAlert";
    static constexpr float kDimAlpha = 0.6f;
    // The arrow's bob: up this far (world units) and back, every half second.
    static constexpr float kArrowBob = 0.2f;
    static constexpr float kArrowBobTime = 0.5f;

    Ref<Node> dialogUI;
    Ref<Node> arrow;
    Ref<Node> skipBtn;
    VR_FIELDS(dialogUI, arrow, skipBtn)
    VR_HANDLERS(OnClickSkip)

    // The object pointed at, and where it came from.
    Ref<Node> highLightChild;
    Ref<Node> originParent;

public:
    void Init(DressGuideStep guideStep, Node* highLightChild);
    // The words of a step; empty for the steps that only point.
    static std::string GetTextId(DressGuideStep guideStep);
    void OnClickSkip();
    void OnEscape() override {}
    float openBlackMaskAlphaValue() const override { return kDimAlpha; }

protected:
    void OnDisable() override;

private:
    // Puts the pointed-at object back where it was, keeping where it stands on the screen.
    void ReturnHighlight();
    Tween bob_;
};

}  // namespace vr
