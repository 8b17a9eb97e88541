/*
 * Runs the daily sign-in's rules on a simulated clock with no window open: what a sign earns, when
 * the day turns, and how a damaged record or a full disk is met. SignOn moves the clock to a day,
 * has RefreshLogic open that day, signs, and answers the result as one line of text for the tests
 * to compare. The order matters, because the refresh is what clears the day's count before
 * SignToday looks at it. The record, the config and the player's items are singletons that the
 * steps of a test share. A separate table checks the plural forms of the box bubble's message.
 */
#include "app/SaveFixture.h"
#include "app/items/ItemData.h"
#include "app/player/PlayerData.h"
#include "app/text/LangType.h"
#include "core/TimeU.h"
#include "meta/daily/SignBoxItem.h"
#include "meta/daily/SignConfig.h"
#include "meta/daily/SignData.h"
#include "meta/daily/SignLogic.h"
#include "support/FullDisk.h"
#include "support/TestLog.h"

#include <string>

namespace vr {
namespace {

// These ids lead the entries of the reward texts below, as in "21_1" for one rocket. Two more ids
// appear there without a name: 2 pays coins and 1 pays endless life for a time.
constexpr int32_t kRocketItem = 21, kColourBallItem = 23;

std::string Text(const SignRewardSet& set) {
    if (!set) return "none";
    std::string text;
    for (const RewardConfig& entry : set->rewardConfigList) {
        if (!text.empty()) text += "|";
        // A count of 0 marks a reward measured in seconds, written with its time: 1800 seconds of
        // item 1 give "1_0_1800", while 100 of item 2 give "2_100".
        text += entry.rewardCount == 0 ? fmt::format("{}_0_{}", entry.itemId, entry.rewardTime)
                                       : fmt::format("{}_{}", entry.itemId, entry.rewardCount);
    }
    return text;
}

class SignLogicTest : public test::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // Level 10 is the lowest at which the module is open.
        PlayerData::Instance().SetMaxUnlockLevelId(10);
    }
    // The tables are read again with every load, so the restart test has its rewards back after
    // calling Load itself.
    void Load() override {
        GameDataFixture::Load();
        SignConfig::Instance().ReloadConfig();
    }
    static SignData& D() { return SignData::Instance(); }
    static SignLogic& L() { return SignLogic::Instance(); }
    // The morning of day n of the game's calendar, refreshed as the main screen would.
    void GoToDay(int n) {
        // kStart is a midnight of the game's calendar, so nine hours past it stays well clear of
        // the day's turn. Calling this twice with the same n sets the same moment and opens no new
        // day.
        clock.SetEpochMs(kStart + n * TimeU::kDayMs + 9 * 60 * kMinute);
        L().RefreshLogic(TimeU::Now());
    }
    // Signs on day n and answers the week day, the month day and the two sets.
    std::string SignOn(int n) {
        GoToDay(n);
        std::optional<SignEarned> earned = L().SignToday(TimeU::Now());
        // An empty answer covers both a day already signed and a sign that could not be saved.
        if (!earned) return "nothing";
        return fmt::format("{}/{} {} + {}", earned->weekDay, earned->monthDay, Text(earned->dayRewards),
                           Text(earned->monthRewards));
    }
};

