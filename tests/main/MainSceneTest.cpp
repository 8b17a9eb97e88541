// The main scene's visit: it opens the main screen, says it is ready once its screens are there, and while the
// player stays it refreshes the features once when a game day starts at 08:00 UTC.
#include "app/player/PlayerData.h"
#include "core/TimeU.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "main/MainScene.h"
#include "main/MainSceneUI.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/scene/DressSceneUI.h"
#include "meta/dress/story/StoryLaunchAlert.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include "support/DesignTables.h"
#include "support/TestApp.h"

namespace vr {
namespace {

// 2026-01-05 08:00:00 UTC, a start of a game day.
constexpr int64_t kDayStart = 1'767'600'000'000;

struct MainSceneTest : testing::Test {
    test::TestApp app;

    MainSceneTest() { test::LoadDesignTables(app); }

    void SetClock(int64_t epochMs) {
        ManualClock* clock = app.GetEngine().VirtualClock();
        ASSERT_NE(clock, nullptr);
        clock->SetEpochMs(epochMs);
    }
    MainScene& Visit() {
        Node& node = app.GetEngine().GetWorld().SceneRoot().AddChild("MainScene");
        MainScene& scene = node.Add<MainScene>();
        // Opening the screens rasterises the room's art, which takes many seconds in a sanitiser build on a busy
        // machine; the wait is on this thread's own work, so it may be long.
        app.FramesUntil([&scene] { return scene.isReady; }, std::chrono::seconds(90));
        return scene;
    }
};

TEST_F(MainSceneTest, TheSceneIsReadyWithTheMainScreenOpen) {
    MainScene& scene = Visit();
    EXPECT_TRUE(scene.isReady);
    EXPECT_TRUE(scene.mainSceneUI) << "the main screen it opened";
    EXPECT_TRUE(AlertMgr::Instance()->IsAlertOpening(std::string(MainSceneUI::kPath)));
}

// Only the very first open puts the dress-up back to its first chapter, before the launch story; later opens keep
// the chapter. Either way the scene becomes ready.
TEST_F(MainSceneTest, OnlyTheFirstOpenStartsTheDressUpAgain) {
    for (const bool seenLaunch : {false, true}) {
        SCOPED_TRACE(seenLaunch ? "a later open" : "the first open");
        StoryData::Instance().hasShowLaunchStory = seenLaunch;
        PlayerData::Instance().SetDressChapterId(3);
        MainScene& scene = Visit();
        EXPECT_TRUE(scene.isReady);
        EXPECT_EQ(PlayerData::Instance().DressChapterId(), seenLaunch ? 3 : 1);
        app.GetEngine().GetWorld().Destroy(scene.GetNode());
        AlertMgr::Instance()->CloseAllAlert("", true);
        app.Frames(2);
    }
}

// A main scene loaded again before the launch story was told (the release-test panel's reset) opens its screens from
// the cache while the scene's assets still load, when the window manager opens no window: the story waits for the
// load to end, opens, and the scene becomes ready, where the story was dropped and the loading screen stayed up.
TEST_F(MainSceneTest, TheLaunchStoryWaitsForTheSceneLoadAndTheSceneBecomesReady) {
    StoryData::Instance().hasShowLaunchStory = false;
    AlertMgr& alerts = *AlertMgr::Instance();
    bool loading = true;
    const std::function<bool()> gate = std::exchange(alerts.gates.isSceneAssetLoading, [&loading] { return loading; });
    Node& node = app.GetEngine().GetWorld().SceneRoot().AddChild("MainScene");
    MainScene& scene = node.Add<MainScene>();
    app.FramesUntil([&scene] { return scene.mainSceneUI && scene.dressSceneUI; }, std::chrono::seconds(90));
    app.Frames(3);
    EXPECT_FALSE(scene.isReady) << "the story has not opened while the assets load";
    loading = false;
    app.FramesUntil([&scene] { return scene.isReady; }, std::chrono::seconds(90));
    EXPECT_TRUE(scene.isReady);
    EXPECT_TRUE(alerts.IsAlertOpening(std::string(StoryLaunchAlert::kPath))) << "the launch story is told";
    alerts.gates.isSceneAssetLoading = gate;
}

TEST_F(MainSceneTest, StayingAcrossADayStartRefreshesOnceThenWaitsForTheNextDay) {
    SetClock(kDayStart - 60'000);
    MainScene& scene = Visit();
    const int64_t opened = scene.sceneOpenTime;
    EXPECT_LT(opened, kDayStart);
    app.Seconds(5);
    EXPECT_EQ(scene.sceneOpenTime, opened) << "no day has started yet";
    SetClock(kDayStart + 10'000);
    app.Seconds(3);
    const int64_t refreshed = scene.sceneOpenTime;
    EXPECT_GE(refreshed, kDayStart) << "the day start was seen within a few seconds";
    SetClock(kDayStart + 3'600'000);
    app.Seconds(3);
    EXPECT_EQ(scene.sceneOpenTime, refreshed) << "nothing more until the next day starts";
}

}  // namespace
}  // namespace vr
