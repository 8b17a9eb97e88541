// The reward windows: the grid and order their rewards are laid out in, when each can be tapped and how long after a
// tap it closes, what it tells the main screen on closing, and that a window given nothing to show closes on its own.
#include "app/items/ItemData.h"
#include "app/modules/ModuleMgr.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/DelayCallU.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "meta/daily/SignAlert.h"
#include "meta/daily/SignConfig.h"
#include "meta/daily/StageRewardLogic.h"
#include "rewards/overlays/CollectItemShowAlert.h"
#include "rewards/overlays/FlyOneRewardAlert.h"
#include "rewards/overlays/FlyRewardActivity.h"
#include "rewards/overlays/FlyRewardCollectActivity.h"
#include "rewards/overlays/FlyRewardGiftBox.h"
#include "rewards/overlays/FlyRewardGiftBoxAndOpen.h"
#include "rewards/overlays/FlyRewardMergeActivity.h"
#include "services/OnlineConfigMgr.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include "support/DesignTables.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// Plays reward windows through a test app: a test opens a window with its rewards, advances frames
// or seconds, taps the button, and checks what is on screen and which events were sent. This
// listener stands where the main screen would be and counts three of its events, so a test can
// tell a window that closed silently from one that reported back. RewardWindows ties the app, the
// window manager, this listener and a callback counter together. Timed closes are bracketed by two
// checks, one shortly before the expected moment with the window still open and one shortly after
// with it gone.
struct MainScreenEars : Object {
    int autoShow = 0;
    int collectFinished = 0;
    int itemsHandedOver = 0;
    void AutoShow(float) { ++autoShow; }
    void CollectFinished(const EventArgs&) { ++collectFinished; }
    void ItemsHandedOver(const EventArgs&) { ++itemsHandedOver; }
    MainScreenEars() {
        ObserverMgr::Add_Float("MainScene_CheckAutoShowAlert", this, &MainScreenEars::AutoShow);
        ObserverMgr::Add_WithArray("MainSceneUI_CollectActivityRewardsFinished", this,
                                   &MainScreenEars::CollectFinished);
        ObserverMgr::Add_WithArray("MainSceneUI_CollectActivityItems", this, &MainScreenEars::ItemsHandedOver);
    }
    // Undoes each registration of the constructor with the same event name, object and handler, so
    // a name changed there has to be changed here too.
    ~MainScreenEars() override {
        ObserverMgr::Remove_Float("MainScene_CheckAutoShowAlert", this, &MainScreenEars::AutoShow);
        ObserverMgr::Remove_WithArray("MainSceneUI_CollectActivityRewardsFinished", this,
                                      &MainScreenEars::CollectFinished);
        ObserverMgr::Remove_WithArray("MainSceneUI_CollectActivityItems", this, &MainScreenEars::ItemsHandedOver);
    }
};

// Member order matters: app is built first because the manager and the listener are reached after
// it, and since members are destroyed in reverse, ears unregisters while app still exists.
struct RewardWindows : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    MainScreenEars ears;
    // Runs of the callbacks made by Counted(), added up over all windows a test opens, so a window
    // that called back twice would show as one too many.
    int callbacks = 0;

    void SetUp() override { test::LoadTables(app); }
    // Makes a fresh completion callback bound to the window manager; it captures the fixture, and
    // every one made here raises the same counter.
    OwnedCallback<> Counted() {
        return OwnedCallback<>(mgr, [this] { ++callbacks; });
    }
    // Opens the window registered under T::kPath, runs show on it once it exists, and advances
    // frames until that has happened. The result is looked up by path afterwards, so tests of
    // windows that close themselves ignore it and ask IsOpen instead.
    template <typename T>
    T* Open(std::function<void(T&)> show) {
        bool opened = false;
        // No opening animation is asked for, so the times measured in the tests are those of the
        // window's own sequence.
        mgr.ShowAlert(std::string(T::kPath), AlertOpenAnim::None, AlertDim::Own,
                      OpenedAs<T>(mgr, [&opened, show](T& window) {
                          // The flag is captured by reference, which works because Open stays on
                          // the stack, running frames, until the flag is set.
                          opened = true;
                          show(window);
                      }));
        app.FramesUntil([&] { return opened; });
        return mgr.GetAlert<T>(std::string(T::kPath));
    }
    template <typename T>
    bool IsOpen() const {
        return mgr.GetAlert(std::string(T::kPath)) != nullptr;
    }
    static bool Tappable(RewardOverlay& w) { return w.getRewardBtn->IsInteractable(); }
};

