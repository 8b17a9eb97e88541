// The ad consent form: whether this player must be asked before ads load, and the asking. Answers come on the
// service's own thread. The local stand-in answers as it is told: by default no form, and ads may be requested.
#pragma once
#include <functional>

namespace vr {

class ServiceThread;

class Consent {
public:
    struct Info {
        bool canRequestAds = true;
        bool formRequired = false;
    };
    virtual ~Consent() = default;
    virtual void RequestInfo(std::function<void(Info)> done) = 0;
    virtual void ShowForm(std::function<void(bool canRequestAds)> done) = 0;
};

class LocalConsent final : public Consent {
public:
    LocalConsent(ServiceThread& thread, Info answer, int64_t latencyMs = 100)
        : thread_(thread), answer_(answer), latencyMs_(latencyMs) {}
    void RequestInfo(std::function<void(Info)> done) override;
    void ShowForm(std::function<void(bool)> done) override;

private:
    ServiceThread& thread_;
    Info answer_;
    int64_t latencyMs_;
};

}  // namespace vr
