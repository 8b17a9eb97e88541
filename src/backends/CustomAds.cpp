/*
 * Makes ad objects by class name and turns the ad network's events into listener calls by method
 * name. A fixed table gives each class its ad format, the listener interface it demands and the
 * argument count of its loadAd. New checks the request against that table; the object then loads
 * an ad, keeps its ticket and uses it to show or destroy that ad.
 */
#include "backends/CustomAds.h"

#include "backends/AdNetwork.h"

#include <fmt/format.h>
#include <stdexcept>

namespace vr {
namespace {

struct ClassInfo {
    const char* name;
    AdFormat format;
    const char* listener;
    // How many arguments loadAd must be given; the first of them is the ad unit id.
    size_t loadArgs;
};

constexpr const char* kAdListener = "InterstitialListener_Main";
constexpr const char* kBannerListener = "CustomEventBannerListener";

// Objects keep a reference to their row, which holds good because the table lasts as long as the
// program.
constexpr ClassInfo kClasses[] = {
    {"Interstitial_Native_Main", AdFormat::Interstitial, kAdListener, 1},
    {"Reward_Native_Main", AdFormat::Rewarded, kAdListener, 1},
    {"Interstitial_Main", AdFormat::Interstitial, kAdListener, 4},
    {"Rewardad_Main", AdFormat::Rewarded, kAdListener, 4},
    {"NativeAds_Main", AdFormat::Banner, kBannerListener, 1},
};

std::string Qualified(const char* name) { return fmt::format("{}.{}", LocalCustomAdClasses::kPackage, name); }

const ClassInfo* Find(const std::string& className) {
    // The comparison is with the full name, so a class name without its package is not found.
    for (const ClassInfo& info : kClasses)
        if (Qualified(info.name) == className) return &info;
    return nullptr;
}

class LocalCustomAd final : public BridgeObject {
public:
    LocalCustomAd(LocalAdNetwork& network, const ClassInfo& info, std::weak_ptr<BridgeProxy> listener)
        : network_(network), info_(info), listener_(std::move(listener)) {}

    // A method name other than these three is ignored without an error.
    void Call(const std::string& method, const std::vector<BridgeValue>& args) override {
        if (method == "loadAd") return LoadAd(args);
        if (method == "show") return Show();
        if (method == "destroy") {
            network_.Destroy(info_.format, ticket_);
            // Back to the value held before any load, so a later show does not name the destroyed
            // ad.
            ticket_ = 0;
        }
    }

    std::string CallString(const std::string& method, const std::vector<BridgeValue>&) override {
        if (method == "getAdUnitId") return unitId_;
        if (method == "getMediationAdapterClassName" || method == "getAdSourceName") return network_.Name();
        if (method == "getAdSourceId" || method == "getAdSourceInstanceId") return "local";
        if (method == "getAdSourceInstanceName") return network_.Name() + " " + info_.name;
        return {};  // getMediationValueByKey: the local classes keep no mediation values
    }

private:
    void LoadAd(const std::vector<BridgeValue>& args) {
        // The count is tested before args[0] is read, and each row asks for at least one argument.
        // A wrong count or a first argument that is not text still goes on to Load, with an empty
        // unit id.
        const std::string* unit = args.size() == info_.loadArgs ? std::get_if<std::string>(&args[0]) : nullptr;
        unitId_ = unit ? *unit : std::string();
        std::weak_ptr<BridgeProxy> listener = listener_;
        // Captures the weak listener and not `this`, so an event that arrives after the ad object
        // has gone touches none of its members. Locking it keeps the listener alive for the length
        // of the call.
        auto tell = [listener](const char* method, const std::vector<BridgeValue>& values = {}) {
            if (auto l = listener.lock()) l->Invoke(method, values);
        };
        AdEvents events;
        events.loaded = [tell](bool ok, const std::string&) {
            if (ok)
                tell("onAdLoaded");
            else
                tell("onAdFailedToLoad", {BridgeObjectHandle{2}});
        };
        events.opened = [tell] { tell("onAdOpened"); };
        // Every show ends with a close, whether the ad was shown or not; a reward is not reported apart.
        events.failedToOpen = [tell](const std::string&) { tell("onAdClosed"); };
        events.closed = [tell] { tell("onAdClosed"); };
        // Values cross the bridge by position, so the order precision, amount, currency is part of
        // the contract with the listener.
        events.paid = [tell](const AdPaidValue& v) { tell("onPaidEvent", {v.precision, v.valueMicros, v.currency}); };
        ticket_ = network_.Load(info_.format, unitId_, std::move(events));
    }

    void Show() {
        if (network_.Show(info_.format, ticket_)) return;
        // A show the network turns down at once is closed from here, so a caller waiting for
        // "onAdClosed" is not left hanging.
        if (auto l = listener_.lock()) l->Invoke("onAdClosed", {});
    }

    LocalAdNetwork& network_;
    const ClassInfo& info_;
    std::weak_ptr<BridgeProxy> listener_;
    std::string unitId_;
    AdTicket ticket_ = 0;
};

}  // namespace

std::shared_ptr<BridgeObject> LocalCustomAdClasses::New(const std::string& className, BridgeObjectHandle activity,
                                                        const std::shared_ptr<BridgeProxy>& listener) {
    const ClassInfo* info = Find(className);
    if (!info) throw std::runtime_error("ClassNotFoundException: " + className);
    if (activity.id == 0) throw std::runtime_error("no activity for " + className);
    // The interface name is compared in full, package included, and it depends on the class: the
    // banner class needs a different listener from the four full-screen ones.
    if (!listener || listener->InterfaceName() != Qualified(info->listener))
        throw std::runtime_error("the listener of " + className + " must implement " + Qualified(info->listener));
    // The object keeps only a weak reference to the listener, so the caller must hold on to it to
    // go on hearing events.
    return std::make_shared<LocalCustomAd>(network_, *info, listener);
}

}  // namespace vr
