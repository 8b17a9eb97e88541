// Module downloads in the whole game, from its launch scene on virtual time, against content servers on loopback:
// a stalled primary server gives way to the backup, what was fetched is recorded and survives a restart, an
// offline device never waits, and the launch waits at most five seconds for a missing dress-up chapter.
#include "app/App.h"
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/shell/SceneMgr.h"
#include "core/CDNMgr.h"
#include "core/CDNU.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"
#include "meta/dress/DressConfig.h"
#include "support/ContentServer.h"
#include "support/TempFolder.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace vr {
namespace {

using test::ContentServer;
using Settings = std::vector<std::pair<std::string, std::string>>;

constexpr double kFrame = 1.0 / 60.0;
// The new-player task window, the one address of its module that the servers hold.
constexpr const char* kTaskAlert = "Prefabs_remote/UI/NewFriendTask/NewFriendTaskAlert";
constexpr const char* kTaskAlertFile = "UI/NewFriendTask/NewFriendTaskAlert.txt";
// Chapter 5's one picture: the icon of its bracelet.
constexpr const char* kChapterIcon = "Textures/NotAtlas/Dress_RolePartIcon/203/203005_Icon";

// Every dress-up chapter after the two that ship, each with one bracelet to earn.
void GiveChapters() {
    for (int32_t id = 3; id <= CDNMgr::kLastChapter; ++id) {
        auto chapter = std::make_shared<DressChapterConfig>();
        chapter->chapterId = id;
        chapter->stepConfigList.push_back(
            std::make_shared<DressStepConfig>(DressStepConfig{.stepId = id * 100 + 1, .dressIdList = {203000 + id}}));
        DressConfig::Instance().dressConfigDic[id] = chapter;
    }
}

// Hears which module the download event names.
struct DownloadEar : Object {
    std::vector<HDModuleType> heard;
    void On(const EventArgs& args) { heard.push_back(*EventArg<HDModuleType>(args, 0)); }
};

// The game as the player starts it: the launch scene first, headless, on virtual time.
class Game {
public:
    Game(const std::string& folder, Settings settings, int32_t dressChapter = 0) {
        AppOptions options;
        options.program = std::filesystem::read_symlink("/proc/self/exe");
        options.dataDir = folder;
        options.headless = true;
        options.size = {360, 640};
        options.seed = 1;
        options.settings = std::move(settings);
        std::string error;
        app_ = App::Create(options, error);
        if (!app_) throw std::runtime_error(error);
        // The dress-up tables are read by the dress-up screens; these stand in for them.
        GiveChapters();
        if (dressChapter > 0) PlayerData::Instance().SetDressChapterId(dressChapter);
        ObserverMgr::Add_WithArray("UpdateActivityBtn_OnDownload", &ear, &DownloadEar::On);
    }
    ~Game() { ObserverMgr::Remove_WithArray("UpdateActivityBtn_OnDownload", &ear, &DownloadEar::On); }

    double Now() const { return frames_ * kFrame; }
    void Frame() {
        app_->Frame(static_cast<float>(kFrame));
        ++frames_;
        // Answers come in real time, and a saved download is synced to disk first: give them a moment, or, for a
        // quick server, as long as they take, so that the game's clock does not run ahead of them.
        auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        do std::this_thread::sleep_for(std::chrono::microseconds(300));
        while (quickServer && app_->GetEngine().Http().InFlight() > 0 && std::chrono::steady_clock::now() < patience);
    }
    // Frames until done() holds, at most `seconds` of game time; whether it held.
    bool Until(const std::function<bool()>& done, double seconds) {
        for (double end = Now() + seconds; Now() < end; Frame())
            if (done()) return true;
        return done();
    }
    // Frames until a message holding `text` is logged, at most `seconds`; the game time then, or -1.
    double WhenLogged(std::string_view text, double seconds) {
        size_t seen = test::LoggedMessages().size();
        bool logged = Until(
            [&] {
                auto messages = test::LoggedMessages();
                for (; seen < messages.size(); ++seen)
                    if (messages[seen].find(text) != std::string::npos) return true;
                return false;
            },
            seconds);
        return logged ? Now() : -1;
    }
    bool Launched() {
        return Until([] { return GameMgr::isLaunchProgressFinish(); }, 30);
    }

