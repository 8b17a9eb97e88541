/*
 * Runs the help page and the four guide steps on one window. ShowNormal serves both: opened alone
 * it closes for good, while as the third guide step its close button leads on to the fourth. The
 * steps pass state through guideObj1 to guideObj3, stored by ShowFirstGuide, and through lifted_,
 * which holds the parts borrowed from the pass window. Each later step puts back the part lifted
 * before it, so the steps have to run in order.
 */
#include "meta/events/BattlePassGuideAlert.h"

#include "app/GameMgr.h"
#include "app/save/SaveState.h"
#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "meta/events/BattlePassAlert.h"
#include "meta/events/BattlePassData.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(BattlePassGuideAlert)

namespace {

constexpr float kItemPop = 0.5f;
constexpr float kWideSpacing = 120.0f;
constexpr float kNarrowSpacing = 60.0f;

}  // namespace

// Paired with OnDisable, which sends the same notice with false to bring the buttons back.
void BattlePassGuideAlert::PreLoad() { ObserverMgr::Notify_WithArray("MainSceneUI_HideBtn", true, false); }

void BattlePassGuideAlert::Start() {
    Super::Start();
    if (VerticalLayoutGroup* column = laytouGroup.Get()) {
        const float h = static_cast<float>(ScreenU::DesignSize_Height());
        const float ui = ScreenU::DesignUISize.y;
        const float best = ScreenU::DesignBestSize.y;
        // Spacing grows in a straight line from 60 at the UI height to 120 at the best height;
        // halfway between them it is 0.5 * 60 + 60 = 90. The two outer tests come first, so the
        // division is reached only when best is greater than ui.
        column->spacing = h >= best ? kWideSpacing
                          : h <= ui ? kNarrowSpacing
                                    : (h - ui) / (best - ui) * kNarrowSpacing + kNarrowSpacing;
    }
    if (ButtonEx* b = closeBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnClose(); }));
}

void BattlePassGuideAlert::OnDisable() {
    Super::OnDisable();
    // While the game shuts down there is no main screen to give its buttons back to.
    if (SaveState::HasCurrent()) ObserverMgr::Notify_WithArray("MainSceneUI_HideBtn", false, false);
}

void BattlePassGuideAlert::OnDestroy() {
    // The lifted nodes belong to the pass window, so they go back before the base class tears this
    // window down.
    lifted_.PutBackAll();
    Super::OnDestroy();
}

void BattlePassGuideAlert::OnEscape() {
    if (GameMgr::isBpGuide() || isGuide) return;
    OnClose();
}

void BattlePassGuideAlert::ShowNormal(BattlePassAlert* alert, bool inGuide) {
    // The first pass window given is kept; a later call does not replace it.
    if (!showAlert && alert) showAlert = Ref<BattlePassAlert>(*alert);
    isGuide = inGuide;
    Show(normalRoot, true);
    Show(guideRoot, false);
    if (inGuide)
        if (AlertMgr* mgr = AlertMgr::Instance()) mgr->ShowCurrentBlackBg(false);
    Show(mask, true);
    // Items start at scale zero, since PopItems only scales them up to 1.
    for (const Ref<Node>& item : aniObjs)
        if (Node* n = item.Get()) n->SetLocalScale(0.0f);
    StartRoutine(PopItems());
}

// With six items the waits are 0.1, 0.3, 0.1, 0.2, 0.1 and 0.1 seconds, so the last pop starts at
// 0.9. With four items the second is also the third from the end, and 0.3 wins. The count test
// keeps the unsigned subtraction from wrapping on short lists.
Routine BattlePassGuideAlert::PopItems() {
    const size_t count = aniObjs.size();
    for (size_t i = 0; i < count; ++i) {
        // The second item waits longest and the third from the end a little, so that the page reads in groups.
        const double wait = i == 1 ? 0.3 : (count >= 3 && i == count - 3) ? 0.2 : 0.1;
        co_await Seconds(wait);
        TweenEx::ScaleToU(aniObjs[i].Get(), 1.0f, kItemPop).SetEase(Ease::OutBack);
    }
    // Lets the last pop finish, plus a short rest, before the hint appears; the mask goes only
    // after that.
    co_await Seconds(kItemPop + 0.2);
    if (ClipPlayer* hint = tapToContinue.Get()) hint->SetTrigger("showtaptxt");
    co_await Seconds(1.0 / 12.0);
    Show(mask, false);
}

