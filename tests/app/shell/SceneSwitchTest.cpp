#include "app/ConfigMgr.h"
#include "app/GameMgr.h"
#include "app/demo/DemoLogic.h"
#include "app/player/PlayerData.h"
#include "app/save/DataMgr.h"
#include "app/shell/ApplicationMgr.h"
#include "app/shell/LoadU.h"
#include "app/shell/SceneMgr.h"
#include "app/shell/WaitingAlert.h"
#include "app/text/TextU.h"
#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "core/ObserverMgr.h"
#include "engine/scene/World.h"
#include "meta/dress/StoryData.h"
#include "play/flow/LevelScene.h"
#include "support/DesignTables.h"
#include "support/EventCounter.h"
#include "support/TestApp.h"
#include "support/TestLog.h"
#include "ui/AlertMgr.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/dialogs/Loading_New.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// The loading screen's art rasterises at the size shown: a small screen keeps these tests quick.
constexpr glm::ivec2 kSmallScreen{360, 640};

void CacheLevel(int32_t levelId, std::shared_ptr<LevelConfig> level) {
    ConfigMgr::Instance().levelConfigDic[levelId] = std::move(level);
}

std::shared_ptr<LevelConfig> LevelOf(LevelDifficultyType difficulty) {
    auto level = std::make_shared<LevelConfig>();
    level->levelDifficultyType = difficulty;
    return level;
}

TEST(SceneSwitchTest, ALevelWithNoConfigurationLeavesThePlayerWhereTheyAre) {
    test::TestApp app(kSmallScreen);
    app.Frames(1);
    CacheLevel(77, nullptr);  // its file is missing
    GameMgr::SetLastSelectLevelId(77);
    SceneMgr* scenes = SceneMgr::Instance();
    scenes->currentSceneName = "MainScene";
    scenes->targetSceneName = "MainScene";
    scenes->LoadScene(SceneType::LevelScene);
    app.Seconds(1);
    EXPECT_FALSE(scenes->isSceneLoading);
    EXPECT_EQ(scenes->currentSceneName, "MainScene");
    EXPECT_TRUE(scenes->IsInMainScene());
    EXPECT_FALSE(Loading_New::Instance()->IsOnShow());
}

// The level the player chose cannot be opened: they are told, on the screen they stay on.
TEST(SceneSwitchTest, ALevelWithNoConfigurationIsToldToThePlayer) {
    test::TestApp app(kSmallScreen);
    app.Frames(1);
    CacheLevel(77, nullptr);
    GameMgr::SetLastSelectLevelId(77);
    SceneMgr::Instance()->LoadScene(SceneType::LevelScene);
    AlertMgr& alerts = *AlertMgr::Instance();
    const std::string tip(TipAlert::kPath);
    ASSERT_TRUE(app.FramesUntil([&] { return alerts.GetAlert<TipAlert>(tip) != nullptr; }));
    EXPECT_EQ(alerts.GetAlert<TipAlert>(tip)->txtTip->Text(), TextU::GetText("2003050"));
}

// A player who has unlocked no level yet (a new save, or a cloud save taken before its first level) is shown the
// loading screen of the main scene without a level 0 being read: there is none.
TEST(SceneSwitchTest, TheLoadingScreenOfAPlayerWithNoLevelUnlockedReadsNoLevelZero) {
    test::TestApp app(kSmallScreen);
    app.Frames(1);
    ASSERT_EQ(PlayerData::Instance().MaxUnlockLevelId(), 0);
    Loading_New* loading = Loading_New::Instance();
    loading->ShowLoading("MainScene", true);
    app.FramesUntil([] { return ConfigMgr::Instance().GetLevelConfig_FromCache(1) != nullptr; });
    app.Frames(2);
    EXPECT_FALSE(ConfigMgr::Instance().levelConfigDic.contains(0));
    for (const std::string& line : test::LoggedMessages()) EXPECT_EQ(line.find("Configs/Level/0"), std::string::npos);
}