    DownloadEar ear;
    // The servers answer before the next frame.
    bool quickServer = false;

private:
    std::unique_ptr<App> app_;
    long frames_ = 0;
};

size_t CountLogged(std::string_view text) {
    auto messages = test::LoggedMessages();
    return std::ranges::count_if(messages, [&](const std::string& m) { return m.find(text) != std::string::npos; });
}

bool Recorded(HDModuleType module) {
    std::string names = PrefsDB::HDDownloadFinishList_Module();
    return ("_" + names + "_").find("_" + std::string(EnumName(module)) + "_") != std::string::npos;
}

// When the launch reached its download check, and when it went on to load the main scene (two frames after the
// check let it go).
struct LaunchWait {
    double checked = -1;
    double wentOn = -1;
    double Seconds() const { return wentOn - checked; }
};
constexpr double kNoWait = 3 * kFrame;

LaunchWait WatchLaunch(Game& game) {
    LaunchWait wait;
    wait.checked = game.WhenLogged("CDN: load download finish List", 30);
    auto loadsMain = [] { return SceneMgr::Instance() && SceneMgr::Instance()->targetSceneName == "MainScene"; };
    if (wait.checked >= 0 && game.Until(loadsMain, 30)) wait.wentOn = game.Now();
    return wait;
}

class LaunchDownloads : public ::testing::Test {
protected:
    LaunchDownloads() {
        for (ContentServer* server : {&primary, &backup}) {
            server->Add(kTaskAlert, kTaskAlertFile, "the new-player tasks");
            server->Add(kChapterIcon, "Dress/203005_Icon.txt", "a bracelet");
        }
    }
    Settings Servers() const { return {{"cdnRelease", primary.Host()}, {"cdnReleaseBackup", backup.Host()}}; }

    ContentServer primary{"/velvetrow/250315"};
    ContentServer backup{"/Velvetrow/250315"};
    test::TempFolder folder;
};

TEST_F(LaunchDownloads, AStalledPrimaryGivesWayToTheBackupAndWhatCameSurvivesARestart) {
    test::ExpectLoggedErrors({"切换CDN地址 备用:True"});
    primary.SetMode(ContentServer::Mode::Stall);
    {
        Game game(folder.path(), Servers());
        // With no catalogue kept, the launch asks for the server's first; the stalled server holds it for 10 s
        // before the backup is tried.
        double asked = game.WhenLogged("CDN: asking the server for its catalogue", 30);
        ASSERT_GE(asked, 0);
        double toggled = game.WhenLogged("切换CDN地址 备用:True", 11);
        ASSERT_GE(toggled, 0);
        EXPECT_GE(toggled - asked, 10.0);
        EXPECT_LE(toggled - asked, 10.0 + kFrame);
        EXPECT_FALSE(CDNMgr::IsDownloadFinish(HDModuleType::NewFriendTask));
        game.quickServer = true;
        ASSERT_TRUE(game.Until([] { return CDNMgr::IsDownloadFinish(HDModuleType::NewFriendTask); }, 10));
        EXPECT_TRUE(game.Launched());
        // The rest of the launch's modules and chapters have nothing on the servers and finish at once.
        EXPECT_TRUE(game.Until([] { return CDNMgr::Instance().QueuedTaskCount() == 0; }, 5));
        EXPECT_GT(backup.Hits(), 0);
        // The main screen brings in the activity's button when it hears the module has come.
        EXPECT_NE(std::ranges::find(game.ear.heard, HDModuleType::NewFriendTask), game.ear.heard.end());
        EXPECT_TRUE(Recorded(HDModuleType::NewFriendTask));
    }
    int files = primary.FileHits() + backup.FileHits();
    size_t asked = CountLogged("CDN: asking the server for its catalogue");
    Game again(folder.path(), Servers());
    ASSERT_TRUE(again.Launched());
    again.Until([] { return false; }, 2);
    EXPECT_TRUE(CDNMgr::IsDownloadFinish(HDModuleType::NewFriendTask));
    // Nothing is fetched again; the start-up only asks, in the background, whether the catalogue has changed.
    EXPECT_EQ(primary.FileHits() + backup.FileHits(), files);
    EXPECT_EQ(CountLogged("CDN: asking the server for its catalogue"), asked + 1);
    EXPECT_TRUE(again.ear.heard.empty());
    auto window =
        CoreState::Current().GetEngine()->Assets().LoadNowAs<TextAsset>("UI/NewFriendTask/NewFriendTaskAlert");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->text, "the new-player tasks");
}

