#include "backends/Backends.h"

#include "core/StrU.h"

namespace vr {

Backends::Backends(const MonotonicClock& clock, MainThreadQueue& mainThread, const Options& options)
    : thread_(clock, mainThread) {
    auto setting = [&](std::string_view name) { return options.setting ? options.setting(name) : std::string(); };
    // "ads.mode": fill (the default), fail, stall, noreward, refuse or noopen, for every network; "ads.fill" "false"
    // is fail.
    auto mode = LocalAdNetwork::ModeNamed(setting("ads.fill") == "false" ? "fail" : setting("ads.mode"));
    firstAds_ = std::make_unique<LocalAdNetwork>(thread_, LocalAdNetwork::Options{"LocalFirst", 300, mode, 1500});
    secondAds_ = std::make_unique<LocalAdNetwork>(thread_, LocalAdNetwork::Options{"LocalSecond", 450, mode, 1100});
    nativeAds_ = std::make_unique<LocalAdNetwork>(thread_, LocalAdNetwork::Options{"LocalNative", 350, mode, 1800});
    customAds_ = std::make_unique<LocalCustomAdClasses>(*nativeAds_);
    // "consent.purposes": the purpose consents a player in a region that asks gives on the form ("1..." consents).
    const std::string purposes = setting("consent.purposes");
    consent_ = std::make_unique<LocalConsent>(thread_, Consent::Info{true, !purposes.empty(), purposes});
    // "consent.fail": "info" or "form", a consent service that cannot be reached, or whose form fails.
    const std::string consentFailure = setting("consent.fail");
    if (consentFailure == "info") consent_->SetFailure("the consent service could not be reached");
    if (consentFailure == "form") consent_->SetFormFailure("the consent form could not be shown");
    remoteConfig_ = std::make_unique<LocalRemoteConfig>(thread_, options.remoteConfig);
    auto file = [&](const char* name) {
        return options.dataFolder.empty() ? std::filesystem::path() : options.dataFolder / name;
    };
    LocalConfigServer::Options configServer;
    configServer.now = options.wallNow;
    configServer.heldFile = file("online-seasons.json");
    configServer_ = std::make_unique<LocalConfigServer>(thread_, options.onlineConfig, configServer);
    analytics_ = std::make_unique<LocalAnalytics>("analytics", file("analytics.log"));
    attribution_ = std::make_unique<LocalAnalytics>("attribution", file("attribution.log"));
    // "signin.delay_ms": how long the sign-ins take to answer (400 ms unless set), to play a slow provider.
    const int64_t signInDelay = std::max<int64_t>(0, StrU::TryParseLong(setting("signin.delay_ms")).value_or(400));
    google_ =
        std::make_unique<LocalSignIn>(thread_, LocalSignIn::Options{"Google", setting("signin.google"), signInDelay});
    apple_ =
        std::make_unique<LocalSignIn>(thread_, LocalSignIn::Options{"Apple", setting("signin.apple"), signInDelay});
    store_ = std::make_unique<LocalStore>(thread_);
    // "store.outcome": pay (the default), fail or cancel, for every purchase.
    store_->SetOutcome(LocalStore::OutcomeNamed(setting("store.outcome")).value_or(LocalStore::Outcome::Pay));
    platform_.SetHeadless(options.headless);
}

Backends::~Backends() { thread_.Stop(); }

}  // namespace vr
