// The dress guide: an overlay that teaches the dress-up loop. It lifts the object it points at (the main screen's
// dress-task button, the first task row, a play button) above its dim, bobs an arrow at it and says what to do in a
// dialogue box. Opened through DressU::ShowDressGuide; the back key leaves it open, the skip button ends the lesson.
#pragma once
#include "core/DressTypes.h"
#include "ui/BaseAlert.h"

#include <string>

namespace vr {

class DressGuideAlert : public BaseAlert {
    VR_COMPONENT(DressGuideAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/Dress/DressGuideAlert";
    static constexpr float kDimAlpha = 0.6f;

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
    static std::string GetTextId(DressGuideStep guideStep);
    void OnClickSkip();
    void OnEscape() override {}
    float openBlackMaskAlphaValue() const override { return kDimAlpha; }

protected:
    void OnDisable() override;
};

}  // namespace vr
