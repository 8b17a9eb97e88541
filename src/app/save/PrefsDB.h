// The device-local settings: sound, music, tips, vibration, language, module download lists, the forced device tier,
// the release-test flag and the ad-revenue accumulator. They never reach the cloud. Each is read from the store once
// and then held; a setter writes unless the value is already known to be stored.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vr {

struct PrefsDB {
    // On the first launch ever (no "PrefsDB" key) switches music, sound, tips and vibration on; later launches keep
    // what the player chose.
    static void Init();

    static std::string Language();
    static void SetLanguage(std::string_view value);
    static bool IsBGMOn();
    static void SetIsBGMOn(bool value);
    static bool IsSoundOn();
    static void SetIsSoundOn(bool value);
    static bool IsTipOn();
    static void SetIsTipOn(bool value);
    static bool IsVibrateOn();
    static void SetIsVibrateOn(bool value);
    // Set by the cloud client after a successful cloud save; never read.
    static void SetIsPlayerDataSyncEverSuccess(bool value);
    static std::string HDDownloadFinishList_Module();
    static void SetHDDownloadFinishList_Module(std::string_view value);
    static std::string HDDownloadFinishList_SceneCore();
    static void SetHDDownloadFinishList_SceneCore(std::string_view value);
    static std::string HDDownloadFinishList_SceneHD();
    static void SetHDDownloadFinishList_SceneHD(std::string_view value);
    static float AdRuzizaTroasCache();
    static void SetAdRuzizaTroasCache(float value);
    // 0 not forced, 1 to 4 a forced tier.
    static int32_t ForcePerformLevel();
    static void SetForcePerformLevel(int32_t value);
    static bool IsReleaseTestOpen();
    static void SetIsReleaseTestOpen(bool value);
};

}  // namespace vr
