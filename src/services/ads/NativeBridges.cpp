/*
 * Carries calls and events between the game and ad objects that live on the device. Create makes a
 * client, and Attach builds its device object with the client as listener. The object's calls come
 * back through Invoke, which turns method names into typed events; an ad object made by NativeAd
 * or NativeRVAd relays those to its own subscribers. Load, show and destroy go the other way, from
 * the ad through its client to the device object. Subscribers should be added before LoadAd, since
 * an event raised with no handler is lost.
 */
#include "services/ads/NativeBridges.h"

#include "backends/Backends.h"
#include "services/OnlineServices.h"

#include <stdexcept>

namespace vr {
namespace {

std::string Qualified(const char* name) { return std::string(LocalCustomAdClasses::kPackage) + "." + name; }

// These name the interfaces that a client answers to, whereas the names given to Made are classes
// to construct.
const std::string kAdListener = Qualified("InterstitialListener_Main");
const std::string kBannerListener = Qualified("CustomEventBannerListener");

template <typename Client>
std::shared_ptr<Client> Made(const char* className) {
    // Attach comes after make_shared because it hands out shared_from_this(), which has no owner
    // to share while the constructor runs.
    auto client = std::make_shared<Client>();
    client->Attach(Qualified(className));
    return client;
}

}  // namespace

AdsBridgeClient::AdsBridgeClient(std::string listenerInterface, bool reportsPaid)
    : BridgeProxy(std::move(listenerInterface)), reportsPaid_(reportsPaid) {}

// The client must already be held by a shared_ptr. With no backends it throws before anything is
// made, so androidInterstitialAd stays empty and no half-made client leaves Create.
void AdsBridgeClient::Attach(const std::string& className) {
    Backends* services = OnlineServices::Get();
    if (!services) throw std::runtime_error("no device classes to make " + className);
    CustomAdClasses& classes = services->CustomAds();
    androidInterstitialAd = classes.New(className, classes.CurrentActivity(), shared_from_this());
}

// Picks the event by the listener method's name. A name without a branch is ignored, and so is a
// paid report with the wrong number of arguments or from a client that does not report revenue.
void AdsBridgeClient::Invoke(const std::string& method, const std::vector<BridgeValue>& args) {
    INativeAdsClient& events = Events();
    if (method == "onAdLoaded") {
        if (events.OnAdLoaded.HasHandlers()) events.OnAdLoaded.Raise({});
    } else if (method == "onAdFailedToLoad") {
        // The device's error object is not read across the bridge.
        if (events.OnAdFailedToLoad.HasHandlers()) events.OnAdFailedToLoad.Raise(AdLoadFailArgs{});
    } else if (method == "onAdClosed") {
        if (events.OnAdDidDismissFullScreenContent.HasHandlers()) events.OnAdDidDismissFullScreenContent.Raise({});
    } else if (method == "onPaidEvent" && reportsPaid_ && args.size() == 3) {
        // get_if gives null when an argument holds another type, so a malformed report is dropped
        // instead of throwing. The types must match exactly: (1, 12000 as 64-bit, "USD") is raised
        // as those three values, while 12000 sent as a 32-bit integer raises nothing.
        const auto* precision = std::get_if<int32_t>(&args[0]);
        const auto* micros = std::get_if<int64_t>(&args[1]);
        const auto* currency = std::get_if<std::string>(&args[2]);
        if (precision && micros && currency && events.OnPaidEvent.HasHandlers())
            events.OnPaidEvent.Raise(AdPaidValue{*precision, *micros, *currency});
    }
    // "onAdOpened", "onAdClicked" and "onAdLeftApplication" change nothing.
}

// Without a device object the answer is an empty string, so callers cannot tell that case from an
// object that answers with empty text.
std::string AdsBridgeClient::Text(const char* method, const std::vector<BridgeValue>& args) const {
    return androidInterstitialAd ? androidInterstitialAd->CallString(method, args) : std::string();
}

void AdsBridgeClient::Call(const char* method, const std::vector<BridgeValue>& args) const {
    if (androidInterstitialAd) androidInterstitialAd->Call(method, args);
}

std::string AdsBridgeClient::GetAdSourceName() const { return Text("getAdSourceName"); }
std::string AdsBridgeClient::GetAdSourceId() const { return Text("getAdSourceId"); }
std::string AdsBridgeClient::GetAdSourceInstanceName() const { return Text("getAdSourceInstanceName"); }
std::string AdsBridgeClient::GetAdSourceInstanceId() const { return Text("getAdSourceInstanceId"); }
std::string AdsBridgeClient::GetMediationValueByKey(const std::string& key) const {
    return Text("getMediationValueByKey", {key});
}

NativeClient::NativeClient() : AdClassClient(kAdListener, true) {}
NativeRVClient::NativeRVClient() : AdClassClient(kAdListener, true) {}
SelfInterstitialClient::SelfInterstitialClient() : AdClassClient(kAdListener, true) {}
SelfRewardedClient::SelfRewardedClient() : AdClassClient(kAdListener, true) {}
// The false makes Invoke pass over this class's paid calls, and its listener interface differs
// from that of the other four.
SelfNativeClient::SelfNativeClient() : AdClassClient(kBannerListener, false) {}

std::shared_ptr<NativeClient> NativeClient::Create() { return Made<NativeClient>("Interstitial_Native_Main"); }
std::shared_ptr<NativeRVClient> NativeRVClient::Create() { return Made<NativeRVClient>("Reward_Native_Main"); }
std::shared_ptr<SelfInterstitialClient> SelfInterstitialClient::Create() {
    return Made<SelfInterstitialClient>("Interstitial_Main");
}
std::shared_ptr<SelfRewardedClient> SelfRewardedClient::Create() { return Made<SelfRewardedClient>("Rewardad_Main"); }
std::shared_ptr<SelfNativeClient> SelfNativeClient::Create() { return Made<SelfNativeClient>("NativeAds_Main"); }

NativeAdBase::NativeAdBase(std::shared_ptr<INativeAdsClient> adsClient, std::string unitId)
    : client(std::move(adsClient)), adUnitId(std::move(unitId)) {}

// Subscribing is a second step because weak_from_this() is still empty inside the constructor:
// handlers added there would never reach the ad. The ad is returned before any load, which leaves
// the caller time to add its own handlers.
std::shared_ptr<NativeAd> NativeAd::Create(std::string adUnitId) {
    auto ad = std::make_shared<NativeAd>(std::move(adUnitId));
    ad->SubscribeToClient();
    return ad;
}

std::shared_ptr<NativeRVAd> NativeRVAd::Create(std::string adUnitId) {
    auto ad = std::make_shared<NativeRVAd>(std::move(adUnitId));
    ad->SubscribeToClient();
    return ad;
}

// The ad owns the client and the client holds these handlers, so a strong pointer in them would
// keep both alive for ever. Call it once per ad, as a second call would raise each event twice.
void NativeAdBase::SubscribeToClient() {
    if (!client) return;
    std::weak_ptr<NativeAdBase> weak = weak_from_this();
    // Each handler raises the event again as this object's, only while it has handlers of its own.
    auto relay = [weak](auto raise) {
        // The lock keeps the ad alive until its handlers have run, even if its last other owner
        // lets go meanwhile. Once the ad is gone, late events end here.
        return [weak, raise](const auto& data) {
            if (auto self = weak.lock()) raise(*self, data);
        };
    };
    client->OnAdLoaded.Add(relay([](NativeAdBase& self, const AdEventData& d) {
        if (self.OnAdLoaded.HasHandlers()) self.OnAdLoaded.Raise(d);
    }));
    client->OnAdFailedToLoad.Add(relay([](NativeAdBase& self, const AdLoadFailArgs& a) {
        if (self.OnAdFailedToLoad.HasHandlers()) self.OnAdFailedToLoad.Raise(AdLoadFailArgs{a.error});
    }));
    // The client's dismissal, which Invoke raises for "onAdClosed", becomes the ad's OnAdClosed.
    client->OnAdDidDismissFullScreenContent.Add(relay([](NativeAdBase& self, const AdEventData& d) {
        if (self.OnAdClosed.HasHandlers()) self.OnAdClosed.Raise(d);
    }));
    client->OnAdFailedToPresentFullScreenContent.Add(relay([](NativeAdBase& self, const AdShowFailArgs& a) {
        if (self.OnAdFailedToShow.HasHandlers()) self.OnAdFailedToShow.Raise(AdShowFailArgs{a.error});
    }));
    client->OnPaidEvent.Add(relay([](NativeAdBase& self, const AdPaidValue& v) {
        if (self.OnPaidEvent.HasHandlers()) self.OnPaidEvent.Raise(v);
    }));
}

void NativeAdBase::LoadAd() {
    if (client) client->LoadAd(adUnitId);
}

void NativeAdBase::Show() {
    if (client) client->Show();
}

// Only the device object is told to go. The client and its subscriptions last until the ad itself
// is released.
void NativeAdBase::Destroy() {
    if (client) client->Destroy();
}

}  // namespace vr