// A weaker phone is given the level's backdrop at half its pixels, which is half its native size too: it is drawn
// as large as the other tiers' (it stood hidden behind the board), at the place where a 2400 phone shows it whole.
TEST(SceneSwitchTest, TheLevelsBackdropCoversTheScreenOnEveryTierOfDevice) {
    const std::vector<std::pair<std::string, std::string>> tiers[] = {{{"device.cpuCount", "8"}},
                                                                      {{"device.cpuCount", "4"}}};
    for (const auto& tier : tiers) {
        test::TestApp app({540, 1200}, tier);
        test::LoadDesignTables(app);
        app.Frames(1);
        GameMgr::SetLastSelectLevelId(1);
        SceneMgr::Instance()->LoadScene(SceneType::LevelScene);
        World& world = app.GetEngine().GetWorld();
        const auto backdrop = [&]() -> SpriteRenderer* {
            auto* scene = world.SceneRoot().GetInChildren<LevelScene>(true);
            SpriteRenderer* sprite = scene ? scene->background.Get() : nullptr;
            return sprite && sprite->GetPicture() ? sprite : nullptr;
        };
        ASSERT_TRUE(app.FramesUntil([&] { return backdrop() != nullptr; })) << tier.front().second;
        EXPECT_EQ(backdrop()->DrawnSize(), glm::vec2(10.8f, 24.0f)) << backdrop()->picture.str();
        EXPECT_FLOAT_EQ(backdrop()->GetNode().LocalPosition().y, 0.0f) << "a 2400 phone sees the picture whole";
    }
}

TEST(SceneSwitchTest, EverySceneTypeHasASceneToSwitchTo) {
    test::TestApp app(kSmallScreen);
    for (SceneType type : EnumValues<SceneType>()) {
        std::string address = "scenes/" + std::string(EnumName(type));
        EXPECT_NE(AddressU::GetTemplates().Prototype(address), nullptr) << address;
    }
}

TEST(SceneSwitchTest, ASwitchRunsBehindTheLoadingScreenUntilTheSceneIsReady) {
    test::TestApp app(kSmallScreen);
    test::LoadDesignTables(app);  // the main scene's screens read them
    app.Frames(1);
    test::EventCounter closed;
    ObserverMgr::Add_WithArray("LoadingUI_Close", &closed, &test::EventCounter::OnArray);
    WaitingAlert::Instance()->ShowLoading(false, 0);
    AlertMgr::Instance()->ShowCommonAlert("Your outfit was saved.");
    app.Seconds(0.5);
    ASSERT_TRUE(AlertMgr::Instance()->IsAnyAlertOpening());
    // A player who has seen the launch story: the main scene opens with no window of its own over it.
    StoryData::Instance().hasShowLaunchStory = true;
    SceneMgr* scenes = SceneMgr::Instance();
    scenes->LoadScene(std::string("MainScene"));
    Loading_New* loading = Loading_New::Instance();
    EXPECT_TRUE(scenes->isSceneLoading);
    EXPECT_TRUE(loading->IsOnShow());
    EXPECT_FALSE(WaitingAlert::Instance()->IsOnShow());
    EXPECT_FALSE(scenes->IsInMainScene());  // still the scene being left
    app.Seconds(0.2);
    EXPECT_FLOAT_EQ(loading->canvasGroup->alpha, 1.0f);  // faded in over 0.15 s
    EXPECT_FALSE(scenes->IsInMainScene());
    app.Seconds(0.2);
    EXPECT_TRUE(scenes->IsInMainScene());
    EXPECT_FALSE(loading->dotTxt->textStr().empty()) << "the dots run on over the switch";
    EXPECT_EQ(scenes->currentSceneName, "MainScene");
    EXPECT_EQ(scenes->lastSceneName, "LaunchScene");
    EXPECT_TRUE(scenes->isSceneLoading);  // the loading screen stays 0.5 s after the scene is ready
    EXPECT_EQ(closed.calls, 0);
    EXPECT_FALSE(AlertMgr::Instance()->IsAnyAlertOpening());  // every window closed with the old scene
    app.Seconds(1);
    EXPECT_FALSE(scenes->isSceneLoading);
    EXPECT_FALSE(loading->IsOnShow());
    EXPECT_FALSE(loading->GetNode().ActiveSelf());
    EXPECT_EQ(closed.calls, 1);
    ObserverMgr::Remove_WithArray("LoadingUI_Close", &closed, &test::EventCounter::OnArray);
}

TEST(SceneSwitchTest, TheBackgroundFollowsTheDifficultyOfTheLevelToPlay) {
    test::TestApp app(kSmallScreen);
    app.Frames(1);
    Loading_New* loading = Loading_New::Instance();
    struct Case {
        LevelDifficultyType difficulty;
        int32_t background;
        const char* picture;
    };
    int32_t levelId = 10;
    for (auto c : {Case{LevelDifficultyType::Normal, 0, "art/bg/LoadingBg"},
                   Case{LevelDifficultyType::Hard, 1, "art/bg/LoadingBgHard"},
                   Case{LevelDifficultyType::SuperHard, 2, "art/bg/LoadingBgSuperHard"},
                   Case{LevelDifficultyType::Coin, 0, "art/bg/LoadingBg"}}) {
        CacheLevel(++levelId, LevelOf(c.difficulty));
        GameMgr::SetLastSelectLevelId(levelId);
        loading->ShowLoading("LevelScene", true);
        EXPECT_EQ(loading->BackgroundIndex(), c.background) << EnumName(c.difficulty);
        EXPECT_EQ(loading->bgImg->picture, c.picture);
        EXPECT_GE(loading->TipIndex(), 0);
        EXPECT_LT(loading->TipIndex(), Loading_New::kTipCount);
        loading->HideLoading();
        app.Seconds(0.3);
    }
}