TEST_F(SignLogicTest, TheFirstWeekAndMonthUseTheFirstTimeSetsAndLaterOnesTheRegularSets) {
    EXPECT_TRUE(L().IsCanSign());
    EXPECT_EQ(SignOn(1), "1/1 21_1 + none");
    EXPECT_EQ(D().lastDayRefreshTime, TimeU::Now());
    EXPECT_EQ(SignOn(1), "nothing") << "one sign a day";
    EXPECT_FALSE(L().IsNeedAutoShowAlert());
    for (int day = 2; day <= 6; ++day) SignOn(day);

    // Read after six signs, so that the differences below hold the seventh day's rewards alone.
    const int32_t coins = PlayerData::Instance().CoinCount();
    const int32_t balls = ItemData::Instance().GetItemInfo(kColourBallItem).itemCount;
    EXPECT_EQ(SignOn(7), "7/7 2_100|1_0_1800|23_1 + none");
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins + 100);
    EXPECT_EQ(ItemData::Instance().GetItemInfo(kColourBallItem).itemCount, balls + 1);
    EXPECT_EQ(PlayerData::Instance().LifeEndlessEndTime(), TimeU::Now() + 1800 * 1000);
    EXPECT_EQ(D().weekSignCount, 7) << "the full week shows until the next day";

    // The eighth: day 1 of the regular week, and the first month's milestone 8.
    const int32_t rockets = ItemData::Instance().GetItemInfo(kRocketItem).itemCount;
    EXPECT_EQ(SignOn(8), "1/8 21_1 + 1_0_3600|21_1");
    // One rocket comes from the week's set and one from the month's milestone, so both sets are
    // paid by the one sign.
    EXPECT_EQ(ItemData::Instance().GetItemInfo(kRocketItem).itemCount, rockets + 2);
    SignOn(9);
    SignOn(10);
    // Seven signs filled the first week, so the eleventh is day 4 of the second (11 - 7).
    EXPECT_EQ(SignOn(11), "4/11 2_100 + none") << "the regular day 4";
    EXPECT_EQ(D().totalSignCount, 11);
}

TEST_F(SignLogicTest, MissedDaysNeitherAdvanceNorResetTheCycles) {
    SignOn(1);
    // These two days are opened but not signed. The cycles count signs and not calendar days, so
    // the sign on day 7 is the second.
    GoToDay(2);
    GoToDay(4);
    EXPECT_EQ(SignOn(7), "2/2 22_1 + none");
    EXPECT_EQ(D().weekSignCount, 2);
    EXPECT_EQ(D().monthSignCount, 2);
}

TEST_F(SignLogicTest, TheMonthClosesTheDayAfterItsThirtiethAndTheNextOneIsRegular) {
    for (int day = 1; day <= 29; ++day) SignOn(day);
    // Thirty signs are four full weeks and two days, hence week day 2 beside month day 30.
    EXPECT_EQ(SignOn(30), "2/30 22_1 + 1_0_7200|21_3|22_3|23_3|12_1");
    GoToDay(30);
    EXPECT_EQ(D().monthSignCount, 30) << "the same day: the milestone stays reached";
    EXPECT_EQ(SignOn(31), "3/1 23_1 + none");
    // Day 31 was the new month's first sign and these are 21 more, which brings the month's count
    // to 22.
    for (int day = 32; day <= 52; ++day) SignOn(day);
    EXPECT_EQ(D().monthSignCount, 22);
    EXPECT_EQ(Text(SignConfig::Instance().GetMonthRewardConfigSetByDay(22)), "1_0_7200|21_2|22_2|23_2");
}

TEST_F(SignLogicTest, ACountPastItsCycleInADamagedRecordStartsTheCycleAgain) {
    test::ExpectLoggedErrors({"sign-in record"});
    // The day is opened before the record is damaged, so the repair cannot be mistaken for a new
    // day's reset.
    GoToDay(1);
    D().totalSignCount = 40;
    D().weekSignCount = 9;
    D().monthSignCount = 31;
    EXPECT_EQ(SignOn(1), "1/1 21_1 + none");
    // The total has no cycle to run past: it is kept and goes on from 40 to 41.
    EXPECT_EQ(D().totalSignCount, 41);

    // A negative count would take days to climb back into the cycle, each of them paying nothing.
    D().weekSignCount = -3;
    // This count is within its month and goes on to the milestone at 8, so a bad week count does
    // not restart the month.
    D().monthSignCount = 7;
    EXPECT_EQ(SignOn(2), "1/8 21_1 + 1_0_3600|21_1");
}

