#include "app/SaveFixture.h"
#include "app/player/PlayerData.h"
#include "core/TimeU.h"
#include "meta/events/CupRankConfig.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankLogic.h"
#include "meta/events/CupRankRobotU.h"
#include "meta/events/CupRankU.h"
#include "services/OnlineConfigMgr.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>

namespace vr {
namespace {

constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = 24 * kHour;

// A season open all month, a player at level 21 and the cup rank's module in place; the fixture's clock starts on
// a Monday at midnight UTC-8, the start of the week's first round.
class CupRankTest : public test::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        PlayerData::Instance().SetMaxUnlockLevelId(21);
        OpenSeason(1, kStart - kDay, kStart + 30 * kDay);
    }
    static void OpenSeason(int32_t number, int64_t start, int64_t end) {
        OnlineConfigMgr& online = OnlineConfigMgr::Instance();
        online.CupRankOpenNo = number;
        online.CupRankOpenStartTime = start;
        online.CupRankOpenEndTime = end;
        online.SaveData();
    }
    static CupRankData& D() { return CupRankData::Instance(); }
    static CupRankLogic& L() { return CupRankLogic::Instance(); }
    void Refresh() { L().RefreshLogic(TimeU::Now()); }
    // Refreshes, then wins cups.
    void Join(int32_t cups = 1) {
        Refresh();
        L().AddCupItems(cups);
    }
    // An opponent with a hand-made timetable, made at the fixture's start.
    static Robot RobotAt(std::vector<int64_t> offsets) {
        Robot robot(10, 1, 3 * kDay);
        robot.robotStartTime = kStart;
        robot.passLevelTimeList = std::move(offsets);
        return robot;
    }
};

