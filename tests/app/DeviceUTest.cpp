#include "SaveFixture.h"

#include "app/DeviceU.h"
#include "app/save/PrefsDB.h"
#include "core/CoreState.h"
#include "support/TestLog.h"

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

using DeviceUForcedTier = test::SaveFixture;

// The debug tools' forced tier wins over the measured one from the next start on; a value outside 1..4 is ignored.
TEST_F(DeviceUForcedTier, ForcedTierWinsOverTheMeasurementAtTheNextStart) {
    core->SetSetting("device.memoryMB", "1024");  // a weak phone measures SuperLow
    EXPECT_EQ(DeviceU::GetPerformLevel(), PerformLevel::SuperLow);
    PrefsDB::SetForcePerformLevel(3);
    EXPECT_EQ(DeviceU::GetPerformLevel(), PerformLevel::SuperLow);  // the tier is kept for the run

    Kill();
    Start();
    core->SetSetting("device.memoryMB", "1024");
    // Asked before the save is open, the measurement answers but is not kept.
    SaveState::Install(nullptr);
    EXPECT_EQ(DeviceU::GetPerformLevel(), PerformLevel::SuperLow);
    SaveState::Install(save.get());
    test::ExpectLoggedErrors({"强制设备_Mid"});
    EXPECT_EQ(DeviceU::GetPerformLevel(), PerformLevel::Mid);

    PrefsDB::SetForcePerformLevel(5);
    Kill();
    Start();
    core->SetSetting("device.memoryMB", "1024");
    EXPECT_EQ(DeviceU::GetPerformLevel(), PerformLevel::SuperLow);
}

}  // namespace
}  // namespace vr
