// The main screen's queue of pop-ups: each kind once a visit in its fixed order, a booster a level unlocks owed until
// it is granted (also across a quit), and a pop-up that never opens not holding the chain up.
#include "app/GameMgr.h"
#include "app/items/ItemData.h"
#include "app/items/RewardMgr.h"
#include "app/player/PlayerData.h"
#include "core/NameAlert.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "main/AutoShowKinds.h"
#include "main/MainScene.h"
#include "meta/dress/StoryData.h"
#include "meta/events/BattlePassBuyRewardsAlert.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeLogic.h"
#include "meta/merge/MergeView.h"
#include "play/flow/windows/GameStartAlert.h"
#include "rewards/overlays/FlyRewardActivity.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/DesignTables.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

constexpr int32_t kHammer = 11;
const std::string kBoosterWindow(FlyRewardActivity::kPath);
const std::string kLevelStart(GameStartAlert::kPath);

// What "CoinStore_PaySuccess" carried.
struct PaidEars : Object {
    std::vector<std::any> heard;
    PaidEars() { ObserverMgr::Add_Object("CoinStore_PaySuccess", this, &PaidEars::OnPaid); }
    ~PaidEars() override { ObserverMgr::Remove_Object("CoinStore_PaySuccess", this, &PaidEars::OnPaid); }
    void OnPaid(const std::any& payload) { heard.push_back(payload); }
};

struct AutoShowQueue : testing::Test {
    test::TempFolder folder;
    std::unique_ptr<test::TestApp> app = Open();

    std::unique_ptr<test::TestApp> Open() {
        return std::make_unique<test::TestApp>(glm::ivec2{1080, 1920},
                                               std::vector<std::pair<std::string, std::string>>{}, folder.path());
    }
    void SetUp() override {
        LoadTables();
        // Stories seen and no stars: the dress-up owes nothing, so the chain is the main screen's own.
        StoryData& story = StoryData::Instance();
        story.hasShowLaunchStory = story.hasShowStartStory = story.hasShowFinishStory = true;
        story.SaveData();
        PlayerData::Instance().SetStarCount(0);
    }
    void LoadTables() { test::LoadDesignTables(*app); }
    // The same data folder opened again, as after a quit.
    void Restart() {
        app.reset();
        app = Open();
        LoadTables();
    }
    MainScene& Visit() {
        Node& node = app->GetEngine().GetWorld().SceneRoot().AddChild("MainScene");
        MainScene& scene = node.Add<MainScene>();
        app->FramesUntil([&scene] { return scene.isReady; });
        scene.InitAutoShowQueue();
        return scene;
    }
    static int32_t Hammers() { return ItemData::Instance().GetItemInfo(kHammer).itemCount; }
    static void ReachLevel(int32_t level) {
        PlayerData& player = PlayerData::Instance();
        player.SetMaxUnlockLevelId(level);
        player.SetMaxLevelIdCheckLevelItem(level - 1);
    }
};

TEST_F(AutoShowQueue, LevelSevenGrantsThreeHammersOnceThenStartsTheNextLevel) {
    ReachLevel(7);
    GameMgr::autoStartLevelId() = 7;
    GameMgr::isNeedAutoStartLevel() = true;
    const int32_t before = Hammers();
    MainScene& scene = Visit();
    ASSERT_TRUE(scene.Check_AutoShowAlert());
    EXPECT_TRUE(scene.IsNeedAutoShow(AutoShowAlertType::ItemUnlock));
    EXPECT_TRUE(scene.IsNeedAutoShow(AutoShowAlertType::ActivityJumpItem)) << "always due";
    EXPECT_TRUE(scene.IsNeedAutoShow(AutoShowAlertType::AutoStartLevel));

    scene.CheckAndShow_AutoShowAlert(0);
    EXPECT_EQ(scene.curCheckAutoShowAlertType, AutoShowAlertType::ItemUnlock);
    EXPECT_EQ(Hammers(), before + 3);
    EXPECT_EQ(PlayerData::Instance().MaxLevelIdCheckLevelItem(), 7);
    AlertMgr& alerts = *AlertMgr::Instance();
    ASSERT_TRUE(app->FramesUntil([&] { return alerts.GetAlert(kBoosterWindow) != nullptr; }));

    // While it is open the chain waits; the queue is left as it was.
    const size_t left = scene.autoShowAlertQueue.size();
    scene.CheckAndShow_AutoShowAlert(0);
    EXPECT_EQ(scene.autoShowAlertQueue.size(), left);

    // Closed, the next pass skips what is not due and ends on the level-start window, the last pop-up.
    alerts.CloseAlert(*alerts.GetAlert(kBoosterWindow));
    app->Frames(2);
    scene.CheckAndShow_AutoShowAlert(0);
    EXPECT_EQ(scene.curCheckAutoShowAlertType, AutoShowAlertType::AutoStartLevel);
    ASSERT_TRUE(app->FramesUntil([&] { return alerts.GetAlert(kLevelStart) != nullptr; }));
    EXPECT_EQ(Hammers(), before + 3);

    // Closing it lets the chain end: nothing is left to look at this visit.
    alerts.GetAlert<GameStartAlert>(kLevelStart)->OnCloseBtnClicked();
    EXPECT_TRUE(app->FramesUntil([&] { return scene.autoShowAlertQueue.empty(); }));
    EXPECT_EQ(scene.curCheckAutoShowAlertType, AutoShowAlertType::AutoShowFinish);

    // The next visit at the same level owes nothing.
    app->GetEngine().GetWorld().Destroy(scene.GetNode());
    app->Frames(2);
    MainScene& again = Visit();
    again.Check_AutoShowAlert();
    EXPECT_FALSE(again.IsNeedAutoShow(AutoShowAlertType::ItemUnlock));
    EXPECT_FALSE(again.IsNeedAutoShow(AutoShowAlertType::AutoStartLevel));
}