// Columns and rows are 300 apart and the top row sits at 150 times the number of rows: four
// rewards make two rows at 300 and 0, seven make three at 450, 150 and -150. A row of k starts at
// x = -150 * (k - 1), so a last row of two starts at -150. A single reward is the exception, at 0
// and not at 150.
TEST(RewardGrid, RowsOfThreeCentredOnTheMiddleWithTheLastRowCentredOnItsOwn) {
    using V = std::vector<glm::vec2>;
    EXPECT_EQ(RewardOverlay::GetRewardsPos(1), (V{{0, 0}}));
    EXPECT_EQ(RewardOverlay::GetRewardsPos(2), (V{{-150, 150}, {150, 150}}));
    EXPECT_EQ(RewardOverlay::GetRewardsPos(3), (V{{-300, 150}, {0, 150}, {300, 150}}));
    EXPECT_EQ(RewardOverlay::GetRewardsPos(4), (V{{-300, 300}, {0, 300}, {300, 300}, {0, 0}}));
    EXPECT_EQ(RewardOverlay::GetRewardsPos(5), (V{{-300, 300}, {0, 300}, {300, 300}, {-150, 0}, {150, 0}}));
    const V seven = RewardOverlay::GetRewardsPos(7);
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_EQ(seven[0], glm::vec2(-300, 450));
    EXPECT_EQ(seven[3], glm::vec2(-300, 150));
    EXPECT_EQ(seven[6], glm::vec2(0, -150));
}

// The group depends on more than the id: item 21 with a count of 2 comes before the boosters 11
// and 12, while item 21 with a count of 0 and a third value comes after them. The two entries of
// item 2 tie, and 50 stays ahead of 10 because it was given first, which needs a stable sort.
TEST(RewardOrder, GroupsInAFixedOrderWithIdsAscendingAndTiesKeptAsGiven) {
    std::vector<RewardConfig> rewards{{2, 50}, {1, 0, 1800}, {22, 0, 900}, {12, 1}, {21, 2},
                                      {11, 1}, {41, 3},      {21, 0, 600}, {2, 10}, {3, 1}};
    RewardOverlay::SortRewards(rewards);
    std::vector<std::pair<int32_t, int32_t>> order;
    for (const RewardConfig& r : rewards) order.emplace_back(r.itemId, r.rewardCount);
    const std::vector<std::pair<int32_t, int32_t>> expected{{3, 1},  {41, 3}, {21, 2}, {11, 1}, {12, 1},
                                                            {21, 0}, {22, 0}, {1, 0},  {2, 50}, {2, 10}};
    EXPECT_EQ(order, expected);
    // The order is consistent: sorting again changes nothing.
    std::vector<RewardConfig> again = rewards;
    RewardOverlay::SortRewards(again);
    // Comparing counts is what exposes a swap of the tied entries, as their ids are equal and only
    // 50 and 10 tell them apart.
    for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].rewardCount, rewards[i].rewardCount) << i;
}

// The button opens between 44/60 s and 49/60 s after the window is shown. The close is pinned
// between 1.7 s and 1.8 s after the tap.
TEST_F(RewardWindows, AnUnlockedBoosterCanBeTappedAfterItsEntranceAndClosesOneAndThreeQuarterSecondsLater) {
    auto* w = Open<FlyRewardActivity>(
        [this](FlyRewardActivity& window) { window.ShowRewardLayer(RewardConfig(11, 3), "", "", Counted()); });
    ASSERT_TRUE(w);
    EXPECT_EQ(w->title->textStr(), TextU::GetText("3006003"));
    EXPECT_EQ(w->desc1Text->textStr(), TextU::GetText("2001046"));
    app.Seconds(44.0 / 60);
    EXPECT_FALSE(Tappable(*w));
    w->getRewardBtn->Click();  // ignored while the entrance runs
    app.Seconds(5.0 / 60);
    ASSERT_TRUE(Tappable(*w));
    ASSERT_TRUE(w->rewardObj);
    EXPECT_EQ(w->rewardObj->itemNumText->text, "x3");
    w->getRewardBtn->Click();
    // A second tap during the closing sequence must neither restart it nor run the callback again,
    // which the single callback counted below confirms.
    w->getRewardBtn->Click();
    app.Seconds(1.7);
    EXPECT_TRUE(IsOpen<FlyRewardActivity>());
    app.Seconds(0.1);
    EXPECT_FALSE(IsOpen<FlyRewardActivity>());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(ears.autoShow, 0);  // the caller's callback decides what comes next
}

