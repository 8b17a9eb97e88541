/*
 * Shows the rules page and keeps the player on it until its panels are in. ShowNormal raises a
 * mask and starts the routine that pops the panels; the mask drops at its end, and until then the
 * back key is ignored. PreLoad hides the main screen's bars and OnDisable brings them back, so the
 * two calls belong together.
 */
#include "meta/merge/MergeHelpAlert.h"

#include "app/save/SaveState.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "meta/merge/MergeView.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(MergeHelpAlert)

namespace {

constexpr float kPanelPop = 0.5f;
constexpr float kTallScreen = 2400.0f;
constexpr float kShortScreen = 1920.0f;
constexpr float kTallSpacing = 120.0f;
constexpr float kShortSpacing = 40.0f;
constexpr float kMidSpacing = 60.0f;

}  // namespace

AssetQueuePtr MergeHelpAlert::PreLoad() {
    ObserverMgr::Notify_WithArray("MainSceneUI_HideBtn", true, false);
    return AssetQueueU::ApplyQueue();
}

float MergeHelpAlert::ColumnSpacing(float h) {
    // Between the limits the spacing runs from 60 to 120: a height of 2160 gives 60 + 60 * 240 /
    // 480 = 90. At 1920 and below it is 40.
    if (h >= kTallScreen) return kTallSpacing;
    if (h <= kShortScreen) return kShortSpacing;
    return kMidSpacing + kMidSpacing * (h - kShortScreen) / (kTallScreen - kShortScreen);
}

double MergeHelpAlert::WaitBefore(size_t index, size_t count) {
    // Tested first, so a third panel that is also the last waits 0.3, not 0.2. Five panels wait
    // 0.1, 0.1, 0.3, 0.1 and 0.2.
    if (index == 2) return 0.2 + 0.1;
    if (index + 1 == count) return 0.1 + 0.1;
    return 0.1;
}

void MergeHelpAlert::Start() {
    Super::Start();
    if (VerticalLayoutGroup* column = laytouGroup.Get())
        column->spacing = ColumnSpacing(static_cast<float>(ScreenU::DesignSize_Height()));
    if (ButtonEx* b = closeBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnClose(); }));
}

void MergeHelpAlert::OnDisable() {
    Super::OnDisable();
    // While the game shuts down there is no main screen to give its bars back to.
    if (SaveState::HasCurrent()) ObserverMgr::Notify_WithArray("MainSceneUI_HideBtn", false, false);
}

void MergeHelpAlert::ShowNormal(MergeView& view) {
    mergeView = Ref<MergeView>(view);
    Show(mask, true);
    StartRoutine(PopPanels());
}

Routine MergeHelpAlert::PopPanels() {
    const size_t count = aniObjs.size();
    for (size_t i = 0; i < count; ++i) {
        co_await Seconds(WaitBefore(i, count));
        // Not awaited, so the next panel starts while this one is still growing.
        TweenEx::ScaleToU(aniObjs[i].Get(), 1.0f, kPanelPop).SetEase(Ease::OutBack);
    }
    co_await Seconds(0.2);
    if (ClipPlayer* hint = tapToContinue.Get()) hint->SetTrigger("showtaptxt");
    co_await Seconds(5.0 / 60.0);
    Show(mask, false);
}

void MergeHelpAlert::OnEscape() {
    if (Node* m = mask.Get(); m && m->ActiveSelf()) return;
    OnClose();
}

void MergeHelpAlert::OnClose() {
    if (MergeView* view = mergeView.Get()) view->RefreshView();
    OnCloseBtn();
}

}  // namespace vr
