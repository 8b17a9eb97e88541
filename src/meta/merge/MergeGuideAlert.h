// The merge board's first-time guide and its two hints: it lifts the board's box button, cells and level icon
// above a dark layer step by step, and points at a dropped reward piece or a new top piece of a reward chain.
// The board decides when a step is due and calls it; whatever closes the guide, every lifted part goes back.
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"
#include "ui/BorrowedNodes.h"

#include <string_view>

#include <cstdint>

namespace vr {

class MergeView;

class MergeGuideAlert : public BaseAlert {
    VR_COMPONENT(MergeGuideAlert, BaseAlert)
public:
    Ref<Node> guideRoot;
    Ref<Node> gridRoot;
    Ref<Node> tipBg;
    Ref<Label> tipContent;
    Ref<Node> upArrow;
    Ref<Node> downArrow;
    Ref<Node> leftArrow;
    Ref<Node> rightArrow;
    Ref<Node> hand;
    Ref<ClipPlayer> handleSkeletonGraphic;
    Ref<Node> grid;
    Ref<Node> guideBlackBg;
    Ref<Node> bgBtn;
    Ref<Node> skipBtn;
    Ref<Label> skipTxt;
    VR_FIELDS(guideRoot, gridRoot, tipBg, tipContent, upArrow, downArrow, leftArrow, rightArrow, hand,
              handleSkeletonGraphic, grid, guideBlackBg, bgBtn, skipBtn, skipTxt)
    VR_HANDLERS(OnBgClick, PassGuide)

public:
    // The three-step tutorial, the reward-piece hint and the top-piece hint.
    static constexpr int32_t kTutorial = 0;
    static constexpr int32_t kRewardHint = 1;
    static constexpr int32_t kTopPieceHint = 2;

    // Whether the game has the guide's window; without it the board plays without its guide.
    static bool IsShipped();

    Ref<MergeView> showAlert;
    int32_t guideType = kTutorial;
    int32_t guideStep = 0;
    int32_t finishedGuideStep = 0;
    Ref<Node> guideObj1;
    Ref<Node> guideObj2;
    Ref<Node> guideObj3;
    Ref<Node> guideGridObj;
    Ref<Node> guideObj;

    // The box button, the board's cells, the level bar's last icon and the guide cell marker.
    void ShowFirstGuide(MergeView& alert, Node* target1, Node* target2, Node* target3, Node* target4);
    void FinishFirstGuide();
    void ShowSecondGuide();
    void FinishSecondGuide();
    void ShowThirdGuide();
    void FinishThirdGuide();
    void ShowRewardGuide(MergeView& alert, Node* target);
    void ShowItemMaxLevelGuide(MergeView& alert, Node* target);

    void OnBgClick();
    void PassGuide();
    void OnCloseBtn() override;
    // The back key closes a hint like a tap, and leaves the tutorial alone: it waits for its own taps.
    void OnEscape() override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Remember(MergeView& alert);
    void Lift(Node* target, const Ref<Node>& holder);
    void PutBack(const Ref<Node>& target);
    void ShowArrowsOnly(const Node* shown);
    // The bubble with its text at a place in the overlay, popping in.
    void ShowTip(std::string_view textId, glm::vec2 at);
    // The target's place in the overlay once it is lifted.
    glm::vec3 PlaceOf(const Node& target) const;
    glm::vec3 InRootSpace(const Node& marker, const Node& space) const;
    BorrowedNodes lifted_;
};

}  // namespace vr
