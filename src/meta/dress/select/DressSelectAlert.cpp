/*
 * Runs the choice among three outfits and the payment for a special one, as two windows that talk
 * through ObserverMgr notices instead of calling each other. Init hands the choice its step; a tap
 * stores selectIndex and announces the outfit, and OK either takes it or asks for the price
 * window. A payment there is answered with Dress_SpecialDressResult, which carries no outfit, so
 * the choice takes the one selectIndex still points to. Taking an outfit sets confirmed, which is
 * not cleared again here, then announces the result and closes after a delay.
 */
#include "meta/dress/select/DressSelectAlert.h"

#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "core/ScreenU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "meta/daily/CoinStoreAlert.h"
#include "meta/dress/DressU.h"
#include "meta/dress/scene/DressWidgets.h"
#include "services/EventMgr.h"
#include "services/ads/ADMgr.h"
#include "ui/tween/TweenMakeU.h"

namespace vr {

VR_REGISTER_COMPONENT(DressSelectAlert)
VR_REGISTER_COMPONENT(SpecialDressAlert)

namespace {

constexpr std::string_view kShowTrigger = "show";
constexpr std::string_view kBackTrigger = "back";
constexpr int32_t kCoinItemId = 2;
constexpr std::string_view kOkText = "2024010";

}  // namespace

// --- The choice of three ------------------------------------------------------------------------------------------

AssetQueuePtr DressSelectAlert::PreLoad(const DressStepConfig& step) {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    // All three icons come from the first outfit's folder. ShowSelectBtnIcon builds its requests
    // the same way, so both must change together or the sprites loaded here are not the ones
    // shown.
    const std::string folder = DressU::GetIconPath(step.FirstDressId());
    for (size_t i = 0; i < 3; ++i) {
        const int32_t id = i < step.dressIdList.size() ? step.dressIdList[i] : 0;
        AssetUEx_AssetQueue::LoadSprite(queue, folder, DressU::GetIconName(id));
    }
    // Outfits flagged by NotNeedRolePartRes have no part art queued, only their icon.
    for (int32_t id : step.dressIdList)
        if (!DressU::NotNeedRolePartRes(id)) DressU::LoadRolePart(queue, ResScaleU::GetDressRolePartPrefabPath(id));
    return queue;
}

void DressSelectAlert::Awake() {
    Super::Awake();
    const std::array<Ref<ButtonEx>, 3> buttons = {selectBtn1, selectBtn2, selectBtn3};
    // Children are looked up by name and each may be absent: its slot then stays an empty Ref,
    // which the later loops skip.
    for (size_t i = 0; i < buttons.size(); ++i) {
        Node* button = buttons[i] ? &buttons[i]->GetNode() : nullptr;
        if (!button) continue;
        if (Node* bg = button->Find("BtnImg"))
            btnImage[i] = bg->Get<Image>() ? Ref<Image>(*bg->Get<Image>()) : Ref<Image>{};
        if (Node* icon = button->Find("DressIcon"))
            iconImage[i] = icon->Get<Image>() ? Ref<Image>(*icon->Get<Image>()) : Ref<Image>{};
        if (Node* mark = button->Find("SpecialMark")) specialMark[i] = Ref<Node>(*mark);
    }
}

void DressSelectAlert::OnEnable() {
    Super::OnEnable();
    ObserverMgr::Add_WithArray("Coin_ShowChange", this, &DressSelectAlert::OnCoinShowChange);
    ObserverMgr::Add("Dress_SpecialDressResult", this, &DressSelectAlert::OnSpecialDressResult);
}

void DressSelectAlert::OnDisable() {
    ObserverMgr::Remove_WithArray("Coin_ShowChange", this, &DressSelectAlert::OnCoinShowChange);
    ObserverMgr::Remove("Dress_SpecialDressResult", this, &DressSelectAlert::OnSpecialDressResult);
    Super::OnDisable();
}

void DressSelectAlert::Start() {
    Super::Start();
    // The choice belongs to dress mode: there is no leaving it half-way.
    supportEscapeClose = false;
    // Moves the top bar down by the notch height. The shift is relative to the current position,
    // so it belongs in Start, which runs once, and not in OnEnable, where it would add up.
    if (RectTransform* hub = topHub.Get()) {
        glm::vec2 at = hub->AnchoredPosition();
        at.y -= static_cast<float>(ScreenU::GetNotchHeight());
        hub->SetAnchoredPosition(at);
    }
    if (CoinBar* bar = coinBar.Get()) bar->Refresh_Real();
}

void DressSelectAlert::OnCoinShowChange(const EventArgs&) {
    if (CoinBar* bar = coinBar.Get()) bar->Refresh_Real();
}

void DressSelectAlert::Init(DressStepPtr step) {
    stepConfig = std::move(step);
    if (CoinBar* bar = coinBar.Get()) bar->Refresh();
    if (Node* caption = okBtn ? okBtn->GetNode().Find("Label") : nullptr)
        SetDressTextId(caption->Get<Label>(), std::string(kOkText));
    // The reset has to come before ShowSpecialMark, because it also hides the special marks.
    ResetSelectBtn();
    ShowDressBtn();
    ShowSelectBtnIcon();
    ShowSpecialMark();
}

// Turns a button index into an outfit id. Without a step, or past the end of its list, it gives 0:
// with two outfits, index 2 yields 0.
int32_t DressSelectAlert::DressAt(int32_t index) const {
    if (!stepConfig || index < 0 || static_cast<size_t>(index) >= stepConfig->dressIdList.size()) return 0;
    return stepConfig->dressIdList[static_cast<size_t>(index)];
}

void DressSelectAlert::ShowDressBtn() {
    // State 1 means the tray is already shown or about to be, so a second call does not trigger
    // the clip again.
    if (!animator || animState == 1) return;
    SetAnimState(1);
    DelayedCall(kShowDelay, [this] {
        if (ClipPlayer* clips = animator.Get()) clips->SetTrigger(kShowTrigger);
    });
}

void DressSelectAlert::ShowSelectBtnIcon() {
    if (!stepConfig) return;
    const std::string folder = DressU::GetIconPath(stepConfig->FirstDressId());
    for (int32_t i = 0; i < 3; ++i) LoadDressIcon(iconImage[static_cast<size_t>(i)].Get(), *this, DressAt(i), folder);
}

void DressSelectAlert::ShowSpecialMark() {
    // specialOptNo counts from 1 while the buttons count from 0: a value of 2 marks the middle
    // button, and 0 matches none.
    const int32_t special = stepConfig ? stepConfig->specialOptNo : 0;
    for (int32_t i = 0; i < 3; ++i)
        if (Node* mark = specialMark[static_cast<size_t>(i)].Get()) mark->SetActive(special == i + 1);
}

void DressSelectAlert::RefreshSelectBtn(int32_t index) {
    // After the choice is taken the tray is still on screen for a moment; a late tap must not
    // change selectIndex or the outfit on the model.
    if (confirmed) return;
    for (int32_t i = 0; i < 3; ++i)
        if (Image* bg = btnImage[static_cast<size_t>(i)].Get())
            bg->picture = i == index ? selectSprite : unSelectSprite;
    selectIndex = index;
    ObserverMgr::Notify_Int("Dress_SelectDressId", DressAt(index));
    // OK stays hidden until a button has been tapped, so the initial selectIndex of 0 is not taken
    // as the player's choice.
    if (ButtonEx* ok = okBtn.Get()) ok->GetNode().SetActive(true);
}

void DressSelectAlert::OnClickOkBtn() {
    if (!stepConfig || confirmed) return;
    const int32_t dressId = DressAt(selectIndex);
    // Same shift from 0 to 1 as for the marks: with specialOptNo 3, only selectIndex 2 leads to
    // the price window. Nothing is confirmed yet, so the player can still pick another outfit if
    // no payment follows.
    if (stepConfig->specialOptNo == selectIndex + 1) {
        ObserverMgr::Notify_WithArray("Dress_OpenSpecialDressAlert", dressId, stepConfig->specialOptCost);
        return;
    }
    ConfirmDressId(dressId);
}

void DressSelectAlert::OnSpecialDressResult() {
    if (!stepConfig || confirmed) return;
    ConfirmDressId(DressAt(selectIndex));
}

// Single end point for free and paid outfits. The flag is set first, so a repeated OK or a second
// payment result cannot announce the outfit twice.
void DressSelectAlert::ConfirmDressId(int32_t dressId) {
    if (confirmed) return;
    confirmed = true;
    // This clears the button pictures but leaves selectIndex alone, which the notice below still
    // sends.
    HideDressBtn();
    FadeOutTopHub();
    ObserverMgr::Notify_WithArray("Dress_ConfirmDressId", stepConfig, dressId, selectIndex);
    DelayedCall(kCloseDelay, [this] { OnCloseBtn(); });
}

// The coins leave with the tray as the choice is worn, where they stayed until the window closed and then vanished
// between two frames.
void DressSelectAlert::FadeOutTopHub() {
    RectTransform* hub = topHub.Get();
    Tweens* tweens = TweenMakeU::Engine();
    if (!hub || !tweens) return;
    Node& node = hub->GetNode();
    // The fade works on a CanvasGroup, which covers everything under the bar; one is added when
    // the node has none.
    CanvasGroup* group = node.Get<CanvasGroup>();
    if (!group) group = &node.Add<CanvasGroup>();
    tweens->Fade(group, 0, kHubFade);
}

void DressSelectAlert::HideDressBtn() {
    // The back clip is triggered once only, but the buttons are reset on every call, even without
    // an animator.
    if (animator && animState != 2) {
        SetAnimState(2);
        if (ClipPlayer* clips = animator.Get()) clips->SetTrigger(kBackTrigger);
    }
    ResetSelectBtn();
}

void DressSelectAlert::ResetSelectBtn() {
    if (ButtonEx* ok = okBtn.Get()) ok->GetNode().SetActive(false);
    for (const Ref<Image>& image : btnImage)
        if (Image* bg = image.Get()) bg->picture = unSelectSprite;
    for (const Ref<Node>& mark : specialMark)
        if (Node* live = mark.Get()) live->SetActive(false);
}

// Keeps the tray's node in step with its state: 1 is shown, 2 is leaving, any other value switches
// the node off at once. The state is recorded even when there is no animator.
void DressSelectAlert::SetAnimState(int32_t state) {
    animState = state;
    ClipPlayer* clips = animator.Get();
    if (!clips) return;
    // The node has to stay active while the back clip plays, so it is switched off only after
    // kHideTime, and the early return skips the immediate switch below.
    if (state == 2) {
        animShow = DelayedCall(kHideTime, [this] {
            animShow = {};
            if (ClipPlayer* live = animator.Get()) live->GetNode().SetActive(false);
        });
        return;
    }
    if (state == 1) {
        // A hide still pending from state 2 would otherwise switch off the tray that is now being
        // shown.
        CancelTween(animShow);
        animShow = {};
    }
    clips->GetNode().SetActive(state == 1);
}

// --- The price of the special outfit ------------------------------------------------------------------------------

AssetQueuePtr SpecialDressAlert::PreLoad(int32_t dressId) {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    AssetUEx_AssetQueue::LoadSprite(queue, DressU::GetIconPath(dressId), DressU::GetIconName(dressId));
    return queue;
}

void SpecialDressAlert::OnEnable() {
    Super::OnEnable();
    ObserverMgr::Add("AD_RV_LoadSuccess", this, &SpecialDressAlert::OnRVLoadSuccess);
}

void SpecialDressAlert::OnDisable() {
    ObserverMgr::Remove("AD_RV_LoadSuccess", this, &SpecialDressAlert::OnRVLoadSuccess);
    Super::OnDisable();
}

void SpecialDressAlert::Init(int32_t dressId, int32_t cost) {
    LoadDressIcon(dressIcon.Get(), *this, dressId);
    if (Label* price = coinText.Get()) price->SetText(std::to_string(cost));
    coinCost = cost;
    // Sets the buttons from the state at opening; a video that finishes loading later swaps them
    // through OnRVLoadSuccess.
    ShowAdButton(ADMgr::IsRV_Loaded());
}

// Exactly one of the two buttons is visible: the live one when a video is ready, the grey one
// otherwise.
void SpecialDressAlert::ShowAdButton(bool loaded) {
    if (ButtonEx* live = adBtn.Get()) live->GetNode().SetActive(loaded);
    if (ButtonEx* grey = adBtn_Gray.Get()) grey->GetNode().SetActive(!loaded);
}

void SpecialDressAlert::OnRVLoadSuccess() { ShowAdButton(true); }

void SpecialDressAlert::OnClickAdBtn() {
    if (paid) return;
    ADMgr::ShowRV(std::string(kAdPlacement), OwnedCallback<>(*this, [this] { OnAdRewarded(); }));
}

void SpecialDressAlert::OnAdRewarded() {
    // Checked again although OnClickAdBtn did so, because the reward arrives later and the outfit
    // may have been paid for in coins meanwhile.
    if (paid) return;
    paid = true;
    EventMgr::FibEvent("Dress", "k4", "AdGet");
    ObserverMgr::Notify("Dress_SpecialDressResult");
    OnCloseBtn();
}

// The store opens over the choice, which waits for the player to come back with coins; the room's own counter
// stays in view, so the store hides its own.
void SpecialDressAlert::OpenCoinStore() {
    AlertMgr* alerts = AlertMgr::Instance();
    // Without an alert manager or a shipped store the tap has no effect, and the price window
    // stays as it is.
    if (!alerts || !CoinStoreAlert::IsShipped()) return;
    alerts->ShowAlert(std::string(CoinStoreAlert::kPath), AlertOpenAnim::None, AlertDim::Own,
                      OpenedAs<CoinStoreAlert>([](CoinStoreAlert& store) {
                          store.SetCoinLink();
                          if (CoinBar* counter = store.coinBar.Get()) counter->GetNode().SetActive(false);
                      }),
                      CoinStoreAlert::PreLoad());
}

void SpecialDressAlert::OnClickCoinBtn() {
    if (paid) return;
    // Exactly enough coins is enough: at a cost of 100, 99 opens the store and 100 goes on to the
    // charge.
    if (PlayerData::Instance().CoinCount() < coinCost) {
        OpenCoinStore();
        return;
    }
    // paid is set only after the charge succeeds, so a refused one leaves both ways of paying
    // open.
    if (!RewardU::CostItem(kCoinItemId, coinCost, "Dress")) return;
    paid = true;
    EventMgr::FibEvent("Dress", "k4", "CoinGet_" + std::to_string(coinCost));
    ObserverMgr::Notify("Dress_SpecialDressResult");
    OnCloseBtn();
}

}  // namespace vr
