/*
 * Runs the new-player tasks without any window, from the level reached to the coins paid and the
 * record kept. A test sets the highest unlocked level, lets the logic refresh, collects tasks by
 * id, and then compares the coins, the list of collected ids and the open state. Tasks 1 to 11 are
 * collected one by one, and id 12 stands in the same list for the big reward that comes with the
 * eleventh. Restart followed by Load shows what was really saved, and a disk without room shows
 * that payment depends on the save.
 */
#include "app/SaveFixture.h"
#include "app/player/PlayerData.h"
#include "core/TimeU.h"
#include "meta/daily/NewFriendTaskData.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "services/OnlineConfigMgr.h"
#include "support/FullDisk.h"
#include "support/TestLog.h"

#include <string>

namespace vr {
namespace {

class NewFriendTaskLogicTest : public test::GameDataFixture {
protected:
    // Also called by the tests after Restart, so the task table is read again together with the
    // saved data.
    void Load() override {
        GameDataFixture::Load();
        NewFriendTaskConfig::Instance().ReloadConfig();
    }
    static NewFriendTaskLogic& L() { return NewFriendTaskLogic::Instance(); }
    static const std::vector<int32_t>& Collected() { return NewFriendTaskData::Instance().hadGetRewardTaskIdList; }
    // The refresh has to follow the change of level, because curTaskId is kept by the logic and
    // would still belong to the level before.
    static void At(int32_t level) {
        PlayerData::Instance().SetMaxUnlockLevelId(level);
        L().RefreshLogic(TimeU::Now());
    }
    static int32_t Coins() { return PlayerData::Instance().CoinCount(); }
    // What a task shows at the current level: "progress/target".
    static std::string Shown(int32_t id) {
        const NewFriendOneTaskConfig* task = NewFriendTaskConfig::Instance().GetTaskConfig(id);
        if (!task) return "none";
        // What counts as progress depends on the task's type: at level 5 the second task shows
        // 5/7, while at level 7 the third shows 6/10, one below the level. The cap keeps a task
        // that is long reached at its target.
        const int32_t p = std::min(NewFriendTaskLogic::GetNowLevel(task->taskType), task->targetNum);
        return std::to_string(p) + "/" + std::to_string(task->targetNum);
    }
};

TEST_F(NewFriendTaskLogicTest, TasksFollowTheHighestLevel) {
    struct Case {
        int32_t level;
        bool open;
        int32_t current, collectable;
        int32_t task;
        const char* shown;
    };
    // At level 50 all eleven tasks are reached, and the current id moves past them to 12. Level 3
    // shows progress although the module is still closed.
    for (const Case& c : {Case{3, false, 1, 0, 1, "2/4"}, Case{4, true, 1, 0, 1, "3/4"}, Case{5, true, 2, 1, 2, "5/7"},
                          Case{7, true, 3, 2, 3, "6/10"}, Case{50, true, 12, 11, 11, "49/49"}}) {
        SCOPED_TRACE(c.level);
        At(c.level);
        EXPECT_EQ(L().IsModuleOpen(), c.open);
        EXPECT_EQ(L().curTaskId, c.current);
        EXPECT_EQ(L().GetCanClaimRewardCount(c.level), c.collectable);
        EXPECT_EQ(Shown(c.task), c.shown);
    }
}

TEST_F(NewFriendTaskLogicTest, EachRewardIsCollectedOnceAndTheEleventhBringsTheBigRewardAndCloses) {
    At(5);
    const int32_t coins = Coins();
    EXPECT_FALSE(L().CollectTask(2)) << "not reached";
    EXPECT_TRUE(L().CollectTask(1));
    EXPECT_FALSE(L().CollectTask(1)) << "collected already";
    EXPECT_EQ(Coins(), coins + 50);

    At(50);
    int32_t paid = 0;
    for (int32_t id = 2; id <= 10; ++id) ASSERT_TRUE(L().CollectTask(id));
    EXPECT_TRUE(L().IsModuleOpen());
    bool big = false;
    EXPECT_TRUE(L().CollectTask(11, &big));
    EXPECT_TRUE(big);
    paid = Coins() - coins;
    // The coins were counted before the first task, so 710 is the sum of all eleven rewards, with
    // the 50 of task 1 in it, and 500 is the big reward.
    EXPECT_EQ(paid, 710 + 500);
    EXPECT_EQ(Collected().size(), 12u);
    EXPECT_EQ(Collected().back(), 12);
    EXPECT_FALSE(L().IsModuleOpen()) << "finished for good";

    // Kept across a restart, and never paid again.
    Restart();
    Load();
    At(50);
    EXPECT_EQ(Collected().size(), 12u);
    EXPECT_FALSE(L().IsModuleOpen());
    EXPECT_FALSE(L().CollectTask(11));
    EXPECT_EQ(Coins() - coins, paid);
}

TEST_F(NewFriendTaskLogicTest, TheOnlineSwitchHidesTheTasksWithoutTouchingTheRecord) {
    At(7);
    ASSERT_TRUE(L().CollectTask(1));
    OnlineConfigMgr::Instance().NewFriendTaskForceClose = true;
    EXPECT_FALSE(L().IsModuleOpen());
    OnlineConfigMgr::Instance().NewFriendTaskForceClose = false;
    EXPECT_TRUE(L().IsModuleOpen());
    EXPECT_EQ(Collected(), std::vector<int32_t>{1});
    // Level 7 reaches two tasks and one is collected, so one is left.
    EXPECT_EQ(L().GetCanClaimRewardCount(7), 1);
}

TEST_F(NewFriendTaskLogicTest, AnUnknownTaskIsLoggedAndSkipped) {
    test::ExpectLoggedErrors({"任务配置不存在 taskId:13"});
    EXPECT_EQ(NewFriendTaskConfig::Instance().GetTaskConfig(13), nullptr);
    EXPECT_FALSE(L().CollectTask(13));
}

TEST_F(NewFriendTaskLogicTest, ADamagedRecordsUnknownAndRepeatedIdsCountForNothing) {
    test::ExpectLoggedErrors({"names ids of no task or repeats them (1, 1, 99)"});
    // Only 1 and 3 are different ids of real tasks. The list is saved and loaded again so that the
    // damage comes from the record itself.
    NewFriendTaskData::Instance().hadGetRewardTaskIdList = {1, 1, 1, 99, 3};
    NewFriendTaskData::Instance().SaveData();
    Restart();
    Load();
    At(50);
    EXPECT_TRUE(L().IsModuleOpen());
    EXPECT_EQ(NewFriendTaskLogic::CollectedNormalCount(), 2);
    // Eleven tasks reached less the two that count, not less the five entries in the list.
    EXPECT_EQ(L().GetCanClaimRewardCount(50), 9);
    // Eight more make ten real collections but thirteen entries. A check on the list's length
    // would close the module here and lose the player the last task and the big reward.
    for (int32_t id : {2, 4, 5, 6, 7, 8, 9, 10}) ASSERT_TRUE(L().CollectTask(id));
    EXPECT_TRUE(L().IsModuleOpen()) << "ten collected, though the list holds thirteen ids";
    bool big = false;
    EXPECT_TRUE(L().CollectTask(11, &big));
    EXPECT_TRUE(big);
    EXPECT_FALSE(L().IsModuleOpen());
}

class NewFriendTaskOnAFullDiskTest : public NewFriendTaskLogicTest {
protected:
    test::FullDisk disk;
};

TEST_F(NewFriendTaskOnAFullDiskTest, ACollectionThatCannotBeSavedPaysNothingAndCanBeTriedAgain) {
    test::ExpectLoggedErrors({"could not be written", "disk is full"});
    At(50);
    for (int32_t id = 1; id <= 10; ++id) ASSERT_TRUE(L().CollectTask(id));
    const int32_t coins = Coins();
    // Zero leaves no room for any write, and -1 below takes the limit away.
    disk.LeaveRoom(0);
    EXPECT_FALSE(L().CollectTask(11));
    EXPECT_EQ(Coins(), coins);
    // The failed collection must also leave the list in memory as it was. If id 11 stayed in it,
    // the second try would be refused as collected already.
    EXPECT_EQ(Collected().size(), 10u);
    disk.LeaveRoom(-1);
    EXPECT_TRUE(L().CollectTask(11));
    EXPECT_EQ(Coins(), coins + 80 + 500);
}

}  // namespace
}  // namespace vr
