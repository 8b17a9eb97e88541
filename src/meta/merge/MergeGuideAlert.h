// The merge board's first-time guide and its two hints: it lifts the board's box button, cells and level icon
// above a dark layer step by step, and points at a dropped reward piece or a new top piece of a reward chain.
#pragma once
#include "ui/BaseAlert.h"

namespace vr {

class MergeView;

class MergeGuideAlert : public BaseAlert {
    VR_COMPONENT(MergeGuideAlert, BaseAlert)
public:
    // Whether the game has the guide's window; without it the board plays without its guide.
    static bool IsShipped();

    void ShowFirstGuide(MergeView& alert, Node* target1, Node* target2, Node* target3, Node* target4);
    void FinishFirstGuide();
    void FinishSecondGuide();
    void ShowThirdGuide();
    void ShowRewardGuide(MergeView& alert, Node* target);
    void ShowItemMaxLevelGuide(MergeView& alert, Node* target);
};

}  // namespace vr
