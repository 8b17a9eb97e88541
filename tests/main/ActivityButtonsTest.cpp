// The main screen's activity buttons: a button asked for again before the first one has come leaves one button, and
// a level's gains jump onto the entry of the season's skin once, the entry's count then spent, and the window of
// jumping items lets the pop-ups go on once it has closed; an entry's countdown reads in days.
#include "app/player/PlayerData.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "main/MainScene.h"
#include "main/MainSceneUI.h"
#include "main/activity/ActivityJumpItemView.h"
#include "main/activity/ActivityNode.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "play/SuperColorData.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <tuple>

#include "support/DesignTables.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

struct ActivityButtons : testing::Test {
    test::TestApp app;
    Node& screenNode = app.GetEngine().GetWorld().SceneRoot().AddChild("MainSceneUI");
    MainSceneUI& screen = screenNode.Add<MainSceneUI>();

    void SetUp() override { test::LoadTables(app); }
    static int Named(const Node& parent, std::string_view name) {
        int count = 0;
        for (const auto& child : parent.Children())
            if (child->Name() == name && !child->Destroying()) ++count;
        return count;
    }
};

TEST_F(ActivityButtons, ASuperColourButtonAskedForThreeTimesBeforeItCameLeavesOne) {
    Node& root = screenNode.AddChild("SuperColorBtn");
    screen.superColorBtnRoot = Ref<Node>(root);
    SuperColorData::Instance().SuperColorState = 1;  // a streak running
    SuperColorData::Instance().SuperColorWinStreakCount = 4;
    for (int i = 0; i < 3; ++i) screen.BuildSuperColorBtn();
    ASSERT_TRUE(app.FramesUntil([&] { return screen.superColorBtn.IsSet(); }));
    app.Frames(5);
    EXPECT_EQ(Named(root, "SuperColorBtn"), 1);
    ASSERT_TRUE(screen.superColorBtn);
    EXPECT_EQ(screen.superColorBtn->GetNode().Parent(), &root);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(screen.superColorBtn->progressText->text, "4/10");
}

TEST_F(ActivityButtons, ALevelsPassPointsJumpOntoTheSeasonsSkinOnce) {
    Node& content = screenNode.AddChild("Content");
    Node& root = content.AddChild("BattlePassBtn");
    BattlePassData::Instance().Theme = ActivityTheme::Halloween;
    bool built = false;
    screen.BuildActivityBtn(&root, "Prefabs/UI/MainScene/ActivityButton/BattlePassHalloweenBtn", false,
                            [&built](Node&) { built = true; });
    ASSERT_TRUE(app.FramesUntil([&] { return built; }));

    BattlePassLogic::Instance().levelBpNum = 3;
    EXPECT_TRUE(screen.PlayActivityRewardsOf(content, "BattlePassBtn"));
    EXPECT_EQ(BattlePassLogic::Instance().levelBpNum, 0) << "spent at once";
    EXPECT_FALSE(screen.PlayActivityRewardsOf(content, "BattlePassBtn")) << "nothing left to jump";

    // The plain skin is not what stands under the root: logged, nothing plays.
    test::ExpectLoggedErrors({"皮肤节点不存在"});
    BattlePassData::Instance().Theme = ActivityTheme::None;
    BattlePassLogic::Instance().levelBpNum = 2;
    EXPECT_FALSE(screen.PlayActivityRewardsOf(content, "BattlePassBtn"));
    EXPECT_FALSE(screen.PlayActivityRewardsOf(content, "NoSuchEntry"));
}

