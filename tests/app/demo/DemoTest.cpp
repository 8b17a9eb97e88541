#include "../SaveFixture.h"
#include "app/demo/DemoConfig.h"
#include "app/demo/DemoData.h"
#include "app/demo/DemoLogic.h"
#include "services/OnlineConfigMgr.h"

namespace vr {
namespace {

constexpr int64_t kDay = 24 * 60 * 60'000;

class DemoTest : public test::SaveFixture {
protected:
    void Season(int32_t number, int64_t start, int64_t end) {
        OnlineConfigMgr& online = OnlineConfigMgr::Instance();
        online.DemoOpenNo = number;
        online.DemoOpenStartTime = start;
        online.DemoOpenEndTime = end;
    }
    DemoData& D() { return DemoData::Instance(); }
    // What a killed and restarted game reads back.
    DemoData Stored() {
        Restart();
        DemoData::LoadInstance();
        return D();
    }
};

TEST_F(DemoTest, ANewSeasonResetsOnceAndIsStoredWithItsNumber) {
    D().openNo = 2;
    D().todayAdPlayCount = 4;
    D().totalAdPlayCount = 9;
    D().lastDayRefreshTime = kStart + kMinute;
    Season(3, kStart, kStart + 7 * kDay);
    int64_t now = kStart + 2 * kMinute;
    DemoLogic::Instance().RefreshLogic(now);
    EXPECT_TRUE(DemoLogic::Instance().hadInit);
    EXPECT_EQ(D().openNo, 3);
    EXPECT_EQ(D().totalAdPlayCount, 0);

    // A kill right after the season started must not start it again on the next launch: what the store holds now,
    // with nothing else saved since, already carries the new season.
    DemoData stored = Stored();
    EXPECT_EQ(stored.openNo, 3);
    EXPECT_EQ(stored.startTime, kStart);
    EXPECT_EQ(stored.endTime, kStart + 7 * kDay);

    D().totalAdPlayCount = 5;
    D().RefreshData(now + kMinute);
    EXPECT_EQ(D().totalAdPlayCount, 5);  // the same season: nothing is reset again
}

TEST_F(DemoTest, TheSeasonWindowIncludesItsStartAndTheModuleOpensOnlyInside) {
    Season(1, kStart + kMinute, kStart + kDay);
    D().RefreshData(kStart + kMinute);
    EXPECT_EQ(D().openNo, 1);
    Season(2, kStart + kMinute, kStart + kDay);
    D().RefreshData(kStart + kDay);  // the end is outside
    EXPECT_EQ(D().openNo, 1);
    // The switch is off until the online configuration is built, so the module stays closed.
    EXPECT_FALSE(DemoLogic::Instance().IsModuleOpen());
}

TEST_F(DemoTest, ANegativeSeasonLeavesTheSeasonAloneButTheDayStillTurns) {
    D().openNo = 4;
    D().startTime = 11;
    D().endTime = 22;
    D().lastDayRefreshTime = kStart + kMinute;
    D().todayAdPlayCount = 3;
    D().totalAdPlayCount = 7;
    Season(-1, kStart, kStart + 7 * kDay);
    D().RefreshData(kStart + kDay + kMinute);  // just past the next midnight of the game's day
    EXPECT_EQ(D().openNo, 4);
    EXPECT_EQ(D().startTime, 11);
    EXPECT_EQ(D().endTime, 22);
    EXPECT_EQ(D().todayAdPlayCount, 0);
    EXPECT_EQ(D().totalAdPlayCount, 7);
    EXPECT_EQ(Stored().lastDayRefreshTime, kStart + kDay + kMinute);
}

TEST_F(DemoTest, NothingHappensBeforeTheClockIsKnown) {
    D().todayAdPlayCount = 3;
    Season(5, -10, kStart);
    DemoLogic::Instance().RefreshLogic(0);
    EXPECT_FALSE(DemoLogic::Instance().hadInit);
    EXPECT_EQ(D().openNo, 0);
    EXPECT_EQ(D().todayAdPlayCount, 3);
}

TEST_F(DemoTest, TheConfigurationIsRebuiltFromScratch) {
    DemoConfig& config = DemoConfig::Instance();
    config.keyWeightDic.Set(9, 9);
    config.ReloadConfig();
    ASSERT_EQ(config.keyWeightDic.Size(), 2u);
    EXPECT_EQ(config.keyWeightDic.begin()->first, 1);
    EXPECT_EQ(config.keyWeightDic.begin()->second, 2);
    EXPECT_EQ((config.keyWeightDic.begin() + 1)->second, 25);
}

}  // namespace
}  // namespace vr
