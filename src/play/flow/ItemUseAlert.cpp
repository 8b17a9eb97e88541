/*
 * Presents the booster chosen on the level screen and undoes that presentation on closing.
 * OnEnable and OnDisable lower and restore the two level canvases, while SetData, called once the
 * window exists, fills in the texts and icon, hides the button's count and lifts the button a
 * frame later. CloseBaseAlert hands the button back by refreshing its display and lowering it.
 * RaiseButton and the texts depend on the button given to SetData.
 */
#include "play/flow/ItemUseAlert.h"

#include "app/items/ItemMgr.h"
#include "app/tables/BoardTables.h"
#include "app/text/TextU.h"
#include "core/DelayCallU.h"
#include "core/QMC.h"
#include "engine/scene/Node.h"
#include "main/guide/GuideMgr.h"
#include "play/flow/LevelBoosterButton.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(ItemUseAlert)

AssetQueuePtr ItemUseAlert::PreLoad(int itemId) {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    AssetUEx::LoadItemSprite(queue, itemId, false, {});
    return queue;
}

// Both orders move together so that the alerts stay above the level screen whether lowered (-10100
// over -10200) or normal (22000 over 20000).
void ItemUseAlert::SetLevelCanvasOrders(int32_t screen, int32_t alerts) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    if (Canvas* level = mgr->GetCanvas(CanvasType::SceneLevelUI)) level->SetSortingOrder(screen);
    if (Canvas* levelAlerts = mgr->GetCanvas(CanvasType::SceneLevelAlert)) levelAlerts->SetSortingOrder(alerts);
}

void ItemUseAlert::OnEnable() {
    Super::OnEnable();
    SetLevelCanvasOrders(kLevelCanvasOrderOpen, kLevelAlertCanvasOrderOpen);
    if (CanvasGroup* panel = toolsPanel.Get()) panel->blocksRaycasts = true;
    if (Node* top = TopArea.Get(); top && GuideMgr::IsInGuide())
        top->SetLocalPosition(top->LocalPosition() - glm::vec3(0, kGuideDrop, 0));
}

void ItemUseAlert::OnDisable() {
    // Writes the fixed normal orders, not the ones found on opening, so a different order set
    // elsewhere is lost when this window closes.
    SetLevelCanvasOrders(kLevelCanvasOrder, kLevelAlertCanvasOrder);
    Super::OnDisable();
}

void ItemUseAlert::SetData(LevelBoosterButton& button) {
    boosterButton = button;
    if (Image* icon = toolIcon.Get()) AssetUEx::LoadItemSprite(*icon, *this, button.itemId, false, true);
    FadeInInGameBoosterOverlay();
    Ref<ItemUseAlert> self(*this);
    // The window can close within that frame, hence the weak reference.
    DelayedCall(QMC::kFrameTime, [self] {
        if (ItemUseAlert* alert = self.Get()) alert->RaiseButton(true);
    });
    // The count is hidden while the booster is in use; UpdateData, called on closing, decides
    // afresh which of these nodes show.
    if (Node* num = button.numObj.Get()) num->SetActive(false);
    if (Node* value = button.itemValueBg.Get()) value->SetActive(false);
    if (Node* effect = selectEffect.Get()) effect->SetWorldPosition(button.GetNode().WorldPosition());
    if (const auto& vo = button.itemVo) {
        if (Label* name = toolName.Get()) name->SetText(TextU::GetText(vo->Name));
        if (Label* desc = toolDesc.Get()) desc->SetText(TextU::GetText(vo->Description));
    }
}

void ItemUseAlert::RaiseButton(bool raised) {
    LevelBoosterButton* button = boosterButton.Get();
    if (!button) return;
    if (Canvas* canvas = button->canvas.Get()) {
        // Without the override the button is drawn in its parent canvas's order, so lowering it
        // needs no new sorting order.
        canvas->SetOverrideSorting(raised);
        if (raised) canvas->SetSortingOrder(kRaisedButtonOrder);
    }
    // A raised button lets touches through, so it can't be pressed a second time while its own
    // window is open.
    if (CanvasGroup* rays = button->raycaster.Get()) rays->blocksRaycasts = !raised;
}

void ItemUseAlert::FadeInInGameBoosterOverlay() {
    CanvasGroup* panel = toolsPanel.Get();
    if (!panel) return;
    panel->alpha = 0;
    tweenId = TweenEx::FadeToU(panel, 1, kFadeIn);
}

void ItemUseAlert::FadeOutInGameBoosterOverlay() {
    if (CanvasGroup* panel = toolsPanel.Get()) tweenId = TweenEx::FadeToU(panel, 0, kFadeIn);
}

void ItemUseAlert::CloseBaseAlert() {
    if (LevelBoosterButton* button = boosterButton.Get()) button->UpdateData();
    // Stops a fade still running before the base class closes the window.
    tweenId.Kill();
    RaiseButton(false);
    Super::CloseBaseAlert();
}

}  // namespace vr
