// The reward icon and the overlay that flies granted rewards to their bars, in a running game over stand-in bars:
// the display groups and places, the coin shower's hits, the order of the groups, one finish per request, and an
// overlay that closes when its rewards have nothing to fly to.
#include "app/items/RewardU.h"
#include "core/DelayCallU.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "rewards/RewardFlyAlert.h"
#include "rewards/RewardFlyConfigSet.h"
#include "rewards/SingleReward.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include "support/DesignTables.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// Every landing event in the order heard, with its number when it carries one.
struct Landings : Object {
    // Filled by the handlers below in the order the events fire; coinShares gets one entry for
    // each "coin" here and none for the other events.
    std::vector<std::string> heard;
    std::vector<int32_t> coinShares;

    // The pointer form of any_cast gives null on a wrong type instead of throwing, and it needs
    // the exact type: a number sent as anything but int32_t reads as -1, the same as an event with
    // no arguments.
    static int32_t First(const EventArgs& args) {
        const auto* value = args.empty() ? nullptr : std::any_cast<int32_t>(&args[0]);
        return value ? *value : -1;
    }
    void Coin(const EventArgs& args) {
        heard.emplace_back("coin");
        coinShares.push_back(First(args));
    }
    void CoinEnd(const EventArgs&) { heard.emplace_back("coinEnd"); }
    void Star(const EventArgs&) { heard.emplace_back("star"); }
    void Life(const EventArgs&) { heard.emplace_back("life"); }
    void Button(const EventArgs& args) { heard.emplace_back("button" + std::to_string(First(args))); }

    // Each registration here has its counterpart in the destructor, with the same event name and
    // method; an event added to one needs its line in the other.
    Landings() {
        ObserverMgr::Add_WithArray("MainSceneUI_FlyToCoinBar", this, &Landings::Coin);
        ObserverMgr::Add_WithArray("Coin_ShowChange", this, &Landings::CoinEnd);
        ObserverMgr::Add_WithArray("MainSceneUI_FlyToStarBar", this, &Landings::Star);
        ObserverMgr::Add_WithArray("MainSceneUI_FlyToLifeBar", this, &Landings::Life);
        ObserverMgr::Add_WithArray("MainSceneUI_FlyToLevelBtn", this, &Landings::Button);
    }
    ~Landings() override {
        ObserverMgr::Remove_WithArray("MainSceneUI_FlyToCoinBar", this, &Landings::Coin);
        ObserverMgr::Remove_WithArray("Coin_ShowChange", this, &Landings::CoinEnd);
        ObserverMgr::Remove_WithArray("MainSceneUI_FlyToStarBar", this, &Landings::Star);
        ObserverMgr::Remove_WithArray("MainSceneUI_FlyToLifeBar", this, &Landings::Life);
        ObserverMgr::Remove_WithArray("MainSceneUI_FlyToLevelBtn", this, &Landings::Button);
    }
    // The landings with the coin hits run together into one entry.
    std::vector<std::string> Order() const {
        std::vector<std::string> order;
        // Only equal neighbours fall together: star, nine coins and coinEnd become star, coin,
        // coinEnd, while a coin heard after another event gets an entry of its own. This goes for
        // every event, so two stars in a row also count once.
        for (const std::string& event : heard)
            if (order.empty() || order.back() != event) order.push_back(event);
        return order;
    }
};

// The text holds rewards split by |, each as id_count or id_count_seconds, so 2_25 is 25 of item 2
// and 1_0_1800 is item 1 with no count and 1800 s.
std::vector<CommonRewardConfig> Rewards(std::string_view text) {
    std::vector<CommonRewardConfig> list;
    for (const RewardConfig& r : RewardConfigSet::Create(text).rewardConfigList)
        list.push_back({r.itemId, r.rewardCount, r.rewardTime});
    return list;
}

// Members are built from top to bottom and destroyed the other way round, so landings registers
// after the app is up and removes itself before the app goes. The finished count adds up over all
// requests of a test.
struct RewardFly : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    Landings landings;
    int finished = 0;

    void SetUp() override { test::LoadTables(app); }

    // Without this call the rewards have nothing to fly to, a case of its own below. The assertion
    // leaves only this method, so a test goes on even if the bars fail to load.
    void ShowBars() {
        ASSERT_TRUE(
            app.GetEngine().GetTemplates().InstantiateNow("ui/examples/RewardTargets", &mgr.canvas_MainUI->GetNode()));
    }
    void Fly(std::string_view text) {
        RewardU::FlyReward(Rewards(text), OwnedCallback<>(mgr, [this] { ++finished; }));
    }
    bool OverlayOpen() const { return mgr.GetAlert(std::string(RewardFlyAlert::kPath)) != nullptr; }
    SingleReward* NewReward() {
        Node* node =
            app.GetEngine().GetTemplates().InstantiateNow(SingleReward::kPrefabPath, &mgr.canvas_Alert1->GetNode());
        return node ? node->Get<SingleReward>() : nullptr;
    }
};

