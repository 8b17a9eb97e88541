// The outside services the game talks to, made together: with no settings, each is its local stand-in, which
// behaves as the real one would (latency, failure, answers from its own thread) and which tests can steer.
#pragma once
#include "backends/AdNetwork.h"
#include "backends/Analytics.h"
#include "backends/ConfigServer.h"
#include "backends/Consent.h"
#include "backends/CustomAds.h"
#include "backends/Platform.h"
#include "backends/RemoteConfig.h"
#include "backends/ServiceThread.h"
#include "backends/SignIn.h"
#include "backends/Store.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace vr {

class Backends {
public:
    struct Options {
        std::filesystem::path dataFolder;
        bool headless = false;
        Json remoteConfig = Json::Object();  // the shipped answer
        std::string onlineConfig;            // the online configuration's shipped answer
        // The wall clock, epoch ms, by which the online configuration renews its seasons.
        std::function<int64_t()> wallNow;
        // Reads a setting by name; empty when unset ("signin.google", "signin.apple", "signin.delay_ms", "ads.mode",
        // "consent.purposes", "consent.fail", "store.outcome").
        std::function<std::string(std::string_view)> setting;
    };
    Backends(const MonotonicClock& clock, MainThreadQueue& mainThread, const Options& options);
    ~Backends();

    // Once a frame, before the main-thread queue drains: answers now due are all in.
    void Settle() { thread_.Settle(); }

    ServiceThread& Thread() { return thread_; }
    LocalAdNetwork& FirstAdNetwork() { return *firstAds_; }
    LocalAdNetwork& SecondAdNetwork() { return *secondAds_; }
    // The network behind the app's own full-screen ad classes.
    LocalAdNetwork& NativeAdNetwork() { return *nativeAds_; }
    LocalCustomAdClasses& CustomAds() { return *customAds_; }
    LocalConsent& GetConsent() { return *consent_; }
    LocalRemoteConfig& GetRemoteConfig() { return *remoteConfig_; }
    LocalConfigServer& ConfigServer() { return *configServer_; }
    LocalAnalytics& Analytics() { return *analytics_; }
    LocalAnalytics& Attribution() { return *attribution_; }
    LocalSignIn& GoogleSignIn() { return *google_; }
    LocalSignIn& AppleSignIn() { return *apple_; }
    LocalStore& GetStore() { return *store_; }
    Platform& GetPlatform() { return platform_; }

private:
    // Declared first so that it is made first; the destructor stops it before any service goes, since a running
    // task may reach into its service.
    ServiceThread thread_;
    std::unique_ptr<LocalAdNetwork> firstAds_;
    std::unique_ptr<LocalAdNetwork> secondAds_;
    std::unique_ptr<LocalAdNetwork> nativeAds_;
    std::unique_ptr<LocalCustomAdClasses> customAds_;
    std::unique_ptr<LocalConsent> consent_;
    std::unique_ptr<LocalRemoteConfig> remoteConfig_;
    std::unique_ptr<LocalConfigServer> configServer_;
    std::unique_ptr<LocalAnalytics> analytics_;
    std::unique_ptr<LocalAnalytics> attribution_;
    std::unique_ptr<LocalSignIn> google_;
    std::unique_ptr<LocalSignIn> apple_;
    std::unique_ptr<LocalStore> store_;
    Platform platform_;
};

}  // namespace vr
