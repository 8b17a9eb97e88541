/*
 * Answers questions about the device by looking at a named setting first and falling back, where
 * there is one, on the machine's own figure or a fixed value. The figures feed
 * MeasurePerformLevel, which turns them into a tier; GetPerformLevel lets a tier forced in the
 * save go before it. Memory and the device name also decide which ad formats may show. The tier
 * and the three ad answers are kept in the current CoreState, so a setting changed later no longer
 * moves them, while the plain figures are read anew at each call.
 */
#include "app/DeviceU.h"

#include "app/DeviceName.h"
#include "app/save/PrefsDB.h"
#include "app/save/SaveState.h"
#include "core/CDNMgr.h"
#include "core/CoreState.h"
#include "core/PathU.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"

#include <unistd.h>

#include <fstream>
#include <optional>
#include <thread>

namespace vr {
namespace {

// Answers computed once a game.
struct DeviceCache {
    // Can stay empty after GetPerformLevel has answered, when the save was not open to say whether
    // a tier is forced.
    std::optional<PerformLevel> tier;
    // Empty means not asked yet, which a plain bool could not tell from a refusal.
    std::optional<bool> canShowAd, canShowBanner, canShowInter;
};

DeviceCache& Cache() { return CoreState::Current().Store<DeviceCache>(); }

// An empty setting gives the fallback silently; text that stoi cannot read, or a number too large
// for an int, gives it with a logged error. The fallback is an argument, so the machine is probed
// even when a setting replaces its figure.
int32_t SettingOr(std::string_view name, int32_t fallback) {
    std::string value = CoreState::Current().Setting(name);
    if (value.empty()) return fallback;
    try {
        return std::stoi(value);
    } catch (...) {
        Log::Error("setting {}='{}' is not a whole number", name, value);
        return fallback;
    }
}

// 0 stands for an unknown size: the tier rule then ends at SuperLow, while the ad memory check
// lets it pass.
int32_t MachineMemoryMB() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, since the byte count can exceed a 32-bit long: 2097152 pages of
    // 4096 bytes are 8589934592 bytes, or 8192 MB.
    return static_cast<int32_t>(static_cast<int64_t>(pages) * pageSize / (int64_t{1024} * 1024));
}

// Takes the first processor's line and cuts the decimals, so 1800.9 counts as 1800.
int32_t MachineCpuMHz() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("cpu MHz", 0) == 0)
            if (auto colon = line.find(':'); colon != std::string::npos)
                return static_cast<int32_t>(std::stod(line.substr(colon + 1)));
    return 2000;
}

// 2048 gives "2", 1536 gives "1.5" and 1800 gives "1.8", rounded from 1.758.
std::string InGigabytes(int32_t mb) {
    double g = static_cast<double>(mb) / 1024.0;
    if (mb % 1024 == 0) return std::to_string(mb / 1024);
    return fmt::format("{:.1f}", g);
}

// Indexed by the PerformLevel value, so the order must follow the enum; the empty first entry
// fills the place of None.
constexpr std::string_view kForcedNames[] = {"", "强制设备_SuperLow", "强制设备_Low", "强制设备_Mid", "强制设备_High"};

// The tier forced in the debug tools, kept in the device store.
// None while the save is not open yet (the asset checks, the first moments of start-up).
std::optional<int32_t> ForcedTier() {
    if (!SaveState::HasCurrent()) return std::nullopt;
    return PrefsDB::ForcePerformLevel();
}

}  // namespace

namespace {

// The pointer is held, not owned, and is null until SetPlatform has been called.
struct PlatformSlot {
    Platform* platform = nullptr;
};

}  // namespace

Platform* DeviceU::GetPlatform() { return CoreState::Current().Store<PlatformSlot>().platform; }
void DeviceU::SetPlatform(Platform* platform) { CoreState::Current().Store<PlatformSlot>().platform = platform; }

std::string DeviceU::GetOperatingSystem() {
    std::string setting = CoreState::Current().Setting("device.os");
    return setting.empty() ? "Android OS 13 / API-33 (TQ3A.230805.001)" : setting;
}

