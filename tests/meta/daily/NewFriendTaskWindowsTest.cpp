// The new-player tasks on screen: the strip of the level windows shows the first reward waiting, else the first task
// not reached, and after a win moves the current task's bar up by the level won; the window counts each collection
// to its own step of the bar, even two in quick succession, keeps scrolling off until both have landed, and closes
// by the player's hand through the opener's callback; the eleventh collection pays the big reward at once, and the
// window then holds the Back key until it has closed by itself.
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "meta/daily/NewFriendTaskAlert.h"
#include "meta/daily/NewFriendTaskCell.h"
#include "meta/daily/NewFriendTaskData.h"
#include "meta/daily/NewFriendTaskInfo.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DesignTables.h"
#include "support/TestApp.h"

namespace vr {
namespace {

struct NewFriendTaskWindowsTest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path{NewFriendTaskAlert::kPath};

    void SetUp() override { test::LoadDesignTables(app); }

    // Writes the record straight into memory, so the listed tasks count as collected without
    // paying any coins. CheckStatus comes last because it has to see both the level and the list.
    static void At(int32_t level, std::vector<int32_t> collected) {
        PlayerData::Instance().SetMaxUnlockLevelId(level);
        NewFriendTaskData::Instance().hadGetRewardTaskIdList = std::move(collected);
        NewFriendTaskLogic::Instance().CheckStatus();
    }
    // Puts the strip directly under the main canvas, with no level window around it, and gives it
    // a frame before use. Each call makes a new strip, so one case of a loop does not inherit the
    // bar of another.
    NewFriendTaskInfo& Strip() {
        Node* made = app.GetEngine().GetTemplates().InstantiateNow(NewFriendTaskInfo::kPath,
                                                                   &AlertMgr::Instance()->canvas_MainUI->GetNode());
        EXPECT_TRUE(made);
        app.Frames(1);
        return *made->Get<NewFriendTaskInfo>();
    }
    // A missing bar, node or label gives "none", so a test fails with a readable difference
    // instead of following a null pointer.
    static std::string BarText(const Ref<ProgressEx>& bar) {
        Node* rate = bar ? bar->GetNode().Find("Rate") : nullptr;
        Label* label = rate ? rate->Get<Label>() : nullptr;
        return label ? label->text : "none";
    }
    static bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }
    // The callback is handed over as the window opens, before a test can close it. The half second
    // afterwards gives the window time to come up before rows are looked for.
    NewFriendTaskAlert& OpenWindow(std::function<void(int32_t)> closeCallback = {}) {
        mgr.ShowAlert(path, OpenedAs<NewFriendTaskAlert>([closeCallback](NewFriendTaskAlert& window) {
                          window.closeCallback = closeCallback;
                      }),
                      NewFriendTaskAlert::PreLoad());
        app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; });
        app.Seconds(0.5);
        return *mgr.GetAlert<NewFriendTaskAlert>(path);
    }
    // Rows are found by node name, "Task" and the id. The result is null when the list has no such
    // row at the moment, so callers check it.
    static NewFriendTaskCell* Row(NewFriendTaskAlert& window, int32_t task) {
        Node* row = window.GetNode().Find("Root/List/Viewport/Content/Task" + std::to_string(task));
        return row ? row->Get<NewFriendTaskCell>() : nullptr;
    }
    // The window stops scrolling by switching the component off, so its presence alone says
    // nothing.
    static bool Scrolls(NewFriendTaskAlert& window) {
        Node* list = window.GetNode().Find("Root/List");
        ScrollView* view = list ? list->Get<ScrollView>() : nullptr;
        return view && view->Enabled();
    }
};