TEST_F(AutoShowQueue, ABoosterSeenButNotGrantedIsStillOwedAfterAQuit) {
    ReachLevel(7);
    const int32_t before = Hammers();
    {
        MainScene& scene = Visit();
        scene.Check_AutoShowAlert();
        ASSERT_TRUE(scene.IsNeedAutoShow(AutoShowAlertType::ItemUnlock));
    }
    Restart();  // quit before the pop-up's turn came
    EXPECT_EQ(Hammers(), before);
    MainScene& scene = Visit();
    scene.Check_AutoShowAlert();
    EXPECT_TRUE(scene.IsNeedAutoShow(AutoShowAlertType::ItemUnlock));
    scene.CheckAndShow_AutoShowAlert(0);
    EXPECT_EQ(Hammers(), before + 3);

    Restart();  // granted and marked together: nothing owed, nothing granted twice
    EXPECT_EQ(Hammers(), before + 3);
    EXPECT_FALSE(AutoShowKinds::IsDue(AutoShowAlertType::ItemUnlock));
}

TEST_F(AutoShowQueue, ALevelThatUnlocksNoBoosterOwesNone) {
    for (int32_t level : {6, 8, 12, 14, 20}) {
        ReachLevel(level);
        EXPECT_FALSE(AutoShowKinds::IsDue(AutoShowAlertType::ItemUnlock)) << level;
    }
    for (int32_t level : {7, 13, 15, 19}) {
        ReachLevel(level);
        EXPECT_TRUE(AutoShowKinds::IsDue(AutoShowAlertType::ItemUnlock)) << level;
    }
}

TEST_F(AutoShowQueue, APopUpThatNeverOpensDoesNotHoldTheChainUp) {
    test::ExpectLoggedErrors({"has no window component"});
    MainScene& scene = Visit();
    scene.Check_AutoShowAlert();
    // Everything but the last kind looked at already; the pop-up asked for is a template that is no window.
    scene.autoShowAlertQueue = {AutoShowAlertType::AutoShowFinish};
    bool opened = false;
    ASSERT_TRUE(AutoShowKinds::Open(scene, "Prefabs/UI/MainScene/ActivityButton/EntryFace", AlertOpenAnim::None,
                                    AlertOpened(scene, [&opened](BaseAlert&) { opened = true; })));
    ASSERT_TRUE(app->FramesUntil([&] { return scene.autoShowAlertQueue.empty(); })) << "the chain went on";
    EXPECT_FALSE(opened);
    EXPECT_EQ(scene.curCheckAutoShowAlertType, AutoShowAlertType::AutoShowFinish);
    EXPECT_FALSE(AlertMgr::Instance()->IsAnyAlertOpening());
}

TEST_F(AutoShowQueue, AWindowMissingFromTheGameIsPassedOverAtOnce) {
    MainScene& scene = Visit();
    EXPECT_FALSE(AutoShowKinds::Open(scene, "Prefabs/UI/NoSuchWindow", AlertOpenAnim::None));
}

TEST_F(AutoShowQueue, AnAutomaticLevelStartBelowLevelTwoIsNeverDue) {
    for (int32_t id : {-1, 0, 1}) {
        GameMgr::autoStartLevelId() = id;
        EXPECT_FALSE(AutoShowKinds::IsDue(AutoShowAlertType::AutoStartLevel)) << id;
        EXPECT_EQ(GameMgr::autoStartLevelId(), id);
    }
}

