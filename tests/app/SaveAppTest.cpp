#include "app/App.h"
#include "app/items/ItemData.h"
#include "app/items/RewardConfig.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DataMgr.h"
#include "app/save/PrefsU.h"
#include "app/save/SaveState.h"
#include "meta/dress/story/StoryLaunchAlert.h"
#include "support/TempFolder.h"
#include "ui/AlertMgr.h"
#include "ui/dialogs/CommonDialogs.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace vr {
namespace {

// A game on a data folder that outlives it, so that a second game starts from what the first one left on disk.
std::unique_ptr<App> StartGame(const test::TempFolder& folder) {
    AppOptions options;
    options.program = std::filesystem::read_symlink("/proc/self/exe");
    options.dataDir = folder.path();
    options.headless = true;
    options.size = {270, 480};
    options.seed = 1;
    std::string error;
    auto app = App::Create(options, error);
    if (!app) ADD_FAILURE() << error;
    return app;
}

TEST(SaveAppTest, AFirstLaunchStoresANewPlayerAndAKilledGameKeepsItsGrants) {
    test::TempFolder folder;
    {
        auto game = StartGame(folder);
        ASSERT_TRUE(game);
        game->Frame(1.0f / 60);
        EXPECT_TRUE(DataMgr::IsLoadDataFinish());
        EXPECT_EQ(PlayerData::Instance().LifeCount(), 5);
        EXPECT_EQ(PlayerData::Instance().StarCount(), 1);
        for (const auto& key : DataMgr::BlockKeys()) EXPECT_TRUE(PrefsU::HasKey(key)) << key;
        RewardU::PickReward(RewardConfigSet::Create("2_100|1_0_1800|23_1"), "LevelSuccess");
    }
    auto game = StartGame(folder);
    ASSERT_TRUE(game);
    EXPECT_FALSE(PlayerData::Instance().IsFirstOpen());
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 100);
    EXPECT_GT(PlayerData::Instance().LifeEndlessEndTime(), 0);
    EXPECT_EQ(ItemData::Instance().GetItemInfo(23).itemCount, 1);
}

// The child of AReadOnlyDataFolderPlaysInMemoryAndLeavesTheSaveAlone: it sees the data folder read-only, through a
// bind mount in a mount namespace of its own that no other process sees. Exits 77 where no such mount can be made.
TEST(SaveAppTest, ReadOnlyFolderChild) {
    const char* dir = std::getenv("VELVETROW_READ_ONLY_CHILD_DIR");
    if (!dir) GTEST_SKIP() << "runs only as the child of AReadOnlyDataFolderPlaysInMemoryAndLeavesTheSaveAlone";
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(dir, dir, nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, dir, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        std::_Exit(77);
    AppOptions options;
    options.program = std::filesystem::read_symlink("/proc/self/exe");
    options.dataDir = dir;
    options.headless = true;
    options.size = {270, 480};
    options.seed = 1;
    std::string error;
    auto game = App::Create(options, error);
    ASSERT_TRUE(game) << error;
    game->Frame(1.0f / 60);
    EXPECT_EQ(game->Save().folderProblem, FolderProblem::ReadOnly);
    EXPECT_EQ(game->Save().Cloud(), nullptr);
    // A brand-new game in memory, which plays on: its grants hold for this run.
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 0);
    EXPECT_TRUE(RewardU::PickReward(RewardConfigSet::Create("2_500"), "LevelSuccess"));
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 500);
}

TEST(SaveAppTest, AReadOnlyDataFolderPlaysInMemoryAndLeavesTheSaveAlone) {
    test::TempFolder folder;
    {
        auto game = StartGame(folder);
        ASSERT_TRUE(game);
        game->Frame(1.0f / 60);
        RewardU::PickReward(RewardConfigSet::Create("2_100"), "LevelSuccess");
    }
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=SaveAppTest.ReadOnlyFolderChild";
    std::string env = "VELVETROW_READ_ONLY_CHILD_DIR=" + folder.path();
    std::string audio = "SDL_AUDIODRIVER=dummy";
    char* argv[] = {self.data(), filter.data(), nullptr};
    char* envp[] = {env.data(), audio.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "this system lets a test make no private read-only mount";
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the run on the read-only folder failed";
    // The folder can be written again: the save is the one from before, not the empty game of the read-only run.
    auto game = StartGame(folder);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Save().folderProblem, FolderProblem::None);
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 100);
    EXPECT_FALSE(PlayerData::Instance().IsFirstOpen());
}

// A save that cannot be kept is told before the launch story begins, which waits for the dialog to close.
TEST(SaveAppTest, AFolderThatCannotBeWrittenIsToldBeforeTheLaunchStory) {
    test::TempFolder folder;
    auto game = StartGame(folder);
    ASSERT_TRUE(game);
    game->Save().folderProblem = FolderProblem::Full;  // as the folder check finds a full disk
    const std::string dialog(CommonAlert::kPath), story(StoryLaunchAlert::kPath);
    auto open = [](const std::string& path) { return AlertMgr::Instance()->GetAlert(path) != nullptr; };
    auto frames = [&](double seconds, const std::function<bool()>& until) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !until(); ++i) game->Frame(1.0f / 60);
        return until();
    };
    ASSERT_TRUE(frames(30, [&] { return open(dialog) || open(story); }));
    EXPECT_TRUE(open(dialog));
    EXPECT_FALSE(frames(5, [&] { return open(story); }));
    AlertMgr::Instance()->GetAlert<CommonAlert>(dialog)->OnSureClick();
    EXPECT_TRUE(frames(10, [&] { return open(story); }));
}

}  // namespace
}  // namespace vr