TEST_F(SignLogicTest, TheDayTurnsAtMidnightUtcMinusEightOnly) {
    // Two minutes before day 1 ends. The steps below reach one minute before midnight, then one
    // minute after it.
    clock.SetEpochMs(kStart + 2 * TimeU::kDayMs - 2 * kMinute);
    L().RefreshLogic(TimeU::Now());
    ASSERT_TRUE(L().SignToday(TimeU::Now()));
    Advance(kMinute);
    L().RefreshLogic(TimeU::Now());
    EXPECT_EQ(D().todaySignCount, 1) << "still the same day";
    Advance(2 * kMinute);
    L().RefreshLogic(TimeU::Now());
    EXPECT_EQ(D().todaySignCount, 0);

    // A clock that cannot be read changes nothing.
    D().todaySignCount = 1;
    // The count was set to 1 so that a reset by either call would show as 0.
    L().RefreshLogic(0);
    D().RefreshData(0);
    EXPECT_EQ(D().todaySignCount, 1);
}

TEST_F(SignLogicTest, OpensAboveLevelNine) {
    PlayerData::Instance().SetMaxUnlockLevelId(9);
    EXPECT_FALSE(L().IsModuleOpen());
    PlayerData::Instance().SetMaxUnlockLevelId(10);
    EXPECT_TRUE(L().IsModuleOpen());
}

TEST_F(SignLogicTest, ASignIsKeptWithItsRewardsAcrossARestart) {
    SignOn(1);
    for (int day = 2; day <= 8; ++day) SignOn(day);
    const int32_t coins = PlayerData::Instance().CoinCount();
    Restart();
    // The clock stays on day 8 across the restart, so the loaded record still has to refuse a
    // second sign.
    Load();
    EXPECT_EQ(D().totalSignCount, 8);
    EXPECT_EQ(D().todaySignCount, 1);
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins);
    EXPECT_FALSE(L().SignToday(TimeU::Now()));
}

class SignOnAFullDiskTest : public SignLogicTest {
protected:
    void SetUp() override { SignLogicTest::SetUp(); }
    test::FullDisk disk;
};

TEST_F(SignOnAFullDiskTest, ASignThatCannotBeSavedGrantsNothingAndStaysOpen) {
    test::ExpectLoggedErrors({"could not be written", "disk is full"});
    // The day is opened while the disk has room, so that the sign itself is what meets the full
    // disk.
    GoToDay(1);
    const int32_t rockets = ItemData::Instance().GetItemInfo(kRocketItem).itemCount;
    disk.LeaveRoom(0);
    EXPECT_FALSE(L().SignToday(TimeU::Now()));
    EXPECT_EQ(D().todaySignCount, 0);
    EXPECT_EQ(D().totalSignCount, 0);
    EXPECT_EQ(ItemData::Instance().GetItemInfo(kRocketItem).itemCount, rockets);

    // Lifts the limit again. The same day then signs as 1/1, as if the failed try had not
    // happened.
    disk.LeaveRoom(-1);
    EXPECT_EQ(SignOn(1), "1/1 21_1 + none");
}

// The box bubble's "n more sign-ins" text takes the plural form of the player's language: Russian has three (12 to
// 14 taking the form of 2 to 4), Chinese, Japanese and Korean one, every other language two.
TEST(SignBoxBubble, TheMessageTakesThePluralFormOfTheLanguage) {
    struct Case {
        LangType language;
        int32_t remaining;
        std::string_view id;
    };
    // Russian goes by the number's ending, so 21 takes the form of 1, yet 11 takes that of 5.
    // German has no such rule: its 21 takes the form of 2.
    const Case cases[] = {
        {LangType::RU, 1, "2107005"}, {LangType::RU, 21, "2107005"}, {LangType::RU, 11, "2107007"},
        {LangType::RU, 2, "2107006"}, {LangType::RU, 4, "2107006"},  {LangType::RU, 12, "2107006"},
        {LangType::RU, 5, "2107007"}, {LangType::RU, 25, "2107007"}, {LangType::ZHS, 7, "2107005"},
        {LangType::JP, 1, "2107005"}, {LangType::KO, 14, "2107005"}, {LangType::EN, 1, "2107005"},
        {LangType::EN, 2, "2107006"}, {LangType::DE, 21, "2107006"}, {LangType::TH, 11, "2107006"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TipsRewardsPage::MessageTextId(static_cast<int32_t>(c.language), c.remaining), c.id)
            << EnumName(c.language) << " " << c.remaining;
}

}  // namespace
}  // namespace vr