// The task the gauge aims at is the one whose id is the first not yet reached, the last task included, measured from
// the level of the task before it.
// A season's countdown on its entry reads in days beyond a day, however far away the end is, and as a clock within
// the last day.
TEST_F(ActivityButtons, AnEntrysCountdownShowsDaysBeyondADay) {
    Node& root = screenNode.AddChild("BattlePassBtn");
    ActivityNode* face = nullptr;
    screen.BuildActivityBtn(&root, "Prefabs/UI/MainScene/ActivityButton/BattlePassBtn", false,
                            [&face](Node& obj) { face = obj.Get<ActivityNode>(); });
    ASSERT_TRUE(app.FramesUntil([&] { return face != nullptr; }));
    ASSERT_TRUE(face->endlessTimeText);
    constexpr int64_t kHour = 3'600'000;
    struct Case {
        int64_t left;
        std::string shown;
    };
    for (const Case& c : {Case{343'457 * kHour + 19 * 60'000, "14310d 17h"}, Case{3 * 24 * kHour, "3days"},
                          Case{5 * kHour + 30 * 60'000, "05:30:00"}}) {
        SCOPED_TRACE(c.shown);
        face->SetEndLessTime(TimeU::Now() + c.left, {});
        app.Frames(2);
        Label* text = face->endlessTimeText->GetNode().Get<Label>();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text, c.shown);
    }
}

TEST_F(ActivityButtons, TheNewPlayerTaskGaugeRunsFromThePreviousTaskToTheCurrentOne) {
    Node* button = app.GetEngine().GetTemplates().InstantiateNow("Prefabs_remote/UI/NewFriendTask/NewFriendTaskBtn",
                                                                 &AlertMgr::Instance()->canvas_MainUI->GetNode());
    ASSERT_TRUE(button);
    screen.newFriendTaskBtn = Ref<ButtonEx>(button->Get<ButtonEx>());
    Node* faceNode = button->Find("Root/ActivityBtn");
    ActivityNode* face = faceNode ? faceNode->Get<ActivityNode>() : nullptr;
    ASSERT_TRUE(face && face->progressImage);
    // Reached at levels 5, 7 and 10.
    auto& tasks = NewFriendTaskConfig::Instance().normalTaskConfigDic;
    tasks.Clear();
    for (auto [id, type, target] :
         {std::tuple{1, NewFriendTaskType::PassLevel, 4}, std::tuple{2, NewFriendTaskType::UnlockItem, 7},
          std::tuple{3, NewFriendTaskType::UnlockItem, 10}})
        tasks[id].Init(id, "", type, target, "2_50", "LvIcon");
    struct Case {
        int task, level;
        float share;
    };
    for (const Case& c : {Case{1, 3, 3.0f / 5}, Case{2, 6, 1.0f / 2}, Case{3, 8, 1.0f / 3}}) {
        SCOPED_TRACE(testing::Message() << "task " << c.task << " at level " << c.level);
        NewFriendTaskLogic::Instance().curTaskId = c.task;
        PlayerData::Instance().SetMaxUnlockLevelId(c.level);
        screen.RefreshNewFriendTaskBtn_AfterJumpAnim();
        app.Seconds(0.6);
        EXPECT_NEAR(face->progressImage->fillAmount, GaugeArc::Fill(c.share, face->totalAngle), 1e-3f);
    }
}

// At the big reward's level, every task reached and nothing won since the gauge was last shown: the gauge stands full
// on the last task's span, where it once spanned nothing and kept the template's "0/1".
TEST_F(ActivityButtons, TheNewPlayerTaskGaugeIsFullOnceEveryTaskIsReached) {
    NewFriendTaskConfig& config = NewFriendTaskConfig::Instance();
    config.ReloadConfig();
    const int32_t n = static_cast<int32_t>(config.normalTaskConfigDic.Size());
    ASSERT_GE(n, 2);
    const int32_t last = NewFriendTaskLogic::GetTargetLevel(*config.GetTaskConfig(n));
    const int32_t before = NewFriendTaskLogic::GetTargetLevel(*config.GetTaskConfig(n - 1));
    PlayerData::Instance().SetMaxUnlockLevelId(last);
    NewFriendTaskLogic& logic = NewFriendTaskLogic::Instance();
    logic.CheckStatus();
    ASSERT_EQ(logic.curTaskId, n + 1);
    logic.lastLevelId = last;
    ASSERT_TRUE(logic.IsModuleOpen());
    screen.newFriendTaskBtnRoot = Ref<Node>(screenNode.AddChild("NewFriendTaskBtnRoot"));
    screen.UpdateNewFriendTaskActivity();
    ASSERT_TRUE(app.FramesUntil([&] { return screen.newFriendTaskBtn.IsSet(); }));
    app.Frames(2);
    Node* faceNode = screen.newFriendTaskBtn->GetNode().Find("Root/ActivityBtn");
    ActivityNode* face = faceNode ? faceNode->Get<ActivityNode>() : nullptr;
    ASSERT_TRUE(face && face->progressText);
    const std::string full = std::to_string(last - before) + "/" + std::to_string(last - before);
    EXPECT_EQ(face->progressText->text, full);
}

TEST_F(ActivityButtons, TheJumpItemWindowLetsThePopUpsGoOnOnceItHasClosed) {
    struct Ear : Object {
        std::vector<float> delays;
        void On(float delay) { delays.push_back(delay); }
    } ear;
    ObserverMgr::Add_Float(MainScene::kAutoShowEvent, &ear, &Ear::On);
    ActivityJumpItemView& view = screenNode.AddChild("ActivityJumpItemView").Add<ActivityJumpItemView>();
    EXPECT_TRUE(ear.delays.empty());
    view.CloseBaseAlert();
    EXPECT_EQ(ear.delays, std::vector<float>{0});
    ObserverMgr::Remove_Float(MainScene::kAutoShowEvent, &ear, &Ear::On);
}

}  // namespace
}  // namespace vr
