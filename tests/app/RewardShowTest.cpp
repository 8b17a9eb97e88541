/*
 * Checks how rewards look to the player: the time text, the icon of an item or a stage, the places
 * in a gift box and the groups that fly together. The icon tests run on a small item table loaded
 * in the set-up, so the expected names come either from its rows or from rules in RewardU that
 * override them. The time, layout and group tests need no save at all.
 */
#include "SaveFixture.h"

#include "app/items/RewardU.h"
#include "app/save/DataMgr.h"
#include "app/save/ServerData.h"
#include "app/tables/BoardTables.h"
#include "app/tables/MetaTables.h"
#include "meta/merge/MergeData.h"
#include "rewards/RewardFlyConfigSet.h"

namespace vr {
namespace {

class RewardShowTest : public test::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // Replaces the item table after the fixture has loaded its data. Rows end at a line break,
        // fields are split by ^, and the fifth field is the icon name that the tests below expect
        // back.
        ItemExcel::Instance().Read(std::string_view(
            "1^1^n^d^Icon_Life^2^900^5^0^0^0\n2^1^n^d^Icon_Coin^0^0^0^0^0^0\n3^1^n^d^Icon_Star^0^0^0^0^0^0\n"
            "21^2^n^d^Icon_SpecialRow^0^0^0^0^0^0\n24^2^n^d^Icon_SpecialPlane^0^0^0^0^0^0\n"
            "25^2^n^d^Icon_Other^0^0^0^0^0^0\n31^3^n^d^Icon_DoubleReward^0^0^0^0^0^0\n"
            "41^3^n^d^Icon_TableBox^0^0^0^0^0^0"));
    }
    // The chest icon is set for every stage, so a test sees it only where the rewards themselves
    // do not decide the picture.
    static StageRewardVo Stage(const char* reward) {
        StageRewardVo vo;
        vo.Reward = reward;
        vo.ChestIcon = "Chest_Gold";
        return vo;
    }
};

// Minutes are cut, not rounded: 3599 seconds show 59m. Hours are rounded to tenths with halves
// going to the even one: 3780 is 1.05 hours and shows 1h, 4140 is 1.15 and shows 1.2h. A zero
// tenth is dropped, so 35820, or 9.95 hours, shows 10h.
TEST(RewardShowTime, MinutesUnderAnHourThenTenthsOfHoursHalvesToEven) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0m"},    {59, "0m"},     {3599, "59m"},  {3600, "1h"},   {5400, "1.5h"},
        {3780, "1h"}, {3960, "1.1h"}, {4140, "1.2h"}, {86400, "24h"}, {35820, "10h"},
    };
    for (auto [seconds, shown] : cases) EXPECT_EQ(RewardU::GetRewardsShowTime(seconds), shown) << seconds;
}

TEST_F(RewardShowTest, TimedRewardsShowTheirUnlimitedIcons) {
    // The second argument is the time, and anything above 0 makes the reward timed. Item 24 has no
    // timed icon and keeps its row's, and item 25 shows a fixed icon in place of its row's
    // Icon_Other. GetRewardsIcon2 answers differently for the same items.
    EXPECT_EQ(RewardU::GetRewardsIcon(21, 0), "Icon_SpecialRow");
    EXPECT_EQ(RewardU::GetRewardsIcon(21, 1), "Icon_SpecialRowEndless");
    EXPECT_EQ(RewardU::GetRewardsIcon(31, 60), "Icon_DoubleRewardEndless");
    EXPECT_EQ(RewardU::GetRewardsIcon(24, 600), "Icon_SpecialPlane");
    EXPECT_EQ(RewardU::GetRewardsIcon(1, 600), "Icon_LifeEndless2");
    EXPECT_EQ(RewardU::GetRewardsIcon2(1, 600), "Icon_LifeEndless");
    EXPECT_EQ(RewardU::GetRewardsIcon2(21, 600), "Icon_SpecialRow");
    EXPECT_EQ(RewardU::GetRewardsIcon(25, 0), "Icon_SuperColor");
    EXPECT_EQ(RewardU::GetRewardsIcon2(25, 0), "Icon_Other");
}