// A desktop is taken to be online; the "device.offline" setting plays a phone with no connection.
bool DeviceU::IsNetworkAvailable() { return CoreState::Current().Setting("device.offline") != "1"; }

VR_ANSWER(CDNMgr::networkAvailable, &DeviceU::IsNetworkAvailable)

std::string DeviceU::GetCountryCode() {
    std::string setting = CoreState::Current().Setting("device.country");
    return setting.empty() ? SystemLocale::FromEnvironment().region : setting;
}

// The setting replaces only the country half: with "device.country" at "ID" on a system running in
// English the answer is still false.
bool DeviceU::IsCountry_ID() { return GetCountryCode() == "ID" && SystemLocale::FromEnvironment().language == "id"; }

std::string DeviceU::GetLanguageType() { return SystemLocale::FromEnvironment().language; }

std::string DeviceU::GetLanguageStr() {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"en", "English"},    {"ru", "Russian"},    {"zh", "Chinese"},    {"ja", "Japanese"}, {"ko", "Korean"},
        {"vi", "Vietnamese"}, {"th", "Thai"},       {"id", "Indonesian"}, {"de", "German"},   {"fr", "French"},
        {"es", "Spanish"},    {"pt", "Portuguese"}, {"it", "Italian"},    {"tr", "Turkish"},  {"ar", "Arabic"}};
    const std::string code = GetLanguageType();
    for (auto [c, name] : kNames)
        if (c == code) return std::string(name);
    return "Unknown";
}

int32_t DeviceU::GetMemorySizeM() { return SettingOr("device.memoryMB", MachineMemoryMB()); }
int32_t DeviceU::GetCPUFreqMHZ() { return SettingOr("device.cpuMHz", MachineCpuMHz()); }
// hardware_concurrency may return 0 when it cannot tell; any count under 5 holds the tier at Low
// or below.
int32_t DeviceU::GetCPUCount() {
    return SettingOr("device.cpuCount", static_cast<int32_t>(std::thread::hardware_concurrency()));
}
// The fallback clears the tier rule's floor of 257, so graphics memory lowers the tier only when
// the setting says so.
int32_t DeviceU::GetGPUSizeM() { return SettingOr("device.gpuMB", 2048); }
std::string DeviceU::GetCPUName() { return CoreState::Current().Setting("device.cpuName"); }
std::string DeviceU::GetMemorySizeG() { return InGigabytes(GetMemorySizeM()); }
std::string DeviceU::GetGPUSizeG() { return InGigabytes(GetGPUSizeM()); }
std::string DeviceU::GetAndroid_DeviceName() { return CoreState::Current().Setting("device.name"); }
std::string DeviceU::GetAndroid_ModelName() { return CoreState::Current().Setting("device.model"); }
std::string DeviceU::GetSystem_DeviceModel() {
    std::string model = GetAndroid_ModelName();
    return model.empty() ? "Desktop" : model;
}

// Tests run from the lowest tier up, and one weak figure is enough to stop at a tier. A 1080-wide
// screen, 3000 MB, 2000 MHz, 8 processors and 2048 MB of graphics memory pass the first two tests,
// then 3000 < 4096 makes it Mid. The processor count plays no part in SuperLow.
PerformLevel DeviceU::MeasurePerformLevel(int32_t width, int32_t memory, int32_t mhz, int32_t cpus, int32_t gpu,
                                          std::string_view deviceName, std::string_view cpuName) {
    PerformLevel tier;
    if (!(width >= 542 && memory >= 1801 && mhz >= 1537 && gpu >= 257))
        tier = PerformLevel::SuperLow;
    else if (width < 722 || memory < 2301 || mhz < 1801 || cpus < 5)
        tier = PerformLevel::Low;
    else if (memory < 4096 || mhz < 2000 || cpus < 8)
        tier = PerformLevel::Mid;
    else
        tier = PerformLevel::High;
    // Only ever lowers the tier. The name "lavender" takes a measured High to SuperLow, and the
    // processor "MT6765" takes High to Low but leaves SuperLow as it is.
    auto lower = [&tier](std::string_view name, const auto& lowList, const auto& superLowList) {
        if (name.empty()) return;
        if (tier > PerformLevel::Low && DeviceName::Contains(lowList, name))
            tier = PerformLevel::Low;
        else if (tier > PerformLevel::SuperLow && DeviceName::Contains(superLowList, name))
            tier = PerformLevel::SuperLow;
    };
    lower(deviceName, DeviceName::ForceLow_DeviceName, DeviceName::ForceSuperLow_DeviceName);
    lower(cpuName, DeviceName::ForceLow_CPUName, DeviceName::ForceSuperLow_CPUName);
    return tier;
}