// Item 99 has no text of its own here and gets the fallback id. A missing reward leaves nothing to
// tap, so the window has to close by itself and still run the callback, or a caller waiting on it
// would never go on.
TEST_F(RewardWindows, ABoosterTitleFallsBackToTheLastBoostersTextAndANullRewardStillCloses) {
    EXPECT_EQ(FlyRewardActivity::DescriptionId(99), "3006012");
    Open<FlyRewardActivity>(
        [this](FlyRewardActivity& window) { window.ShowRewardLayer(std::nullopt, "", "", Counted()); });
    app.Frames(3);
    EXPECT_FALSE(IsOpen<FlyRewardActivity>());
    EXPECT_EQ(callbacks, 1);
}

// The caller hands over an icon already placed on screen, and the window moves it to its reward
// root before accepting a tap. Unlike the booster window, this one sends the queue event as well
// as running its callback. The finished event comes well before the close: it has been sent by
// 1.75 s, while the window stays until just after 3.05 s.
TEST_F(RewardWindows, AFlownInIconLeavesOnATapAndTheWindowClosesThreeSecondsAfterIt) {
    auto* w = Open<FlyRewardCollectActivity>([this](FlyRewardCollectActivity& window) {
        // The icon is created under the window's own layer, so its start at (-300, -600) is local
        // to that layer.
        Node* node = AddressU::GetTemplates().InstantiateNow(SingleReward::kPrefabPath, window.rewardBoxLayer.Get());
        ASSERT_TRUE(node);
        node->SetLocalPosition({-300, -600, 0});
        node->Get<SingleReward>()->SetData(RewardConfig(21, 2), SingleRewardType::CollectActivity);
        // A set given with an icon is not shown.
        window.ShowRewardLayer(node, RewardConfigSet::Create("2_10|11_1"), false, Counted());
    });
    ASSERT_TRUE(w);
    app.Seconds(0.8);
    ASSERT_TRUE(Tappable(*w));
    // One entry means only the handed-over icon was taken; the set passed beside it would have
    // made two more.
    EXPECT_EQ(w->singleRewardList.size(), 1u);
    EXPECT_NEAR(w->rewardObj->GetNode().WorldPosition().x, w->rewardRoot->WorldPosition().x, 0.01);
    w->getRewardBtn->Click();
    app.Seconds(1.75);
    EXPECT_EQ(ears.collectFinished, 1);
    EXPECT_EQ(ears.autoShow, 0);
    app.Seconds(1.3);
    EXPECT_TRUE(IsOpen<FlyRewardCollectActivity>());
    app.Seconds(0.1);
    EXPECT_FALSE(IsOpen<FlyRewardCollectActivity>());
    EXPECT_EQ(ears.autoShow, 1);
    EXPECT_EQ(callbacks, 1);
}

// With flying switched off there is no closing sequence to wait for, so two frames after the tap
// are enough. Only the callback reports the close; neither the finished event nor the queue event
// is sent.
TEST_F(RewardWindows, ASetThatDoesNotFlyClosesOnTheFirstTapWithoutTellingTheQueue) {
    auto* w = Open<FlyRewardCollectActivity>([this](FlyRewardCollectActivity& window) {
        window.ShowRewardLayer(RewardConfigSet::Create("2_10|11_1|21_1|22_1"), ModuleType::BattlePass, false,
                               Counted());
    });
    ASSERT_TRUE(w);
    app.Seconds(0.5);
    ASSERT_EQ(w->singleRewardList.size(), 4u);
    // Laid out from the end of the sorted set: the coins first, at the top left.
    const SingleReward* first = nullptr;
    // The icon is found by where it stands and not by its index, so the check does not depend on
    // the order of the list. (-300, 300) is the first slot of the four-reward grid.
    for (const Ref<SingleReward>& icon : w->singleRewardList)
        if (icon->GetNode().LocalPosition() == glm::vec3(-300, 300, 0)) first = icon.Get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->itemId, 2);
    w->getRewardBtn->Click();
    app.Frames(2);
    EXPECT_FALSE(IsOpen<FlyRewardCollectActivity>());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(ears.autoShow, 0);
    EXPECT_EQ(ears.collectFinished, 0);
}

