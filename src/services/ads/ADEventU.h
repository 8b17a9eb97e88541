// Ad analytics that go straight to the analytics service: the player's consent as the consent form recorded it, and
// the revenue of each paid impression, with a running total reported once it reaches a cent.
#pragma once
#include "services/ads/ADTypes.h"

#include <cstdint>
#include <string>

namespace vr {

struct ADEventU {
    // Where the consent form keeps its purpose consents in the device store, a character a purpose.
    static constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";

    // Sets the analytics consent from the stored purpose consents: all granted when the first purpose is consented
    // to, all denied otherwise; nothing when none are stored.
    static void CheckConsentSendToAnalytics();
    static void SendToAnalytics(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization);
    // One paid impression: "onPaidEvent" and "ad_impression", then the running total.
    static void PaidEvent(EventADFormat format, const std::string& precisionType, double price);
    // The name of a paid report's precision kind.
    static std::string PrecisionName(int32_t precision);
};

}  // namespace vr