// A booster with both a count and a time is cut in two: (21, 2, 3600) gives (21, 2) among the
// counts and (21, 0, 3600) among the times. Entries of the same item stay separate, so the stars
// remain 5 and 1 and are not summed to 6.
TEST(RewardFlyGroups, StarsCoinsItemsThenLivesWithTimedBoostersSplitAndOtherItemsLeftOut) {
    const auto groups = RewardFlyAlert::SortGroups({RewardConfig(1, 2), RewardConfig(21, 2, 3600), RewardConfig(11, 1),
                                                    RewardConfig(2, 100), RewardConfig(25, 1), RewardConfig(3, 5),
                                                    RewardConfig(41, 3), RewardConfig(22, 0, 600), RewardConfig(32, 1),
                                                    RewardConfig(1, 0, 1800), RewardConfig(3, 1)});
    std::vector<std::vector<RewardConfig>> lists;
    for (const auto& group : groups) lists.push_back(group.rewardConfigSet.rewardConfigList);
    const std::vector<std::vector<RewardConfig>> expected{
        {RewardConfig(3, 5), RewardConfig(3, 1)},
        {RewardConfig(2, 100)},
        // Start boosters' counts and merge items, in-level boosters, then the start boosters' time.
        {RewardConfig(21, 2), RewardConfig(41, 3), RewardConfig(11, 1), RewardConfig(21, 0, 3600),
         RewardConfig(22, 0, 600)},
        {RewardConfig(1, 2), RewardConfig(1, 0, 1800)},
    };
    EXPECT_EQ(lists, expected);
    // With only left-out items in the request there is no group at all, rather than an empty one.
    EXPECT_TRUE(RewardFlyAlert::SortGroups(RewardConfigSet::Create("25_1|32_1|34_1").rewardConfigList).empty());
}

