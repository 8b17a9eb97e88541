/*
 * Runs the weekend offer's window from its opening to its close. Enabling it places the character
 * and fetches the product, Start fills the card from that product and begins listening for
 * purchases, and a purchase closes the window by the same path as the button. The main screen
 * hears of both the opening and the closing through observer messages.
 */
#include "meta/daily/WeekendGiftAlert.h"

#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "meta/daily/WeekendSaleData.h"
#include "meta/daily/WeekendSaleLogic.h"
#include "meta/daily/shop/IapMgr.h"

namespace vr {

VR_REGISTER_COMPONENT(WeekendGiftAlert)

namespace {

constexpr std::string_view kRole = "Prefabs_remote/UI/Weekend/WeekendRole";
constexpr std::string_view kBlackFridayRole = "Prefabs_remote/UI/Weekend_BlackFriday/WeekendRole";
constexpr float kQueueDelay = 0.5f;

}  // namespace

std::string WeekendGiftAlert::RolePath() {
    return std::string(WeekendSaleData::Instance().Theme == ActivityTheme::BlackFriday ? kBlackFridayRole : kRole);
}

AssetQueuePtr WeekendGiftAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    // The same RolePath is used here and in OnEnable, so the character loaded ahead is the one
    // placed while the theme stays the same.
    AssetUEx_AssetQueue::LoadAsset(queue, RolePath());
    return queue;
}

void WeekendGiftAlert::OnEnable() {
    Super::OnEnable();
    // The reference is filled when the instance arrives, so enabling the window again after that
    // does not add a second character.
    if (Node* root = roleRoot.Get(); root && !role_)
        AssetUEx::Instantiate(*this, RolePath(), root, InstanceCallback(*this, [this](const std::string&, Node* made) {
            if (made) role_ = Ref<Node>(*made);
        }));
    WeekendSaleLogic::Instance().CheckWeekendActivity(ModuleType::None);
    // Start reads this product, so it has to be fetched here first; without one the card stays
    // unfilled and the opening is not announced.
    iapProduct = IapMgr::Instance().GetProductByName(WeekendSaleLogic::kProductName);
}

void WeekendGiftAlert::Start() {
    Super::Start();
    if (CoinStoreCardItem_Offer* card = coinStoreCardItem.Get(); card && iapProduct) {
        card->InitUI(iapProduct, false);
        ObserverMgr::Notify_Bool("MainSceneUI_PopActivityAlert", true);
    }
    // Paired with the removal in OnDestroy, not with OnDisable, so disabling the window does not
    // end the listening.
    ObserverMgr::Add_Object("CoinStore_PaySuccess", this, &WeekendGiftAlert::OnPaySuccess);
}

void WeekendGiftAlert::OnPaySuccess(const std::any&) { OnCloseBtn(); }

void WeekendGiftAlert::OnCloseBtn() {
    Super::OnCloseBtn();
    // Sent after the base class has handled the close, with half a second passed along as the
    // delay.
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", kQueueDelay);
}

void WeekendGiftAlert::OnDisable() {
    // Sent on every disable, even when Start found no product and never sent the matching true.
    ObserverMgr::Notify_Bool("MainSceneUI_PopActivityAlert", false);
    Super::OnDisable();
}

void WeekendGiftAlert::OnDestroy() {
    ObserverMgr::Remove_Object("CoinStore_PaySuccess", this, &WeekendGiftAlert::OnPaySuccess);
    Super::OnDestroy();
}

}  // namespace vr