// The counts add up over three windows: the collect window runs its callback and sends the queue
// event, the merge window only runs its callback, and the one-reward window, given no callback,
// only sends the event. That makes two of each.
TEST_F(RewardWindows, WindowsGivenNothingToShowCloseAndSayWhatAClosingWindowSays) {
    Open<FlyRewardCollectActivity>(
        [this](FlyRewardCollectActivity& window) { window.ShowRewardLayer(nullptr, std::nullopt, false, Counted()); });
    app.Frames(3);
    EXPECT_FALSE(IsOpen<FlyRewardCollectActivity>());
    Open<FlyRewardMergeActivity>([this](FlyRewardMergeActivity& window) {
        window.ShowRewardLayer(RewardConfigSet::Create(""), "", "", true, Counted());
    });
    app.Frames(3);
    EXPECT_FALSE(IsOpen<FlyRewardMergeActivity>());
    Open<FlyOneRewardAlert>(
        [](FlyOneRewardAlert& window) { window.ShowRewardLayer(nullptr, "2021001", "2021009", "1002022"); });
    app.Frames(3);
    EXPECT_FALSE(IsOpen<FlyOneRewardAlert>());
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(ears.autoShow, 2);  // the merge window's callback stands in for the queue's event
    // Open gives every window its own dim, so an entry left here would mean a window closed
    // without taking its dim along.
    EXPECT_TRUE(mgr.blackBgStack.empty());
}

// The label still reads x150 at 0.2 s and has reached x0 by 1.8 s; the reward made from the
// leftovers is there by 2.1 s. The list of flying icons must stay empty until then, because what
// is in it leaves on the tap.
TEST_F(RewardWindows, LeftoverMergeItemsCountDownBeforeTheirRewardsAppear) {
    auto* w = Open<FlyRewardMergeActivity>([](FlyRewardMergeActivity& window) {
        window.ShowMergeBoxRewardLayer(150, RewardConfigSet::Create("21_0_1800"), true);
    });
    ASSERT_TRUE(w);
    app.Seconds(0.2);
    SingleReward* box = w->rewardBoxLayer->GetInChildren<SingleReward>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->itemNumText->text, "x150");
    EXPECT_TRUE(w->singleRewardList.empty());  // the box itself never flies
    app.Seconds(1.6);
    EXPECT_EQ(box->itemNumText->text, "x0");
    app.Seconds(0.3);
    ASSERT_EQ(w->singleRewardList.size(), 1u);
    EXPECT_FLOAT_EQ(w->singleRewardList[0]->root->LocalScale().x, 1.2f);
    ASSERT_TRUE(Tappable(*w));
    w->getRewardBtn->Click();
    // 0.25 + 0.25 + 0.25 + one icon's 0.12 + 2 s.
    app.Seconds(2.8);
    // The sum above is 2.87 s, so the window is still open at 2.8 s and gone at 2.9 s.
    EXPECT_TRUE(IsOpen<FlyRewardMergeActivity>());
    app.Seconds(0.1);
    EXPECT_FALSE(IsOpen<FlyRewardMergeActivity>());
    EXPECT_EQ(ears.autoShow, 1);
}

// The ball starts at the given world position and scale, 0.64, and by 0.8 s has grown to 1.13 at
// the reward root. After the tap the close falls between 2.6 s and 2.8 s, and both main screen
// events are sent once.
TEST_F(RewardWindows, TheSuperColourBallGrowsIntoTheMiddleAndFliesOnATap) {
    auto* w = Open<FlyOneRewardAlert>([](FlyOneRewardAlert& window) {
        window.ShowRewardLayer(RewardConfig(25, 1), glm::vec3(-2, -5, 0), 0.64f, "2021001", "", "1002022");
    });
    ASSERT_TRUE(w);
    app.Seconds(0.8);
    ASSERT_TRUE(Tappable(*w));
    EXPECT_FALSE(w->infoTxt->GetNode().ActiveSelf());
    EXPECT_EQ(w->tapToContinueTxt->text, TextU::GetText("1002022"));
    EXPECT_NEAR(w->rewardObj->GetNode().LocalScale().x, 1.13f, 0.01);
    EXPECT_NEAR(w->rewardObj->GetNode().WorldPosition().y, w->rewardRoot->WorldPosition().y, 0.01);
    w->getRewardBtn->Click();
    app.Seconds(2.6);
    EXPECT_TRUE(IsOpen<FlyOneRewardAlert>());
    app.Seconds(0.2);
    EXPECT_FALSE(IsOpen<FlyOneRewardAlert>());
    EXPECT_EQ(ears.collectFinished, 1);
    EXPECT_EQ(ears.autoShow, 1);
}