TEST_F(LaunchDownloads, OfflineNothingWaitsAndEveryRequestFailsAtOnce) {
    Settings settings = Servers();
    settings.emplace_back("device.offline", "1");
    Game game(folder.path(), settings, 5);
    LaunchWait wait = WatchLaunch(game);
    ASSERT_GE(wait.wentOn, 0);
    EXPECT_LE(wait.Seconds(), kNoWait);
    ASSERT_TRUE(game.Launched());
    std::optional<bool> answer;
    CDNMgr::Instance().AddDownloadTask(HDModuleType::NewFriendTask, DownloadCallback([&](bool ok) { answer = ok; }));
    EXPECT_EQ(answer, false);
    EXPECT_EQ(CDNMgr::Instance().QueuedTaskCount(), 0u);
    EXPECT_EQ(primary.Hits() + backup.Hits(), 0);
}

TEST_F(LaunchDownloads, TheLaunchWaitsAtMostFiveSecondsForALaterChapterAndNeverForTheFirstTwo) {
    struct Case {
        const char* what;
        int32_t chapter;
        ContentServer::Mode mode;
        double atLeast, atMost;
    };
    // A slow server may still be asked when the game closes; it would then give way to the backup.
    test::ExpectLoggedErrors({"切换CDN地址 备用"});
    for (const Case& c : {Case{"chapter 2", 2, ContentServer::Mode::Stall, 0, kNoWait},
                          Case{"chapter 5, slow server", 5, ContentServer::Mode::Stall, 5, 5 + kNoWait},
                          Case{"chapter 5, quick server", 5, ContentServer::Mode::Good, 0, 0.5}}) {
        SCOPED_TRACE(c.what);
        primary.SetMode(c.mode);
        test::TempFolder fresh;
        Game game(fresh.path(), Servers(), c.chapter);
        game.quickServer = c.mode == ContentServer::Mode::Good;
        LaunchWait wait = WatchLaunch(game);
        ASSERT_GE(wait.wentOn, 0);
        EXPECT_EQ(PlayerData::Instance().DressChapterId(), c.chapter);
        EXPECT_GE(wait.Seconds(), c.atLeast);
        EXPECT_LE(wait.Seconds(), c.atMost);
        if (c.mode == ContentServer::Mode::Good) {
            // Recorded at once; it reaches the store with the next save of the chapter records.
            EXPECT_TRUE(CDNMgr::IsSceneDownloadFinish_Core(5));
            EXPECT_EQ(PrefsDB::HDDownloadFinishList_SceneCore(), "1_2");
        } else if (c.chapter == 5) {
            EXPECT_FALSE(CDNMgr::IsSceneDownloadFinish_Core(5));  // still coming, behind the main screen
        }
        EXPECT_TRUE(game.Launched());
    }
}

}  // namespace
}  // namespace vr
