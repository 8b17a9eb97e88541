// The level-start window: its goal strip, the start that runs once however often play is pressed, the lives check
// that spends nothing, what the boosters cost, the retry window's one close, and the retry window with its streak
// panel standing whole on a tablet's short screen.
#include "app/GameMgr.h"
#include "app/items/ItemData.h"
#include "app/player/PlayerData.h"
#include "app/shell/SceneMgr.h"
#include "app/tables/ExcelFiles.h"
#include "core/AddressU.h"
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiScreen.h"
#include "play/WinningStreakData.h"
#include "play/WinningStreakLogic.h"
#include "play/flow/BoosterInStartUnlockClip.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/windows/GameStartAlert.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

// Builds a level with four goal entries whatever the count asked for. The first ones each collect
// ten jewels of their own colour, and the rest stay default-made, which the window has to read as
// empty. Level(20, 2) gives red, blue and two empty entries.
std::shared_ptr<LevelConfig> Level(int id, int goals) {
    auto cfg = std::make_shared<LevelConfig>();
    cfg->levelId = id;
    const LevelCollectType kinds[] = {LevelCollectType::JewelRed, LevelCollectType::JewelBlue,
                                      LevelCollectType::JewelGreen, LevelCollectType::JewelYellow};
    for (int i = 0; i < 4; ++i) {
        auto goal = std::make_shared<LevelTarget>();
        if (i < goals) {
            goal->targetType = LevelTargetType::Collect;
            goal->collectType = kinds[i];
            goal->collectCount = 10;
        }
        // Empty goals are pushed too, so the list keeps four entries, one for each slot that the
        // strip test indexes.
        cfg->levelTargetConfig->levelTargetList.push_back(goal);
    }
    return cfg;
}

// Members are built in the order they stand: the app must come before mgr, which binds the
// manager's instance for the whole test, and it is torn down last.
struct GameStartAlertTest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path{GameStartAlert::kPath};

    // Runs frames until the manager lists the window, then lets it finish opening. It checks with
    // EXPECT because gtest's ASSERT macros need a function that returns void.
    GameStartAlert& Open(const std::shared_ptr<LevelConfig>& cfg, bool isRestart = false) {
        GameStartAlert::Open(cfg, isRestart);
        app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; });
        app.Seconds(0.3);  // the open animation
        GameStartAlert* window = mgr.GetAlert<GameStartAlert>(path);
        EXPECT_NE(window, nullptr);
        return *window;
    }
};

TEST_F(GameStartAlertTest, TheGoalStripWidensWithTheGoalsAndEmptyGoalsTakeNoSlot) {
    for (int n : {1, 2, 4}) {
        SCOPED_TRACE(n);
        GameStartAlert& window = Open(Level(20, n));
        EXPECT_FLOAT_EQ(window.levelTargetGo->Get<RectTransform>()->SizeDelta().x, GameStartAlert::GoalStripWidth(n));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(window.levelTargetItemList[static_cast<size_t>(i)]->GetNode().ActiveSelf(), i < n) << i;
        // Each pass must close its window and let it go: one still listed under the path would end
        // the next Open's wait at once, and the old strip would be measured.
        window.OnCloseBtn();
        app.Frames(2);
    }
    // The loop compares the strip with this same helper, so fixed widths at both ends keep the two
    // from drifting together.
    EXPECT_FLOAT_EQ(GameStartAlert::GoalStripWidth(1), 420.0f);
    EXPECT_FLOAT_EQ(GameStartAlert::GoalStripWidth(4), 720.0f);
}

// A hard level's reward strip has a canvas of its own, so that its bubble draws over the rest of the window: it must
// sort above the window's canvas, not at its drawn order alone, which lies under every window.
TEST_F(GameStartAlertTest, TheRewardStripSortsOverTheWindowThatHoldsIt) {
    GameStartAlert& window = Open(Level(20, 2));
    const Canvas* holder = Canvas::Of(window.GetNode());
    ASSERT_NE(holder, nullptr);
    for (LevelRewardItem* strip : {window.hardRewardItem.Get(), window.superHardRewardItem.Get()}) {
        ASSERT_NE(strip, nullptr);
        // Level() sets no difficulty, so the test switches on each strip itself and runs a frame
        // before reading its order.
        strip->GetNode().SetActive(true);
        app.Frames(1);
        EXPECT_GT(strip->rewardCanvas->Order(), holder->Order());
    }
}

