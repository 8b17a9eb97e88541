#include "meta/daily/RemoveAds2Alert.h"

#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "meta/daily/shop/IapMgr.h"
#include "meta/daily/shop/PayLoadingAlert.h"
#include "services/ABMgr.h"
#include "services/ads/ADMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

VR_REGISTER_COMPONENT(RemoveAds2Alert)

namespace {

constexpr std::string_view kFirstProduct = "RemoveAds";
constexpr std::string_view kSecondProduct = "RemoveAds2";
constexpr int32_t kSecondGroup = 1;
constexpr std::string_view kTitleTextId = "2003028";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Marks that group an amount's thousands: the apostrophe, and the spaces a store may put there (plain, no-break and
// narrow no-break). A dot or a comma groups, or marks the decimals, by where it stands.
constexpr std::string_view kGroupOnlyMarks[] = {"'", " ", "\u00a0", "\u202f"};

size_t DigitsFrom(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - at;
}

// An amount as a store writes it, "1,299.00", "1.299,00", "15.000", "0.005", "1 299,00": where it lies in the text,
// its value, and its marks.
struct Amount {
    size_t start = 0, end = 0;
    // The amount's digits with the decimals' mark left out, and how many of them are decimals: the amount exactly.
    std::string digits;
    size_t decimals = 0;
    std::string group;  // empty when the amount has no thousands
    char decimal = 0;   // 0 when it has no decimals
};

// The mark standing at `at` that another run of digits follows, if any.
std::string_view MarkAt(std::string_view text, size_t at) {
    for (std::string_view mark : {std::string_view("."), std::string_view(",")})
        if (text.substr(at, 1) == mark && DigitsFrom(text, at + 1) > 0) return mark;
    for (std::string_view mark : kGroupOnlyMarks)
        if (text.substr(at, mark.size()) == mark && DigitsFrom(text, at + mark.size()) == 3) return mark;
    return {};
}

std::optional<Amount> FindAmount(std::string_view text) {
    Amount amount;
    while (amount.start < text.size() && !IsDigit(text[amount.start])) ++amount.start;
    if (amount.start == text.size()) return std::nullopt;
    // The runs of digits and the marks between them.
    std::vector<std::string_view> runs, marks;
    size_t at = amount.start;
    while (true) {
        const size_t digits = DigitsFrom(text, at);
        runs.push_back(text.substr(at, digits));
        at += digits;
        const std::string_view mark = MarkAt(text, at);
        if (mark.empty()) break;
        marks.push_back(mark);
        at += mark.size();
    }
    amount.end = at;
    // The last dot or comma marks the decimals unless it groups: when it also stands earlier, or stands alone before
    // exactly three digits that follow more than a zero ("15.000" groups; "0.005" and "4.99" are decimals).
    if (!marks.empty() && (marks.back() == "." || marks.back() == ",")) {
        const std::string_view last = marks.back();
        const bool repeated = std::count(marks.begin(), marks.end() - 1, last) > 0;
        const bool groupsAlone = marks.size() == 1 && runs.back().size() == 3 && runs.front() != "0";
        if (!repeated && !groupsAlone) amount.decimal = last[0];
    }
    const size_t groups = amount.decimal ? marks.size() - 1 : marks.size();
    if (groups > 0) amount.group = std::string(marks.front());
    for (const std::string_view run : runs) amount.digits += run;
    amount.decimals = amount.decimal ? runs.back().size() : 0;
    return amount;
}

// Twice the amount in hundredths, the half away from zero, worked on its digits so that no binary fraction moves a
// half ("5.0375" doubles to 10.08); none for an amount too long to be a price.
std::optional<int64_t> DoubledCents(const Amount& amount) {
    constexpr size_t kMaxDigits = 17;
    const size_t widened = amount.decimals < 2 ? 2 - amount.decimals : 0;
    if (amount.digits.empty() || amount.digits.size() + widened > kMaxDigits) return std::nullopt;
    int64_t doubled = std::stoll(amount.digits) * 2;
    size_t decimals = amount.decimals;
    for (; decimals < 2; ++decimals) doubled *= 10;
    int64_t unit = 1;
    for (; decimals > 2; --decimals) unit *= 10;
    const int64_t rest = doubled % unit;
    return doubled / unit + (rest * 2 >= unit ? 1 : 0);
}

// An amount in hundredths with two decimals and the marks of `like`; an amount written without decimals takes the
// mark that its grouping leaves for them.
std::string Written(int64_t cents, const Amount& like) {
    const std::string digits = fmt::format("{}.{:02}", cents / 100, cents % 100);
    const size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    if (!like.group.empty())
        for (size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, like.group);
    const char decimal = like.decimal ? like.decimal : like.group == "." ? ',' : '.';
    return whole + decimal + digits.substr(point + 1);
}

}  // namespace

AssetQueuePtr RemoveAds2Alert::PreLoad() { return AssetQueueU::ApplyQueue(); }

std::string RemoveAds2Alert::ProductName(int32_t group) {
    return std::string(group == kSecondGroup ? kSecondProduct : kFirstProduct);
}

std::string RemoveAds2Alert::DoublePriceText(const std::string& price) {
    const std::optional<Amount> amount = FindAmount(price);
    if (!amount) return price;
    const std::optional<int64_t> doubled = DoubledCents(*amount);
    if (!doubled) return price;
    return price.substr(0, amount->start) + Written(*doubled, *amount) + price.substr(amount->end);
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