// The perks of a ticket bought in a level wait for the main screen: granted once with the record that held them,
// then presented; their continue acts once, and only at the presentation's end, and leads to the pass.
TEST_F(AutoShowQueue, ATicketsPerksBoughtInALevelAreGrantedOnceAndPresented) {
    PlayerData::Instance().SetLifeCount(2);
    RewardMgr::Instance().AddCacheRewards(ModuleType::BattlePass, "32_1|33_1|34_0_0");
    MainScene& scene = Visit();
    scene.Check_AutoShowAlert();
    ASSERT_TRUE(scene.IsNeedAutoShow(AutoShowAlertType::BattlePassPaidRewards));
    ASSERT_TRUE(AutoShowKinds::Show(AutoShowAlertType::BattlePassPaidRewards, scene));
    EXPECT_FALSE(AutoShowKinds::IsDue(AutoShowAlertType::BattlePassPaidRewards)) << "granted with its record";
    EXPECT_EQ(PlayerData::Instance().LifeCount(), 8) << "the ticket's lives";

    AlertMgr& alerts = *AlertMgr::Instance();
    const std::string path = NameAlert::Alert_BattlePassBuyRewards();
    ASSERT_TRUE(app->FramesUntil([&] { return alerts.GetAlert<BattlePassBuyRewardsAlert>(path) != nullptr; }));
    BattlePassBuyRewardsAlert& window = *alerts.GetAlert<BattlePassBuyRewardsAlert>(path);
    EXPECT_TRUE(window.isRevmoveAds) << "the no-ads perk came with the ticket";
    EXPECT_TRUE(window.removeAdObj->ActiveSelf());
    EXPECT_FALSE(window.closeBtn->IsInteractable()) << "continue waits for the presentation";
    app->Seconds(6);
    EXPECT_TRUE(window.closeBtn->IsInteractable());
    PaidEars ears;
    Ref<BattlePassBuyRewardsAlert> held(window);
    window.OnCloseBtn();
    window.OnCloseBtn();
    ASSERT_EQ(ears.heard.size(), 1u) << "continue acts once";
    EXPECT_FALSE(ears.heard[0].has_value()) << "no product: the ticket was bought in a level";
    app->Seconds(3.5);
    EXPECT_EQ(held.Get(), nullptr) << "the perks flew and the window went";
    EXPECT_TRUE(app->FramesUntil([&] { return alerts.GetAlert(NameAlert::Alert_BattlePass()) != nullptr; },
                                 std::chrono::seconds(20)));

    Restart();
    EXPECT_FALSE(AutoShowKinds::IsDue(AutoShowAlertType::BattlePassPaidRewards)) << "nothing is owed twice";
}

// A merge season that ended with its board unclosed: the main screen opens the board once more, and closing it pays
// the season out and ends it, so the board is not asked for again.
TEST_F(AutoShowQueue, AnEndedMergeSeasonOpensItsBoardOnceToPayItOut) {
    ReachLevel(1424);
    MergeData& merge = MergeData::Instance();
    merge.status = 1;
    merge.startTime = TimeU::Now() - 86'400'000;
    merge.endTime = TimeU::Now() - 1000;
    merge.MergeItemNum = 150;
    merge.MergeShowScore = "13";
    merge.SaveData();
    EXPECT_FALSE(AutoShowKinds::IsDue(AutoShowAlertType::MergeAlert))
        << "nothing is owed before the season is found over";
    MergeLogic::Instance().CheckStatus(false);
    ASSERT_TRUE(AutoShowKinds::IsDue(AutoShowAlertType::MergeAlert));

    MainScene& scene = Visit();
    ASSERT_TRUE(AutoShowKinds::Show(AutoShowAlertType::MergeAlert, scene));
    AlertMgr& alerts = *AlertMgr::Instance();
    ASSERT_TRUE(app->FramesUntil([&] { return alerts.GetAlert<MergeView>(NameAlert::Alert_MergeView()) != nullptr; }));
    app->Frames(2);
    MergeView& board = *alerts.GetAlert<MergeView>(NameAlert::Alert_MergeView());
    EXPECT_TRUE(board.isFinished);
    const int32_t coins = PlayerData::Instance().CoinCount();
    board.OnCloseBtn();
    app->Seconds(1);
    EXPECT_EQ(merge.status, 0);
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins + 10) << "the pouch left on the board";
    EXPECT_FALSE(AutoShowKinds::IsDue(AutoShowAlertType::MergeAlert));
}

}  // namespace
}  // namespace vr
