/*
 * Runs the merge board's tutorial and its two hints in one overlay. A step lifts its target out of
 * the board into a holder here, then places bubble and arrow from the target's new local position,
 * so lifting has to come first. The Finish calls hand the nodes back and raise finishedGuideStep,
 * which makes a repeated call do nothing. ShowFirstGuide stores the targets that the two later
 * steps use, so it must run before them. Finishing the first step starts the second after a pause;
 * the third waits for a call from outside this class.
 */
#include "meta/merge/MergeGuideAlert.h"

#include "app/GameMgr.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/NameAlert.h"
#include "engine/widgets/RectTransform.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeView.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(MergeGuideAlert)

namespace {

constexpr float kTipPop = 0.2f;
constexpr float kSecondStepDelay = 0.8f;
constexpr std::string_view kSkipText = "1001010";
constexpr std::string_view kPointClip = "point";
constexpr std::string_view kDragClip = "drag";

// Where each step puts its bubble and its arrow, from the target's place in the overlay.
constexpr glm::vec2 kBoxTip{0.0f, 560.0f};
// Added to the target's place, x included. A box at (300, -700) gets its arrow at (300, -440) and
// its bubble, which ignores the target's x, at (0, -140).
constexpr glm::vec2 kDownArrow{0.0f, 260.0f};
constexpr glm::vec2 kHandFromMarker{150.0f, 0.0f};
constexpr glm::vec2 kFrameFromMarker{90.0f, 0.0f};
constexpr float kMergeTipAboveMarker = 260.0f;
// Negative, because the third step's bubble hangs below its target: with the target at y 700 the
// bubble stands at 380.
constexpr glm::vec2 kGoalTip{0.0f, -320.0f};
constexpr glm::vec2 kRightArrow{-240.0f, 0.0f};
constexpr glm::vec2 kRewardTip{0.0f, 700.0f};
// A board piece's arrow stands just above it: our cells are a third shorter than the box button that the box step's
// arrow points at, so that arrow's offset put it on the row above, or on the level bar over the top row.
constexpr glm::vec2 kPieceArrow{0.0f, 150.0f};
// A bubble keeps this far inside the overlay's top and bottom edges.
constexpr float kTipMargin = 60.0f;
constexpr glm::vec2 kTopPieceTip{0.0f, 400.0f};

std::string_view FirstStepText(ActivityTheme theme) {
    return theme == ActivityTheme::Halloween || theme == ActivityTheme::ThanksgivingDay ? "2018028" : "2018005";
}

// Christmas has a text of its own here but not in FirstStepText, so the two theme lists differ on
// purpose of content and can't be folded into one.
std::string_view ThirdStepText(ActivityTheme theme) {
    switch (theme) {
        case ActivityTheme::Halloween:
            return "2018029";
        case ActivityTheme::ThanksgivingDay:
        case ActivityTheme::Christmas:
            return "2018038";
        default:
            return "2018007";
    }
}

}  // namespace

bool MergeGuideAlert::IsShipped() { return AddressU::IsAssetExist(NameAlert::Alert_MergeGuide()); }

void MergeGuideAlert::OnEnable() {
    Super::OnEnable();
    if (Label* label = skipTxt.Get()) label->SetText(TextU::GetText(kSkipText));
    Show(skipBtn, false);
}

void MergeGuideAlert::OnDestroy() {
    // The lifted nodes belong to the board, so they leave the overlay before the base class tears
    // it down. The flag is cleared here too, for a guide that goes away without passing through
    // OnCloseBtn.
    lifted_.PutBackAll();
    if (MergeView* board = showAlert.Get()) board->isGuide = false;
    Super::OnDestroy();
}

// --- Helpers ------------------------------------------------------------------------------------------------------

void MergeGuideAlert::Remember(MergeView& alert) {
    // The first board is kept while it lives. The flag goes to the stored board, which need not be
    // the one passed in.
    if (!showAlert) showAlert = Ref<MergeView>(alert);
    if (MergeView* board = showAlert.Get()) board->isGuide = true;
}

void MergeGuideAlert::Lift(Node* target, const Ref<Node>& holder) {
    if (target && holder) lifted_.Lift(*target, *holder.Get());
}

void MergeGuideAlert::PutBack(const Ref<Node>& target) {
    if (Node* node = target.Get()) lifted_.PutBack(*node);
}

void MergeGuideAlert::ShowArrowsOnly(const Node* shown) {
    // With nullptr every arrow that exists is hidden, since none of them equals it.
    for (const Ref<Node>& arrow : {upArrow, downArrow, leftArrow, rightArrow}) Show(arrow, arrow.Get() == shown);
}

