// The adapter between the game and the second ad network's SDK, the waterfall entry of the second network and the
// network that devices in one region would use instead of the main one. It offers the normal ad slot what the main
// network's adapter offers, but picks its ad units itself from fixed lists, moves on to the next unit after every
// failed load, and reports no revenue.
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

class ADHelper_Second {
public:
    static ADHelper_Second& Instance();

    // Once; the SDK needs no start, so `initCallback` runs at once.
    void Init(const std::function<void()>& initCallback);
    void LoadInter();
    // Shows the loaded interstitial, or starts a load and answers false.
    bool ShowInter();
    void ResetInter();
    void LoadRV();
    bool ShowRV();
    void ResetRV();
    void ShowBanner(const std::string& adId);
    // The next unit of the list, or empty once the list is used up.
    std::string GetInterId();
    std::string GetRVId();
    bool IsInter_Loading() const { return isInterLoading; }
    bool IsInter_Loaded() const { return isInterLoaded; }
    bool IsRV_Loading() const { return isRVLoading; }
    bool IsRV_Loaded() const { return isRVLoaded; }
    void useBannerAsMain() { bannerAd = {}; }

    bool isInitCalled = false;
    bool isInitFinish = false;
    // The loader of the current or last request, and the loaded ad.
    uint64_t interAd_Loader = 0;
    uint64_t interAd = 0;
    bool isInterLoading = false;
    bool isInterLoaded = false;
    bool isInterOpening = false;
    bool isInterUsed = false;
    int interIdIndex = -1;
    uint64_t rvAd_Loader = 0;
    uint64_t rvAd = 0;
    bool isRVLoading = false;
    bool isRVLoaded = false;
    bool isRVOpening = false;
    bool isRVUsed = false;
    bool isRVNeedReward = false;
    int rvIdIndex = -1;
    AdBannerView bannerAd;
    int bannerIdIndex = -1;
    bool bannerEverLoadSuccess = false;
    bool bannerLoadFailed = false;

private:
    // One format's members, for the paths that both formats walk alike.
    struct FormatSlot {
        AdFormat format;
        AdFormatFlags flags;
        uint64_t& ad;
        uint64_t& loaderTicket;
        int& idIndex;
        std::shared_ptr<AdSubscription>& loader;
        std::shared_ptr<AdSubscription>& events;
    };
    using LoadAnswer = void (ADHelper_Second::*)(uint64_t ticket);
    using LoadFailAnswer = void (ADHelper_Second::*)(const std::string& error);

    static AdNetwork* Network();
    FormatSlot Inter();
    FormatSlot RV();
    // Loads the unit `id`; false, ending the chain of units, when it is empty or there is no network.
    bool StartLoad(FormatSlot slot, const std::string& id, AdEvents e, LoadAnswer onLoaded, LoadFailAnswer onFailed);
    void KeepLoaded(FormatSlot slot, uint64_t ticket);
    void DropFailed(FormatSlot slot);
    void Reset(FormatSlot slot);

    void OnInter_LoadSuccess(uint64_t ticket);
    void OnInter_LoadFail(const std::string& error);
    void OnInter_Close();
    void OnRV_LoadSuccess(uint64_t ticket);
    void OnRV_LoadFail(const std::string& error);
    void OnRV_Close(bool shown);
    void OnRV_Reward();
    void OnBanner_LoadSuccess();
    void OnBanner_LoadFail(const std::string& error);

    std::shared_ptr<AdSubscription> interLoader_, interEvents_, rvLoader_, rvEvents_;
};

}  // namespace vr
