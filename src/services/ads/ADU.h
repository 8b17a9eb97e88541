// The ad rules that other features ask about: when each format may load and show for this player on this device,
// whether a level's board leaves room for a banner, whether the native ad slot is on, and what a paid report earned.
#pragma once
#include <cstdint>

namespace vr {

struct AdPaidValue;

struct ADU {
    // Not ad-free, the device may show ads and banners, and the highest unlocked level is above 3.
    static bool IsMatchAdShowEnv_Banner();
    // The device may show ads and interstitials, and the highest level is above 5 (ad-free players still load).
    static bool IsMatchAdShowEnv_Inter_Load();
    // The device may show ads and interstitials, and the highest level is above 7.
    static bool IsMatchAdShowEnv_Inter_Show();
    // The device may show ads.
    static bool IsMatchAdShowEnv_RV();
    // The banner rule holds and the screen's design height leaves room under a board of `rowCount` rows.
    static bool IsNeedShowBannerInLevelScene(int rowCount);
    // The same with the design height given.
    static bool IsNeedShowBannerInLevelScene(int rowCount, int designHeight);
    // The native ad slot is on: a store-built Android device with the online switch on, decided once a run.
    static bool IsNativeOpen();
    // The paid value in currency units.
    static double GetMainPriceDouble(const AdPaidValue& value);

    struct Cache {
        bool gNativeOpen_Get = false;
        bool gNativeOpen_Value = false;
    };
    static Cache& NativeCache();
};

}  // namespace vr