void MergeGuideAlert::ShowTip(std::string_view textId, glm::vec2 at) {
    if (Label* text = tipContent.Get()) text->SetText(TextU::GetText(textId));
    Node* bubble = tipBg.Get();
    if (!bubble) return;
    // Kept on the screen: a piece in the board's upper rows would put the reward hint's bubble above its top edge.
    const RectTransform* area = rootObj ? rootObj->Get<RectTransform>() : nullptr;
    const RectTransform* plate = bubble->Get<RectTransform>();
    if (area && plate) {
        // The limits lie evenly around zero, the overlay's middle. With an overlay 1920 high and a
        // plate 300 high, reach is 810 - 60 = 750, so a bubble asked for at 900 stands at 750. A
        // plate taller than the overlay would make reach negative and hand std::clamp a low bound
        // above its high one, which is undefined; the max with zero prevents that.
        const float reach = std::max(0.0f, (area->Height() - plate->Height()) / 2 - kTipMargin);
        at.y = std::clamp(at.y, -reach, reach);
    }
    bubble->SetLocalPosition(glm::vec3(at, 0.0f));
    bubble->SetActive(true);
    // A pop still running from the last bubble would go on writing the scale, so it is ended
    // before the scale drops to zero.
    TweenEx::KillTweensU(bubble);
    bubble->SetLocalScale(0.0f);
    TweenEx::ScaleToU(bubble, 1.0f, kTipPop).SetEase(Ease::OutBack);
}

// Right only after Lift: before that the local position is still measured from the target's parent
// on the board.
glm::vec3 MergeGuideAlert::PlaceOf(const Node& target) const { return target.LocalPosition(); }

glm::vec3 MergeGuideAlert::InRootSpace(const Node& marker, const Node& space) const {
    // Goes through world space because the marker is never lifted, so its local position means
    // nothing in the overlay.
    return space.WorldToLocal(marker.WorldPosition());
}

// --- The tutorial -------------------------------------------------------------------------------------------------

void MergeGuideAlert::ShowFirstGuide(MergeView& alert, Node* target1, Node* target2, Node* target3, Node* target4) {
    Remember(alert);
    guideType = kTutorial;
    guideObj1 = Ref<Node>(target1);
    guideObj2 = Ref<Node>(target2);
    guideObj3 = Ref<Node>(target3);
    guideGridObj = Ref<Node>(target4);
    guideStep = 1;
    Show(rootObj, true);
    Show(guideBlackBg, true);
    Node* box = guideObj1.Get();
    if (!box) return;
    Lift(box, guideRoot);
    ShowArrowsOnly(downArrow.Get());
    const glm::vec3 at = PlaceOf(*box);
    ShowTip(FirstStepText(MergeData::Instance().Theme), glm::vec2(0.0f, at.y) + kBoxTip);
    if (Node* arrow = downArrow.Get()) arrow->SetLocalPosition(at + glm::vec3(kDownArrow, 0.0f));
}

void MergeGuideAlert::FinishFirstGuide() {
    // A second tap on the box would otherwise schedule the second step twice.
    if (finishedGuideStep >= 1) return;
    finishedGuideStep = 1;
    PutBack(guideObj1);
    Show(rootObj, false);
    DelayedCall(kSecondStepDelay, [this] { ShowSecondGuide(); });
}

void MergeGuideAlert::ShowSecondGuide() {
    guideType = kTutorial;
    // The dark layer needs no call here: FinishFirstGuide hid rootObj alone, so guideBlackBg is
    // still switched on from the first step.
    Show(rootObj, true);
    Lift(guideObj2.Get(), gridRoot);
    // The piece being dragged moves to the board's drag layer, which comes up with the cells so that it stays in
    // sight above the dark layer.
    if (MergeView* board = showAlert.Get()) Lift(board->dragLayer.Get(), gridRoot);
    ShowArrowsOnly(nullptr);
    // Stays zero when the marker, the root or the hand is missing; the bubble then stands at y
    // 260.
    float markerY = 0.0f;
    if (Node* marker = guideGridObj.Get()) {
        if (Node* root = rootObj.Get(); root && hand) {
            hand->SetLocalPosition(InRootSpace(*marker, *root) + glm::vec3(kHandFromMarker, 0.0f));
            hand->SetActive(true);
            if (ClipPlayer* clips = handleSkeletonGraphic.Get()) clips->Play(kDragClip, {.loop = true});
            markerY = InRootSpace(*marker, *root).y;
        }
        if (Node* frame = grid.Get(); frame && frame->Parent()) {
            // The frame is placed in its own parent's space and the hand in rootObj's, so each
            // needs its own conversion of the same marker.
            frame->SetLocalPosition(InRootSpace(*marker, *frame->Parent()) + glm::vec3(kFrameFromMarker, 0.0f));
            frame->SetActive(true);
        }
    }
    ShowTip("2018006", glm::vec2(0.0f, markerY + kMergeTipAboveMarker));
    guideStep = 2;
}

