// The game's side of the app's own full-screen ad classes on the device. A client implements the classes' listener
// interface by name, owns one object of its class, calls that object's methods by name, and turns the listener calls
// the object makes back into events of its own. NativeAd and NativeRVAd, made by the native ad adapter once per
// load, each make their client, raise its events again as their own, and pass on load, show and destroy. Events
// are raised on the device's thread.
#pragma once
#include "backends/AdNetwork.h"
#include "backends/CustomAds.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vr {

// An event's handler list, safe to subscribe to on one thread while it is raised on another.
template <typename Data>
class AdEvent {
public:
    using Handler = std::function<void(const Data&)>;
    int Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Remove(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    bool HasHandlers() const {
        std::lock_guard lock(mutex_);
        return !handlers_.empty();
    }
    // Nothing happens while no handler is subscribed.
    void Raise(const Data& data) const {
        std::vector<std::pair<int, Handler>> handlers;
        {
            std::lock_guard lock(mutex_);
            handlers = handlers_;
        }
        for (const auto& [id, handler] : handlers) handler(data);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

struct AdEventData {};
// A load failure; the bridge carries no error detail across, so its error is normally empty.
struct AdLoadFailArgs {
    std::optional<std::string> error;
    // The failure's text: the error's, or the argument's own.
    std::string ToString() const { return error ? *error : "the ad failed to load"; }
};
struct AdShowFailArgs {
    std::optional<std::string> error;
};

class INativeAdsClient {
public:
    virtual ~INativeAdsClient() = default;
    AdEvent<AdEventData> OnAdLoaded;
    AdEvent<AdLoadFailArgs> OnAdFailedToLoad;
    AdEvent<AdShowFailArgs> OnAdFailedToPresentFullScreenContent;
    AdEvent<AdEventData> OnAdDidDismissFullScreenContent;
    AdEvent<AdPaidValue> OnPaidEvent;
    virtual void LoadAd(const std::string& adUnitId) = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

// What every client shares: the listener calls it hears, its object of the device's class, and the object's text
// getters.
class AdsBridgeClient : public BridgeProxy {
public:
    void Invoke(const std::string& method, const std::vector<BridgeValue>& args) override;
    std::string GetAdSourceName() const;
    std::string GetAdSourceId() const;
    std::string GetAdSourceInstanceName() const;
    std::string GetAdSourceInstanceId() const;
    std::string GetMediationValueByKey(const std::string& key) const;
    // Makes the object of the class, with the running activity and this listener. Throws when it cannot be made.
    void Attach(const std::string& className);

protected:
    AdsBridgeClient(std::string listenerInterface, bool reportsPaid);
    std::string Text(const char* method, const std::vector<BridgeValue>& args = {}) const;
    void Call(const char* method, const std::vector<BridgeValue>& args = {}) const;
    // The client's events: the interface's for the two used clients, the client's own for the others.
    virtual INativeAdsClient& Events() = 0;

    std::shared_ptr<BridgeObject> androidInterstitialAd;

private:
    bool reportsPaid_;
};

// The client of one device class: it loads, shows and destroys the class's object, and raises the object's listener
// calls as the interface's events.
class AdClassClient : public AdsBridgeClient, public INativeAdsClient {
public:
    void LoadAd(const std::string& adUnitId) override { Call("loadAd", {adUnitId}); }
    void Show() override { Call("show"); }
    void Destroy() override { Call("destroy"); }

protected:
    using AdsBridgeClient::AdsBridgeClient;
    INativeAdsClient& Events() override { return *this; }
};

// The two clients that the native ad adapter uses.
class NativeClient final : public AdClassClient {
public:
    static std::shared_ptr<NativeClient> Create();
    std::string GetAdUnitId() const { return Text("getAdUnitId"); }
    std::string GetMediationAdapterClassName() const { return Text("getMediationAdapterClassName"); }
    NativeClient();
};

class NativeRVClient final : public AdClassClient {
public:
    static std::shared_ptr<NativeRVClient> Create();
    std::string GetAdUnitId() const { return Text("getAdUnitId"); }
    std::string GetMediationAdapterClassName() const { return Text("getMediationAdapterClassName"); }
    NativeRVClient();
};

// The self-served classes: interstitial and rewarded loads name the bundle and the player's group too. Nothing in
// the game makes them yet.
class SelfInterstitialClient final : public AdClassClient {
public:
    static std::shared_ptr<SelfInterstitialClient> Create();
    void LoadAd(const std::string& adUnitId) override { LoadAd(adUnitId, {}, {}, {}); }
    void LoadAd(const std::string& adUnitId, const std::string& bundleKey, const std::string& groupKey,
                const std::string& groupValue) {
        Call("loadAd", {adUnitId, bundleKey, groupKey, groupValue});
    }
    SelfInterstitialClient();
};

class SelfRewardedClient final : public AdClassClient {
public:
    static std::shared_ptr<SelfRewardedClient> Create();
    void LoadAd(const std::string& adUnitId) override { LoadAd(adUnitId, {}, {}, {}); }
    void LoadAd(const std::string& adUnitId, const std::string& bundleKey, const std::string& groupKey,
                const std::string& groupValue) {
        Call("loadAd", {adUnitId, bundleKey, groupKey, groupValue});
    }
    SelfRewardedClient();
};

// The native banner class, which reports no revenue.
class SelfNativeClient final : public AdClassClient {
public:
    static std::shared_ptr<SelfNativeClient> Create();
    SelfNativeClient();
};

// One load's native ad, as the native ad adapter sees it. Made through Create, since its client's events reach it
// weakly: they come on the device's thread, and the adapter may drop the ad on the main thread meanwhile.
class NativeAdBase : public std::enable_shared_from_this<NativeAdBase> {
public:
    virtual ~NativeAdBase() = default;
    AdEvent<AdEventData> OnAdLoaded;
    AdEvent<AdLoadFailArgs> OnAdFailedToLoad;
    AdEvent<AdEventData> OnAdClosed;
    AdEvent<AdShowFailArgs> OnAdFailedToShow;
    AdEvent<AdPaidValue> OnPaidEvent;
    void LoadAd();
    void Show();
    // The object is not used afterwards.
    void Destroy();

protected:
    NativeAdBase(std::shared_ptr<INativeAdsClient> client, std::string adUnitId);
    // Subscribes five handlers to the client, each raising its event again as this object's.
    void SubscribeToClient();
    std::shared_ptr<INativeAdsClient> client;
    std::string adUnitId;
};

// Making either throws when its device class cannot be made.
class NativeAd final : public NativeAdBase {
public:
    static std::shared_ptr<NativeAd> Create(std::string adUnitId);
    static std::shared_ptr<INativeAdsClient> GetINativeAdsClient() { return NativeClient::Create(); }
    explicit NativeAd(std::string adUnitId) : NativeAdBase(GetINativeAdsClient(), std::move(adUnitId)) {}
};

class NativeRVAd final : public NativeAdBase {
public:
    static std::shared_ptr<NativeRVAd> Create(std::string adUnitId);
    static std::shared_ptr<INativeAdsClient> GetINativeAdsClient() { return NativeRVClient::Create(); }
    explicit NativeRVAd(std::string adUnitId) : NativeAdBase(GetINativeAdsClient(), std::move(adUnitId)) {}
};

}  // namespace vr
