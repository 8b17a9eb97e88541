// The adapter between the game and the main ad network's SDK: it starts the SDK once, keeps at most one
// interstitial and one rewarded ad, makes the banner view, and turns every SDK answer into a call of the normal ad
// slot, always on the main thread. It has no rules of its own about when ads load or show: the slot decides, hands
// it the ad unit and reads its flags.
#pragma once
#include "services/ads/ADTypes.h"
#include "services/ads/AdFormatFlags.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vr {

class AdNetwork;
enum class AdFormat : int32_t;
struct AdEvents;
struct AdPaidValue;

class ADHelper_Main {
public:
    static ADHelper_Main& Instance();

    // Starts the SDK once; `initCallback` (may be empty) runs on the main thread when it is ready.
    void Init(std::function<void()> initCallback);
    void LoadInter(const std::string& adId);
    // False when nothing could be shown.
    bool ShowInter();
    void ResetInter();
    void LoadRV(const std::string& adId);
    // The reward is passed to the slot, which keeps the reward action itself.
    bool ShowRV();
    void ResetRV();
    // Makes and loads the banner view, or shows the one still held; a held view whose load failed loads again.
    void ShowBanner(const std::string& adId);
    bool IsInter_Loaded() const { return isInterLoaded; }
    bool IsRV_Loaded() const { return isRVLoaded; }
    // The slot has taken the banner view over.
    void useBannerAsMain() { bannerAd = {}; }

    bool isInitCalled = false;
    bool isInitFinish = false;
    uint64_t interAd = 0;
    bool isInterLoading = false;
    bool isInterLoaded = false;
    bool isInterOpening = false;
    bool isInterUsed = false;
    uint64_t rvAd = 0;
    bool isRVLoading = false;
    bool isRVLoaded = false;
    bool isRVOpening = false;
    bool isRVUsed = false;
    bool isRVNeedReward = false;
    AdBannerView bannerAd;
    // Only ever from false to true.
    bool bannerEverLoadSuccess = false;
    // The held view's last load failed.
    bool bannerLoadFailed = false;

private:
    // One format's members, for the paths that both formats walk alike.
    struct FormatSlot {
        AdFormat format;
        AdFormatFlags flags;
        uint64_t& ad;
        // The load out, and the events of the ad it brings.
        std::shared_ptr<AdSubscription>& loading;
        std::shared_ptr<AdSubscription>& events;
    };
    using LoadResultStep = void (ADHelper_Main::*)(std::shared_ptr<AdSubscription> events, uint64_t ticket, bool loaded,
                                                   const std::string& error);

    static AdNetwork* Network();
    FormatSlot Inter();
    FormatSlot RV();
    // False when the format takes no load now (see AdFormatFlags::MayLoad) or there is no network.
    bool StartLoad(FormatSlot slot, const std::string& adId, const std::shared_ptr<AdSubscription>& events, AdEvents e,
                   LoadResultStep onResult);
    // Keeps the loaded ad and hears its events; false when the load failed.
    bool KeepLoaded(FormatSlot slot, std::shared_ptr<AdSubscription> events, uint64_t ticket, bool loaded,
                    const std::string& error);
    bool Show(FormatSlot slot);
    void Reset(FormatSlot slot);
    void LoadBannerView(AdNetwork& network, const std::string& adId);

    void OnInter_LoadResult(std::shared_ptr<AdSubscription> events, uint64_t ticket, bool loaded,
                            const std::string& error);
    void OnInter_Open();
    void OnInter_OpenFail();
    void OnInter_Close();
    void OnInter_Paid(const AdPaidValue& value);
    void OnRV_LoadResult(std::shared_ptr<AdSubscription> events, uint64_t ticket, bool loaded,
                         const std::string& error);
    void OnRV_Open();
    void OnRV_OpenFail();
    void OnRV_Close();
    void OnRV_Reward();
    void OnRV_Paid(const AdPaidValue& value);
    void OnBanner_LoadSuccess();
    void OnBanner_LoadFail(const std::string& error);
    void OnBanner_Paid(const AdPaidValue& value);

    std::shared_ptr<AdSubscription> interLoading_, interEvents_, rvLoading_, rvEvents_;
    std::function<void()> initCallback_;
};

}  // namespace vr
