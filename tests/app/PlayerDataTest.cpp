/*
 * Takes the player's record through launches, changes and relaunches on a clock the tests set by
 * hand. Each test starts from a finished first launch, changes the record through its setters, and
 * either moves the clock or relaunches, so that what it reads back came out of the store. Repairs
 * of damaged values and the refill of lives are expected to happen during the launch itself, which
 * is why many checks follow directly on a relaunch.
 */
#include "SaveFixture.h"

#include "app/player/PlayerData.h"
#include "app/save/DataMgr.h"
#include "app/save/PrefsDB.h"
#include "app/save/PrefsU.h"
#include "app/save/SaveStartup.h"
#include "app/save/ServerData.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "support/EventCounter.h"
#include "support/TestLog.h"

namespace vr {
namespace {

class PlayerDataTest : public test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Launch();
    }
    // The save's part of a launch, as the game runs it.
    void Launch() {
        // Begin has to come before Finish, and the tests read the record only after both.
        SaveStartup startup;
        startup.Begin();
        startup.Finish();
    }
    // The restart comes first, so that the launch works from the stored values and not from what
    // memory still held.
    void Relaunch() {
        Restart();
        Launch();
    }
    PlayerData& P() { return PlayerData::Instance(); }
};

TEST_F(PlayerDataTest, ANewPlayerStartsWithTheFirstRunValues) {
    EXPECT_EQ(P().LifeCount(), 5);
    EXPECT_EQ(P().CoinCount(), 0);
    EXPECT_EQ(P().StarCount(), 1);
    EXPECT_EQ(P().MaxUnlockLevelId(), 0);
    EXPECT_EQ(P().DressChapterId(), 1);
    EXPECT_EQ(P().HeadIconId(), 1);
    EXPECT_EQ(P().HeadBorderId(), 0);
    EXPECT_EQ(P().FirstOpenClientVersionInt(), 11102);
    EXPECT_EQ(P().AccountId(), ServerData::AccountId());
    EXPECT_TRUE(PrefsDB::IsBGMOn() && PrefsDB::IsSoundOn() && PrefsDB::IsTipOn() && PrefsDB::IsVibrateOn());
    // front() needs a text that is not empty, so this also relies on the first launch having
    // written each block, as a JSON object.
    for (const auto& key : DataMgr::BlockKeys()) EXPECT_EQ(PrefsU::GetString(key).front(), '{') << key;
    EXPECT_EQ(DataMgr::BlockKeys().size(), 30u);
}

// A damaged save's dress chapter of none or past the last is told with the saved field, and mended for good.
TEST_F(PlayerDataTest, ASavedDressChapterOutsideTheChaptersIsMendedNamingTheField) {
    test::ExpectLoggedErrors({"Data block A_ChapterId: dress chapter 0 is none; the player is on chapter 1",
                              "Data block A_ChapterId: dress chapter 2147483647 is past the last; the player is on "
                              "chapter 9"});
    // The first relaunch mends the value and the second reads the mended one back, which shows
    // that it was stored. Zero goes up to chapter 1 and the largest int comes down to chapter 9.
    for (auto [saved, mended] : {std::pair{0, 1}, std::pair{2147483647, 9}}) {
        P().SetDressChapterId(saved);
        Relaunch();
        EXPECT_EQ(P().DressChapterId(), mended) << saved;
        Relaunch();
        EXPECT_EQ(P().DressChapterId(), mended) << saved;
    }
}

TEST_F(PlayerDataTest, LivesRefillOnePerPeriodAcrossAKill) {
    P().SetLifeCount(3);
    P().SetLifeRecoverStartTime(kStart);
    struct Step {
        int64_t minutes;  // since the refill start
        int32_t lives;
        int64_t startAfter;  // refill start afterwards, minutes since kStart
    };
    // The steps build on each other. At 29 minutes no period of 30 is over. At 35 one life is
    // added and the start moves to 30, keeping the 5 minutes already waited. At 65 another period
    // is over and the lives are full at 5, so the start becomes the present, 65, and not 60.
    for (auto [minutes, lives, startAfter] : {Step{29, 3, 0}, Step{35, 4, 30}, Step{65, 5, 65}}) {
        clock.SetEpochMs(kStart + minutes * kMinute);
        Relaunch();
        EXPECT_EQ(P().LifeCount(), lives) << minutes;
        EXPECT_EQ(P().LifeRecoverStartTime(), kStart + startAfter * kMinute) << minutes;
        EXPECT_EQ(P().GetNexLifeRecoverTime(), kStart + (startAfter + 30) * kMinute) << minutes;
    }
}