TEST_F(NewFriendTaskWindowsTest, TheLevelStartStripShowsTheFirstRewardWaitingElseTheNextTask) {
    struct Case {
        int32_t level;
        std::vector<int32_t> collected;
        bool collectPage;
        std::string desc, bar, lv;
    };
    const std::string ready = TextU::GetText(NewFriendTaskInfo::kCollectTextId);
    // At level 5 task 1 is reached and its reward waits; at level 7 with task 1 collected it is
    // task 2. At level 8 with both collected nothing waits, so the strip shows task 3 at 7/10. The
    // level label appears only in the two cases about task 1.
    const Case cases[] = {{4, {}, false, TextU::GetFormatText("2104022", 4), "3/4", "4"},
                          {5, {}, true, ready, "", "4"},
                          {7, {1}, true, ready, "", ""},
                          {8, {1, 2}, false, TextU::GetFormatText("2104024", 10), "7/10", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        At(c.level, c.collected);
        NewFriendTaskInfo& strip = Strip();
        strip.ShowNormal();
        EXPECT_EQ(Shown(strip.btnObj), c.collectPage);
        EXPECT_EQ(Shown(strip.progressObj), !c.collectPage);
        EXPECT_EQ(strip.descTxt->text, c.desc);
        if (!c.collectPage) {
            EXPECT_EQ(BarText(strip.progress), c.bar);
        }
        // Reads the label's own flag, which does not depend on whether the page around it is
        // showing.
        EXPECT_EQ(strip.lvText->GetNode().ActiveSelf(), !c.lv.empty());
        if (!c.lv.empty()) {
            EXPECT_EQ(strip.lvText->text, c.lv);
        }
    }
}

// The strip needs both the task that was current before the win and the new level. Going from 4 to
// 5, it must fill task 1 from 3/4 to 4/4, although task 2 is the current one at level 5.
TEST_F(NewFriendTaskWindowsTest, TheLevelWinStripMovesTheCurrentTaskUpByTheLevelWon) {
    struct Case {
        int32_t levelBefore, levelAfter;
        std::string before, after;
    };
    // Level 50 and on: every task is reached, and the strip stays on the last one.
    const Case cases[] = {
        {4, 5, "3/4", "4/4"}, {5, 6, "5/7", "6/7"}, {49, 50, "48/49", "49/49"}, {50, 51, "48/49", "49/49"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelAfter);
        At(c.levelBefore, {});
        // Raised without another CheckStatus, so the logic still holds the task from before the
        // win.
        PlayerData::Instance().SetMaxUnlockLevelId(c.levelAfter);
        NewFriendTaskInfo& strip = Strip();
        strip.ShowLevelSuccess();
        app.Frames(1);
        EXPECT_EQ(BarText(strip.progress), c.before);
        // The bar waits for kWinBarDelay before it moves, and the extra second lets it arrive. The
        // check above ran after one frame, while the old value was still showing.
        app.Seconds(NewFriendTaskInfo::kWinBarDelay + 1);
        EXPECT_EQ(BarText(strip.progress), c.after);
    }
}

TEST_F(NewFriendTaskWindowsTest, TwoQuickCollectionsEachReachTheirOwnStepAndTheClosePassesToTheOpener) {
    // One task is collected already, so the reward bar starts at 1 and the two clicks below must
    // bring it to 2 and then 3.
    At(15, {1});
    std::vector<int32_t> closed;
    NewFriendTaskAlert& window = OpenWindow([&closed](int32_t dim) { closed.push_back(dim); });
    const int32_t coins = PlayerData::Instance().CoinCount();
    NewFriendTaskCell* second = Row(window, 2);
    NewFriendTaskCell* third = Row(window, 3);
    ASSERT_TRUE(second && third);
    second->OnRewardClick();
    app.Seconds(0.2);
    third->OnRewardClick();
    second->OnRewardClick();  // already collected: nothing more
    // Both rewards are paid at the click and do not wait for the animations. The second click on
    // the same row adds neither coins nor an entry to the queue.
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins + 100);
    // Each collection queues the step it has to reach. If both read the final count instead, the
    // first one to land would already carry the bar to 3.
    EXPECT_EQ(window.endIdxs, (std::deque<int32_t>{2, 3}));
    EXPECT_FALSE(Scrolls(window));
    // It is now 0.8 seconds since the first click and 0.6 since the second, so one animation has
    // landed and the other is still under way.
    app.Seconds(0.6);
    EXPECT_EQ(window.endIdxs, std::deque<int32_t>{3});
    EXPECT_FALSE(Scrolls(window)) << "the first row's animation has ended, the second's not yet";
    app.Seconds(2.5);
    EXPECT_TRUE(Scrolls(window));
    EXPECT_EQ(window.rewardProgress->curValue, 3);
    EXPECT_EQ(BarText(window.rewardProgress), "3/11");
    EXPECT_EQ(second->state, NewFriendTaskCell::kCollected);

    window.CloseView();
    app.Seconds(1);
    EXPECT_EQ(mgr.GetAlert(path), nullptr);
    // Exactly one entry: the opener is told once, with the value that marks a close by the player.
    EXPECT_EQ(closed, std::vector<int32_t>{NewFriendTaskAlert::kCloseByPlayer});
}

TEST_F(NewFriendTaskWindowsTest, TheEleventhPaysTheBigRewardAtOnceAndHoldsBackUntilTheWindowHasClosed) {
    // Ten collected and level 50 reached leave a single click before the big reward.
    At(50, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    NewFriendTaskAlert& window = OpenWindow();
    const int32_t coins = PlayerData::Instance().CoinCount();
    // The index counts from zero, so 10 is the row of task 11. It lies at the end of the list, and
    // the frames that follow let the list build it before Row looks for it.
    window.itemRingList->SkipToIndex(10);
    app.Frames(2);
    NewFriendTaskCell* last = Row(window, 11);
    ASSERT_TRUE(last);
    last->OnRewardClick();
    // Checked before another frame runs: the 80 of the task and the 500 of the big reward are paid
    // inside the click, so nothing depends on the window living long enough to finish its
    // animation.
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins + 80 + 500);
    EXPECT_EQ(NewFriendTaskData::Instance().hadGetRewardTaskIdList.back(), 12);
    EXPECT_FALSE(NewFriendTaskLogic::Instance().IsModuleOpen());
    EXPECT_TRUE(Shown(window.mask));
    // Pressed while the mask is up. The window must still be there half a second later and go only
    // by its own close, within the five seconds after that.
    window.OnEscape();
    app.Seconds(0.5);
    EXPECT_NE(mgr.GetAlert(path), nullptr) << "Back is held while the big reward goes out";
    app.Seconds(5);
    EXPECT_EQ(mgr.GetAlert(path), nullptr);
    // The window's own close pays nothing a second time.
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins + 80 + 500);
}

}  // namespace
}  // namespace vr