// In the guide the first close moves on to step four, which clears isGuide, so that a second call
// really closes the window.
void BattlePassGuideAlert::OnClose() {
    if (isGuide) {
        ShowFourthGuide();
        return;
    }
    if (BattlePassAlert* alert = showAlert.Get()) alert->RefreshView();
    OnCloseBtn();
}

void BattlePassGuideAlert::ShowGuide() {
    Show(normalRoot, false);
    Show(guideRoot, false);
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->ShowCurrentBlackBg(false);
}

void BattlePassGuideAlert::Lift(Node* target) {
    Node* holder = guideRoot.Get();
    if (target && holder) lifted_.Lift(*target, *holder);
}

// The target should be lifted first, because its local position is read here and reused for the
// bubble and arrow. Only the height of bubbleOffset counts, as the bubble stays at x 0. For a
// target at (-200, 100), the first step's offsets put the bubble at (0, 560) and the arrow at
// (180, 100).
void BattlePassGuideAlert::Point(std::string_view textId, Node& target, Node* arrow, glm::vec2 bubbleOffset,
                                 glm::vec2 arrowOffset) {
    for (const Ref<Node>& a : {upArrow, leftArrow, rightArrow}) Show(a, a.Get() == arrow);
    Show(tipBg, true);
    if (Label* text = tipContent.Get()) text->SetText(TextU::GetText(textId));
    const glm::vec3 at = target.LocalPosition();
    if (Node* bubble = tipBg.Get()) bubble->SetLocalPosition(glm::vec3(0.0f, at.y + bubbleOffset.y, 0.0f));
    if (arrow) arrow->SetLocalPosition(glm::vec3(at.x + arrowOffset.x, at.y + arrowOffset.y, 0.0f));
}

void BattlePassGuideAlert::ShowFirstGuide(BattlePassAlert& alert, Node* target1, Node* target2, Node* target3) {
    Show(normalRoot, false);
    Show(guideRoot, true);
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->ShowCurrentBlackBg(true);
    if (!showAlert) showAlert = Ref<BattlePassAlert>(alert);
    guideObj1 = Ref<Node>(target1);
    guideObj2 = Ref<Node>(target2);
    guideObj3 = Ref<Node>(target3);
    // Without a target the guide root stays up, but no bubble or arrow is placed.
    if (!target1) return;
    Lift(target1);
    Point(BattlePassData::Instance().ThemedText("2012001", "2012032", "2012052", "2012072"), *target1, leftArrow.Get(),
          {0.0f, 460.0f}, {380.0f, 0.0f});
}

void BattlePassGuideAlert::ShowSecondGuide() {
    if (Node* first = guideObj1.Get()) lifted_.PutBack(*first);
    Node* bar = guideObj2.Get();
    if (!bar) return;
    Lift(bar);
    Point(BattlePassData::Instance().ThemedText("2012002", "2012033", "2012053", "2012073"), *bar, upArrow.Get(),
          {0.0f, -600.0f}, {0.0f, -200.0f});
}

void BattlePassGuideAlert::ShowThirdGuide() {
    if (Node* bar = guideObj2.Get()) lifted_.PutBack(*bar);
    ShowNormal(showAlert.Get(), true);
}

void BattlePassGuideAlert::ShowFourthGuide() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->ShowCurrentBlackBg(true);
    if (BattlePassAlert* alert = showAlert.Get()) alert->RefreshView();
    Show(normalRoot, false);
    Show(guideRoot, true);
    isGuide = false;
    Node* paid = guideObj3.Get();
    if (!paid) return;
    Lift(paid);
    Point(BattlePassData::Instance().ThemedText("2012003", "2012034", "2012054", "2012074"), *paid, rightArrow.Get(),
          {0.0f, 460.0f}, {-380.0f, 0.0f});
}

void BattlePassGuideAlert::ShowGuideEnd() {
    if (Node* paid = guideObj3.Get()) lifted_.PutBack(*paid);
    OnCloseBtn();
}

}  // namespace vr
