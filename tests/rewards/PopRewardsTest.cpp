// Reward tips and the rows of them that pop up over a claim: what a tip writes for counts and times, where the
// tips of a row or a chest stand, and how a row rises one tip after another and fades.
#include "app/items/RewardU.h"
#include "core/BaseMono.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "rewards/OneRewardTip.h"
#include "rewards/PopRewards.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include "support/DesignTables.h"
#include "support/TestApp.h"

namespace vr {
namespace {

struct PopRewardsTest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();

    void SetUp() override { test::LoadTables(app); }
    Node& Parent() { return mgr.canvas_Alert1->GetNode(); }
    BaseMono& Holder() {
        Node& node = app.GetEngine().GetWorld().CreateNode("Holder", &Parent());
        return node.Add<BaseMono>();
    }
    // The box flag picks the chest layout, which takes one more number, the height of its lower
    // row (50). The wait ends on the first PopRewards found under the canvas, so a second call
    // while an earlier row is still there could return that earlier row.
    PopRewards* PopUp(std::string_view rewards, bool box) {
        if (box)
            RewardU::PopUpBoxRewards(Holder(), rewards, &Parent(), glm::vec3(0), 150, 200, 50, true);
        else
            RewardU::PopUpRewards(Holder(), rewards, &Parent(), glm::vec3(0), 150, 200, true);
        app.FramesUntil([&] { return Parent().GetInChildren<PopRewards>() != nullptr; });
        return Parent().GetInChildren<PopRewards>();
    }
};

// Places needs no running game. Two tips stand at minus and plus the first distance; three stand
// at minus the second distance, 0 and plus the second. The result can be shorter than the count: 5
// yields three places in a row and four in a chest.
TEST(PopRewardPlaces, RowsOfUpToThreeAndChestsOfFourInTwoRows) {
    using V = std::vector<glm::vec3>;
    EXPECT_EQ(PopRewards::Places(1, 150, 200, 0, false), (V{{0, 0, 0}}));
    EXPECT_EQ(PopRewards::Places(2, 150, 200, 0, false), (V{{-150, 0, 0}, {150, 0, 0}}));
    EXPECT_EQ(PopRewards::Places(5, 150, 200, 30, false), (V{{-200, 30, 0}, {0, 30, 0}, {200, 30, 0}}));
    EXPECT_EQ(PopRewards::Places(3, 150, 200, 30, true), (V{{-200, 30, 0}, {0, 30, 0}, {200, 30, 0}}));
    // The upper row comes first, 100 above the height given: 30 + 100 = 130. Both rows use the
    // distance for pairs, 150, and not the 200 for threes.
    EXPECT_EQ(PopRewards::Places(5, 150, 200, 30, true),
              (V{{-150, 130, 0}, {150, 130, 0}, {-150, 30, 0}, {150, 30, 0}}));
}

// One tip is filled again and again, so each Init also has to switch off what the one before it
// had switched on. The third number of a reward is a time in seconds: 1800 is written as 30m. The
// second argument of Init picks the style, here -1 for the badge and 1 for the label.
TEST_F(PopRewardsTest, ATipWritesCoinsPlainUnderTheCoinBoostersWithAnXAndTimesOnABadgeOrInItsLabel) {
    Node* node = app.GetEngine().GetTemplates().InstantiateNow(OneRewardTip::kPath, &Parent());
    ASSERT_TRUE(node);
    OneRewardTip& tip = *node->Get<OneRewardTip>();
    auto countShown = [&] { return tip.countText->GetNode().ActiveSelf(); };
    auto coinCountShown = [&] { return tip.coinCountText->GetNode().ActiveSelf(); };
    // A coin's longer count goes under the coin rather than over its corner.
    tip.Init(RewardConfig(2, 250), -1, true);
    EXPECT_FALSE(countShown());
    EXPECT_TRUE(coinCountShown());
    EXPECT_EQ(tip.coinCountText->text, "250");
    tip.Init(RewardConfig(21, 30), -1, true);
    EXPECT_TRUE(countShown());
    EXPECT_FALSE(coinCountShown());
    EXPECT_EQ(tip.countText->text, "x30");
    EXPECT_FALSE(tip.endlessObj->ActiveSelf());
    tip.Init(RewardConfig(1, 0, 1800), -1, true);
    EXPECT_FALSE(countShown());
    EXPECT_TRUE(tip.endlessObj->ActiveSelf());
    // The unlimited life has a picture of its own, so the extra mark that the timed booster below
    // gets stays off.
    EXPECT_FALSE(tip.itemEndlessIcon->ActiveSelf());
    EXPECT_EQ(tip.timeText->text, "30m");
    EXPECT_EQ(tip.iconPath, "Textures/NotAtlas/Common_Icon/Icon_LifeEndless2");
    tip.Init(RewardConfig(22, 0, 7200), -1, true);
    EXPECT_TRUE(tip.itemEndlessIcon->ActiveSelf());
    // The count-label style writes the time there, and shows the plain unlimited life.
    tip.Init(RewardConfig(1, 0, 1800), 1, true);
    EXPECT_TRUE(countShown());
    EXPECT_FALSE(tip.endlessObj->ActiveSelf());
    EXPECT_EQ(tip.countText->text, "30m");
    EXPECT_EQ(tip.iconPath, "Textures/NotAtlas/Common_Icon/Icon_LifeEndless");
}

TEST_F(PopRewardsTest, ATipsIconWaitsHiddenForItsPicture) {
    for (std::string_view path : {OneRewardTip::kPath, OneRewardTip::kPath2}) {
        Node* node = app.GetEngine().GetTemplates().InstantiateNow(path, &Parent());
        ASSERT_TRUE(node);
        OneRewardTip& tip = *node->Get<OneRewardTip>();
        Node& icon = tip.rewardIcon->GetNode();
        // Checked before Init, so both prefabs must come with the icon switched off.
        EXPECT_FALSE(icon.ActiveSelf()) << path;
        bool arrived = false;
        tip.Init(RewardConfig(21, 3), -1, true, OwnedCallback<>([&arrived] { arrived = true; }));
        ASSERT_TRUE(app.FramesUntil([&] { return arrived; })) << path;
        EXPECT_TRUE(icon.ActiveSelf()) << path;
        EXPECT_FALSE(tip.rewardIcon->picture.empty()) << path;
    }
}

TEST_F(PopRewardsTest, ARowRisesOneTipAfterAnotherAndFadesAway) {
    PopRewards* row = PopUp("2_50|21_1", false);
    ASSERT_TRUE(row);
    // The times below count from the moment both tips exist and the row has its full scale, so
    // that loading does not shift them.
    app.FramesUntil([&] { return row->rewardList.size() == 2 && row->GetNode().LocalScale().x == 1; });
    ASSERT_EQ(row->rewardList.size(), 2u);
    Node& first = row->rewardList[0]->GetNode();
    Node& second = row->rewardList[1]->GetNode();
    app.Seconds(0.2);
    EXPECT_FLOAT_EQ(first.LocalPosition().x, -150);
    EXPECT_GT(first.LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(second.LocalScale().x, 0);  // its turn comes 0.4 s after the first
    app.Seconds(0.4);
    EXPECT_FLOAT_EQ(second.LocalPosition().x, 150);
    EXPECT_GT(second.LocalScale().x, 0);
    // This makes 2.8 s in all: the second tip, starting 0.4 s late, has had 2.4 s and must be
    // faded too.
    app.Seconds(2.2);
    EXPECT_NEAR(first.LocalPosition().y, 240, 0.5);
    EXPECT_NEAR(row->rewardList[0]->alpha, 0, 0.01);
    EXPECT_NEAR(row->rewardList[1]->alpha, 0, 0.01);
}

TEST_F(PopRewardsTest, AChestOfFiveFillsTwoRowsOfTwoAndStartsAgainAtTheTopLeft) {
    PopRewards* chest = PopUp("2_50|21_1|22_1|23_1|24_1", true);
    ASSERT_TRUE(chest);
    app.FramesUntil([&] { return chest->rewardList.size() == 5 && chest->GetNode().LocalScale().x == 1; });
    app.Seconds(3);
    ASSERT_EQ(chest->rewardList.size(), 5u);
    // Four places serve five tips, so the fifth, index 4, takes place 4 % 4 = 0, with x at -150
    // again.
    const float xs[] = {-150, 150, -150, 150, -150};
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(chest->rewardList[i]->GetNode().LocalPosition().x, xs[i]) << i;
    // Risen 220 from their rows: the upper row stood 100 above the lower.
    EXPECT_NEAR(chest->rewardList[0]->GetNode().LocalPosition().y, 150 + 220, 0.5);
    EXPECT_NEAR(chest->rewardList[2]->GetNode().LocalPosition().y, 50 + 220, 0.5);
}

// An empty set still creates the row object, so PopUp has one to return; it must reach full scale
// with no tips in it instead of waiting for tips that never come.
TEST_F(PopRewardsTest, AnEmptySetShowsNothingAndEndsAtOnce) {
    PopRewards* none = PopUp("", false);
    ASSERT_TRUE(none);
    app.Frames(2);
    EXPECT_TRUE(none->rewardList.empty());
    EXPECT_FLOAT_EQ(none->GetNode().LocalScale().x, 1);
}

}  // namespace
}  // namespace vr
