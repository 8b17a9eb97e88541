#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/PrefsU.h"
#include "app/save/ServerData.h"
#include "app/shell/LaunchScene.h"
#include "app/shell/LaunchSceneUI.h"
#include "app/shell/SceneMgr.h"
#include "app/tables/BoardTables.h"
#include "backends/LocalCloudStore.h"
#include "core/ObserverMgr.h"
#include "engine/assets/Templates.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressData.h"
#include "services/CloudMgr.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace vr {
namespace {

TEST(LaunchScene, PerformanceByTier) {
    struct Case {
        int tier;
        bool low;
        int fps;
        int quality;
        int cap;
    };
    for (auto c : {Case{1, true, 60, 0, 540}, Case{2, true, 60, 2, 720}, Case{3, false, 120, 2, 1080},
                   Case{4, false, 120, 2, 0}}) {
        auto p = LaunchScene::PerformanceFor(c.tier, c.low, true);
        EXPECT_EQ(p.targetFrameRate, c.fps) << c.tier;
        EXPECT_EQ(p.qualityLevel, c.quality) << c.tier;
        EXPECT_EQ(p.screenWidthCap, c.cap) << c.tier;
    }
    EXPECT_EQ(LaunchScene::PerformanceFor(1, true, false).screenWidthCap, 0);  // other stores keep their width
}

TEST(LaunchScene, ClimbsToTheMainSceneAndClosesOnceItIsReady) {
    test::TestApp app({540, 960});
    Node* launch = app.GetEngine().GetTemplates().InstantiateNow("scenes/LaunchScene", nullptr);
    ASSERT_NE(launch, nullptr);
    Ref<Node> screen(launch->FindDeep("LaunchSceneUI"));
    // The percentages the screen shows, each once, in the order they came.
    std::vector<int> shown;
    auto frames = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            app.Frames(1);
            if (!screen) continue;
            Label* dots = screen->Get<LaunchSceneUI>()->dotTxt.Get();
            const std::string& text = dots ? dots->Text() : std::string();
            if (text.size() < 5 || text.back() != '%') continue;
            int percent = std::stoi(text.substr(3, text.size() - 4));
            if (shown.empty() || shown.back() != percent) shown.push_back(percent);
        }
    };
    frames(1.5);
    EXPECT_EQ(SceneMgr::Instance()->currentSceneName, "LaunchScene");
    frames(5);
    EXPECT_EQ(SceneMgr::Instance()->currentSceneName, "MainScene");
    // The start-up climbs 0, 5 ... 50 a step at a time; the scene load then goes no further than 90 before 100.
    ASSERT_GE(shown.size(), 12u);
    for (int step = 0; step <= 10; ++step) EXPECT_EQ(shown[step], 5 * step);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 100);
    EXPECT_LE(shown[shown.size() - 2], 90);
    EXPECT_TRUE(GameMgr::isLaunchProgressFinish());
    EXPECT_TRUE(GameMgr::isLaunchScene_Closed());  // 0.5 s after the main scene said it was ready
    EXPECT_FALSE(screen);
    EXPECT_NE(LaunchScene::Instance(), nullptr);  // the controller stays, for a restart
}

struct PreparedListener : Object {
    bool prepared = false;
    void On() { prepared = true; }
};

// A player who opens a level as soon as the main screen is there: the switch starts inside the half second before
// the launch screen closes, and the launch screen still goes, and the launch still finishes.
TEST(LaunchScene, ClosesWhenASceneSwitchStartsJustAfterTheMainSceneIsReady) {
    test::TestApp app({540, 960});
    PreparedListener listener;
    ObserverMgr::Add("Scene_Prepared", &listener, &PreparedListener::On);
    Node* launch = app.GetEngine().GetTemplates().InstantiateNow("scenes/LaunchScene", nullptr);
    ASSERT_NE(launch, nullptr);
    Ref<Node> screen(launch->FindDeep("LaunchSceneUI"));
    for (int frame = 0; frame < 600 && !listener.prepared; ++frame) app.Frames(1);
    ObserverMgr::Remove("Scene_Prepared", &listener, &PreparedListener::On);
    ASSERT_TRUE(listener.prepared);
    ASSERT_FALSE(GameMgr::isLaunchScene_Closed());
    app.Frames(2);
    SceneMgr::Instance()->LoadScene(std::string("MainScene"));
    app.Seconds(3);
    EXPECT_TRUE(GameMgr::isLaunchScene_Closed());
    EXPECT_FALSE(screen);
}

