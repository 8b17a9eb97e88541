// The help game's guide layer: the button to press is lifted onto the layer, and a content box with the step's
// words pops in above it (step one, with a bouncing arrow) or below it (step two, with a tapping finger). Closing
// puts the button back where it was. Whoever opens the layer sets guideBtn and guideBtnOriginalParent first.
#pragma once
#include "core/EventBus.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Enum.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

namespace vr {

VR_ENUM(HelpGameGuideStep, int32_t, HelpGameGuideStep_None = 0, HelpGameGuideStep_1 = 1, HelpGameGuideStep_2 = 2,
        HelpGameGuideStep_3 = 3, HelpGameGuideStep_4 = 4, HelpGameGuideStep_5 = 5, HelpGameGuideStep_6 = 6)

class HGGuideLayerAlert : public BaseAlert {
    VR_COMPONENT(HGGuideLayerAlert, BaseAlert)
public:
    static constexpr std::string_view kHideEvent = "HelpGame_HideGuideAlert";
    static constexpr std::string_view kStepOneText = "3000002";
    static constexpr std::string_view kStepTwoText = "3000015";
    // Where the content box and the arrow stand from the lifted button.
    static constexpr float kStepOneBoxAbove = 702;
    static constexpr float kStepOneArrowAbove = 234;
    static constexpr float kStepTwoBoxBelow = 500;
    static constexpr float kPopDelay = 0.25f;
    static constexpr float kPopTime = 0.5f;

    Ref<Node> contentBox;
    Ref<Label> contentText;
    Ref<ClipPlayer> arrowAnimator;
    Ref<ButtonEx> closeBtn;
    Ref<Node> arrowObject;
    Ref<CanvasGroup> canvasGroup;
    Ref<ClipPlayer> guideFingerSke;
    Ref<Node> guideBtn;
    Ref<Node> guideBtnOriginalParent;
    VR_FIELDS(contentBox, contentText, arrowAnimator, closeBtn, arrowObject, canvasGroup, guideFingerSke)
public:
    void InitStepOneView();
    void InitStepTwoView();
    Routine ShowContentBoxAction();
    // The step shows through the view the caller opens; the button and its parent are the caller's to set.
    void SetGuideLayerData(Node* button, HelpGameGuideStep helpGameGuideStep);
    void CloseBtnCallback(const EventArgs& obj = {});
    void CloseBtnCallback1();

protected:
    void Start() override;
    void OnDisable() override;

private:
    // Lifts the button onto the layer; its new local position, or none without a button.
    const Node* LiftGuideButton();
    void ShowFinger(bool show);
    void ShowArrow(bool show);
    void BeginPop(std::string_view textId);
};

}  // namespace vr
