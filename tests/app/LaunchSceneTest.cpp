#include "app/GameMgr.h"
#include "app/shell/LaunchScene.h"
#include "app/shell/LaunchSceneUI.h"
#include "app/shell/SceneMgr.h"
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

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
    app.Seconds(1.5);
    EXPECT_EQ(SceneMgr::Instance()->currentSceneName, "LaunchScene");
    app.Seconds(5);
    EXPECT_EQ(SceneMgr::Instance()->currentSceneName, "MainScene");
    EXPECT_TRUE(GameMgr::isLaunchProgressFinish());
    EXPECT_TRUE(GameMgr::isLaunchScene_Closed());  // 0.5 s after the main scene said it was ready
    EXPECT_FALSE(screen);
    EXPECT_NE(LaunchScene::Instance(), nullptr);  // the controller stays, for a restart
}

}  // namespace
}  // namespace vr
