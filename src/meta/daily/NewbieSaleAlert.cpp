/*
 * Each showing refreshes the offer and looks its product up before Start hands that product to the
 * card. One notification, sent true on enable and false on disable, tells observers whether the
 * window is up. A payment and the close button both end in OnCloseBtn, which asks the main screen
 * for its next automatic pop-up half a second later.
 */
#include "meta/daily/NewbieSaleAlert.h"

#include "app/DeviceU.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "meta/daily/NewbieSaleLogic.h"
#include "meta/daily/shop/IapMgr.h"

namespace vr {

VR_REGISTER_COMPONENT(NewbieSaleAlert)

namespace {

constexpr float kQueueDelay = 0.5f;

}  // namespace

void NewbieSaleAlert::OnEnable() {
    Super::OnEnable();
    if (Node* effect = rewardEff.Get()) effect->SetActive(!DeviceU::IsLowDevice());
    NewbieSaleLogic::Instance().RefreshLogic(TimeU::Now());
    iapProduct = IapMgr::Instance().GetProductByName(NewbieSaleLogic::kProductName);
    ObserverMgr::Notify_Bool("MainSceneUI_PopActivityAlert", true);
}

void NewbieSaleAlert::Start() {
    Super::Start();
    // InitUI is skipped when no product was found under the offer's name.
    if (CoinStoreCardItem_Offer* card = coinStoreCardItem.Get(); card && iapProduct) card->InitUI(iapProduct, false);
    ObserverMgr::Add_Object("CoinStore_PaySuccess", this, &NewbieSaleAlert::OnPaySuccess);
}

void NewbieSaleAlert::OnPaySuccess(const std::any&) { OnCloseBtn(); }

void NewbieSaleAlert::OnCloseBtn() {
    Super::OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", kQueueDelay);
}

void NewbieSaleAlert::OnDisable() {
    ObserverMgr::Notify_Bool("MainSceneUI_PopActivityAlert", false);
    Super::OnDisable();
}

void NewbieSaleAlert::OnDestroy() {
    // Start adds this observer, so it is removed here and not in OnDisable.
    ObserverMgr::Remove_Object("CoinStore_PaySuccess", this, &NewbieSaleAlert::OnPaySuccess);
    Super::OnDestroy();
}

}  // namespace vr