TEST_F(GameStartAlertTest, TwoPressesOfPlayStartTheLevelOnce) {
    PlayerData& player = PlayerData::Instance();
    player.SetLifeCount(5);
    // Taken as a baseline, so the test doesn't depend on the count starting at zero.
    const int played = player.TodayLevelPlayCount();
    GameStartAlert& window = Open(Level(20, 1));
    window.OnStartGameButton();
    app.Seconds(0.1);
    window.OnStartGameButton();  // within 0.25 s: ignored
    // Brings the time since the first press to 0.1 + 0.15 = 0.25 s, by when the start must have
    // gone through.
    app.Seconds(0.15);
    EXPECT_TRUE(window.isChoiceGoInLevelScene);
    EXPECT_EQ(GameMgr::LastSelectLevelId(), 20);
    EXPECT_EQ(player.LastPlayLevelId(), 20);
    // Called directly, past the button and its press interval, so the start itself has to refuse a
    // repeat. Two presses and this call still add one play.
    window.StartGame_(false);  // a late second start changes nothing either
    EXPECT_EQ(player.TodayLevelPlayCount(), played + 1);
}

TEST_F(GameStartAlertTest, WithNoLifePlaySpendsNothingAndTheWindowStays) {
    PlayerData& player = PlayerData::Instance();
    player.SetLifeCount(0);
    // Recovery starts from this moment and the unlimited time is zero, so neither can supply a
    // life when play is tried.
    player.SetLifeRecoverStartTime(TimeU::Now());
    player.SetLifeEndlessEndTime(0);
    // The list is static and outlives a window, so leftovers from elsewhere would spoil the
    // emptiness check below.
    LevelSceneMgr::usingGameStartItemIds().clear();
    GameStartAlert& window = Open(Level(20, 1));
    window.adReward = RewardConfig(22, 1);
    window.StartGame_(true);
    EXPECT_FALSE(window.isChoiceGoInLevelScene);
    ASSERT_TRUE(window.adReward.has_value()) << "the won booster stays for the next start";
    EXPECT_TRUE(LevelSceneMgr::usingGameStartItemIds().empty());
    EXPECT_NE(mgr.GetAlert(path), nullptr);

    // The life count is still 0, so only the unlimited time, a minute ahead in milliseconds, can
    // allow this start. Using the same window also shows that the refusal left it able to start.
    player.SetLifeEndlessEndTime(TimeU::Now() + 60'000);  // unlimited lives: the level starts
    window.StartGame_(false);
    EXPECT_TRUE(window.isChoiceGoInLevelScene);
}

TEST_F(GameStartAlertTest, TheAdBoosterIsPlacedBesideAPendingOneAndItsGrantIsTakenBack) {
    ItemInfo& bombs = ItemData::Instance().GetItemInfo(22);
    bombs.itemCount = 3;
    // A bomb chosen for a level left before it was placed is still waiting.
    LevelSceneMgr::usingGameStartItemIds() = {22};
    GameStartAlert& window = Open(Level(20, 1));
    window.adReward = RewardConfig(22, 1);
    bombs.itemCount += 1;  // what the ad granted
    // The count goes 3, then 4 with the grant, then back to 3, while the list grows from {22} to
    // {22, 22}. A repeated id stands for a second bomb and must not be merged.
    window.CostStartItem(true);
    EXPECT_EQ(LevelSceneMgr::usingGameStartItemIds(), (std::vector<int>{22, 22}));
    EXPECT_EQ(bombs.itemCount, 3);
    EXPECT_FALSE(window.adReward.has_value());
    // Cleared again because the static list would carry both bombs into later tests.
    LevelSceneMgr::usingGameStartItemIds().clear();
}

TEST_F(GameStartAlertTest, TheRetryWindowLeadsToTheMainSceneOnceAfterAFifthOfASecond) {
    GameStartAlert& window = Open(Level(20, 1), true);
    EXPECT_TRUE(window.levelFailGo->ActiveSelf());
    EXPECT_FALSE(window.levelTargetGo->ActiveSelf());
    SceneMgr& scenes = *SceneMgr::Instance();
    window.OnCloseBtn();
    window.OnCloseBtn();
    // The flag is set at once while the scene change waits: nothing is loading at 0.1 s, and
    // loading has begun by 0.25 s.
    EXPECT_TRUE(window.closed);
    app.Seconds(0.1);
    EXPECT_FALSE(scenes.isSceneLoading);
    app.Seconds(0.15);
    EXPECT_TRUE(scenes.isSceneLoading);
}

TEST_F(GameStartAlertTest, AStandAloneUnlockClipShowsTheBoosterAndUnlocksItAfterItsFrames) {
    bool loaded = false;
    ExcelFiles::LoadAll(OwnedCallback<>([&loaded] { loaded = true; }));
    // Loading reports back through the callback, so frames run until the tables are in, before the
    // clip is made.
    app.FramesUntil([&] { return loaded; });
    World& world = app.GetEngine().GetWorld();
    Node* made = AddressU::GetTemplates().InstantiateNow("Prefabs/UI/CommonUI/GameStartAlert/BoosterInStartUnlockClip",
                                                         &Canvas::Screen(world).GetNode());
    ASSERT_NE(made, nullptr);
    auto& clip = *made->Get<BoosterInStartUnlockClip>();
    clip.Init(22, 15);
    // Fifteen frames last 0.25 s. This stops at 13.5 frames, and the next wait reaches 15.5, so
    // neither check falls on the boundary where rounding could decide it.
    app.Seconds(13.5 / 60);
    EXPECT_NE(clip.animator->Current(), BoosterInStartUnlockClip::kClip) << "not before its fifteen frames";
    app.Seconds(2.0 / 60);
    EXPECT_EQ(clip.animator->Current(), BoosterInStartUnlockClip::kClip);
    EXPECT_NE(clip.itemIcon->picture.str().find("Icon_SpecialBomb"), std::string::npos) << clip.itemIcon->picture;
}

// Stands outside the fixture because that one builds its app with the default screen, and this
// needs a tablet's.
TEST(GameStartAlertOnATablet, TheRetryWindowAndItsStreakPanelStandWholeOnTheScreen) {
    test::TestApp tablet({1536, 2048});
    constexpr int32_t kPastTheStreaksLevel = 40;
    PlayerData::Instance().SetMaxUnlockLevelId(kPastTheStreaksLevel);
    WinningStreakData& streak = WinningStreakData::Instance();
    streak.startTime = 1;
    // The streak's span runs from long ago to a day ahead, so it is open now. With the unlock
    // level set above, this is what makes the panel show, as asserted before measuring.
    streak.endTime = TimeU::Now() + TimeU::kDayMs;
    AlertMgr& windows = *AlertMgr::Instance();
    const std::string startWindow{GameStartAlert::kPath};
    GameStartAlert::Open(Level(20, 1), true);
    tablet.FramesUntil([&] { return windows.GetAlert(startWindow) != nullptr; });
    tablet.Seconds(0.3);
    GameStartAlert* window = windows.GetAlert<GameStartAlert>(startWindow);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isShowWinningStreak);
    Node& root = *window->rootObj.Get();
    const RectTransform& body = RectTransform::Of(root);
    const RectTransform& panel = RectTransform::Of(*window->RestartWinningStreak.Get());
    // Edges are compared in design units from the screen's middle, so the top lies at +half and
    // the bottom at -half. The window's own sizes are multiplied by its scale, as it may be shrunk
    // to fit.
    const float half = static_cast<float>(UiScreen::DesignHeight()) / 2, scale = root.LocalScale().y;
    constexpr float kTitleOverhang = 80;
    EXPECT_LE(body.AnchoredPosition().y + scale * (body.Height() / 2 + kTitleOverhang), half)
        << "the title and the close button stand on the screen";
    // The right side is the panel's top edge, measured up from the screen's bottom. The pivot
    // decides how much of the height lies above the anchored point: for a height of 200, a pivot
    // of 0.5 adds 100 and a pivot of 0 adds 200.
    EXPECT_GE(body.AnchoredPosition().y - scale * body.Height() / 2,
              -half + panel.AnchoredPosition().y + panel.Height() * (1 - panel.Pivot().y))
        << "the window's foot stands over the streak panel";
    EXPECT_LE(panel.Width(), 1080.0f) << "the panel is no wider than the screen";
}

}  // namespace
}  // namespace vr