// The back key can land in the very frame in which a window's flight ends and the window closes itself. Each window
// is played twice on a new game: once to count the frames from the tap to its own close, then with the key answered
// in that last frame, before the frame's routines run, as the window manager answers it in its update.
TEST(RewardWindowsBackKey, PressedInTheFrameInWhichAWindowClosesItselfClosesItOnce) {
    const std::function<void(AlertMgr&, std::function<void(RewardOverlay&)>)> opens[] = {
        [](AlertMgr& mgr, std::function<void(RewardOverlay&)> opened) {
            mgr.ShowAlert(std::string(FlyOneRewardAlert::kPath), AlertOpenAnim::None, AlertDim::Own,
                          OpenedAs<FlyOneRewardAlert>(mgr, [opened](FlyOneRewardAlert& window) {
                              window.ShowRewardLayer(RewardConfig(25, 1), glm::vec3(0), 1, "2021001", "2021009",
                                                     "1002022");
                              opened(window);
                          }));
        },
        [](AlertMgr& mgr, std::function<void(RewardOverlay&)> opened) {
            mgr.ShowAlert(std::string(FlyRewardCollectActivity::kPath), AlertOpenAnim::None, AlertDim::None,
                          OpenedAs<FlyRewardCollectActivity>(mgr, [opened](FlyRewardCollectActivity& window) {
                              window.ShowRewardLayer(RewardConfigSet::Create("1_0_1800"), std::string());
                              opened(window);
                          }));
        },
    };
    for (size_t kind = 0; kind < std::size(opens); ++kind) {
        // Reset for each kind, since the windows take different times to close, but kept across
        // the two passes.
        int framesToClose = 0;
        for (const bool withKey : {false, true}) {
            test::TestApp app;
            ASSERT_NO_FATAL_FAILURE(test::LoadTables(app));
            AlertMgr& mgr = *AlertMgr::Instance();
            // Does not keep the window alive: it turns empty when the window is destroyed, and the
            // checks below depend on that.
            Ref<RewardOverlay> window;
            opens[kind](mgr, [&window](RewardOverlay& opened) { window = Ref<RewardOverlay>(opened); });
            ASSERT_TRUE(app.FramesUntil([&] { return window && window->getRewardBtn->IsInteractable(); })) << kind;
            window->getRewardBtn->Click();
            const std::string name = window->alertName;
            // Tests the reference first and then compares pointers, so a different window under
            // the same name would not count as this one.
            auto listed = [&] { return window && mgr.GetAlert(name) == window.Get(); };
            if (!withKey) {
                // The limit of 600 frames turns a window that never closes into a failure instead
                // of an endless loop.
                for (; listed() && framesToClose < 600; ++framesToClose) app.Frames(1);
                ASSERT_LT(framesToClose, 600) << kind;
                continue;
            }
            app.Frames(framesToClose - 1);
            ASSERT_TRUE(listed()) << kind;
            // A delay of 0 runs the key in the next frame, the one in which the window closes
            // itself. The reference is copied into the call and looked up again there, so nothing
            // is called on a window already gone.
            DelayCallU::DelayCall(0, [window] {
                if (RewardOverlay* live = window.Get()) live->OnEscape();
            });
            app.Frames(2);
            EXPECT_FALSE(window) << kind;
        }
    }
    // A second close of the same window shows only in the log, so the messages are searched for
    // the manager's text about an already destroyed window.
    for (const std::string& line : test::LoggedMessages())
        EXPECT_EQ(line.find(BaseAlert::kAlreadyDestroyedLog), std::string::npos) << line;
}

// Seven items are won but no collection has been set up, so there is nowhere to hand them. The
// window must send the queue event itself, or the windows waiting behind it would not be shown.
TEST_F(RewardWindows, CollectedItemsWithNoCollectionRunningCloseAtOnceAndLetTheQueueGoOn) {
    StageRewardLogic::Instance().levelCollectNum = 7;
    mgr.ShowAlert(std::string(CollectItemShowAlert::kPath));
    app.Frames(5);
    EXPECT_FALSE(IsOpen<CollectItemShowAlert>());
    EXPECT_EQ(ears.autoShow, 1);
}

// The counterpart of the test above: with a count of 0 the window stays open, leaves the number
// blank and sends nothing, even after 2 s.
TEST_F(RewardWindows, CollectedItemsWithNothingWonShowTheLayoutAndWait) {
    StageRewardLogic::Instance().levelCollectNum = 0;
    mgr.ShowAlert(std::string(CollectItemShowAlert::kPath));
    app.Seconds(2);
    auto* w = mgr.GetAlert<CollectItemShowAlert>(std::string(CollectItemShowAlert::kPath));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->numTxt->text.empty());
    EXPECT_EQ(ears.autoShow, 0);
}

