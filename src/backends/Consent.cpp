#include "backends/Consent.h"

#include "backends/ServiceThread.h"

namespace vr {

void LocalConsent::RequestInfo(std::function<void(Info, std::string)> done) {
    Info answer = answer_;
    std::string error = failure_;
    thread_.After(latencyMs_, [done, answer, error] { done(answer, error); });
}

void LocalConsent::ShowFormIfRequired(std::function<void(FormResult)> done) {
    FormResult result{{}, answer_.canRequestAds, answer_.formRequired ? answer_.purposeConsents : std::string()};
    if (!formFailure_.empty()) result = FormResult{formFailure_, false, {}};
    // A player who must be asked takes a while over the form.
    int64_t latency = answer_.formRequired ? latencyMs_ * 5 : latencyMs_;
    thread_.After(latency, [done, result] { done(result); });
}

}  // namespace vr
