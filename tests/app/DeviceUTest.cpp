#include "app/DeviceU.h"
#include "core/CoreState.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(DeviceU, TierFromFiguresAndLists) {
    struct Case {
        int32_t width, memory, mhz, cpus, gpu;
        const char* device;
        const char* cpu;
        PerformLevel tier;
    };
    const Case cases[] = {
        {1080, 3072, 2000, 8, 512, "", "", PerformLevel::Mid},
        {1080, 1801, 1900, 8, 512, "", "", PerformLevel::Low},       // 1801 passes the lowest bound
        {1080, 8192, 2600, 8, 256, "", "", PerformLevel::SuperLow},  // 256 MB of graphics memory does not
        {541, 8192, 2600, 8, 2048, "", "", PerformLevel::SuperLow},
        {721, 8192, 2600, 8, 2048, "", "", PerformLevel::Low},
        {1080, 8192, 2600, 8, 2048, "", "", PerformLevel::High},
        {1080, 8192, 2600, 8, 2048, "", "MT6765", PerformLevel::Low},
        {1080, 1024, 2600, 8, 2048, "", "MT6765", PerformLevel::SuperLow},
        {1080, 3072, 2600, 8, 2048, "gto", "", PerformLevel::SuperLow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceU::MeasurePerformLevel(c.width, c.memory, c.mhz, c.cpus, c.gpu, c.device, c.cpu), c.tier)
            << c.memory << " MB, " << c.device << c.cpu;
}

TEST(DeviceU, AdRulesAndSizesFollowTheSettings) {
    ManualClock clock;
    CoreState state(clock, clock, 1);
    ScopedCoreState scope(state);
    state.SetSetting("device.memoryMB", "700");
    state.SetSetting("device.name", "pixel");
    EXPECT_FALSE(DeviceU::IsCanShowAd_ByLimitMemory(800));
    state.SetSetting("device.memoryMB", "0");  // a failed reading allows
    EXPECT_TRUE(DeviceU::IsCanShowAd_ByLimitMemory(800));
    state.SetSetting("device.name", "riva");
    EXPECT_FALSE(DeviceU::IsCanShowAdFormat(ADFormatType::Banner));
    EXPECT_TRUE(DeviceU::IsCanShowAdFormat(ADFormatType::Inter));
    EXPECT_TRUE(DeviceU::IsCanShowAdFormat(ADFormatType::RV));
    state.SetSetting("device.name", "watson");
    EXPECT_FALSE(DeviceU::IsCanShowAdFormat(ADFormatType::RV));
    state.SetSetting("device.memoryMB", "4096");
    EXPECT_EQ(DeviceU::GetMemorySizeG(), "4");
    state.SetSetting("device.memoryMB", "3584");
    EXPECT_EQ(DeviceU::GetMemorySizeG(), "3.5");
}

}  // namespace
}  // namespace vr