TEST_F(RewardFly, RowsOfThreeBoostersStandAsTrianglesAndTheLastTakesOffFirst) {
    ShowBars();
    Fly("21_1|22_1|23_1|24_1");
    app.FramesUntil([&] { return OverlayOpen(); });
    auto* overlay = mgr.GetAlert<RewardFlyAlert>(std::string(RewardFlyAlert::kPath));
    ASSERT_TRUE(overlay);
    // Three places make a triangle: one in the middle and two 140 higher, 120 to each side. The
    // fourth starts the next triangle 280 above the first: -400 + 280 = -120.
    const glm::vec3 places[] = {{0, -400, 0}, {120, -260, 0}, {-120, -260, 0}, {0, -120, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(overlay->PropPosition(i), places[i]) << i;
    app.Seconds(5);
    EXPECT_EQ(landings.heard, (std::vector<std::string>{"button24", "button23", "button22", "button21"}));
    EXPECT_EQ(finished, 1);
}

TEST_F(RewardFly, CoinsShowerIntoTheBarInTenCoinsEachReportingATenthThenTheTotal) {
    ShowBars();
    Fly("2_25");
    app.Seconds(6);
    // A share is 25 / 10 in whole numbers, which is 2. Nine of them make 18, so the shares alone
    // fall short of the 25, and coinEnd closes the shower.
    EXPECT_EQ(landings.coinShares, std::vector<int32_t>(9, 2));
    ASSERT_FALSE(landings.heard.empty());
    EXPECT_EQ(landings.heard.back(), "coinEnd");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(OverlayOpen());
}

TEST_F(RewardFly, GroupsFlyStarsCoinsItemsLivesWhateverTheOrderAndSurviveClosingAllWindows) {
    ShowBars();
    Fly("1_1|21_1|2_5|3_2");
    app.Seconds(0.5);
    // Closing all windows in mid-flight must spare the overlay, since the landings and the single
    // finish below are still to come.
    mgr.CloseAllAlert();
    EXPECT_TRUE(OverlayOpen());
    app.Seconds(8);
    EXPECT_EQ(landings.Order(), (std::vector<std::string>{"star", "coin", "coinEnd", "button21", "life"}));
    // 5 / 10 is 0 in whole numbers, yet the nine hits still have to be reported.
    EXPECT_EQ(landings.coinShares, std::vector<int32_t>(9, 0));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(OverlayOpen());
}

TEST_F(RewardFly, TheBackKeyAsTheOverlayClosesItselfClosesItOnceAndCallsNothingOnItAfterwards) {
    ShowBars();
    Fly("3_1|21_1");
    BaseAlert* overlay = nullptr;
    // Until the last reward has landed and the overlay has asked to close at the end of the frame's callbacks.
    ASSERT_TRUE(app.FramesUntil([&] {
        overlay = mgr.GetAlert(std::string(RewardFlyAlert::kPath));
        // Both landings have to be in, the star and the booster, with the overlay's latest delayed
        // call still waiting: that call is its own closing, and the back key must come before it
        // runs.
        return overlay && landings.heard.size() == 2 && DelayCallU::IsPending(overlay->DelayedCalls().back());
    }));
    // A copy, so the loop below goes over the calls as they were before the back key, whatever
    // OnEscape does with the overlay's own list.
    const std::vector<DelayCallHandle> pending = overlay->DelayedCalls();
    overlay->OnEscape();
    // What was still due falls due in the frame of the back key, before the window is gone.
    for (const DelayCallHandle& call : pending) DelayCallU::CancelCall(call, true);
    app.Seconds(1);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(finished, 1);
    // A call on a window already destroyed is looked for in the log, as the finish count alone
    // would not reveal it.
    for (const std::string& line : test::LoggedMessages())
        EXPECT_EQ(line.find(BaseAlert::kAlreadyDestroyedLog), std::string::npos) << line;
}

TEST_F(RewardFly, ASecondRequestWhileFlyingIsShownOnceAfterTheFirstAndEachFinishesOnce) {
    ShowBars();
    Fly("3_1");
    app.FramesUntil([&] { return OverlayOpen(); });
    // This request arrives while the overlay is busy with the first. It is neither dropped nor
    // merged, so two stars are heard and finished reaches 2.
    Fly("3_1|41_1");
    app.Seconds(10);
    EXPECT_EQ(landings.heard, (std::vector<std::string>{"star", "star"}));  // no merge button: the box is let go
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(OverlayOpen());
}

TEST_F(RewardFly, RewardsWithNothingToFlyToOrNothingToShowStillCloseTheOverlayOnce) {
    // No bars at all, only items that are never shown, and the super colour flown on its own.
    Fly("3_2|2_40|1_1");
    app.Seconds(6);
    EXPECT_EQ(finished, 1);
    Fly("32_1|34_1");
    app.Seconds(1);
    EXPECT_EQ(finished, 2);
    RewardU::FlyReward(CommonRewardConfig{25, 1, 0}, OwnedCallback<>(mgr, [this] { ++finished; }));
    app.Seconds(1);
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(landings.heard.empty());
}

// One icon takes all the showings in turn, so each SetData must also clear what the one before it
// switched on; the checks that something is hidden depend on this order.
TEST_F(RewardFly, AnIconShowsItsCountItsTimeBadgeOrItsPileAndForgetsTheLastShowing) {
    SingleReward* reward = NewReward();
    ASSERT_TRUE(reward);
    // A Ref to a Node is asked directly and one to a component through its node; an empty ref
    // counts as not shown.
    auto shown = []<typename T>(const Ref<T>& ref) {
        if constexpr (std::is_same_v<T, Node>)
            return ref && ref->ActiveSelf();
        else
            return ref && ref->GetNode().ActiveSelf();
    };
    auto text = [](const Ref<Label>& label) { return label ? label->text : std::string(); };

    reward->SetData(RewardConfig(33, 1), SingleRewardType::None);
    EXPECT_TRUE(shown(reward->lifeNumText));
    EXPECT_EQ(text(reward->lifeNumText), "8");

    reward->SetData(RewardConfig(21, 0, 3600), SingleRewardType::None);
    EXPECT_FALSE(shown(reward->itemNumText));
    EXPECT_TRUE(shown(reward->itemEndlessObj) && shown(reward->itemEndlessIcon));
    EXPECT_EQ(text(reward->itemTimeText), "1h");
    EXPECT_FLOAT_EQ(reward->itemEndlessObj->LocalScale().x, 1.0f);

    // 5400 s / 3600 is 1.5 h. The badge stands at 0.9 for a life after 1.0 for the booster, so its
    // scale has to follow the reward being shown.
    reward->SetData(RewardConfig(1, 0, 5400), SingleRewardType::None);
    EXPECT_TRUE(shown(reward->itemEndlessObj));
    EXPECT_FALSE(shown(reward->itemEndlessIcon));
    EXPECT_FALSE(shown(reward->lifeNumText));
    EXPECT_EQ(text(reward->itemTimeText), "1.5h");
    EXPECT_FLOAT_EQ(reward->itemEndlessObj->LocalScale().x, 0.9f);

    // 600 coins lie between 500 and 999, hence pile 2; the reward type decides between the endless
    // picture with its count and the plain one.
    reward->SetData(RewardConfig(2, 600), SingleRewardType::CollectActivity);
    EXPECT_TRUE(shown(reward->moreCoinNumText));
    EXPECT_EQ(reward->resPath, "Textures/NotAtlas/Reward_Icon/Icon_CoinPileEndless2");
    // A reused icon keeps no count of the pile it showed before.
    reward->SetData(RewardConfig(2, 600), SingleRewardType::CollectActivityReward);
    EXPECT_FALSE(shown(reward->moreCoinNumText));
    EXPECT_TRUE(shown(reward->coinNumText));
    EXPECT_EQ(reward->resPath, "Textures/NotAtlas/Reward_Icon/Icon_CoinPile2");

    // A star out of a box carries its count as an item does; the next showing takes it away.
    reward->SetData(RewardConfig(3, 5), SingleRewardType::Box);
    EXPECT_TRUE(shown(reward->starObj) && shown(reward->starNumText));
    EXPECT_EQ(text(reward->starNumText), "x5");
    reward->SetData(RewardConfig(2, 40), SingleRewardType::Box);
    EXPECT_FALSE(shown(reward->starObj) || shown(reward->starNumText));

    reward->SetData(RewardConfig(25, 1), SingleRewardType::None);
    EXPECT_EQ(reward->resPath, "Textures/NotAtlas/Common_IconBig/IconBig_SuperColor");
    EXPECT_EQ(reward->SetData(std::nullopt, SingleRewardType::None), "");
    EXPECT_FALSE(shown(reward->root));
}

// The counts sit on both sides of each limit, and both name functions have to change pile at the
// same ones.
TEST(CoinPiles, PilesGrowAt500And1000AndAbove9999) {
    const std::pair<int32_t, const char*> cases[] = {{499, "1"},  {500, "2"},  {999, "2"},
                                                     {1000, "3"}, {9999, "3"}, {10000, "4"}};
    for (auto [count, pile] : cases) {
        EXPECT_EQ(SingleReward::CoinPileName(count), std::string("Icon_CoinPile") + pile) << count;
        EXPECT_EQ(SingleReward::EndlessCoinPileName(count), std::string("Icon_CoinPileEndless") + pile) << count;
    }
}

TEST_F(RewardFly, ABoxRewardWaitsHiddenUntilItsBoxIsTappedAndAnEndScaleIsForgottenWhenHidden) {
    ShowBars();
    SingleReward* boxed = NewReward();
    ASSERT_TRUE(boxed);
    boxed->SetData(RewardConfig(11, 1), SingleRewardType::Box);
    app.Seconds(1);
    EXPECT_FALSE(boxed->root->ActiveSelf());
    // Without a tap the icon stays hidden; after it, the icon shows between 0.1 and 0.2 s later
    // and then flies to its button with no further call.
    boxed->BoxClicked();
    app.Seconds(0.1);
    EXPECT_FALSE(boxed->root->ActiveSelf());
    app.Seconds(0.1);
    EXPECT_TRUE(boxed->root->ActiveSelf());
    app.Seconds(1.5);
    EXPECT_EQ(landings.heard, std::vector<std::string>{"button11"});

    SingleReward* item = NewReward();
    ASSERT_TRUE(item);
    item->SetEndScale(0.7f);
    // Switching the node off drops the end scale, so an icon used again does not inherit it. It
    // has to be set once more before SetData for the flight below to end at 0.7.
    item->GetNode().SetActive(false);
    item->GetNode().SetActive(true);
    EXPECT_FALSE(item->useEndScale);
    item->SetEndScale(0.7f);
    bool landed = false;
    item->SetData(RewardConfig(12, 1), SingleRewardType::Normal, OwnedCallback<>(mgr, [&landed] { landed = true; }));
    app.Seconds(2);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(item->GetNode().LocalScale().x, 0.7f, 0.01f);
    // Without one the item shrinks only to 0.86.
    SingleReward* plain = NewReward();
    ASSERT_TRUE(plain);
    plain->SetData(RewardConfig(13, 1), SingleRewardType::Normal);
    app.Seconds(2);
    EXPECT_NEAR(plain->GetNode().LocalScale().x, 0.86f, 0.01f);
}

}  // namespace
}  // namespace vr
