// The room itself, a part of the dress-up screen: the zoomable stage with its backdrop and the model, her breathing
// and blinking, and the confirming of an outfit in dress mode (recorded, paid for, its effect played).
#pragma once
#include "core/BaseMono.h"
#include "core/EventBus.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressRole.h"

namespace vr {

class DressScene : public BaseMono {
    VR_COMPONENT(DressScene, BaseMono)
public:
    // The zoom of dress mode.
    static constexpr float kZoomScale = 2.2f;
    static constexpr float kZoomTime = 1;
    // Breathing: the height grows by this share in this many seconds, and back.
    static constexpr float kBreathScale = 1.005f;
    static constexpr float kBreathTime = 2;
    static constexpr float kBlinkTime = 0.075f;

    Ref<RectTransform> sceneRoot;
    Ref<RectTransform> bgRoot;
    Ref<DressRole> dressRole;
    Ref<Image> bgImage;
    Ref<Label> downloadingTips;
    Ref<RectTransform> dotText;
    VR_FIELDS(sceneRoot, bgRoot, dressRole, bgImage, downloadingTips, dotText)

public:
    Tween loopTween;
    bool hasInitDressRole = false;

    // Dresses the model in what she wears for the chapter, once its art is here.
    void RefreshDressRoleShow();
    void PauseLoopTween();
    void ResumeLoopTween();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnConfirmDressId(const EventArgs& args);
    void OnScaleRoleHead(bool zoomIn);
    void OnScaleRoleHand(bool zoomIn);
    void OnLanguageChange();
    void ScheduleBlink();
    void Blink();
    void ReleaseReplacedDress(const DressStepConfig& step, int32_t dressId);
    // Zooms the stage to scale in the zoom time; a head zoom also moves its pivot up to the face and back.
    void ZoomStage(bool zoomIn, bool aroundHead);

    Tween zoomTween;
    Sequence blinkTween;
};

}  // namespace vr
