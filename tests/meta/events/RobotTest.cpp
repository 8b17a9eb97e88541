/*
 * Checks how the simulated opponents get their win times, names and pictures. A profile's hours
 * and ranges become draw bounds, bounds and seed become a rising list of win times, and a Robot
 * keeps the seed beside the list so that the list can be rebuilt after loading. The timetable
 * tests call plain functions with fixed seeds, while those on the save fixture draw from shared
 * random state or go through the cup rank's record. The expected lists depend on the exact
 * sequence of draws, so even an added or dropped draw changes them.
 */
#include "app/SaveFixture.h"
#include "core/TimeU.h"
#include "meta/events/CupRankData.h"
#include "meta/events/Robot.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <set>

namespace vr {
namespace {

constexpr int64_t kThreeDays = 259'200'000;
constexpr int64_t kOneDay = 86'400'000;

// Counts characters, not bytes, by skipping UTF-8 continuation bytes, whose top bits are 10. For
// the bytes C3 A9, one accented letter, C3 counts and A9 does not, which gives 1.
int64_t CodePoints(const std::string& text) {
    int64_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// Every profile's draw bounds in ms (pass low and high, work, rest), worked out by hand in single precision.
TEST(RobotConfigs, DrawBoundsOfEveryProfile) {
    // Work and rest have one column each because their low and high bounds are equal; only the
    // time per win is spread.
    struct Row {
        int32_t id;
        int64_t passLow, passHigh, work, sleep;
    };
    // Profile 8 runs from 25'200'000 to 46'800'000, 30 % either side of ten hours; profile 21 from
    // 288'000 to 1'152'000, 60 % either side of twelve minutes. Values such as 15'119'999 for
    // profile 10 are single-precision results cut to whole milliseconds, so rounding them to
    // 15'120'000 would make the test fail.
    const Row rows[] = {
        {1, 25'197'479'936, 46'795'317'248, 0, 43'200'000},  {2, 120'959'992, 224'639'984, 0, 43'200'000},
        {3, 90'719'992, 168'480'000, 3'600'000, 43'200'000}, {4, 60'479'996, 112'319'992, 3'600'000, 43'200'000},
        {5, 45'359'996, 84'240'000, 3'600'000, 43'200'000},  {6, 37'800'000, 70'200'000, 3'600'000, 43'200'000},
        {7, 30'239'998, 56'159'996, 3'600'000, 43'200'000},  {8, 25'200'000, 46'800'000, 3'600'000, 43'200'000},
        {9, 20'160'000, 37'440'000, 3'600'000, 43'200'000},  {10, 15'119'999, 28'079'998, 3'600'000, 43'200'000},
        {11, 10'080'000, 18'720'000, 3'600'000, 43'200'000}, {12, 7'559'999, 14'039'999, 3'600'000, 43'200'000},
        {13, 6'300'000, 11'700'000, 3'600'000, 43'200'000},  {14, 5'040'000, 9'360'000, 3'600'000, 43'200'000},
        {15, 2'159'999, 8'640'000, 3'600'000, 43'200'000},   {16, 1'295'999, 5'184'000, 3'600'000, 43'200'000},
        {17, 1'007'999, 4'032'000, 3'600'000, 43'200'000},   {18, 719'999, 2'880'000, 3'600'000, 43'200'000},
        {19, 432'000, 1'728'000, 3'600'000, 43'200'000},     {20, 359'999, 1'440'000, 3'600'000, 43'200'000},
        {21, 288'000, 1'152'000, 3'600'000, 43'200'000},     {22, 216'000, 864'000, 3'600'000, 43'200'000},
        {23, 288'000, 1'152'000, 7'200'000, 43'200'000},     {24, 144'000, 576'000, 3'600'000, 43'200'000},
        {25, 216'000, 864'000, 7'200'000, 43'200'000},       {26, 288'000, 1'152'000, 10'800'000, 43'200'000},
        {27, 216'000, 864'000, 10'800'000, 43'200'000},      {28, 288'000, 1'152'000, 10'800'000, 28'800'000},
        {29, 144'000, 576'000, 7'200'000, 43'200'000},       {30, 144'000, 576'000, 10'800'000, 43'200'000},
        {31, 216'000, 864'000, 10'800'000, 21'600'000},      {32, 144'000, 576'000, 10'800'000, 28'800'000},
        {33, 144'000, 576'000, 10'800'000, 21'600'000},      {34, 144'000, 576'000, 10'800'000, 14'400'000},
    };
    // The sizes are compared first so that a profile added to the table cannot go without a row
    // here.
    ASSERT_EQ(RobotMgr::Configs().size(), std::size(rows));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const RobotConfig* config = RobotMgr::GetRobotConfig(row.id);
        ASSERT_NE(config, nullptr);
        auto pass = RobotU::DrawBounds(config->passLevelTimeHour, config->passLevelTimeRange);
        auto work = RobotU::DrawBounds(config->workTimeHour, config->workTimeRange);
        auto sleep = RobotU::DrawBounds(config->sleepTimeHour, config->sleepTimeRange);
        EXPECT_EQ(pass.low, row.passLow);
        EXPECT_EQ(pass.high, row.passHigh);
        EXPECT_EQ(work.low, row.work);
        EXPECT_EQ(work.high, row.work);
        EXPECT_EQ(sleep.low, row.sleep);
        EXPECT_EQ(sleep.high, row.sleep);
    }
}

// Seeds against timetables worked out by hand from the frozen generator and the bounds above. A change to either
// would rewrite every saved opponent's history.
TEST(RobotTimetable, SeedsGiveTheirTimetables) {
    struct Case {
        int32_t profile;
        int64_t maxTime;
        int32_t seed;
        std::vector<int64_t> expected;
    };
    // In profile 8 the first win falls inside the bounds, and the gap to the second, 75'679'946,
    // is the 43'200'000 rest plus a draw of 32'479'946. The hour of work is shorter than any of
    // its draws, so a rest follows every win. Profile 26 stops at 11'814'059, the first win past
    // its 10'800'000 of work: the rest alone then leads beyond the 20'000'000 limit.
    const Case cases[] = {
        {1, kThreeDays, 5, {}},
        {2, kThreeDays, 1, {221'633'549}},
        {3, kThreeDays, 42, {112'384'018}},
        {8, kThreeDays, 12345, {27'782'119, 103'462'065, 182'225'441, 258'838'525}},
        {15, kOneDay, -7, {8'037'369, 58'632'507}},
        {26,
         20'000'000,
         7,
         {1'066'257, 1'857'908, 2'536'817, 3'040'325, 3'732'636, 4'304'094, 4'708'093, 5'353'047, 5'730'522, 6'847'853,
          7'929'021, 8'969'851, 10'004'353, 10'766'073, 11'814'059}},
        {28,
         40'000'000,
         2'147'483'646,
         {953'738, 1'350'493, 2'429'514, 2'899'570, 3'430'463, 3'793'292, 4'112'445, 4'872'359, 5'649'155, 6'702'848,
          7'745'835, 8'879'476, 9'421'254, 10'526'828, 11'425'007}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "profile " << c.profile << " seed " << c.seed);
        EXPECT_EQ(RobotU::GetRobotPassLevelTimeList(*RobotMgr::GetRobotConfig(c.profile), c.maxTime, c.seed),
                  c.expected);
    }
    // The fastest profile over three days: hundreds of wins, in rests of four hours after three-hour work periods.
    auto fast = RobotU::GetRobotPassLevelTimeList(*RobotMgr::GetRobotConfig(34), kThreeDays, 99);
    // The list is too long to write out, so its length, its first three wins and its last one
    // stand for it. The last lies 16'135 ms before the limit, less than the shortest draw of
    // 144'000, so no further win could fit.
    ASSERT_EQ(fast.size(), 312u);
    EXPECT_EQ(std::vector<int64_t>(fast.begin(), fast.begin() + 3), (std::vector<int64_t>{504'616, 692'817, 910'282}));
    EXPECT_EQ(fast.back(), 259'183'865);
}

TEST(RobotTimetable, ShapeOverManySeeds) {
    // Runs over the same 34 profiles whose number the bounds test asserts; the configuration is
    // used without a null check, so the range has to follow the table.
    for (int32_t profile = 1; profile <= 34; ++profile) {
        const RobotConfig& config = *RobotMgr::GetRobotConfig(profile);
        // Zero, a negative seed and one just below the largest 32-bit value stand beside ordinary
        // ones, as the generator must take them all.
        for (int32_t seed : {0, 1, 77, 123456, 2'147'483'646, -1}) {
            SCOPED_TRACE(testing::Message() << "profile " << profile << " seed " << seed);
            auto list = RobotU::GetRobotPassLevelTimeList(config, kThreeDays, seed);
            for (size_t i = 0; i < list.size(); ++i) {
                EXPECT_LT(list[i], kThreeDays);
                // Strictly rising: no two wins share a millisecond.
                if (i > 0) {
                    EXPECT_LT(list[i - 1], list[i]);
                }
            }
            // A longer run starts with the shorter one.
            auto longer = RobotU::GetRobotPassLevelTimeList(config, 2 * kThreeDays, seed);
            // Has to be an assertion that stops the test: the comparison below reads as many
            // entries of `longer` as `list` has, and would run past the end of a shorter one.
            ASSERT_GE(longer.size(), list.size());
            EXPECT_TRUE(std::equal(list.begin(), list.end(), longer.begin()));
            // The shortest draw of this profile is about 291 days, far beyond three days.
            if (profile == 1) {
                EXPECT_TRUE(list.empty());
            }
            // The first win comes 33.6 to 62.4 hours in; the next cannot come before 79.2 hours.
            if (profile == 2) {
                // The 79.2 hours are two shortest draws of 33.6 hours with the 12-hour rest
                // between them, and three days are only 72.
                EXPECT_EQ(list.size(), 1u);
            }
            // A win that would land exactly at the end is not kept, and the list ends there.
            if (!list.empty()) {
                // Taking the last win's own time as the limit shows that the limit is exclusive:
                // that win goes, and the earlier ones stay as they were.
                auto cut = RobotU::GetRobotPassLevelTimeList(config, list.back(), seed);
                EXPECT_EQ(cut, std::vector<int64_t>(list.begin(), list.end() - 1));
            }
        }
    }
}

class RobotTest : public test::SaveFixture {};

// A round of the water challenge: 30 opponents of the slowest profile, each with a name, a picture and no wins.
TEST_F(RobotTest, ThirtyOpponentsOfARound) {
    std::vector<Robot> round;
    for (int i = 0; i < 30; ++i) round.push_back(*RobotMgr::CreateRobot(1, kOneDay));
    std::set<int32_t> seeds;
    for (const Robot& robot : round) {
        EXPECT_TRUE(robot.passLevelTimeList.empty());
        // CreateRobot hands out a robot that is already started, unlike one read from a save,
        // which still needs Start.
        EXPECT_TRUE(robot.HadStart());
        EXPECT_GE(robot.avatar, 0);
        EXPECT_LE(robot.avatar, 9);
        EXPECT_EQ(robot.avatarFrame, 0);
        EXPECT_GE(CodePoints(robot.name), 1);
        EXPECT_LE(CodePoints(robot.name), 16);
        // Exact equality holds only while the test's clock stands still between creation and
        // check.
        EXPECT_EQ(robot.robotStartTime, TimeU::Now());
        seeds.insert(robot.passLevelTimeRandomSeed);
    }
    // Random seeds may repeat now and then, so a few doubles are allowed; a seed shared by the
    // whole round would leave just one.
    EXPECT_GT(seeds.size(), 25u);
}

TEST_F(RobotTest, NamesAndPictures) {
    const auto& names = RobotNameU::NameList();
    ASSERT_GT(names.size(), 300u);
    bool latin = false, cyrillic = false, edgeBlank = false;
    for (const auto& name : names) {
        EXPECT_GE(CodePoints(name), 1) << name;
        EXPECT_LE(CodePoints(name), 16) << name;
        latin |= name[0] >= 'A' && name[0] <= 'Z';
        // 0xD0 begins the UTF-8 form of the Cyrillic capitals. Without the cast, a signed char
        // would hold a negative number there and never compare equal.
        cyrillic |= static_cast<unsigned char>(name[0]) == 0xD0;
        // Blanks at the ends belong to the names, so trimming the list while loading would be
        // noticed here.
        edgeBlank |= name.front() == ' ' || name.back() == ' ';
    }
    EXPECT_TRUE(latin && cyrillic && edgeBlank);

    int players = 0;
    std::map<int32_t, int> avatars;
    for (int i = 0; i < 3000; ++i) {
        std::string name = RobotNameU::RandomName();
        // "Player" has six characters, so a length of ten leaves four for the rest.
        if (name.size() == 10 && name.rfind("Player", 0) == 0) ++players;
        ++avatars[RobotMgr::RandomAvatarType()];
    }
    // The expected count is 445 by integer division, and one standard deviation is about 20, so 80
    // leaves some four of them for chance.
    EXPECT_NEAR(players, 3000 * 15 / 101, 80);
    // Picture 1 weighs 120 of 295, picture 0 weighs 10.
    EXPECT_NEAR(avatars[1], 3000 * 120 / 295, 90);
    EXPECT_NEAR(avatars[0], 3000 * 10 / 295, 35);
    EXPECT_EQ(avatars.begin()->first, 0);
    EXPECT_EQ(avatars.rbegin()->first, 9);
}

TEST_F(RobotTest, TheFrameDrawTakesOneValue) {
    Random& shared = CoreState::Current().SharedRandom();
    // A copy of the generator, not a reference: it stays where the shared one was before the draw.
    // One Next on the copy must bring the two level again, so a frame draw that took no value, or
    // two, would make the following values differ and shift every later draw.
    Random copy = shared;
    EXPECT_EQ(RobotMgr::RandomAvatarFrameType(), 0);
    copy.Next();
    EXPECT_EQ(shared.Next(), copy.Next());
}

TEST_F(RobotTest, UnknownProfiles) {
    test::ExpectLoggedErrors(
        {"robotconfig level :35 not exist", "robotconfig level :0 not exist", "robotconfig level :-3 not exist"});
    // 35 and 0 are the numbers just outside the profiles 1 to 34; both give an empty result and a
    // logged error.
    EXPECT_FALSE(RobotMgr::CreateRobot(35, kThreeDays).has_value());
    EXPECT_FALSE(RobotMgr::CreateRobot(0, kThreeDays).has_value());
    // A damaged save names a profile that does not exist: the robot keeps no wins.
    Robot damaged(-3, 11, kThreeDays);
    // The list is filled beforehand so that Start must empty it; an untouched empty list would
    // prove nothing.
    damaged.passLevelTimeList = {5, 6};
    damaged.Start();
    EXPECT_TRUE(damaged.passLevelTimeList.empty());
}

// Saved inside the cup rank's record and read back, an opponent keeps its fields in order and, once started again,
// its timetable; a second start changes nothing.
TEST_F(RobotTest, SavedAndReloadedKeepsItsTimetable) {
    test::ExpectLoggedErrors({"robot had start before"});
    // One robot with random contents and one with a fixed seed: the second allows its saved text
    // to be compared word for word.
    Robot robot = *RobotMgr::CreateRobot(26, kThreeDays);
    ASSERT_FALSE(robot.passLevelTimeList.empty());
    Robot fixed(8, 12345, kThreeDays);
    // The leading blank must come through saving and loading.
    fixed.name = " Mila";
    fixed.avatar = 4;
    fixed.Start();
    // Pins the names and the order of the saved fields. Only the start time is taken from the
    // robot itself, since it comes from the clock.
    EXPECT_EQ(FieldsToJson(fixed).Dump(),
              fmt::format("{{\"robotId\":8,\"maxTime\":259200000,\"robotStartTime\":{},\"passLevelTimeRandomSeed\":"
                          "12345,\"passLevelTimeList\":[27782119,103462065,182225441,258838525],\"name\":\" Mila\","
                          "\"avatar\":4,\"avatarFrame\":0}}",
                          fixed.robotStartTime));

    // The record gets copies, so `robot` and `fixed` keep their state from before the restart for
    // the comparison.
    CupRankData::Instance().robotList = {robot, fixed};
    CupRankData::Instance().SaveData();
    Restart();
    CupRankData::LoadInstance();
    auto& loaded = CupRankData::Instance().robotList;
    ASSERT_EQ(loaded.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Robot& before = i == 0 ? robot : fixed;
        Robot& after = loaded[i];
        // Whether a robot has started is not among the saved fields, so each one comes back
        // unstarted and can be started once.
        EXPECT_FALSE(after.HadStart());
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.avatar, before.avatar);
        EXPECT_EQ(after.robotStartTime, before.robotStartTime);
        // The saved list is not relied on: the timetable is rebuilt from the seed.
        after.passLevelTimeList.clear();
        after.Start();
        EXPECT_EQ(after.passLevelTimeList, before.passLevelTimeList);
    }
    // This robot was started in the loop, so the call only logs the expected error and must leave
    // the list alone.
    loaded[0].Start();
    EXPECT_EQ(loaded[0].passLevelTimeList, robot.passLevelTimeList);
}

}  // namespace
}  // namespace vr