PerformLevel DeviceU::GetPerformLevel() {
    auto& cache = Cache();
    if (cache.tier) return *cache.tier;
    std::optional<int32_t> forced = ForcedTier();
    // The range check also guards the index into kForcedNames. A stored value outside 1 to 4 means
    // that the save is open and nothing is forced, so the measured tier is used and kept.
    if (forced && *forced >= 1 && *forced <= 4) {
        Log::Error("{}", kForcedNames[*forced]);
        cache.tier = static_cast<PerformLevel>(*forced);
        return *cache.tier;
    }
    // The width of the phone screen the game is laid out for, not of a desktop window.
    PerformLevel measured =
        MeasurePerformLevel(SettingOr("device.screenWidth", 1080), GetMemorySizeM(), GetCPUFreqMHZ(), GetCPUCount(),
                            GetGPUSizeM(), GetAndroid_DeviceName(), GetCPUName());
    // Kept only once the save could say whether a tier is forced, so that an early question does not hide it.
    if (forced) cache.tier = measured;
    return measured;
}

bool DeviceU::IsLowDevice() {
    auto tier = GetPerformLevel();
    return tier == PerformLevel::SuperLow || tier == PerformLevel::Low;
}

// Relies on the PerformLevel values rising with the device's strength.
bool DeviceU::IsDevicePerform_BE(PerformLevel level) { return GetPerformLevel() >= level; }

// Art folders and scales follow the device's tier.
VR_ANSWER(PathU::deviceTier, [] { return static_cast<int32_t>(DeviceU::GetPerformLevel()); })

bool DeviceU::IsCanShowAd_ByLimitMemory(int32_t limitMemSize) {
    // With a limit of 800, 801 MB passes, while 800 MB or 512 MB passes only for a name on the
    // skip list. Under 101 MB the figure is taken as unknown and does not block ads.
    int32_t memory = GetMemorySizeM();
    if (memory < 101 || memory > limitMemSize) return true;
    std::string name = GetAndroid_DeviceName();
    return !name.empty() && DeviceName::Contains(DeviceName::AD_SkipMemoryCheck, name);
}

bool DeviceU::IsCanShowAdFormat(ADFormatType adFormatType) {
    std::string name = GetAndroid_DeviceName();
    if (name.empty()) return true;
    // Stops every format, and is the only list that can stop RV.
    if (DeviceName::Contains(DeviceName::AD_NoAD, name)) return false;
    if (adFormatType == ADFormatType::Inter && DeviceName::Contains(DeviceName::AD_NoInter, name)) return false;
    if (adFormatType == ADFormatType::Banner && DeviceName::Contains(DeviceName::AD_NoBanner, name)) return false;
    return true;
}

bool DeviceU::IsCanShowAdDevice() {
    // A reference into the cache, so the assignment below is what keeps the answer. This answer
    // covers RV alone; banner and inter ads have their own, which do not consult it.
    auto& c = Cache().canShowAd;
    if (!c) c = IsCanShowAd_ByLimitMemory(800) && IsCanShowAdFormat(ADFormatType::RV);
    return *c;
}

bool DeviceU::IsCanShowBannerAdDevice() {
    auto& c = Cache().canShowBanner;
    if (!c) c = IsCanShowAd_ByLimitMemory(800) && IsCanShowAdFormat(ADFormatType::Banner);
    return *c;
}

bool DeviceU::IsCanShowInterAdDevice() {
    auto& c = Cache().canShowInter;
    if (!c) c = IsCanShowAd_ByLimitMemory(800) && IsCanShowAdFormat(ADFormatType::Inter);
    return *c;
}

}  // namespace vr
