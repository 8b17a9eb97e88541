/*
 * Runs the wait overlay as one reusable node that is switched on and off, not rebuilt for each
 * request. Start publishes it in a slot of the core state, where Instance finds it, and hides it.
 * Showing blocks touches at once and may schedule a fade; hiding puts the parts back and cancels
 * whatever is still scheduled, so that each show begins from the same state.
 */
#include "app/shell/WaitingAlert.h"

#include "app/text/TextU.h"
#include "core/CoreState.h"
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"
#include "ui/AlertMgr.h"
#include "ui/tween/LTweenU.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(WaitingAlert)

namespace {

struct WaitingAlertSlot {
    Ref<WaitingAlert> overlay;
};

constexpr float kErrorShowTime = 2.0f;
// Degrees a second, clockwise.
constexpr float kSpinSpeed = -300.0f;
// Over the topmost windows and the level's own top layer.
constexpr int32_t kCanvasOrder = static_cast<int32_t>(LayerOrder::LevelOrder_Top) + 1000;
constexpr std::string_view kTemplate = "ui/shell/WaitingAlert";

}  // namespace

WaitingAlert* WaitingAlert::Instance() { return CoreState::Current().Store<WaitingAlertSlot>().overlay.Get(); }

void WaitingAlert::Create(World& world, Templates& templates) {
    Canvas& canvas = Canvas::Screen(world, "Canvas_Waiting", kCanvasOrder);
    templates.InstantiateNow(kTemplate, &canvas.GetNode());
}

// Instance() answers null until this has run, even though Create has already built the node.
void WaitingAlert::Start() {
    CoreState::Current().Store<WaitingAlertSlot>().overlay = Ref<WaitingAlert>(this);
    isOnShow = false;
    GetNode().SetActive(false);
    ResetParts();
}

void WaitingAlert::OnDestroy() {
    auto& slot = CoreState::Current().Store<WaitingAlertSlot>();
    // Clears the slot only if it still holds this overlay, so that one destroyed late can't wipe
    // out its successor.
    if (slot.overlay.Get() == this) slot.overlay = {};
}

void WaitingAlert::Update(float dt) {
    if (Node* spinner = icon_Loading.Get(); spinner && spinner->ActiveInHierarchy())
        spinner->SetLocalRotation(spinner->LocalEuler().z + kSpinSpeed * dt);
}

// Leaves the panel alone, since ShowLoading decides on each show whether it is active.
void WaitingAlert::ResetParts() {
    if (Node* spinner = icon_Loading.Get()) spinner->SetActive(true);
    if (Node* mark = icon_Close.Get()) mark->SetActive(false);
    if (Node* mask = bgMask.Get()) mask->SetActive(false);
    if (Label* label = msg.Get()) label->GetNode().SetActive(false);
}

void WaitingAlert::ShowLoading(bool isTransparent, float delay) {
    if (isOnShow) return;
    GetNode().SetActive(true);
    isOnShow = true;
    if (Node* mask = bgMask.Get()) mask->SetActive(true);
    CanvasGroup* panel = group.Get();
    if (panel) panel->GetNode().SetActive(!isTransparent);
    if (isTransparent || !panel) return;
    TweenEx::KillTweensU(panel);
    // The panel is active but invisible during the delay. With a delay of 0.5 and the default
    // crossfade it starts to appear at 0.5 s and is full at 0.74 s.
    panel->alpha = 0;
    Ref<WaitingAlert> self(this);
    waitShowBlack = DelayCallU::DelayCall(&GetNode(), delay, [self] {
        WaitingAlert* overlay = self.Get();
        if (!overlay) return;
        overlay->waitShowBlack = {};
        if (CanvasGroup* shown = overlay->group.Get()) TweenEx::FadeToU(shown, 1.0f, overlay->crossfadeTime);
    });
}

void WaitingAlert::HideLoading() {
    if (!isOnShow) return;
    isOnShow = false;
    GetNode().SetActive(false);
    ResetParts();
    // A call left over from this show could start the next one's fade early: shown with a delay of
    // 1 s, hidden at 0.4 s and shown again at 0.5 s, the panel would begin to appear at 1.0 s
    // instead of 1.5 s.
    if (waitShowBlack) DelayCallU::CancelCall(waitShowBlack);
    waitShowBlack = {};
    if (errorHide) DelayCallU::CancelCall(errorHide);
    errorHide = {};
    if (CanvasGroup* panel = group.Get()) TweenEx::KillTweensU(panel);
}

void WaitingAlert::SetMsg(const std::string& id) {
    Label* label = msg.Get();
    if (!label) return;
    label->SetText(TextU::GetText(id));
    label->GetNode().SetActive(true);
}

void WaitingAlert::SetError() {
    if (Node* spinner = icon_Loading.Get()) spinner->SetActive(false);
    if (Node* mark = icon_Close.Get()) mark->SetActive(true);
    Ref<WaitingAlert> self(this);
    errorHide = DelayCallU::DelayCall(&GetNode(), kErrorShowTime, [self] {
        if (WaitingAlert* overlay = self.Get()) {
            // Forgotten before hiding, so that HideLoading doesn't cancel the very call that is
            // running.
            overlay->errorHide = {};
            overlay->HideLoading();
        }
    });
}

}  // namespace vr
