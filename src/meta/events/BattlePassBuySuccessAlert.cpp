/*
 * Stands between the purchase and its effect: closing it either adds moves to the running level or
 * opens the perks' window. Open closes the other windows and passes the purchase's outcome to
 * InitUI, which only stores it. Start reads none of those fields, so the two may run in either
 * order. OnCloseBtn is the single way out for both buttons and acts once, choosing its route by
 * the scene that is running at that moment.
 */
#include "meta/events/BattlePassBuySuccessAlert.h"

#include "app/GameMgr.h"
#include "app/shell/SceneMgr.h"
#include "core/NameAlert.h"
#include "meta/events/BattlePassBuyRewardsAlert.h"
#include "play/flow/LevelSceneMgr.h"

namespace vr {

VR_REGISTER_COMPONENT(BattlePassBuySuccessAlert)

namespace {

constexpr float kShowDelay = 0.1f;

bool InLevel() {
    const SceneMgr* scenes = SceneMgr::Instance();
    return scenes && scenes->IsInLevelScene();
}

}  // namespace

void BattlePassBuySuccessAlert::Open(const IapProductPtr& product, bool isRemoveAds) {
    AlertMgr* mgr = AlertMgr::Instance();
    // Without a window manager nothing is shown and nothing is closed.
    if (!mgr) return;
    mgr->CloseAllAlert();
    // The waiting window took its dim with it: this window brings its own, which the perks' window takes over.
    mgr->ShowAlert(NameAlert::Alert_BattlePassBuySuccess(), AlertOpenAnim::Play, AlertDim::Own,
                   OpenedAs<BattlePassBuySuccessAlert>([product, isRemoveAds](BattlePassBuySuccessAlert& window) {
                       window.InitUI(product, true, isRemoveAds);
                   }));
}

void BattlePassBuySuccessAlert::InitUI(const IapProductPtr& boughtProduct, bool purchaseSuccess, bool removeAds) {
    // The accessor returns a reference, so this writes the flag held by GameMgr.
    GameMgr::isAppInBackgroundByADorIap() = false;
    product = boughtProduct;
    isPurchaseSuccess = purchaseSuccess;
    isRemoveAds = removeAds;
}

void BattlePassBuySuccessAlert::Start() {
    Super::Start();
    for (const Ref<ButtonEx>& button : {closeBtn, sureBtn})
        if (ButtonEx* b = button.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnCloseBtn(); }));
    const bool inLevel = InLevel();
    if (Node* note = levelFreeMovesObj.Get()) note->SetActive(inLevel);
    if (inLevel)
        DelayedCall(kShowDelay, [this] {
            if (ClipPlayer* a = animator.Get()) a->SetTrigger("show");
        });
}

void BattlePassBuySuccessAlert::OnCloseBtn() {
    // Both buttons and Escape lead here; the moves and the presentation come once.
    if (closing_) return;
    // Set before the base close, so that a second tap during the closing cannot add the seven
    // moves again.
    closing_ = true;
    if (InLevel()) {
        LevelSceneMgr::AddExtraStep(kMovesBoughtInLevel);
        Super::OnCloseBtn();
        return;
    }
    // The perks' window takes the dim over. (The keep-the-dim close would come back here.)
    blackBgShowHideType = AlertDim::None;
    Super::OnCloseBtn();
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    // The fields are copied to locals because the perks' window may be filled after this one has
    // gone; the callback captures the values and not this.
    const IapProductPtr bought = product;
    const bool success = isPurchaseSuccess;
    const bool removeAds = isRemoveAds;
    mgr->ShowAlert(NameAlert::Alert_BattlePassBuyRewards(), AlertOpenAnim::Play, AlertDim::TakeOver,
                   OpenedAs<BattlePassBuyRewardsAlert>([bought, success, removeAds](BattlePassBuyRewardsAlert& window) {
                       window.InitUI(bought, success, removeAds);
                   }),
                   BattlePassBuyRewardsAlert::PreLoad());
}

}  // namespace vr