// Each refresh starts the round of the period it falls in; the week is cut Monday, Thursday and Saturday at UTC-8.
TEST_F(CupRankTest, RoundsRunToTheEndOfTheirPeriodOfTheWeek) {
    struct Case {
        const char* what;
        int64_t at, wantStart, wantEnd;
    };
    const Case cases[] = {
        {"Monday's first instant", kStart, kStart, kStart + 3 * kDay},
        {"Wednesday night, the same round", kStart + 3 * kDay - 1, kStart, kStart + 3 * kDay},
        {"Friday", kStart + 4 * kDay + 5 * kHour, kStart + 4 * kDay + 5 * kHour, kStart + 5 * kDay},
        {"Sunday night", kStart + 7 * kDay - 1, kStart + 7 * kDay - 1, kStart + 7 * kDay},
        // The instant a round ends still belongs to it.
        {"the end of Sunday", kStart + 7 * kDay, kStart + 7 * kDay - 1, kStart + 7 * kDay},
        {"the next Monday", kStart + 7 * kDay + 1, kStart + 7 * kDay + 1, kStart + 10 * kDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.SetEpochMs(c.at);
        Refresh();
        EXPECT_EQ(D().status, CupRankStatus::WaitJoin);
        EXPECT_EQ(D().roundStartTime, c.wantStart);
        EXPECT_EQ(D().roundEndTime, c.wantEnd);
        EXPECT_EQ(D().lastRoundRefreshTime, c.wantEnd);
    }
    // A second refresh inside the round keeps it.
    clock.SetEpochMs(kStart + 7 * kDay + kHour);
    Refresh();
    EXPECT_EQ(D().roundStartTime, kStart + 7 * kDay + 1);
    // The clock put back a week forgets the round to come and starts the one of that period.
    clock.SetEpochMs(kStart + kHour);
    Refresh();
    EXPECT_EQ(D().roundStartTime, kStart + kHour);
    EXPECT_EQ(D().roundEndTime, kStart + 3 * kDay);
}

// The first won level of a round enters the player: 2 to 49 opponents join with 1 to 3 cups each, and the player's
// cups are timed just behind a one-cup opponent; one more joins every 12 seconds, up to 49.
TEST_F(CupRankTest, TheFirstWinJoinsOpponentsAndMoreArriveEveryTwelveSeconds) {
    PlayerData::Instance().SetMaxUnlockLevelId(20);
    Join(3);
    EXPECT_FALSE(L().IsModuleOpen()) << "level 20 is below the cup rank";
    EXPECT_EQ(D().cupNum, 0);
    EXPECT_EQ(D().status, CupRankStatus::WaitJoin);

    PlayerData::Instance().SetMaxUnlockLevelId(21);
    Join(3);
    EXPECT_EQ(D().status, CupRankStatus::Joined);
    EXPECT_EQ(D().cupNum, 3);
    EXPECT_EQ(L().cupAddNum, 3);
    EXPECT_EQ(D().joinLevel, 21);
    const size_t joined = D().robotList.size();
    ASSERT_GE(joined, 2u);
    ASSERT_LE(joined, 49u);
    ASSERT_EQ(D().robotCupNumList.size(), joined);
    ASSERT_EQ(D().robotGetCupTimeList.size(), joined);
    for (size_t i = 0; i < joined; ++i) {
        EXPECT_GE(D().robotCupNumList[i], 1);
        EXPECT_LE(D().robotCupNumList[i], 3);
        EXPECT_EQ(D().robotGetCupTimeList[i], kStart + 2 * static_cast<int64_t>(i));
        EXPECT_GE(D().robotList[i].robotId, 3) << "the pickers of join levels up to 40 start at profile 3";
    }
    const auto& oneCup = L().robotInitGetOneCupTimeList;
    ASSERT_FALSE(oneCup.empty());
    EXPECT_EQ(oneCup.front(), 0) << "the draw included the time ahead of everybody";
    EXPECT_NE(std::find(oneCup.begin(), oneCup.end(), D().getCupTime - 1), oneCup.end())
        << "the player's cups come 1 ms after a one-cup opponent's, or at 1";

    // A second win adds cups at the time won and joins nobody.
    Advance(5 * kMinute);
    L().AddCupItems(1);
    EXPECT_EQ(D().cupNum, 4);
    EXPECT_EQ(D().getCupTime, kStart + 5 * kMinute);
    EXPECT_EQ(D().robotList.size(), joined);

    // Five minutes on: 25 joined since the first ones, as far as 49. Each addition moves the count of the
    // opponents' wins to its own time, here 5 seconds back: the balance of the rounds rests on it.
    Advance(5000);
    CupRankRobotU::CheckAutoAddRobot();
    EXPECT_EQ(D().robotList.size(), std::min<size_t>(joined + 25, 49));
    EXPECT_EQ(D().lastAddRobotTime, kStart + 25 * 12'000);
    EXPECT_EQ(D().robotLastRefreshTime, kStart + 25 * 12'000);

    // After a day the round is full; once it is, the additions' times stand still.
    Advance(kDay);
    L().CheckStatus();
    EXPECT_EQ(D().robotList.size(), 49u);
    if (joined + 25 < 49) {
        const int64_t steps = (5000 + kDay) / 12'000;
        EXPECT_EQ(D().lastAddRobotTime, kStart + 25 * 12'000 + steps * 12'000) << "the steps past the 49th";
    }
    L().CheckStatus();
    const int64_t full = D().lastAddRobotTime;
    Advance(kMinute);
    L().CheckStatus();
    EXPECT_EQ(D().lastAddRobotTime, full);
    EXPECT_EQ(D().robotLastRefreshTime, TimeU::Now()) << "the wins were counted up to now";

    // Everything survives a restart, timetables rebuilt from the seeds.
    const std::vector<int64_t> firstTimetable = D().robotList.front().passLevelTimeList;
    Reload();
    EXPECT_EQ(D().robotList.size(), 49u);
    EXPECT_TRUE(D().robotList.front().HadStart());
    EXPECT_EQ(D().robotList.front().passLevelTimeList, firstTimetable);
    EXPECT_EQ(D().cupNum, 4);
}

// An opponent gets a cup for every win of its timetable after the last count and up to now, the round's end once
// it is over.
TEST_F(CupRankTest, OpponentsWinACupPerTimetableEntrySinceTheLastCount) {
    Join();
    D().robotList = {RobotAt({kHour, 2 * kHour, 3 * kHour}), RobotAt({4 * kDay})};
    D().robotCupNumList = {1, 2};
    D().robotGetCupTimeList = {kStart, kStart + 2};
    D().robotLastRefreshTime = kStart + kHour;
    D().lastAddRobotTime = D().roundEndTime;  // nobody else joins

    clock.SetEpochMs(kStart + 2 * kHour);
    CupRankRobotU::RefreshRobotCupNum();
    EXPECT_EQ(D().robotCupNumList, (std::vector<int32_t>{2, 2})) << "the entry at the last count was counted then";
    EXPECT_EQ(D().robotGetCupTimeList, (std::vector<int64_t>{kStart + 2 * kHour, kStart + 2}));
    EXPECT_EQ(D().robotLastRefreshTime, kStart + 2 * kHour);

    // The round over and waiting for its reward: the count stops at the round's end.
    D().status = CupRankStatus::WaitPick;
    clock.SetEpochMs(kStart + 5 * kDay);
    CupRankRobotU::RefreshRobotCupNum();
    EXPECT_EQ(D().robotCupNumList, (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(D().robotLastRefreshTime, D().roundEndTime);
}

// Best first by cups, then by the earlier time; equal lines keep their order, and the player's place is found.
TEST_F(CupRankTest, TheRankingSortsByCupsThenByTime) {
    Join();
    PlayerData::Instance().SetNickName("Me");
    D().robotList = {RobotAt({}), RobotAt({}), RobotAt({}), RobotAt({})};
    for (size_t i = 0; i < 4; ++i) D().robotList[i].name = "r" + std::to_string(i);
    D().robotCupNumList = {5, 7, 5, 5};
    D().robotGetCupTimeList = {300, 100, 200, 300};
    L().RefreshRankInfo(5, 250);
    std::vector<std::string> names;
    for (const CupRankInfo& line : L().rankInfoList) names.push_back(line.name);
    EXPECT_EQ(names, (std::vector<std::string>{"r1", "r2", "Me", "r0", "r3"}));
    EXPECT_EQ(L().GetSelfRankIndex(), 2);
    ASSERT_NE(L().GetSelfRankInfo(), nullptr);
    EXPECT_TRUE(L().GetSelfRankInfo()->isSelf);

    // A damaged record's missing cups and times read as 0.
    D().robotCupNumList = {9};
    D().robotGetCupTimeList = {};
    L().RefreshRankInfo(1, 1);
    EXPECT_EQ(L().rankInfoList.front().cupNum, 9);
    EXPECT_EQ(L().GetSelfRankIndex(), 1) << "1 cup ranks above the opponents with none";
}

TEST(CupRankRewards, EachRankHasItsRewardAndGiftPicture) {
    struct Case {
        int32_t index;
        std::string reward;
        int32_t gift;
    };
    const Case cases[] = {
        {0, "1_0_7200|21_1|22_1|23_1|11_1|12_1|13_1|14_1", 6},
        {1, "1_0_3600|21_1|22_1|23_1|11_1", 5},
        {2, "1_0_1800|21_1|22_1", 4},
        {3, "1_0_900|21_0_600|2_50", 2},
        {9, "1_0_900|21_0_600|2_50", 2},
        {10, "1_0_900", 0},
        {24, "1_0_900", 0},
        {-1, "1_0_900", 0},
    };
    CupRankConfig config;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(config.GetRankReward(c.index).rewardConfigList, RewardConfigSet::Create(c.reward).rewardConfigList);
        EXPECT_EQ(CupRankU::GetGiftIconId(c.index), c.gift);
    }
    EXPECT_EQ(config.reward_join, RewardConfig(1, 0, 1800));
    // The pickers by join level: how many profiles each holds, their weights adding up to 100.
    const std::pair<int32_t, int> pickers[] = {{40, 31}, {41, 32}, {100, 32}, {101, 31}, {200, 30}, {201, 29}};
    for (const auto& [level, profiles] : pickers) {
        EXPECT_EQ(config.GetRobotLevelRM(level).size(), profiles) << level;
        EXPECT_EQ(config.GetRobotLevelRM(level).totalWeight(), 100) << level;
    }
}

// The first cups' time is drawn among the one-cup opponents' times (and 0), the latest three likeliest; times are
// epoch milliseconds, past what 32 bits hold.
TEST_F(CupRankTest, TheFirstCupTimeFollowsAOneCupOpponent) {
    auto& times = L().robotInitGetOneCupTimeList;
    times.clear();
    EXPECT_EQ(CupRankU::GetFirstCupTime(), 1) << "no one-cup opponent: ahead of everybody";
    std::map<int64_t, int> drawn;
    for (int i = 0; i < 2000; ++i) {
        times = {kStart, kStart + 2, kStart + 4, kStart + 6, kStart + 8};
        ++drawn[CupRankU::GetFirstCupTime()];
    }
    for (const auto& [time, count] : drawn) EXPECT_TRUE(time == 1 || (time - kStart) % 2 == 1) << time;
    // 0 and the first two weigh 3 each (10 / 3); the last three 30 each.
    EXPECT_GT(drawn[kStart + 9], 400);
    EXPECT_LT(drawn[1], 150);
}

// The round's end turns an entered round into a waiting reward, and no new round starts until it is collected; a
// round that nobody entered is replaced at once.
TEST_F(CupRankTest, AnEndedRoundWaitsForItsRewardBeforeTheNextOne) {
    Refresh();
    clock.SetEpochMs(kStart + 3 * kDay + kHour);
    Refresh();
    EXPECT_EQ(D().status, CupRankStatus::WaitJoin) << "the unentered round was replaced";
    EXPECT_EQ(D().roundEndTime, kStart + 5 * kDay);

    L().AddCupItems(1);
    clock.SetEpochMs(kStart + 5 * kDay + kHour);
    Refresh();
    EXPECT_EQ(D().status, CupRankStatus::WaitPick);
    EXPECT_TRUE(L().IsModuleOpen()) << "open after the round while the reward waits";
    L().AddCupItems(5);
    EXPECT_EQ(D().cupNum, 1) << "no cups while the reward waits";
    clock.SetEpochMs(kStart + 8 * kDay);
    Reload();
    Refresh();
    EXPECT_EQ(D().status, CupRankStatus::WaitPick) << "days later, across a restart, still waiting";

    D().status = CupRankStatus::Picked;
    Refresh();
    EXPECT_EQ(D().status, CupRankStatus::WaitJoin);
    EXPECT_EQ(D().cupNum, 0);
    EXPECT_EQ(D().roundEndTime, kStart + 10 * kDay);
}

// A device clock 11 minutes away from the server's, or no network: a won level adds no cups, and the round does
// not move on.
TEST_F(CupRankTest, AnUntrustedClockOrNoNetworkWinsNothing) {
    core->ServerClock().deviceClockOnly = false;
    Join();
    ASSERT_EQ(D().cupNum, 1);
    const int64_t roundEnd = D().roundEndTime;
    TimeU::SetServerTime(clock.NowEpochMs() + 11 * kMinute);
    L().AddCupItems(3);
    EXPECT_EQ(D().cupNum, 1);
    clock.SetEpochMs(roundEnd + kHour);
    TimeU::SetServerTime(clock.NowEpochMs() + 11 * kMinute);
    Refresh();
    EXPECT_EQ(D().status, CupRankStatus::Joined) << "the round's end was not taken";

    TimeU::SetServerTime(clock.NowEpochMs());
    core->SetSetting("device.offline", "1");
    Refresh();
    EXPECT_EQ(D().status, CupRankStatus::Joined);
    core->SetSetting("device.offline", "0");
    Refresh();
    EXPECT_EQ(D().status, CupRankStatus::WaitPick);
}

// A higher season number inside its window clears an entered round and keeps the round's window; an absurd one is
// refused.
TEST_F(CupRankTest, ANewSeasonClearsTheRound) {
    Join(3);
    const int64_t roundEnd = D().roundEndTime;
    test::ExpectLoggedErrors({"The online season 2000000 is refused"});
    OpenSeason(2'000'000, kStart, kStart + 10 * kDay);
    Refresh();
    EXPECT_EQ(D().openNo, 1);
    EXPECT_EQ(D().cupNum, 3);
    OpenSeason(2, kStart, kStart + 10 * kDay);
    Refresh();
    EXPECT_EQ(D().openNo, 2);
    EXPECT_EQ(D().status, CupRankStatus::WaitJoin);
    EXPECT_EQ(D().cupNum, 0);
    EXPECT_TRUE(D().robotList.empty());
    EXPECT_EQ(D().roundEndTime, roundEnd);
}

// A damaged record: an opponent with no profile or seed gets new ones and its timetable, and the cup and time lists
// are made as long as the opponents', their missing entries at 0.
TEST_F(CupRankTest, ADamagedRecordIsMendedAfterLoading) {
    test::ExpectLoggedErrors({"Data block R_CupRankData2: robotCupNumList holds 1 entries for 2 opponents",
                              "Data block R_CupRankData2: robotGetCupTimeList holds 0 entries for 2 opponents"});
    Join();
    Robot broken = RobotAt({});
    broken.robotId = 0;
    broken.passLevelTimeRandomSeed = 0;
    D().robotList = {broken, RobotAt({})};
    D().robotCupNumList = {4};
    D().robotGetCupTimeList = {};
    D().SaveData();
    Reload();
    ASSERT_EQ(D().robotList.size(), 2u);
    EXPECT_GE(D().robotList[0].robotId, 3);
    EXPECT_GE(D().robotList[0].passLevelTimeRandomSeed, 0);
    EXPECT_FALSE(D().robotList[0].passLevelTimeList.empty());
    EXPECT_EQ(D().robotCupNumList, (std::vector<int32_t>{4, 0}));
    EXPECT_EQ(D().robotGetCupTimeList, (std::vector<int64_t>{0, 0}));

    // The mend is kept: the next launch finds the same opponent and timetable and has nothing to say.
    const Robot mended = D().robotList[0];
    auto complaints = [] {
        size_t lines = 0;
        for (const std::string& line : test::LoggedMessages())
            lines += line.find("entries for 2 opponents") != std::string::npos;
        return lines;
    };
    const size_t said = complaints();
    Reload();
    EXPECT_EQ(complaints(), said);
    EXPECT_EQ(D().robotList[0].robotId, mended.robotId);
    EXPECT_EQ(D().robotList[0].passLevelTimeRandomSeed, mended.passLevelTimeRandomSeed);
    EXPECT_EQ(D().robotList[0].passLevelTimeList, mended.passLevelTimeList);
}

// An opponent saved with a timetable far past any round, or with none, is given the three days that opponents are
// made with: the launch builds it at once, and the opponent goes on winning cups.
TEST_F(CupRankTest, AnOpponentsTimetableIsKeptWithinItsRoundAtLoading) {
    test::ExpectLoggedErrors({"has a timetable of 9223372036854775807 ms", "has a timetable of 0 ms"});
    Join();
    Robot endless = RobotAt({});
    endless.maxTime = std::numeric_limits<int64_t>::max();
    Robot none = RobotAt({});
    none.maxTime = 0;
    D().robotList = {endless, none};
    D().robotCupNumList = {1, 1};
    D().robotGetCupTimeList = {kStart, kStart};
    D().robotLastRefreshTime = kStart;
    D().lastAddRobotTime = D().roundEndTime;  // nobody else joins
    D().SaveData();

    const auto began = std::chrono::steady_clock::now();
    Reload();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
    ASSERT_EQ(D().robotList.size(), 2u);
    for (const Robot& robot : D().robotList) {
        EXPECT_EQ(robot.maxTime, CupRankRobotU::kRobotTimetableMs);
        ASSERT_FALSE(robot.passLevelTimeList.empty());
        EXPECT_LT(robot.passLevelTimeList.back(), CupRankRobotU::kRobotTimetableMs);
    }

    clock.SetEpochMs(kStart + 2 * kDay);
    CupRankRobotU::RefreshRobotCupNum();
    EXPECT_GT(D().robotCupNumList[0], 1);
    EXPECT_GT(D().robotCupNumList[1], 1);
}

}  // namespace
}  // namespace vr