// Seven items won: shown at once and handed to the main screen's bar 0.6 s later; in the double-reward time they
// jump, become a green 14 at 70/60 s and are handed over at 1.6 s. The main screen, which closes the window after a
// hand-over, is not there: each window is closed by hand.
TEST_F(RewardWindows, CollectedItemsInTheDoubleRewardTimeTurnIntoAGreenDoubleBeforeTheyAreHandedOver) {
    PlayerData::Instance().SetMaxUnlockLevelId(25);
    // 24 * 3600 * 1000: the times are in milliseconds. The collection is opened a day ago and ends
    // 30 days ahead, so the present lies well inside it.
    constexpr int64_t kOneDay = 86'400'000;
    OnlineConfigMgr& online = OnlineConfigMgr::Instance();
    online.CollectOpenNo = 1;
    online.CollectOpenStartTime = TimeU::Now() - kOneDay;
    online.CollectOpenEndTime = TimeU::Now() + 30 * kOneDay;
    // Has to follow the unlocked level and the configured times, as it works out from them whether
    // a collection is running.
    StageRewardLogic::Instance().RefreshLogic(TimeU::Now());
    // Either kind of collection will do. Which one runs is not fixed by this test, and the check
    // on redObj and planeObj below accepts both as long as exactly one is shown.
    ASSERT_TRUE(StageRewardLogic::IsCollecting_Red() || StageRewardLogic::IsCollecting_Plane());
    // The windows read the double-reward flag from this module, so it is created by hand and
    // switched for each case.
    ModuleMgr& modules = app.GetEngine().GetWorld().CreateNode("ModuleMgr").Add<ModuleMgr>();
    struct Case {
        bool doubled;
        double handOver;
    };
    for (const Case c : {Case{false, 0.6}, Case{true, 1.6}}) {
        SCOPED_TRACE(c.doubled ? "double time" : "plain");
        modules.isDoubleReward = c.doubled;
        StageRewardLogic::Instance().levelCollectNum = 7;
        // The listener lives through both cases, so without this reset the second would start with
        // the first one's hand-over counted.
        ears.itemsHandedOver = 0;
        auto* w = Open<CollectItemShowAlert>([](CollectItemShowAlert&) {});
        ASSERT_TRUE(w);
        app.Frames(1);  // the window starts
        EXPECT_EQ(w->numTxt->text, "7");
        EXPECT_NE(w->redObj->ActiveSelf(), w->planeObj->ActiveSelf());
        if (c.doubled) {
            // The change is due at 70/60 s, about 1.17 s: at 1.1 s the number is still 7 and at
            // 1.2 s it is 14.
            app.Seconds(1.1);
            EXPECT_EQ(w->numTxt->text, "7");
            app.Seconds(0.1);
            EXPECT_EQ(w->numTxt->text, "14");
            EXPECT_TRUE(w->numTxt->gradient);
            EXPECT_NEAR(w->numTxt->gradientTop.b, 15 / 255.0f, 1e-4);
            EXPECT_NEAR(w->numTxt->gradientBottom.r, 170 / 255.0f, 1e-4);
        }
        // Takes off the 1.2 s already spent in the doubled case and stops 0.05 s early. Doubled:
        // 1.6 - 1.2 - 0.05 = 0.35 s more; plain: 0.6 - 0.05 = 0.55 s. The next 0.1 s crosses the
        // moment of the hand-over.
        app.Seconds(c.handOver - (c.doubled ? 1.2 : 0) - 0.05);
        EXPECT_EQ(ears.itemsHandedOver, 0);
        app.Seconds(0.1);
        EXPECT_EQ(ears.itemsHandedOver, 1);
        EXPECT_EQ(w->numTxt->text, c.doubled ? "14" : "7");
        w->OnCloseBtn();
        app.Seconds(0.5);
        // Both cases open the window under the same path, so the first has to be gone before the
        // second starts.
        ASSERT_FALSE(IsOpen<CollectItemShowAlert>());
    }
}

