#include "services/ads/ADU.h"

#include "app/DeviceU.h"
#include "app/player/PlayerData.h"
#include "app/save/SaveState.h"
#include "backends/AdNetwork.h"
#include "core/CoreState.h"
#include "core/ScreenU.h"
#include "debug/DebugData.h"
#include "debug/DebugMgr.h"
#include "services/OnlineConfigMgr.h"

namespace vr {
namespace {

constexpr int kBannerFromLevel = 3;     // banners from level 4
constexpr int kInterLoadFromLevel = 5;  // interstitials load from level 6
constexpr int kInterShowFromLevel = 7;  // and show from level 8
constexpr double kMicrosPerUnit = 1'000'000.0;

// Before the save opens, and after it has closed on the way out, no player is known: no format applies.
bool PlayerKnown() { return SaveState::HasCurrent(); }
int MaxLevel() { return PlayerData::Instance().MaxUnlockLevelId(); }

// The debug hub's ad switch of a developer build: forced off, no format loads or shows; the banner can also be
// kept away on its own.
bool DebugAdsOff() {
    if constexpr (!DebugMgr::IsDevMode()) return false;
    return DebugData::Instance().AD_ForceShowMode == 2;
}
bool DebugBannerOff() {
    if constexpr (!DebugMgr::IsDevMode()) return false;
    return DebugAdsOff() || DebugData::Instance().AD_Banner_ForceShowMode == 1;
}

}  // namespace

bool ADU::IsMatchAdShowEnv_Banner() {
    return PlayerKnown() && !DebugBannerOff() && !PlayerData::Instance().IsRemoveAdBySomeWay() &&
           DeviceU::IsCanShowAdDevice() && DeviceU::IsCanShowBannerAdDevice() && MaxLevel() > kBannerFromLevel;
}

bool ADU::IsMatchAdShowEnv_Inter_Load() {
    return PlayerKnown() && !DebugAdsOff() && DeviceU::IsCanShowAdDevice() && DeviceU::IsCanShowInterAdDevice() &&
           MaxLevel() > kInterLoadFromLevel;
}

bool ADU::IsMatchAdShowEnv_Inter_Show() {
    return PlayerKnown() && !DebugAdsOff() && DeviceU::IsCanShowAdDevice() && DeviceU::IsCanShowInterAdDevice() &&
           MaxLevel() > kInterShowFromLevel;
}

bool ADU::IsMatchAdShowEnv_RV() { return PlayerKnown() && !DebugAdsOff() && DeviceU::IsCanShowAdDevice(); }

bool ADU::IsNeedShowBannerInLevelScene(int rowCount) {
    return IsNeedShowBannerInLevelScene(rowCount, ScreenU::DesignSize_Height());
}

bool ADU::IsNeedShowBannerInLevelScene(int rowCount, int designHeight) {
    if (!IsMatchAdShowEnv_Banner()) return false;
    // A tall board has no room for a banner on screens of middling height.
    struct Band {
        int rows, below, above;
    };
    static constexpr Band kBands[] = {{10, 1801, 1919}, {11, 1731, 1999}};
    for (const Band& band : kBands)
        if (band.rows == rowCount) return designHeight < band.below || designHeight > band.above;
    return true;
}

ADU::Cache& ADU::NativeCache() { return CoreState::Current().Store<Cache>(); }

bool ADU::IsNativeOpen() {
    if (!DeviceU::IsAndroid_Google() || OnlineConfigMgr::Instance().AD_Native_Open == 0) return false;
    Cache& cache = NativeCache();
    if (!cache.gNativeOpen_Get) {
        cache.gNativeOpen_Value = DeviceU::IsAndroid() && DeviceU::IsAndroid_Google() && !DeviceU::IsCountry_RU();
        cache.gNativeOpen_Get = true;
    }
    return cache.gNativeOpen_Value;
}

double ADU::GetMainPriceDouble(const AdPaidValue& value) {
    return static_cast<double>(value.valueMicros) / kMicrosPerUnit;
}

// The board and the main screen's side columns shrink to leave room for a banner.
VR_ANSWER(ScreenU::bannerLayout, &ADU::IsMatchAdShowEnv_Banner)

}  // namespace vr
