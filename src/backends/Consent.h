// The ad consent form: whether this player must be asked before ads load, and the asking. Answers come on the
// service's own thread. The local stand-in answers as it is told: by default no form, and ads may be requested.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace vr {

class ServiceThread;

class Consent {
public:
    struct Info {
        bool canRequestAds = true;
        bool formRequired = false;
        // The purpose consents the form records, one character a purpose ('1' given); empty where no form is asked.
        std::string purposeConsents;
    };
    struct FormResult {
        std::string error;  // empty when the form step went through
        bool canRequestAds = true;
        std::string purposeConsents;
    };
    virtual ~Consent() = default;
    // `error` is empty when the information came.
    virtual void RequestInfo(std::function<void(Info info, std::string error)> done) = 0;
    // Shows the form when one is required; otherwise answers at once with what is known.
    virtual void ShowFormIfRequired(std::function<void(FormResult)> done) = 0;
};

class LocalConsent final : public Consent {
public:
    LocalConsent(ServiceThread& thread, Info answer, int64_t latencyMs = 100)
        : thread_(thread), answer_(std::move(answer)), latencyMs_(latencyMs) {}
    void RequestInfo(std::function<void(Info, std::string)> done) override;
    void ShowFormIfRequired(std::function<void(FormResult)> done) override;
    // The next request for the information fails with this error (empty: it succeeds).
    void SetFailure(std::string error) { failure_ = std::move(error); }
    // The next form step fails with this error, recording nothing (empty: it succeeds).
    void SetFormFailure(std::string error) { formFailure_ = std::move(error); }

private:
    ServiceThread& thread_;
    Info answer_;
    int64_t latencyMs_;
    std::string failure_;
    std::string formFailure_;
};

}  // namespace vr
