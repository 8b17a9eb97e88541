/*
 * Shows how a purchase ended and, after a success, plays out the rewards as the window is
 * dismissed. Open has the alert manager put up the window, and InitUI then fills it from the
 * product and the result. The button and the back key meet in OnCloseBtn, whose first run after a
 * success goes through ShowSuccess and the CoinStore_PaySuccess notice; isPickReward turns later
 * runs into a plain close.
 */
#include "meta/daily/shop/PayResultAlert.h"

#include "app/GameMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/ServerData.h"
#include "app/shell/SceneMgr.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/ObserverMgr.h"
#include "rewards/RewardFlyConfigSet.h"

namespace vr {

VR_REGISTER_COMPONENT(PayResultAlert)

namespace {

constexpr std::string_view kSuccessTitle = "2003016";
constexpr std::string_view kSuccessText = "2003017";
constexpr std::string_view kFailTitle = "2003014";
constexpr std::string_view kFailText = "2003015";
// The button: collect the rewards, or just close.
constexpr std::string_view kCollectText = "2003022";
constexpr std::string_view kCloseText = "2003023";

// The coins, lives and boosters as the save holds them, in the device store and the cloud.
void WriteBack() {
    PlayerData::Instance().SaveCoinAndItem();
    ServerData::SaveData_Player_ToCloud();
}

// A missing SceneMgr counts as not being in a level, so only dress mode can then hold the flight
// back.
bool ShowsNoFlight() {
    SceneMgr* scenes = SceneMgr::Instance();
    return (scenes && scenes->IsInLevelScene()) || GameMgr::isInDressMode();
}

}  // namespace

void PayResultAlert::Open(const IapProductPtr& product, IapResultType result, AlertDim dim) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    alerts->ShowAlert(
        std::string(kPath), AlertOpenAnim::Play, dim,
        OpenedAs<PayResultAlert>([product, result](PayResultAlert& alert) { alert.InitUI(product, result); }));
}

void PayResultAlert::InitUI(const IapProductPtr& bought, IapResultType result) {
    GameMgr::isAppInBackgroundByADorIap() = false;
    product = bought;
    isPurchaseSuccess = result;
    isPickReward = false;
    const bool success = result == IapResultType::Success;
    UpdateAlertTitle_Text(TextU::GetText(success ? kSuccessTitle : kFailTitle));
    if (Label* desc = descText.Get()) desc->SetText(TextU::GetText(success ? kSuccessText : kFailText));
    if (Label* button = btnText.Get()) button->SetText(TextU::GetText(success ? kCollectText : kCloseText));
    if (Image* picture = resultImg.Get())
        AssetUEx::LoadSprite(*picture, *this, kPictureFolder, success ? "Success" : "Failed", {}, true);
}

void PayResultAlert::OnCloseBtn() {
    if (isPurchaseSuccess != IapResultType::Success || isPickReward || !product) {
        Super::OnCloseBtn();
        return;
    }
    // Set before ShowSuccess and the notices, so a close asked for while they run takes the plain
    // branch above and does not repeat them.
    isPickReward = true;
    ShowSuccess();
    // The sale windows close or refresh on the news; a remove-ads product is news only once this window is gone.
    if (product->productType == IapProductType::RemoveAd) {
        Super::OnCloseBtn();
        ObserverMgr::Notify_Object("CoinStore_PaySuccess", std::any());
        return;
    }
    ObserverMgr::Notify_Object("CoinStore_PaySuccess", product);
    Super::OnCloseBtn();
}

void PayResultAlert::ShowSuccess() {
    // With no flight to wait for, the bars are told to refresh, the save goes out at once and the
    // shown coin count jumps to the real one.
    if (ShowsNoFlight()) {
        ObserverMgr::Notify_WithArray("Coin_ShowChange");
        ObserverMgr::Notify_WithArray("Life_ShowChange");
        WriteBack();
        GameMgr::currShowCoinCount() = PlayerData::Instance().CoinCount();
        return;
    }
    const IapProductConfig& config = *product->productConfig;
    RewardFlyConfigSet flights;
    flights.Add(config.rewardConfigSet1);
    flights.Add(config.rewardConfigSet2);
    flights.Merge(config.rewardConfigSet3);
    flights.Add(config.rewardConfigSet4);
    // With nothing to fly there is no flight callback to save from, so the save happens here.
    if (flights.flyConfigList.empty()) {
        WriteBack();
        return;
    }
    // The callback has no owner and captures nothing of this window, because OnCloseBtn closes the
    // window right after this call. The save waits for the flight's callback.
    RewardU::FlyReward(flights, OwnedCallback<>([] {
                           WriteBack();
                           ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
                       }));
}

}  // namespace vr
