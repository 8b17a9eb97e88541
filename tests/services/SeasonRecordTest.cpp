/*
 * Feeds online season windows to a SeasonRecord at fixed instants and checks three things: what
 * TakeSeason returns, how often it runs the reset, and what the record holds afterwards. The
 * number moves only to a higher season whose window contains now, while the start time also
 * follows a lower or future season. Windows with impossible values are refused whole.
 */
#include "services/SeasonRecord.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// Milliseconds: 24 * 60 * 60 * 1000.
constexpr int64_t kDay = 86'400'000;
constexpr int64_t kNow = 1'767'225'600'000;

// `online` is the incoming season as number, start and end; `fresh`, `openNo` and `startTime` are
// the expected return value and the record's state after the call.
struct Case {
    const char* what;
    SeasonWindow online;
    int64_t now;
    SeasonStart start;
    bool fresh;
    int32_t openNo;
    int64_t startTime;
};

// The record holds season 2 from kNow - 10 days to kNow + 10 days.
TEST(SeasonRecordTest, AHigherSeasonInsideItsWindowResetsTheRecordAndTheWindowIsTakenWheneverOneIsNamed) {
    // One day before now, so a window from s to kNow + kDay contains now.
    const int64_t s = kNow - kDay;
    const Case cases[] = {
        {"a higher season that has begun", {3, s, kNow + kDay}, kNow, SeasonStart::Included, true, 3, s},
        {"the same season, moved", {2, s, kNow + kDay}, kNow, SeasonStart::Included, false, 2, s},
        {"a lower season", {1, s, kNow + kDay}, kNow, SeasonStart::Included, false, 2, s},
        {"a higher season not begun yet", {3, kNow + 1, kNow + kDay}, kNow, SeasonStart::Included, false, 2, kNow + 1},
        {"a higher season already over", {3, s, kNow}, kNow, SeasonStart::Included, false, 2, s},
        {"a season beginning this instant", {3, kNow, kNow + kDay}, kNow, SeasonStart::Included, true, 3, kNow},
        {"... which a strict start leaves", {3, kNow, kNow + kDay}, kNow, SeasonStart::Excluded, false, 2, kNow},
        {"no season named", {-1, s, kNow + kDay}, kNow, SeasonStart::Included, false, 2, kNow - 10 * kDay},
        {"the clock unknown", {3, 0, kNow + kDay}, 0, SeasonStart::Included, false, 2, kNow - 10 * kDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that a season taken in one does not decide the next.
        SeasonRecord record{2, kNow - 10 * kDay, kNow + 10 * kDay};
        int resets = 0;
        int32_t numberDuringReset = -1;
        int64_t endDuringReset = -1;
        // Reads the record in the middle of TakeSeason, which is the only way to see the order of
        // its writes: the number is changed first, the window after the reset.
        auto reset = [&] {
            ++resets;
            numberDuringReset = record.openNo;
            endDuringReset = record.endTime;
        };
        EXPECT_EQ(record.TakeSeason(c.online, c.now, reset, c.start), c.fresh);
        EXPECT_EQ(resets, c.fresh ? 1 : 0);
        EXPECT_EQ(record.openNo, c.openNo);
        EXPECT_EQ(record.startTime, c.startTime);
        if (c.fresh) {
            // The reset still sees the old season's window, under the new number (so that what it saves is whole).
            EXPECT_EQ(numberDuringReset, c.openNo);
            EXPECT_EQ(endDuringReset, kNow + 10 * kDay);
        }
    }
}

TEST(SeasonRecordTest, AnAbsurdOnlineSeasonIsRefusedWithAnErrorAndTheRecordKeepsItsOwn) {
    // The four texts answer to the four windows below, in the same order.
    test::ExpectLoggedErrors(
        {"season number 2000000", "negative time", "ends (10) before it starts (20)", "past 10000000000000"});
    const SeasonWindow bad[] = {
        {2'000'000, 0, kNow + kDay}, {3, -5, kNow + kDay}, {3, 20, 10}, {3, 0, 20'000'000'000'000}};
    for (const SeasonWindow& online : bad) {
        SeasonRecord record{2, kNow - kDay, kNow + kDay};
        bool reset = false;
        EXPECT_FALSE(record.TakeSeason(online, kNow, [&] { reset = true; }));
        EXPECT_FALSE(reset);
        EXPECT_EQ(record.openNo, 2);
        EXPECT_EQ(record.startTime, kNow - kDay);
        // Unlike a lower season, whose window is taken, a refused one changes none of the three
        // fields.
        EXPECT_EQ(record.endTime, kNow + kDay);
    }
}

TEST(SeasonRecordTest, TheSeasonRunsStrictlyInsideItsWindowOnceTheClockIsKnown) {
    const SeasonRecord record{1, 100, 200};
    EXPECT_FALSE(record.IsInSeason(100));
    EXPECT_TRUE(record.IsInSeason(150));
    EXPECT_FALSE(record.IsInSeason(200));
    // A time of 0 means an unknown clock: it lies between -10 and 200, and the answer is still
    // false.
    EXPECT_FALSE((SeasonRecord{1, -10, 200}).IsInSeason(0));
}

}  // namespace
}  // namespace vr
