/*
 * Runs the rules page from its empty start to its closing. OnEnable shrinks the items to nothing
 * and hides the tap line; the page stays that way until its opener calls ShowNormal, which raises
 * the mask and starts PopIn. PopIn grows the items in turn, shows the tap line and lowers the mask
 * last.
 */
#include "meta/events/CupRankHelpAlert.h"

#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "meta/events/CupRankAlert.h"
#include "play/flow/windows/SuperColorInfoAlert.h"
#include "services/ads/ADU.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(CupRankHelpAlert)

namespace {

constexpr float kGrowTime = 0.5f;
constexpr float kItemWait = 0.1f;
constexpr float kSecondItemWait = 0.2f;
constexpr float kThirdFromLastWait = 0.1f;
constexpr float kTapDelay = 0.2f;
constexpr float kMaskAfterTap = 1.0f / 12.0f;
// With a banner under a short screen the items move up and close in.
constexpr float kBannerLift = 120.0f;
constexpr float kBannerSpacing = 10.0f;

}  // namespace

void CupRankHelpAlert::Start() {
    Super::Start();
    SetUIPosition();
    if (ButtonEx* b = closeBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnClose(); }));
}

void CupRankHelpAlert::OnEnable() {
    Super::OnEnable();
    for (const Ref<Node>& item : aniObjs)
        if (Node* node = item.Get()) node->SetLocalScale(glm::vec3(0.0f));
    if (ClipPlayer* tap = tapToContinue.Get()) tap->GetNode().SetActive(false);
}

void CupRankHelpAlert::OnDisable() {
    // Sent from here rather than from OnClose, so that it goes out however the page comes to be
    // disabled.
    ObserverMgr::Notify_WithArray("MainSceneUI_HideBtn", false, false);
    Super::OnDisable();
}

void CupRankHelpAlert::OnDestroy() {
    if (ButtonEx* b = closeBtn.Get()) b->RemoveAllListeners();
    Super::OnDestroy();
}

// Meant to run once for a page, as Start does: the banner lift is added to the column's present
// offset, so a second call would raise it by another 120.
void CupRankHelpAlert::SetUIPosition() {
    const auto height = static_cast<float>(ScreenU::DesignSize_Height());
    float spacing = SuperColorInfoAlert::SpacingFor(height);
    if (ADU::IsMatchAdShowEnv_Banner() && height < ScreenU::DesignBestSize.y) {
        spacing -= kBannerSpacing;
        if (VerticalLayoutGroup* column = layouGroup.Get())
            if (auto* box = column->GetNode().Get<RectTransform>())
                box->SetOffsetMin({box->OffsetMin().x, box->OffsetMin().y + kBannerLift});
    }
    if (VerticalLayoutGroup* column = layouGroup.Get()) column->spacing = spacing;
}

void CupRankHelpAlert::ShowNormal(CupRankAlert* alert) {
    // The first ranking window given is kept. A null opener is allowed and leaves nothing to
    // redraw on closing.
    if (alert && !showAlert.Get()) showAlert = Ref<CupRankAlert>(*alert);
    Show(normalRoot, true);
    Show(mask, true);
    StartRoutine(PopIn());
}

Routine CupRankHelpAlert::PopIn() {
    const size_t count = aniObjs.size();
    for (size_t i = 0; i < count; ++i) {
        if (i == 1) co_await Seconds(kSecondItemWait);
        // With three items this extra wait falls on the first, and they start at 0.2, 0.5 and 0.6
        // seconds. With four it would fall on the second, which has its own longer wait, so it is
        // left out. The loop does not wait for a tween to end, so the items' growth overlaps.
        if (count >= 3 && i == count - 3 && i != 1) co_await Seconds(kThirdFromLastWait);
        co_await Seconds(kItemWait);
        if (Node* item = aniObjs[i].Get()) TweenEx::ScaleToU(item, 1.0f, kGrowTime).SetEase(Ease::OutBack);
    }
    co_await Seconds(kTapDelay);
    if (ClipPlayer* tap = tapToContinue.Get()) {
        StandTapLineOverFoot(tap->GetNode());
        tap->GetNode().SetActive(true);
        tap->SetTrigger("showtaptxt");
    }
    co_await Seconds(kMaskAfterTap);
    Show(mask, false);
}

void CupRankHelpAlert::OnEscape() {
    // The mask only takes taps, so the escape key needs its own test to keep the page open until
    // PopIn is done.
    if (Node* blocker = mask.Get(); blocker && blocker->ActiveSelf()) return;
    OnClose();
}

void CupRankHelpAlert::OnClose() {
    if (CupRankAlert* ranking = showAlert.Get()) ranking->RefreshView();
    OnCloseBtn();
}

}  // namespace vr