TEST_F(PlayerDataTest, ARefillStartInTheFutureIsRepairedAndStored) {
    P().SetLifeCount(4);
    P().SetLifeRecoverStartTime(kStart + 60 * kMinute);
    P().SetLifeRecoverLastAdTime(kStart + 60 * kMinute);
    Relaunch();
    // The clock still stands at kStart, so a start an hour ahead is pulled back to now, and no
    // life is given for it.
    EXPECT_EQ(P().LifeRecoverStartTime(), kStart);
    EXPECT_EQ(P().LifeCount(), 4);
    // Stored, not only repaired in memory: a later launch no longer sees the future time.
    EXPECT_EQ(PrefsU::GetString("F_LifeRecoverStartTime"), std::to_string(kStart));
    EXPECT_EQ(PrefsU::GetString("F_LifeRecoverLastADTime"), std::to_string(kStart));
}

TEST_F(PlayerDataTest, UnlimitedLivesSpendNothingUpToTheirEnd) {
    P().SetLifeEndlessEndTime(kStart + 1);
    // The end itself still counts as unlimited: a life costs nothing at kStart + 1 and is spent
    // one millisecond later.
    for (int64_t at : {kStart, kStart + 1}) {
        clock.SetEpochMs(at);
        P().CostLife(1);
        EXPECT_EQ(P().LifeCount(), 5);
    }
    clock.SetEpochMs(kStart + 2);
    P().CostLife(1);
    EXPECT_EQ(P().LifeCount(), 4);
    // Spending more than is held stops at 0, while adding goes past the usual 5.
    P().CostLife(9);
    EXPECT_EQ(P().LifeCount(), 0);
    P().AddLife(15);
    EXPECT_EQ(P().LifeCount(), 15);
}

TEST_F(PlayerDataTest, OnlyACoinDropShowsAtOnce) {
    test::EventCounter shown;
    ObserverMgr::Add_WithArray("Coin_ShowChange", &shown, &test::EventCounter::OnArray);
    P().SetCoinCount(100);
    EXPECT_EQ(shown.calls, 0);
    P().SetCoinCount(40);
    EXPECT_EQ(shown.calls, 1);
    // The counter is a local of this test, so it is taken off the observer list before the test
    // ends, and before the relaunch can add calls to it.
    ObserverMgr::Remove_WithArray("Coin_ShowChange", &shown, &test::EventCounter::OnArray);
    Relaunch();
    EXPECT_EQ(P().CoinCount(), 40);
}

TEST_F(PlayerDataTest, ANewHighestLevelStartsItsTriesAgain) {
    P().SetMaxUnlockLevelId(4);
    P().SetMaxUnlockLevelPlayCount(3);
    // Setting the level already reached must not clear the tries; only the step from 4 to 5 does.
    P().SetMaxUnlockLevelId(4);
    EXPECT_EQ(P().MaxUnlockLevelPlayCount(), 3);
    P().SetMaxUnlockLevelId(5);
    EXPECT_EQ(P().MaxUnlockLevelPlayCount(), 0);
}

TEST_F(PlayerDataTest, TheDayCounterResetsOnceAtMidnightOfTheGameDay) {
    constexpr int64_t kHour = 60 * kMinute;
    // The game's day turns at 08:00 UTC; kStart is such a turn.
    P().SetLastDayRefreshTime(kStart + kHour);  // 09:00 UTC of the previous game day's end
    P().SetTodayLevelPlayCount(4);
    // 07:59 UTC the next morning belongs to the same game day as 09:00, so nothing changes. At
    // 08:01 the day has turned and the counter clears. At 14:00 the last refresh is already of
    // this day, so its time stays.
    clock.SetEpochMs(kStart + 24 * kHour - kMinute);
    P().DayRefresh();
    EXPECT_EQ(P().LastDayRefreshTime(), kStart + kHour);
    clock.SetEpochMs(kStart + 24 * kHour + kMinute);
    P().DayRefresh();
    EXPECT_EQ(P().LastDayRefreshTime(), kStart + 24 * kHour + kMinute);
    EXPECT_EQ(PrefsU::GetInt("E_TodayLevelPlayCount"), 0);
    clock.SetEpochMs(kStart + 30 * kHour);
    P().DayRefresh();
    EXPECT_EQ(P().LastDayRefreshTime(), kStart + 24 * kHour + kMinute);
}

}  // namespace
}  // namespace vr