// A restart (a cloud save taken on sign-in) reads the design tables again and opens the main screen only once they
// are read, as the launch did: the tables read before must not count as ready.
TEST(LaunchScene, ARestartOpensTheMainSceneOnlyOnceTheTablesAreReadAgain) {
    test::TestApp app({540, 960});
    Node* launch = app.GetEngine().GetTemplates().InstantiateNow("scenes/LaunchScene", nullptr);
    ASSERT_NE(launch, nullptr);
    app.Seconds(6.5);
    ASSERT_EQ(SceneMgr::Instance()->currentSceneName, "MainScene");
    ASSERT_FALSE(SceneMgr::Instance()->isSceneLoading);
    ItemExcel::Instance().Clear();
    LaunchScene* controller = LaunchScene::Instance();
    ASSERT_NE(controller, nullptr);
    controller->StartRoutine(controller->RestartGame());
    for (int frame = 0; frame < 120 && !SceneMgr::Instance()->isSceneLoading; ++frame) app.Frames(1);
    ASSERT_TRUE(SceneMgr::Instance()->isSceneLoading);
    EXPECT_GT(ItemExcel::Instance().Count(), 0u);
}

void LaunchToTheMainScene(test::TestApp& app) {
    ASSERT_TRUE(app.FramesUntil([] { return SceneMgr::Instance()->currentSceneName == "MainScene"; },
                                std::chrono::seconds(30)));
}

// An operator's command waiting in the cloud copy meets the launch before its design tables are read; it runs once
// they are, so that the level it sets gives the stars that the dress chapter's finished steps leave.
TEST(LaunchScene, ASupportCommandInTheCloudCopyRunsOnceTheTablesAreRead) {
    test::TempFolder folder;
    int32_t spent = 0;
    {
        test::TestApp first({540, 960}, {}, folder.path(), {}, "LaunchScene");
        LaunchToTheMainScene(first);
        DressChapterPtr chapter = DressConfig::Instance().GetChapterConfig(1);
        ASSERT_TRUE(chapter && chapter->stepConfigList.size() >= 2);
        DressData& dress = DressData::Instance();
        for (size_t i = 0; i < 2; ++i) {
            const DressStepPtr& step = chapter->stepConfigList[i];
            dress.finishedStepIdList.push_back(step->stepId);
            dress.selectedDressIndexDic.Set(step->stepId, 0);
            spent += step->costStarCount;
        }
        dress.SaveData();
        ASSERT_GT(spent, 0);
        Json gm = Json::Object();
        gm.Set("A_CustomCMD", Json("level_40"));
        Json fields = Json::Object();
        fields.Set("Z_GM", gm);
        first.Get().Cloud().Merge(CloudMgr::DBDataPath(), PlayerData::Instance().AccountId(), fields, nullptr);
        first.Get().Cloud().WaitIdle();
    }
    test::TestApp app({540, 960}, {}, folder.path(), {}, "LaunchScene");
    LaunchToTheMainScene(app);
    EXPECT_EQ(PlayerData::Instance().MaxUnlockLevelId(), 40);
    EXPECT_EQ(PlayerData::Instance().StarCount(), 40 - spent + 1);
    EXPECT_EQ(ServerData::GetFireData("A_CustomCMD").Text(), "0");
}

// A command whose take off the cloud's queue fails has still been paid here: the next launch finds it in the cloud
// copy, takes it without paying it again, and forgets it once the take holds.
TEST(LaunchScene, ASupportCommandWhoseTakeFailedIsTakenAtTheNextLaunchAndNotPaidAgain) {
    test::TempFolder folder;
    const std::string cloudFile = folder.path() + "/cloud.db";
    const std::string runNotTaken = "kSupportCommandRunNotTaken";
    int32_t paid = 0;
    std::string account;
    {
        test::TestApp first({540, 960}, {}, folder.path(), cloudFile, "LaunchScene");
        LaunchToTheMainScene(first);
        account = PlayerData::Instance().AccountId();
        const int32_t before = PlayerData::Instance().CoinCount();
        // The command as read from the cloud runs; the take that follows it is turned down.
        first.Get().Cloud().SetFailing(true);
        CloudMgr::RunSupportCommand("coin_50");
        first.Frames(10);
        first.Get().Cloud().WaitIdle();
        first.Frames(2);
        first.Get().Cloud().SetFailing(false);
        paid = PlayerData::Instance().CoinCount();
        EXPECT_EQ(paid, before + 50);
        EXPECT_EQ(PrefsU::GetString(runNotTaken), "coin_50");
    }
    {
        // So the cloud copy still holds it at the next launch.
        MainThreadQueue queue;
        LocalCloudStore cloud(cloudFile, queue);
        Json gm = Json::Object();
        gm.Set("A_CustomCMD", Json("coin_50"));
        Json fields = Json::Object();
        fields.Set("Z_GM", gm);
        cloud.Merge(CloudMgr::DBDataPath(), account, fields, nullptr);
        cloud.WaitIdle();
    }
    test::TestApp app({540, 960}, {}, folder.path(), cloudFile, "LaunchScene");
    LaunchToTheMainScene(app);
    ASSERT_TRUE(app.FramesUntil([&] { return !PrefsU::HasKey(runNotTaken); })) << "the take is tried again";
    app.Frames(10);
    EXPECT_EQ(PlayerData::Instance().CoinCount(), paid);
    const std::optional<Json> doc = app.CloudDoc(CloudMgr::DBDataPath(), PlayerData::Instance().AccountId());
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["Z_GM"]["A_CustomCMD"].String(), "0");
}

}  // namespace
}  // namespace vr
