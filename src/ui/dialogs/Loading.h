// An older loading screen kept for the screens that still place one: a fish that swims in under popping bubbles
// with "Loading" rising beneath, fading in and out together. It is a plain component, not a window; one shows at a
// time.
#pragma once
#include "core/BaseMono.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"

#include <glm/vec4.hpp>

namespace vr {

class Loading : public BaseMono {
    VR_COMPONENT(Loading, BaseMono)
public:
    static constexpr std::string_view kLoadingText = "1002012";
    static constexpr float kMoveTime = 0.2f;
    static constexpr float kFadeTime = 0.3f;

    Ref<Label> loadingTxt;
    Ref<Node> fishRoot;
    Ref<Node> paopao;
    Ref<CanvasGroup> canvasGroup;
    // The swimming fish, a figure of sprites; it fades through its own group.
    Ref<ClipPlayer> skeletonGraphic;
    // The outline's colour as the template gave it: fades keep its hue.
    glm::vec4 effectColor{0, 0, 0, 1};
    bool isHiding = false;
    VR_FIELDS(loadingTxt, fishRoot, paopao, canvasGroup, skeletonGraphic)
public:
    // The screen shown now; null when none is.
    static Loading* Instance();
    void ShowLoading();
    // A second call while it fades out does nothing.
    void HideLoading();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // Fades group, outline and shadow together from one value to another; then, when hiding, hides the screen.
    void FadeAll(float from, float to, bool hideAtEnd);
    CanvasGroup* FishGroup();
};

}  // namespace vr
