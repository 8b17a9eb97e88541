/*
 * Pins down how game time is read, cut into days and weeks, formatted and parsed, and when a frame
 * deadline falls due. The time tests share a hand-moved clock held in an installed CoreState, so a
 * change to the clock or to ServerClock() shows in the next static TimeU call. The grid that they
 * check starts on a Monday at 08:00 UTC, which is midnight at UTC-8. The deadline test needs none
 * of that state: it steps a FrameClock of its own and counts frames.
 */
#include "core/CoreState.h"
#include "core/GameDeadline.h"
#include "core/TimeU.h"
#include "engine/scene/FrameClock.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

constexpr int64_t kOrigin = TimeUE::kRefreshOrigin;  // Monday 2025-03-17 08:00 UTC
constexpr int64_t kMinute = 60'000;
constexpr int64_t kDay = TimeU::kDayMs;

// The members depend on their order: state takes the clock for both of its clock arguments, and
// installed puts state in place for the static calls. Destruction runs backwards, so the
// installation ends before the state and the clock go.
class TimeUTest : public ::testing::Test {
protected:
    ManualClock clock{kOrigin + 5 * kDay};
    CoreState state{clock, clock, 1};
    ScopedCoreState installed{state};
};

TEST_F(TimeUTest, AReleaseBuildsServerTimeIgnoresTheDeviceClock) {
    state.ServerClock().deviceClockOnly = false;
    // With no server time set yet, a release build also reads the device clock.
    EXPECT_EQ(TimeU::Now(), kOrigin + 5 * kDay);
    TimeU::SetServerTime(1742198400000);
    clock.Advance(2500);
    EXPECT_EQ(TimeU::Now(), 1742198402500);
    // Advance counted as elapsed time above, while SetEpochMs moves just the device's date. A
    // player who changes the date by 400 days must not move the game's time.
    clock.SetEpochMs(kOrigin + 400 * kDay);
    EXPECT_EQ(TimeU::Now(), 1742198402500);
    // An unreadable answer stores 0: the device clock again.
    TimeU::SetServerTime(0);
    EXPECT_EQ(TimeU::Now(), kOrigin + 400 * kDay);
}

TEST_F(TimeUTest, ADeveloperBuildRunsOnTheDeviceClockWhateverTheServerSaid) {
    state.ServerClock().deviceClockOnly = true;
    TimeU::SetServerTime(1742198400000);
    clock.Advance(2500);
    // Advance moves the device date too, hence the 2500 ms here; the server's answer leaves no
    // trace.
    EXPECT_EQ(TimeU::Now(), kOrigin + 5 * kDay + 2500);
    clock.SetEpochMs(kOrigin + 400 * kDay);
    EXPECT_EQ(TimeU::Now(), kOrigin + 400 * kDay);
}

TEST_F(TimeUTest, DaysBeginAtEightUtc) {
    int64_t at0759 = kOrigin - kMinute, at0801 = kOrigin + kMinute;
    // Two minutes apart on one calendar date, yet 08:00 UTC lies between them and splits the day.
    EXPECT_FALSE(TimeU::isSameDay(at0759, at0801));
    EXPECT_TRUE(TimeU::isSameDay(kOrigin, kOrigin + kDay - kMinute));
    // A first stamp of 0 counts as the same day, even against a time days after the origin.
    EXPECT_TRUE(TimeU::isSameDay(0, kOrigin + 5 * kDay));
    EXPECT_EQ(TimeU::GetDayOfWeek(kOrigin, -8), 1);
    // By the UTC calendar this minute is already Monday, but the answer is 7, Sunday: an offset of
    // 0 still follows the 08:00 day change.
    EXPECT_EQ(TimeU::GetDayOfWeek(at0759, 0), 7);
    // 11:00 UTC is 03:00 at UTC-8, which is cut back to midnight there, 08:00 UTC.
    EXPECT_EQ(TimeU::GetDayStartTime(kOrigin + 3 * 3'600'000, -8), kOrigin);
    // Sunday 23:00 at UTC-8 belongs to the week that began six days earlier.
    EXPECT_EQ(TimeU::GetWeekStartTime(kOrigin + 6 * kDay + 23 * 3'600'000, -8), kOrigin);
    DateTime dt = TimeU::GetDateTime_TimeZone(kOrigin, 8);
    EXPECT_EQ(dt, (DateTime{2025, 3, 17, 16, 0, 0, 0}));
    EXPECT_EQ(TimeEx::ToTimeStamp_ForeceTimeZone({2025, 3, 17}, -8), kOrigin);
    EXPECT_EQ(TimeU::getStr(kOrigin + 1000, 8), "2025-3-17 16:0:1");
    EXPECT_EQ(TimeU::getStr_YMD_Short(kOrigin), "20250317");
    // With no offset given, the hour reads 16 for 08:00 UTC, so the short forms default to UTC+8.
    EXPECT_EQ(TimeU::getStr_YMDH_Short(kOrigin), "2025031716");
}