// The day's sign-in gift does not fly to the bars: its rewards fade where they sprang out, and the sign-in window
// comes back 0.75 s after the tap.
TEST_F(RewardWindows, ASignInGiftFadesInPlaceAndTheSignInWindowIsBackThreeQuartersOfASecondAfterTheTap) {
    SignConfig::Instance().ReloadConfig();
    // The box is created on the manager's alert canvas, outside the window, as a box already on
    // screen would be, and is then handed to the window.
    Node* box =
        AddressU::GetTemplates().InstantiateNow("Prefabs/UI/MainScene/Reward/GiftBox", &mgr.canvas_Alert1->GetNode());
    ASSERT_TRUE(box);
    // Opening takes some frames, so the callback holds a reference that notices if the box is
    // destroyed meanwhile, and not a bare pointer.
    const Ref<Node> shown(*box);
    auto* w = Open<FlyRewardGiftBox>([shown](FlyRewardGiftBox& window) {
        window.ShowRewardLayer(shown.Get(), RewardConfigSet::Create("2_10|11_1|21_1"),
                               std::string(FlyRewardGiftBox::kSignBox));
    });
    ASSERT_TRUE(w);
    app.Seconds(2.1);  // landed, opened, the rewards sprung to their places
    ASSERT_TRUE(w->isOpened);
    ASSERT_TRUE(Tappable(*w));
    ASSERT_EQ(w->singleRewardList.size(), 3u);
    std::vector<glm::vec3> sprung;
    for (const Ref<SingleReward>& icon : w->singleRewardList) sprung.push_back(icon->GetNode().WorldPosition());
    w->getRewardBtn->Click();
    app.Seconds(0.7);
    EXPECT_FALSE(mgr.GetAlert(std::string(SignAlert::kPath)));
    // An exact comparison is meant here: the icons have finished springing out, and any movement
    // at all after the tap would be the start of a flight.
    for (size_t i = 0; i < sprung.size(); ++i)
        EXPECT_EQ(w->singleRewardList[i]->GetNode().WorldPosition(), sprung[i]) << "a sign-in reward does not fly";
    auto* fading = w->rewardBoxLayer->Get<CanvasGroup>();
    ASSERT_TRUE(fading);
    // The fade is on the layer holding the rewards, not on each icon, and is more than half done
    // at 0.7 s.
    EXPECT_LT(fading->alpha, 0.5f);
    // Asked for 0.75 s after the tap; its pictures may take a few frames more to load.
    EXPECT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(std::string(SignAlert::kPath)) != nullptr; }));
    app.Seconds(0.5);
    EXPECT_FALSE(IsOpen<FlyRewardGiftBox>());
}

// The order agrees with reading the sorted set from its end: 11, 12, 1 becomes 1, 12, 11, and
// swapping the first two puts the lives in the middle of the top row, giving 12, 1, 11.
TEST(GiftBoxFan, LivesOrLoneCoinsTakeTheTopOfAnOddFanAndLargeSetsFallBackToTheRows) {
    auto ids = [](std::string_view text) {
        std::vector<RewardConfig> rewards = RewardConfigSet::Create(text).rewardConfigList;
        FlyRewardGiftBoxAndOpen::OrderRewards(rewards);
        std::vector<int32_t> order;
        for (const RewardConfig& r : rewards) order.push_back(r.itemId);
        return order;
    };
    // Lives lead; three rewards fan out with a top row of three, so they move to its middle, its highest place.
    EXPECT_EQ(ids("12_1|1_0_1800|11_1"), (std::vector<int32_t>{12, 1, 11}));
    EXPECT_EQ(ids("11_1|1_1|2_10"), (std::vector<int32_t>{2, 1, 11}));  // coins then lives: nothing moves
    EXPECT_EQ(ids("1_1|11_1"), (std::vector<int32_t>{1, 11}));          // a top row of two: nothing moves
    EXPECT_FLOAT_EQ(FlyRewardGiftBoxAndOpen::LandingY(1), -200);
    EXPECT_FLOAT_EQ(FlyRewardGiftBoxAndOpen::LandingY(4), -320);
    EXPECT_EQ(FlyRewardGiftBoxAndOpen::Slots(4)[1], glm::vec3(0, 460, 0));
    const std::vector<glm::vec3> ten = FlyRewardGiftBoxAndOpen::Slots(10);
    ASSERT_EQ(ten.size(), 10u);
    // Ten rewards use the plain rows: four rows at 600, 300, 0 and -300, the last holding one
    // reward centred at x = 0.
    EXPECT_EQ(ten[9], glm::vec3(0, -300, 0));
}

// Both activities share the window but not its ending: the merge box closes one second later, and
// of the two only the stage chest sends the finished and queue events. The counts after the loop
// cover both runs.
TEST_F(RewardWindows, AStageChestOfFourLandsOpensFansOutAndClosesThreeSecondsAfterTheTap) {
    struct Case {
        ModuleType activity;
        double closesAfter;
    };
    for (const Case c : {Case{ModuleType::StageReward, 3.1}, Case{ModuleType::Merge, 4.1}}) {
        Node* box = AddressU::GetTemplates().InstantiateNow("Prefabs/UI/MainScene/Reward/GiftBox",
                                                            &mgr.canvas_Alert1->GetNode());
        ASSERT_TRUE(box);
        const Ref<Node> shown(*box);
        auto* w = Open<FlyRewardGiftBoxAndOpen>([shown, c](FlyRewardGiftBoxAndOpen& window) {
            window.ShowRewardLayer(shown.Get(), RewardConfigSet::Create("2_10|11_1|21_1|22_1"), c.activity);
        });
        ASSERT_TRUE(w);
        app.Seconds(2.5);  // a merge box plays its "active" before it flies
        ASSERT_TRUE(Tappable(*w)) << int(c.activity);
        // The landing height follows the number of rewards, here LandingY(4), and the second
        // reward below rests in Slots(4)[1] at y = 460.
        EXPECT_FLOAT_EQ(w->endPos.y, -320);
        ASSERT_EQ(w->singleRewardList.size(), 4u);
        EXPECT_NEAR(w->singleRewardList[1]->GetNode().LocalPosition().y, 460, 0.5);
        w->getRewardBtn->Click();
        app.Seconds(c.closesAfter - 0.1);
        EXPECT_TRUE(IsOpen<FlyRewardGiftBoxAndOpen>()) << int(c.activity);
        app.Seconds(0.2);
        EXPECT_FALSE(IsOpen<FlyRewardGiftBoxAndOpen>()) << int(c.activity);
    }
    EXPECT_EQ(ears.collectFinished, 1);  // the stage chest only
    EXPECT_EQ(ears.autoShow, 1);
}