TEST(SceneSwitchTest, ALevelThatIsStillBeingReadLeavesTheFirstBackground) {
    test::TestApp app(kSmallScreen);
    app.Frames(1);
    Loading_New* loading = Loading_New::Instance();
    GameMgr::SetLastSelectLevelId(3);  // a hard level, not read yet
    ASSERT_EQ(ConfigMgr::Instance().GetLevelConfig_FromCache(3), nullptr);
    loading->ShowLoading("LevelScene", false);
    app.FramesUntil([] { return ConfigMgr::Instance().GetLevelConfig_FromCache(3) != nullptr; });
    app.Frames(2);
    EXPECT_EQ(loading->BackgroundIndex(), 0);
    EXPECT_EQ(loading->bgImg->picture, "art/bg/LoadingBg");
    loading->HideLoading();
    app.Seconds(0.3);
    loading->ShowLoading("LevelScene", false);  // read by now
    EXPECT_EQ(loading->BackgroundIndex(), 1);
}

TEST(SceneSwitchTest, ATipThatArrivesAfterTheScreenWasHiddenIsIgnoredAndLetGo) {
    test::TestApp app(kSmallScreen);
    app.Frames(1);
    Loading_New* loading = Loading_New::Instance();
    loading->ShowLoading("MainScene", false);
    std::string tip = loading->LoadingTipsPath();
    ASSERT_FALSE(tip.empty());
    loading->HideLoading();
    app.Seconds(0.5);
    EXPECT_TRUE(loading->TipsSprPath().empty());
    EXPECT_EQ(AddressHolderMgr::HolderCount(tip), 0u);

    loading->ShowLoading("MainScene", false);
    app.Seconds(0.5);  // this time the picture arrives and shows
    EXPECT_EQ(loading->TipsSprPath(), loading->LoadingTipsPath());
    EXPECT_FLOAT_EQ(loading->itemIntroduceImg->color.a, 1.0f);
}

TEST(SceneSwitchTest, ComingBackRefreshesTheFeaturesUnlessAnAdOrASignInCausedThePause) {
    test::TestApp app(kSmallScreen);
    World& world = app.GetEngine().GetWorld();
    world.CreateNode("ApplicationMgr").Add<ApplicationMgr>();
    ASSERT_TRUE(app.FramesUntil([] { return DataMgr::IsLoadDataFinish(); }));
    GameMgr::isLaunchProgressFinish() = true;
    app.Seconds(ApplicationMgr::kAfterLoginSeconds);  // no sign-in has answered: its time is the game's start
    auto refreshed = [] { return DemoLogic::Live() && DemoLogic::Live()->hadInit; };

    GameMgr::isAppInBackgroundByADorIap() = true;
    world.BroadcastPause(true);
    world.BroadcastPause(false);
    app.Seconds(0.5);
    EXPECT_FALSE(refreshed());
    EXPECT_FALSE(GameMgr::isAppInBackgroundByADorIap());

    GameMgr::requiringLoginResultTime() = static_cast<float>(world.Clock().time);
    world.BroadcastPause(false);
    app.Seconds(0.5);
    EXPECT_FALSE(refreshed());  // within 2 s of the sign-in's answer

    app.Seconds(2);
    world.BroadcastPause(false);
    app.Seconds(0.5);
    EXPECT_TRUE(refreshed());
}

TEST(SceneSwitchTest, TheCommonItemIconsPreloadInOneBatch) {
    test::TestApp app(kSmallScreen);
    app.Frames(1);
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    LoadU::Preload_Item(queue);
    auto finished = std::make_shared<bool>(false);
    queue->SetQueueFinishAction(OwnedCallback<>([finished] { *finished = true; }));
    ASSERT_TRUE(app.FramesUntil([finished] { return *finished; }));
    ASSERT_EQ(queue->PathList().size(), LoadU::kItemIcons.size());
    for (const std::string& path : queue->PathList()) EXPECT_TRUE(AddressU::IsCached(path)) << path;
    AssetUEx_AssetQueue::UnloadAllAsset(queue);
    AssetQueueU::ReturnQueue(queue);
}

}  // namespace
}  // namespace vr
