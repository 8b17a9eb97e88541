#include "backends/Consent.h"

#include "backends/ServiceThread.h"

namespace vr {

void LocalConsent::RequestInfo(std::function<void(Info)> done) {
    Info answer = answer_;
    thread_.After(latencyMs_, [done, answer] { done(answer); });
}

void LocalConsent::ShowForm(std::function<void(bool)> done) {
    bool can = answer_.canRequestAds;
    thread_.After(latencyMs_, [done, can] { done(can); });
}

}  // namespace vr