// The rewards are valid here and only the box is missing. That alone must close the window, and
// the queue event still has to go out.
TEST_F(RewardWindows, AGiftBoxWindowWithoutABoxClosesAtOnce) {
    Open<FlyRewardGiftBoxAndOpen>([](FlyRewardGiftBoxAndOpen& window) {
        window.ShowRewardLayer(nullptr, RewardConfigSet::Create("2_10"), ModuleType::StageReward);
    });
    app.Frames(3);
    EXPECT_FALSE(IsOpen<FlyRewardGiftBoxAndOpen>());
    EXPECT_EQ(ears.autoShow, 1);
}

// The same rows of three as the reward grid, shrunk from 300 units to 2 and centred on y = 150:
// five rewards start at 151 and 149. A single reward again stands at 0 and not at the raised
// centre.
TEST(GiftBoxStarts, RewardsSpringFromAFewUnitsAroundTheLandedBox) {
    using V = std::vector<glm::vec2>;
    EXPECT_EQ(FlyRewardGiftBox::StartPositions(1), (V{{0, 0}}));
    EXPECT_EQ(FlyRewardGiftBox::StartPositions(5), (V{{-2, 151}, {0, 151}, {2, 151}, {-1, 149}, {1, 149}}));
}

// The kind string changes only what is reported: both kinds fly, open and close on the same times,
// but a single queue event is counted after the two runs.
TEST_F(RewardWindows, APrizeBoxOpensOnLandingAndClosesThreeSecondsAfterTheTapTellingTheQueueOnlyForTheWheel) {
    for (const std::string kind : {"SpinBox", "CupRank"}) {
        Node* box = AddressU::GetTemplates().InstantiateNow("Prefabs/UI/MainScene/Reward/GiftBox",
                                                            &mgr.canvas_Alert1->GetNode());
        ASSERT_TRUE(box);
        const Ref<Node> shown(*box);
        auto* w = Open<FlyRewardGiftBox>([shown, kind](FlyRewardGiftBox& window) {
            window.ShowRewardLayer(shown.Get(), RewardConfigSet::Create("2_10|11_1|21_1|22_1|12_1"), kind);
        });
        ASSERT_TRUE(w);
        app.Seconds(0.5);
        w->getRewardBtn->Click();  // in flight the button takes no tap, so the box is not opened early
        EXPECT_FALSE(w->isOpened);
        app.Seconds(1.6);  // landed, opened, and the rewards have sprung to their places
        ASSERT_TRUE(w->isOpened);
        ASSERT_TRUE(Tappable(*w));
        ASSERT_EQ(w->singleRewardList.size(), 5u);
        // Found by item id, since the list order is not the point. Coins sort last and slots are
        // filled from the end, so among five rewards they rest in the first slot, (-300, 300).
        const SingleReward* coins = nullptr;
        for (const Ref<SingleReward>& icon : w->singleRewardList)
            if (icon->itemId == 2) coins = icon.Get();
        ASSERT_TRUE(coins);
        EXPECT_NEAR(coins->GetNode().LocalPosition().x, -300, 0.5);
        EXPECT_NEAR(coins->GetNode().LocalPosition().y, 300, 0.5);
        w->getRewardBtn->Click();
        app.Seconds(3.0);
        EXPECT_TRUE(IsOpen<FlyRewardGiftBox>()) << kind;
        app.Seconds(0.2);
        EXPECT_FALSE(IsOpen<FlyRewardGiftBox>()) << kind;
        EXPECT_FALSE(shown) << kind;  // the box goes with the window
    }
    EXPECT_EQ(ears.autoShow, 1);
}

}  // namespace
}  // namespace vr
