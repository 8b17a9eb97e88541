// The water challenge's first-time guide, over its main window: three steps (the players and the first bridge pier,
// a pier further on, the reward box) each dim the screen, show the thing explained above the dim and a character
// with a bubble and an arrow pointing at it; a tap moves on and the skip button ends the guide. Each step is saved
// as the guide's progress as soon as it shows.
#pragma once
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "main/guide/GuideAlert.h"
#include "ui/BaseAlert.h"

#include <glm/glm.hpp>

#include <vector>

namespace vr {

// The speaking character: the guides' fading text bubble, with an arrow above or below it.
class WaterChallengeGuideUI : public GuideCommonUI {
    VR_COMPONENT(WaterChallengeGuideUI, GuideCommonUI)
public:
    Ref<Image> ArrowUp;
    Ref<Image> ArrowDown;
    VR_FIELDS(ArrowUp, ArrowDown)

public:
    // Up shows the upper arrow at x = pos.x; any other direction the lower one.
    void UpdateArrow(int32_t arrowDirection, glm::vec2 pos);
};

class WaterChallengeGuideAlert : public BaseAlert {
    VR_COMPONENT(WaterChallengeGuideAlert, BaseAlert)
public:
    Ref<WaterChallengeGuideUI> guideRoleAndTextUI;
    Ref<Image> guideBlackBg;
    Ref<Node> tipBg;
    Ref<Label> skipTxt;
    Ref<Button> skipBtn;
    Ref<Node> hand;
    Ref<Button> bgButton;
    // One per direction, in the order of DirectionType's values from Up.
    std::vector<Ref<Node>> arrow;
    std::vector<Ref<Image>> grid;
    std::vector<Ref<Image>> corner;
    VR_FIELDS(guideRoleAndTextUI, guideBlackBg, tipBg, skipTxt, skipBtn, hand, bgButton, arrow, grid, corner)

public:
    // Starts the step after the saved one; none once the guide is done.
    void TryStartGuide();
    void OnGuideStepComplete();
    void OnSkipButton();
    void OnCloseBtn() override;
    void ShowRoleAndArrow(Node& targetObj, std::string_view tipsTextId, float arrowPos, glm::vec2 Pos,
                          int32_t direction);
    Node* GetArrowTransform(int32_t directionType) const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine ShowStep(int32_t step);
    void DropHighlight();

    Ref<Node> target;
    bool blackShow = false;
    float lastGuideTime = 0;
    bool addCanvas = false;
    Ref<Canvas> canvas;
    Ref<Node> cpyObject;
};

}  // namespace vr
