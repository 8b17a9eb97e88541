/*
 * Sends consent and paid-impression events to the analytics sink, looked up anew for each call,
 * and does nothing there when no services exist. The revenue not yet reported is kept in PrefsDB,
 * so small amounts add up across calls to PaidEvent.
 */
#include "services/ads/ADEventU.h"

#include "app/save/PrefsDB.h"
#include "app/save/PrefsU.h"
#include "backends/Backends.h"
#include "engine/base/Log.h"
#include "services/OnlineServices.h"

namespace vr {
namespace {

constexpr double kRevenueReportStep = 0.01;

AnalyticsSink* Analytics() {
    Backends* services = OnlineServices::Get();
    return services ? &services->Analytics() : nullptr;
}

void Send(const std::string& name, const Json& parameters) {
    if (AnalyticsSink* analytics = Analytics()) analytics->LogEvent(name, parameters);
}

}  // namespace

void ADEventU::CheckConsentSendToAnalytics() {
    const std::string purposes = PrefsU::GetString(kPurposeConsentsKey);
    if (purposes.empty()) return;
    // Only the first character counts: "1000" grants all four consents and "0111" denies them all.
    const bool consent = purposes.front() == '1';
    SendToAnalytics(consent, consent, consent, consent);
}

void ADEventU::SendToAnalytics(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization) {
    if (AnalyticsSink* analytics = Analytics())
        analytics->SetConsent({analyticsStorage, adStorage, adUserData, adPersonalization});
}

// The price must already be in US dollars, as it is labelled so without conversion.
void ADEventU::PaidEvent(EventADFormat format, const std::string& precisionType, double price) {
    Json parameters = Json::Object();
    parameters.Set("value", Json(price));
    parameters.Set("currency", Json("USD"));
    parameters.Set("precisionType", Json(precisionType));
    parameters.Set("AdFormat", Json(EnumName(format)));
    Send("onPaidEvent", parameters);
    Send("ad_impression", parameters);

    // The sum is formed in double precision and kept as a float.
    double total = static_cast<double>(PrefsDB::AdRuzizaTroasCache()) + price;
    // With 0.004 kept, a price of 0.005 makes 0.009, which is only stored. A price of 0.007 makes
    // 0.011, which is reported whole, and the count starts again from 0 with no remainder carried.
    if (total >= kRevenueReportStep) {
        Json revenue = Json::Object();
        revenue.Set("value", Json(total));
        revenue.Set("currency", Json("USD"));
        Send("Total_Ads_Revenue_001", revenue);
        total = 0;
    }
    PrefsDB::SetAdRuzizaTroasCache(static_cast<float>(total));
    PrefsU::Save();
}

std::string ADEventU::PrecisionName(int32_t precision) {
    static constexpr const char* kNames[] = {"Unknown", "Estimated", "PublisherProvided", "Precise"};
    // Guards the table's four entries: 2 gives "PublisherProvided", while -1 or 4 gives "Unknown".
    if (precision < 0 || precision > 3) return "Unknown";
    return kNames[precision];
}

}  // namespace vr