TEST_F(RewardShowTest, TheMergeBoxFollowsTheSeason) {
    // Christmas shares the Thanksgiving box, and Black Friday falls back to the row's own icon.
    const std::pair<ActivityTheme, const char*> cases[] = {{ActivityTheme::None, "Icon_TableBox"},
                                                           {ActivityTheme::Halloween, "Icon_Box"},
                                                           {ActivityTheme::ThanksgivingDay, "Icon_ThanksgivingBox"},
                                                           {ActivityTheme::Christmas, "Icon_ThanksgivingBox"},
                                                           {ActivityTheme::BlackFriday, "Icon_TableBox"}};
    for (auto [theme, icon] : cases) {
        MergeData::Instance().Theme = theme;
        EXPECT_EQ(RewardU::GetRewardsIcon(41, 0), icon) << EnumName(theme);
    }
}

TEST_F(RewardShowTest, AStagesIconByItsRewards) {
    // Coins alone choose a pile by amount, where 9999 is the last of the third pile and 10000 the
    // first of the fourth. Coins beside another item show the row's chest. Stars alone, or no
    // reward, give an empty path.
    const std::pair<const char*, const char*> cases[] = {
        {"2_499", "Textures/Atlas/Reward_Icon/Icon_CoinPileEndless1"},
        {"2_999", "Textures/Atlas/Reward_Icon/Icon_CoinPileEndless2"},
        {"2_9999", "Textures/Atlas/Reward_Icon/Icon_CoinPileEndless3"},
        {"2_10000", "Textures/Atlas/Reward_Icon/Icon_CoinPileEndless4"},
        {"21_1|2_150", "Textures/Atlas/RewardBox_Icon/Chest_Gold"},
        {"1_0_1800", "Textures/Atlas/Common_Icon/Icon_LifeEndless2"},
        {"24_1", "Textures/Atlas/Common_Icon/Icon_SpecialPlane"},
        {"3_10", ""},
        {"", ""},
    };
    for (auto [reward, path] : cases) EXPECT_EQ(RewardU::GetStageRewardPath(Stage(reward)), path) << reward;
    // A parsed set given by the caller stands for the row's own.
    RewardConfigSet coins = RewardConfigSet::Create("2_20000");
    EXPECT_EQ(RewardU::GetStageRewardPath(Stage("3_1"), &coins), "Textures/Atlas/Reward_Icon/Icon_CoinPileEndless4");
}

TEST(GiftBoxLayout, EveryCountHasItsPlacesAndRows) {
    for (int count = RewardU::kMinBoxRewards; count <= RewardU::kMaxBoxRewards; ++count) {
        // The tables start at the smallest box, so a count is found at count minus kMinBoxRewards.
        // Changing either limit means changing both tables, and the row lengths must add up to the
        // count.
        const auto index = static_cast<size_t>(count - RewardU::kMinBoxRewards);
        EXPECT_EQ(RewardU::boxRewardPos[index].size(), static_cast<size_t>(count));
        int inRows = 0;
        for (int32_t row : RewardU::boxPosFormationList[index]) inRows += row;
        EXPECT_EQ(inRows, count);
    }
    EXPECT_EQ(RewardU::boxRewardPos[7].back(), glm::vec3(0, -70, 0));
    EXPECT_EQ(RewardU::boxPosYList[4], -500);
}

TEST(RewardFlyGroups, EmptySetsAreIgnoredAndMergingSumsIntoTheLastGroup) {
    RewardFlyConfigSet groups;
    groups.Add(RewardConfigSet::Create(""));
    EXPECT_TRUE(groups.flyConfigList.empty());
    groups.Merge(RewardConfigSet::Create("2_10"));  // nothing to merge into yet: it starts the first group
    ASSERT_EQ(groups.flyConfigList.size(), 1u);
    groups.Add(RewardConfigSet::Create("2_5|2_5|21_1"));
    ASSERT_EQ(groups.flyConfigList.size(), 2u);
    // Item 2 stands twice in the added text and ends as one entry of 10; item 21 becomes 1 + 2 =
    // 3. The first group must stay untouched.
    groups.Merge(RewardConfigSet::Create("21_2"));
    const auto& last = groups.flyConfigList.back().rewardConfigSet.rewardConfigList;
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0], RewardConfig(2, 10));
    EXPECT_EQ(last[1], RewardConfig(21, 3));
    EXPECT_EQ(groups.flyConfigList.front().rewardConfigSet.rewardConfigList[0], RewardConfig(2, 10));
}

}  // namespace
}  // namespace vr