TEST_F(TimeUTest, RefreshGrid) {
    // The answer is the first grid point at or after the given time and never one before the
    // origin: 1 ms past a point gives the next day, a point gives itself, and five days early
    // gives the origin.
    EXPECT_EQ(TimeUE::getNextRefreshTimeDay(kOrigin + 1, kOrigin), kOrigin + kDay);
    EXPECT_EQ(TimeUE::getNextRefreshTimeDay(kOrigin + kDay, kOrigin), kOrigin + kDay);
    EXPECT_EQ(TimeUE::getNextRefreshTimeDay(kOrigin - 5 * kDay, kOrigin), kOrigin);
    EXPECT_TRUE(TimeUE::isNeedRefreshDay(kOrigin + kDay, kOrigin + kDay + 1, kOrigin));
    // The refresh is due strictly after its grid point: at exactly kOrigin + kDay it is not yet
    // due, 1 ms later it is.
    EXPECT_FALSE(TimeUE::isNeedRefreshDay(kOrigin + 1, kOrigin + kDay, kOrigin));
    // Between 07:59 and 08:01 UTC the refresh falls due once.
    int64_t last = kOrigin + 2 * kDay - kMinute;
    EXPECT_TRUE(TimeUE::isNeedRefreshDay(last, last + 2 * kMinute, kOrigin));
    EXPECT_FALSE(TimeUE::isNeedRefreshDay(last + 2 * kMinute, last + 3 * kMinute, kOrigin));
}

TEST_F(TimeUTest, IsoDates) {
    std::string iso = TimeU::GetIsoDate(kOrigin + 1234, 8);
    EXPECT_EQ(iso, "2025-03-17 16:00:01 +08:00");
    // The text holds whole seconds, so the 234 ms are lost on the way back.
    EXPECT_EQ(TimeU::FromIsoDate(iso), kOrigin + 1000);
    EXPECT_EQ(TimeU::FromIsoDate("2025-03-17T08:00:00Z"), kOrigin);
    EXPECT_EQ(TimeU::FromIsoDate("2025-03-17 00:00:00 -08:00"), kOrigin);
    EXPECT_EQ(TimeU::GetIsoDate(0, 8), "");
    EXPECT_EQ(TimeU::FromIsoDate("-1"), 0);
    EXPECT_EQ(TimeU::FromIsoDate(""), 0);

    // The messages stand in the order of the four calls below. Offset 0 is logged as well but
    // still gives its text, whereas 15 is out of range and gives none.
    test::ExpectLoggedErrors(
        {"between -14 and 14", "非东八区", "Invalid ISO date format.", "Invalid ISO date format."});
    EXPECT_EQ(TimeU::GetIsoDate(kOrigin, 15), "");
    EXPECT_EQ(TimeU::GetIsoDate(kOrigin, 0), "2025-03-17 08:00:00 +00:00");
    EXPECT_EQ(TimeU::FromIsoDate("yesterday"), 0);
    // The form is right but the day does not exist, so it is refused and not rolled over into
    // March.
    EXPECT_EQ(TimeU::FromIsoDate("2025-02-30 00:00:00 +08:00"), 0);
}

TEST_F(TimeUTest, Stamps) {
    clock.SetEpochMs(kOrigin + 1234);  // 2025-03-17 16:00:01.234 at UTC+8
    EXPECT_EQ(TimeU::GetEasyDate(), "250317160001234");
    EXPECT_EQ(TimeU::GetEasyDate_Human_Encrypt(), "523044_1600_01234");
    EXPECT_EQ(TimeU::GetEasyYMD_Human_Encrypt(), "523044");
    // File names use the device's own offset and not UTC+8: 08:00:01 UTC plus two hours gives
    // 100001.
    state.ServerClock().localOffsetMs = 2 * 3'600'000;
    EXPECT_EQ(TimeU::getStr_ForFileName(), "20250317-100001");
}

// The frame at which a board deadline (a frame's game seconds plus a wait) comes, on a 60-a-second clock that has run
// `before` seconds: whole-frame waits come on the same frame whatever the launch took, and a wait that ends between
// two frames waits for the frame after it.
int FramesUntilDeadline(double before, float wait) {
    FrameClock clock;
    while (clock.time < before) clock.Advance(1.0f / 60.0f);
    // Both sides are floats, as on the board. Near 1500 s neighbouring floats lie about 0.00012 s
    // apart, so the sum is rounded and DeadlineCome has to bear that without slipping a frame.
    const float deadline = static_cast<float>(clock.time) + wait;
    for (int frames = 1; frames < 1000; ++frames) {
        clock.Advance(1.0f / 60.0f);
        if (DeadlineCome(static_cast<float>(clock.time), deadline)) return frames;
    }
    // No case expects -1, so a deadline that does not come within 999 frames fails the comparison.
    return -1;
}

TEST(GameDeadline, AWaitComesOnTheSameFrameHoweverLongTheGameHasRun) {
    struct Case {
        float wait;
        int frames;
    };
    // Frames are the wait times 60, rounded up: 0.25 s is 15 exactly, while 0.267 s is 16.02 and
    // so waits for frame 17.
    for (const Case c : {Case{0.1f, 6}, Case{0.5f, 30}, Case{1.0f / 60.0f, 1}, Case{0.267f, 17}, Case{0.25f, 15}}) {
        // The launch's own lengths (a low tier's main screen waits 0.1 s more) and minutes into a run.
        for (double before : {0.0, 1.35, 1.45, 2.7, 61.0, 300.3, 900.05, 1500.0}) {
            SCOPED_TRACE(testing::Message() << "wait " << c.wait << " after " << before << " s");
            EXPECT_EQ(FramesUntilDeadline(before, c.wait), c.frames);
        }
    }
}

}  // namespace
}  // namespace vr
