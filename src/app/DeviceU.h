// What the game knows of its device: platform and store, network, region and language, memory and processor, the
// performance tier that decides how much art and effect the device can take, and whether it may show each ad
// format. The game answers as the phone build it was made as; the figures a desktop cannot give in those terms
// (device and model names, graphics memory, the screen width the tier reads) come from settings, with the real
// machine's memory, processor count and frequency where it has them.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vr {

class Platform;

VR_ENUM(OSType, int32_t, None = 0, Ios = 1, Android = 2)
VR_ENUM(StoreType, int32_t, None = 0, Ios = 1, Google = 2, HuaWei = 3, Amazon = 4, ChuanYin = 5)
VR_ENUM(PerformLevel, int32_t, None = 0, SuperLow = 1, Low = 2, Mid = 3, High = 4)
VR_ENUM(ADFormatType, int32_t, Banner = 1, Inter = 2, RV = 3)

class DeviceU {
public:
    static bool IsEditor() { return false; }
    static bool IsRealDevice() { return true; }
    static OSType GetOSType() { return OSType::Android; }
    static bool IsIos() { return false; }
    static bool IsAndroid() { return true; }
    static bool IsAndroid_Google() { return true; }
    static bool IsAndroid_HuaWei() { return false; }
    static bool IsAndroid_Amazon() { return false; }
    static StoreType GetStoreType() { return StoreType::Google; }
    static bool IsCountry_RU() { return false; }

    // Asked anew at every call.
    static bool IsNetworkAvailable();
    static std::string GetCountryCode();
    static bool IsCountry_ID();
    // The system's language as its ISO 639 code ("en" when the system names none), and its English name.
    static std::string GetLanguageType();
    static std::string GetLanguageStr();

    static int32_t GetMemorySizeM();
    static int32_t GetCPUFreqMHZ();
    static int32_t GetCPUCount();
    static int32_t GetGPUSizeM();
    static std::string GetCPUName();
    // MB / 1024, whole numbers without decimals, others with one.
    static std::string GetMemorySizeG();
    static std::string GetGPUSizeG();
    static std::string GetName_Device() { return GetAndroid_DeviceName(); }
    static std::string GetName_Model() { return GetAndroid_ModelName(); }
    static std::string GetAndroid_DeviceName();
    static std::string GetAndroid_ModelName();
    static std::string GetIos_DeviceName() { return {}; }
    static std::string GetIos_ModelName() { return {}; }
    static std::string GetSystem_DeviceModel();
    // The system's own description, such as "Android OS 13 / API-33 (TQ3A.230805.001)"; the "device.os" setting.
    static std::string GetOperatingSystem();
    // The bridge into the device's own classes (haptics, the vibrator); the app installs it.
    static Platform* GetPlatform();
    static void SetPlatform(Platform* platform);

    static PerformLevel GetPerformLevel();
    static bool IsLowDevice();
    static bool IsDevicePerform_BE(PerformLevel level);
    static bool IsCanShowAdDevice();
    static bool IsCanShowBannerAdDevice();
    static bool IsCanShowInterAdDevice();
    static bool IsCanShowAd_ByLimitMemory(int32_t limitMemSize);
    static bool IsCanShowAdFormat(ADFormatType adFormatType);

    // The tier from the figures alone (steps 1-4 without the forced tier); for the tier rule's tests.
    static PerformLevel MeasurePerformLevel(int32_t screenWidth, int32_t memoryMB, int32_t cpuMHz, int32_t cpuCount,
                                            int32_t gpuMB, std::string_view deviceName, std::string_view cpuName);
};

}  // namespace vr