void MergeGuideAlert::FinishSecondGuide() {
    // The counter only rises. Once it reads 2, a late FinishFirstGuide does nothing either.
    if (finishedGuideStep >= 2) return;
    finishedGuideStep = 2;
    if (MergeView* board = showAlert.Get()) {
        if (Node* layer = board->dragLayer.Get()) lifted_.PutBack(*layer);
    }
    PutBack(guideObj2);
    Show(hand, false);
    Show(grid, false);
    Show(rootObj, false);
}

void MergeGuideAlert::ShowThirdGuide() {
    guideType = kTutorial;
    Show(rootObj, true);
    Node* goal = guideObj3.Get();
    // Set before the check for a goal, because OnBgClick ends the tutorial only at step 3. Without
    // a goal icon a tap on the background can still finish it.
    guideStep = 3;
    if (!goal) return;
    Lift(goal, guideRoot);
    ShowArrowsOnly(rightArrow.Get());
    const glm::vec3 at = PlaceOf(*goal);
    ShowTip(ThirdStepText(MergeData::Instance().Theme), glm::vec2(0.0f, at.y) + kGoalTip);
    if (Node* arrow = rightArrow.Get()) arrow->SetLocalPosition(at + glm::vec3(kRightArrow, 0.0f));
}

void MergeGuideAlert::FinishThirdGuide() {
    if (finishedGuideStep >= 3) return;
    // While this flag is set, MergeItem::OnEndDrag refuses drops outside the guide's two cells, so
    // it has to fall before the player gets the board back.
    GameMgr::isMergeGuide() = false;
    finishedGuideStep = 3;
    PutBack(guideObj3);
    // Closing may take this window and its fields away, so the board is held in a local and
    // nothing of the window is touched after OnCloseBtn.
    Ref<MergeView> board = showAlert;
    OnCloseBtn();
    if (MergeView* view = board.Get()) {
        if (Node* mask = view->Mask.Get()) mask->SetActive(false);
        view->FinishGuide();
    }
}

// --- The hints ----------------------------------------------------------------------------------------------------

void MergeGuideAlert::ShowRewardGuide(MergeView& alert, Node* target) {
    Remember(alert);
    guideType = kRewardHint;
    guideObj = Ref<Node>(target);
    Show(rootObj, true);
    Show(guideBlackBg, true);
    // guideType is already set, so a tap still closes the overlay when there is no piece to point
    // at.
    if (!target) return;
    Lift(target, guideRoot);
    ShowArrowsOnly(downArrow.Get());
    const glm::vec3 at = PlaceOf(*target);
    // A piece at y 100 asks for a bubble at 800, which ShowTip may pull back to its limit.
    ShowTip("2018020", glm::vec2(0.0f, at.y) + kRewardTip);
    if (Node* arrow = downArrow.Get()) arrow->SetLocalPosition(at + glm::vec3(kPieceArrow, 0.0f));
}

void MergeGuideAlert::ShowItemMaxLevelGuide(MergeView& alert, Node* target) {
    Remember(alert);
    guideType = kTopPieceHint;
    guideObj = Ref<Node>(target);
    Show(rootObj, true);
    Show(guideBlackBg, true);
    if (!target) return;
    Lift(target, guideRoot);
    const glm::vec3 at = PlaceOf(*target);
    if (Node* pointer = hand.Get()) {
        pointer->SetLocalPosition(at);
        pointer->SetActive(true);
        if (ClipPlayer* clips = handleSkeletonGraphic.Get()) clips->Play(kPointClip, {.loop = true});
    }
    ShowTip("2018021", glm::vec2(0.0f, at.y) + kTopPieceTip);
}

// --- Taps and closing ---------------------------------------------------------------------------------------------

void MergeGuideAlert::OnBgClick() {
    if (guideType == kRewardHint || guideType == kTopPieceHint) {
        PutBack(guideObj);
        OnCloseBtn();
        return;
    }
    // In the tutorial a tap on the background counts only in the third step; the first two wait
    // for their own Finish calls.
    if (guideStep == 3 && finishedGuideStep <= 2) FinishThirdGuide();
}

void MergeGuideAlert::PassGuide() {
    // Skipping the tutorial ends it: the board would otherwise keep its drags to the guide's two cells.
    if (guideType == kTutorial) {
        // Unlike FinishThirdGuide, a skip does not call the board's FinishGuide. Whatever is still
        // lifted goes back in OnDestroy.
        GameMgr::isMergeGuide() = false;
        if (MergeView* board = showAlert.Get())
            if (Node* mask = board->Mask.Get()) mask->SetActive(false);
    }
    OnCloseBtn();
}

void MergeGuideAlert::OnEscape() {
    if (guideType != kTutorial) OnBgClick();
}

void MergeGuideAlert::OnCloseBtn() {
    Show(guideBlackBg, false);
    // The finished tutorial, a skip and a closed hint all come through here, so the board's flag
    // falls on each of these ways out.
    if (MergeView* board = showAlert.Get()) board->isGuide = false;
    Super::OnCloseBtn();
}

}  // namespace vr
