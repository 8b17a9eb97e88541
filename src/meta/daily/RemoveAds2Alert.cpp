#include "meta/daily/RemoveAds2Alert.h"

#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "meta/daily/shop/IapMgr.h"
#include "meta/daily/shop/PayLoadingAlert.h"
#include "services/ABMgr.h"
#include "services/ads/ADMgr.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace vr {

VR_REGISTER_COMPONENT(RemoveAds2Alert)

namespace {

constexpr std::string_view kFirstProduct = "RemoveAds";
constexpr std::string_view kSecondProduct = "RemoveAds2";
constexpr int32_t kSecondGroup = 1;
constexpr std::string_view kTitleTextId = "2003028";
// The struck-out price is the price over this.
constexpr double kShownShare = 0.5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

AssetQueuePtr RemoveAds2Alert::PreLoad() { return AssetQueueU::ApplyQueue(); }

std::string RemoveAds2Alert::ProductName(int32_t group) {
    return std::string(group == kSecondGroup ? kSecondProduct : kFirstProduct);
}

std::string RemoveAds2Alert::DoublePriceText(const std::string& price) {
    size_t start = 0;
    while (start < price.size() && !IsDigit(price[start])) ++start;
    if (start == price.size()) return price;
    size_t end = start;
    while (end < price.size() && IsDigit(price[end])) ++end;
    char separator = '.';
    if (end + 1 < price.size() && (price[end] == '.' || price[end] == ',') && IsDigit(price[end + 1])) {
        separator = price[end];
        ++end;
        while (end < price.size() && IsDigit(price[end])) ++end;
    }
    std::string amount = price.substr(start, end - start);
    for (char& c : amount)
        if (c == ',') c = '.';
    // Two decimals, the half away from zero.
    const double doubled = std::round(std::strtod(amount.c_str(), nullptr) / kShownShare * 100.0) / 100.0;
    std::string shown = fmt::format("{:.2f}", doubled);
    if (separator != '.')
        for (char& c : shown)
            if (c == '.') c = separator;
    return price.substr(0, start) + shown + price.substr(end);
}

void RemoveAds2Alert::OnEnable() {
    Super::OnEnable();
    iapProduct = IapMgr::Instance().GetProductByName(ProductName(ABMgr::GetRemoveAds_01Group()));
    if (iapProduct) {
        const std::string price = iapProduct->GetLocalPriceStr();
        if (Label* label = priceTxt.Get()) label->SetText(price);
        if (Label* label = oldPriceTxt.Get()) label->SetText(DoublePriceText(price));
    }
    ObserverMgr::Notify_Bool("MainSceneUI_PopActivityAlert", true);
    ADMgr::HideBanner();
    ObserverMgr::Add_Object("CoinStore_PaySuccess", this, &RemoveAds2Alert::OnPaySuccess);
}

void RemoveAds2Alert::OnDisable() {
    ObserverMgr::Notify_Bool("MainSceneUI_PopActivityAlert", false);
    ADMgr::ShowBanner();
    ObserverMgr::Remove_Object("CoinStore_PaySuccess", this, &RemoveAds2Alert::OnPaySuccess);
    Super::OnDisable();
}

void RemoveAds2Alert::Start() {
    Super::Start();
    UpdateAlertTitle_Text(TextU::GetText(kTitleTextId));
}

void RemoveAds2Alert::OnBuyClick() {
    if (iapProduct) PayLoadingAlert::Buy(iapProduct->productName);
}

void RemoveAds2Alert::OnPaySuccess(const std::any&) { OnCloseBtn(); }

void RemoveAds2Alert::OnCloseBtn() {
    Super::OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

}  // namespace vr
