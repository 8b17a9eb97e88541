// The pass's help page and its first-time guide. The help page pops its items in one after another. The guide lifts
// one part of the pass window at a time above the dim (the ticket row's free side, the points bar, then after the
// help page the ticket row's paid side), with a bubble and an arrow pointing at it; the pass window drives the
// steps. Whatever closes it, every lifted part goes back to the pass window.
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "ui/BaseAlert.h"
#include "ui/BorrowedNodes.h"
#include "ui/widgets/ButtonEx.h"

#include <vector>

namespace vr {

class BattlePassAlert;

class BattlePassGuideAlert : public BaseAlert {
    VR_COMPONENT(BattlePassGuideAlert, BaseAlert)
public:
    Ref<Node> normalRoot;
    Ref<Node> guideRoot;
    Ref<VerticalLayoutGroup> laytouGroup;
    Ref<ButtonEx> closeBtn;
    Ref<Node> mask;
    Ref<Node> blackBg;
    Ref<ClipPlayer> tapToContinue;
    Ref<Node> tipBg;
    Ref<Label> tipContent;
    Ref<Node> upArrow;
    Ref<Node> leftArrow;
    Ref<Node> rightArrow;
    std::vector<Ref<Node>> aniObjs;
    VR_FIELDS(normalRoot, guideRoot, laytouGroup, closeBtn, mask, blackBg, tapToContinue, tipBg, tipContent, upArrow,
              leftArrow, rightArrow, aniObjs)

public:
    bool isGuide = false;
    Ref<BattlePassAlert> showAlert;
    Ref<Node> guideObj1;
    Ref<Node> guideObj2;
    Ref<Node> guideObj3;

    // Hides the main screen's buttons while the page is up.
    static void PreLoad();
    // The help page, shown again over the pass window when it closes (none when the page was opened alone).
    void ShowNormal(BattlePassAlert* alert, bool inGuide);
    // The first moment of the guide, while the pass window scrolls: nothing shows.
    void ShowGuide();
    void ShowFirstGuide(BattlePassAlert& alert, Node* target1, Node* target2, Node* target3);
    void ShowSecondGuide();
    void ShowThirdGuide();
    void ShowFourthGuide();
    void ShowGuideEnd();
    void OnClose();
    // The back key leaves the guide alone.
    void OnEscape() override;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine PopItems();
    void Lift(Node* target);
    void Point(std::string_view textId, Node& target, Node* arrow, glm::vec2 bubbleOffset, glm::vec2 arrowOffset);
    BorrowedNodes lifted_;
};

}  // namespace vr
