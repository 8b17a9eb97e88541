#include "core/CDNMgr.h"
#include "core/CDNU.h"

#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "core/PathU.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/RemoteCatalog.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"
#include "meta/dress/DressConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/ContentServer.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

using namespace std::chrono_literals;
using test::ContentServer;

// Hears which module finished.
class DownloadListener : public Component {
    VR_COMPONENT(DownloadListener, Component)
public:
    std::vector<HDModuleType>* heard = nullptr;
    void OnDownload(const EventArgs& args) { heard->push_back(*EventArg<HDModuleType>(args, 0)); }
};

constexpr const char* kAlert = "Prefabs_remote/UI/NewbieGift/NewbieGiftAlert";
constexpr const char* kCard = "Prefabs_remote/UI/NewbieGift/CoinStoreCardNewbie_Offer";

// The new-player offer's two addresses on a server.
void AddNewbieSale(ContentServer& server) {
    server.Add(kAlert, "UI/NewbieGift/NewbieGiftAlert.txt", "the offer window");
    server.Add(kCard, "UI/NewbieGift/CoinStoreCardNewbie_Offer.txt", "the shop card");
}

// A game with both content servers set, and something that hears the download event.
class Downloads : public ::testing::Test {
protected:
    Downloads() { AddNewbieSale(primary), AddNewbieSale(backup); }

    std::vector<std::pair<std::string, std::string>> Settings() {
        return {{"cdnRelease", primary.Host()}, {"cdnReleaseBackup", backup.Host()}};
    }
    // A game on a fresh data folder, or on `dataDir`; without `init`, the records and the catalogue are not read.
    void Open(std::string dataDir = {}, bool init = true) {
        app.reset();
        app = std::make_unique<test::TestApp>(glm::ivec2{540, 960}, Settings(), dataDir);
        dataDir_ = dataDir.empty() ? app->Folder().path() : dataDir;
        if (init) CDNMgr::Init();
    }
    // The game closed and started again on the same data folder (which lives with the first game).
    void Restart() {
        earlier.push_back(std::move(app));
        app = std::make_unique<test::TestApp>(glm::ivec2{540, 960}, Settings(), dataDir_);
    }
    // Queues the module and plays frames until its callback has run; the answer, or nothing on a time-out.
    std::optional<bool> Fetch(HDModuleType module, std::chrono::milliseconds limit = 5s) {
        auto answer = std::make_shared<std::optional<bool>>();
        CDNMgr::Instance().AddDownloadTask(module, DownloadCallback([answer, module](bool ok) {
                                               *answer = ok;
                                               EXPECT_FALSE(CDNMgr::IsDownloadFinish(module))
                                                   << "told before it is recorded";
                                               // A window that the callback opens is known by its address already.
                                               if (ok && module == HDModuleType::NewbieSale) {
                                                   EXPECT_TRUE(AddressU::IsAssetExist("UI/NewbieGift/NewbieGiftAlert"));
                                               }
                                           }));
        app->FramesUntilInRealTime([&] { return answer->has_value(); }, limit);
        return *answer;
    }
    // From now on, each module that finishes is added to `announced`, in order.
    void Listen() {
        DownloadListener& listener = app->GetEngine().GetWorld().CreateNode("listener").Add<DownloadListener>();
        listener.heard = &announced;
        ObserverMgr::Add_WithArray("UpdateActivityBtn_OnDownload", &listener, &DownloadListener::OnDownload);
    }
    std::string Downloaded(const std::string& file) {
        std::ifstream in(dataDir_ + "/Downloads/" + file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    ContentServer primary{"/velvetrow/250315"};
    ContentServer backup{"/Velvetrow/250315"};
    std::vector<std::unique_ptr<test::TestApp>> earlier;
    std::unique_ptr<test::TestApp> app;
    std::vector<HDModuleType> announced;
    std::string dataDir_;
};

size_t CountLogged(std::string_view text) {
    auto messages = test::LoggedMessages();
    return std::ranges::count_if(messages, [&](const std::string& m) { return m.find(text) != std::string::npos; });
}

TEST(DownloadsOffline, WithNoServerEverythingShipsAndNothingWaits) {
    test::TestApp app({540, 960});
    CDNMgr::Init();
    for (HDModuleType module : {HDModuleType::Merge, HDModuleType::BattlePass, HDModuleType::CoreHD})
        EXPECT_TRUE(CDNMgr::IsDownloadFinish(module)) << EnumName(module);
    EXPECT_TRUE(CDNMgr::IsSceneDownloadFinish_Core(7));
    EXPECT_TRUE(CDNMgr::IsSceneDownloadFinish_HD(7));
    std::optional<bool> answer;
    CDNMgr::Instance().AddDownloadTask(HDModuleType::Merge, DownloadCallback([&](bool ok) { answer = ok; }));
    EXPECT_EQ(answer, true);  // in the same call
    PlayerData::Instance().SetDressChapterId(5);
    CDNMgr::Instance().DownloadScene_Current();
    EXPECT_TRUE(CDNMgr::Instance().mCheckDownloadLaunchHelpSceneDone);
    EXPECT_EQ(CDNMgr::Instance().QueuedTaskCount(), 0u);
}

TEST_F(Downloads, AModuleIsFetchedRecordedAndAnnouncedAndSurvivesARestart) {
    Open();
    Listen();

    EXPECT_FALSE(CDNMgr::IsDownloadFinish(HDModuleType::NewbieSale));
    EXPECT_EQ(Fetch(HDModuleType::NewbieSale), true);
    app->Frames(2);
    EXPECT_TRUE(CDNMgr::IsDownloadFinish(HDModuleType::NewbieSale));
    EXPECT_EQ(announced, std::vector<HDModuleType>{HDModuleType::NewbieSale});
    EXPECT_EQ(Downloaded("UI/NewbieGift/NewbieGiftAlert.txt"), "the offer window");
    // The store now reads the address from the download.
    auto asset = app->GetEngine().Assets().LoadNowAs<TextAsset>("UI/NewbieGift/CoinStoreCardNewbie_Offer");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->text, "the shop card");
    EXPECT_EQ(PrefsDB::HDDownloadFinishList_Module(), "NewbieSale");

    std::string folder = app->Folder().path();
    auto keep = std::move(app);  // the folder lives with the first game
    app = std::make_unique<test::TestApp>(glm::ivec2{540, 960}, Settings(), folder);
    CDNMgr::Init();
    EXPECT_TRUE(CDNMgr::IsDownloadFinish(HDModuleType::NewbieSale));
    // What was fetched last time is read from the download folder before anything is asked of the server.
    auto kept = app->GetEngine().Assets().LoadNowAs<TextAsset>("UI/NewbieGift/NewbieGiftAlert");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(AddressU::IsAssetExist("UI/NewbieGift/NewbieGiftAlert"));
    EXPECT_EQ(kept->text, "the offer window");
    // A second request finds it recorded: true at once, nothing queued, nothing fetched.
    int hits = primary.Hits();
    std::optional<bool> again;
    CDNMgr::Instance().AddDownloadTask(HDModuleType::NewbieSale, DownloadCallback([&](bool ok) { again = ok; }));
    EXPECT_EQ(again, true);
    EXPECT_EQ(primary.Hits(), hits);
    app.reset();
}

TEST_F(Downloads, ASecondRequestBeforeTheFirstEndsSucceedsWithoutFetchingAgain) {
    Open();
    Listen();
    std::vector<bool> answers;
    for (int i = 0; i < 2; ++i)
        CDNMgr::Instance().AddDownloadTask(HDModuleType::NewbieSale,
                                           DownloadCallback([&answers](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(CDNMgr::Instance().QueuedTaskCount(), 2u);
    app->FramesUntilInRealTime([&] { return CDNMgr::Instance().QueuedTaskCount() == 0; });
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(announced, (std::vector<HDModuleType>{HDModuleType::NewbieSale, HDModuleType::NewbieSale}));
    EXPECT_EQ(primary.Hits(), 3);  // the catalogue and the two files, once
}

TEST_F(Downloads, AStalledPrimaryGivesWayToTheBackupAfterTenSeconds) {
    test::ExpectLoggedErrors({"切换CDN地址 备用:True"});
    primary.SetMode(ContentServer::Mode::Stall);
    Open();
    // With no catalogue kept, the task waits for the one the start-up asked for, which the stalled primary holds
    // for 10 s before the backup gives it.
    auto answer = std::make_shared<std::optional<bool>>();
    CDNMgr::Instance().AddDownloadTask(HDModuleType::NewbieSale, DownloadCallback([answer](bool ok) { *answer = ok; }));
    app->Seconds(9.5);
    EXPECT_FALSE(answer->has_value());
    EXPECT_FALSE(RemotePathU::togglePath());
    app->FramesUntilInRealTime([&] { return answer->has_value(); });
    EXPECT_EQ(*answer, std::optional<bool>(true));
    EXPECT_TRUE(RemotePathU::togglePath());
    EXPECT_EQ(CountLogged("CDN: asking the server for its catalogue"), 1u);
    EXPECT_EQ(backup.Hits(), 3);  // the catalogue and the two files
    // The next load goes to the backup too.
    EXPECT_EQ(RemotePathU::TransformURL(CDNMgr::RemotePath() + "/x.txt"),
              RemotePathU::BaseAddress(CDNBase::ReleaseSecond) + "/x.txt");
}

TEST_F(Downloads, BadAnswersFailTheTaskAndRecordNothing) {
    for (auto mode : {ContentServer::Mode::Truncate, ContentServer::Mode::Rubbish, ContentServer::Mode::WrongSize,
                      ContentServer::Mode::EscapingName}) {
        test::ExpectLoggedErrors({"切换CDN地址 备用:True", "切换CDN地址 备用:False"});
        primary.SetMode(mode);
        backup.SetMode(mode);
        Open();
        EXPECT_EQ(Fetch(HDModuleType::NewbieSale), false) << static_cast<int>(mode);
        app->Frames(2);
        EXPECT_FALSE(CDNMgr::IsDownloadFinish(HDModuleType::NewbieSale));
        EXPECT_EQ(PrefsDB::HDDownloadFinishList_Module(), "");
        // Nothing was kept of what came, and nothing left the download folder.
        EXPECT_EQ(Downloaded("UI/NewbieGift/NewbieGiftAlert.txt"), "");
        EXPECT_FALSE(std::filesystem::exists(app->Folder() / "UI"));
    }
}

TEST_F(Downloads, OfflineTheRequestFailsAtOnce) {
    Open();
    CoreState::Current().SetSetting("device.offline", "1");
    std::optional<bool> answer;
    CDNMgr::Instance().AddDownloadTask(HDModuleType::NewbieSale, DownloadCallback([&](bool ok) { answer = ok; }));
    EXPECT_EQ(answer, false);
    EXPECT_EQ(CDNMgr::Instance().QueuedTaskCount(), 0u);
    PlayerData::Instance().SetDressChapterId(5);
    CDNMgr::Instance().DownloadScene_Current();
    EXPECT_TRUE(CDNMgr::Instance().mCheckDownloadLaunchHelpSceneDone);
}

TEST_F(Downloads, AModuleWithNothingToFetchCountsAsPresentWithoutAFetch) {
    Open();
    // The catalogue is known after a first download; from then on an address that needs nothing is present.
    EXPECT_EQ(Fetch(HDModuleType::NewbieSale), true);
    int hits = primary.Hits();
    EXPECT_EQ(Fetch(HDModuleType::SuperColor), true);  // none of its addresses lives on the server
    EXPECT_EQ(primary.Hits(), hits);
    // A list with no addresses never finishes, and never calls back.
    std::optional<bool> core;
    CDNMgr::Instance().AddDownloadTask(HDModuleType::CoreHD, DownloadCallback([&](bool ok) { core = ok; }));
    app->Frames(5);
    EXPECT_FALSE(core.has_value());
    EXPECT_EQ(CDNMgr::Instance().QueuedTaskCount(), 0u);
    EXPECT_FALSE(CDNMgr::IsDownloadFinish(HDModuleType::CoreHD));
}

TEST_F(Downloads, TheLaunchWaitsAtMostFiveSecondsForALaterChapter) {
    primary.SetMode(ContentServer::Mode::Stall);
    Open();
    auto chapter = std::make_shared<DressChapterConfig>();
    chapter->chapterId = 5;
    chapter->stepConfigList.push_back(std::make_shared<DressStepConfig>(
        DressStepConfig{.stepId = 501, .dressIdList = {203901, 109001}}));  // a skirt only the server has, a perfume
    DressConfig::Instance().dressConfigDic[5] = chapter;
    EXPECT_EQ(CDNU::GetSceneAssetPathList_Core(5),
              std::vector<std::string>{"Textures/NotAtlas/Dress_RolePartIcon/203/203901_Icon"});

    PlayerData::Instance().SetDressChapterId(2);
    CDNMgr::Instance().DownloadScene_Current();
    EXPECT_TRUE(CDNMgr::Instance().mCheckDownloadLaunchHelpSceneDone);  // chapters 1 and 2 ship

    PlayerData::Instance().SetDressChapterId(5);
    CDNMgr::Instance().DownloadScene_Current();
    EXPECT_FALSE(CDNMgr::Instance().mCheckDownloadLaunchHelpSceneDone);
    app->Seconds(4.9);
    EXPECT_FALSE(CDNMgr::Instance().mCheckDownloadLaunchHelpSceneDone);
    app->Seconds(0.2);
    EXPECT_TRUE(CDNMgr::Instance().mCheckDownloadLaunchHelpSceneDone);
    // Still fetching behind the launch: with no catalogue kept, the server's is asked for before the chapter is
    // listed, so that the list can name what only the server holds.
    EXPECT_FALSE(CDNMgr::IsSceneDownloadFinish_Core(5));
    EXPECT_EQ(app->GetEngine().Http().InFlight(), 1u);
    test::ExpectLoggedErrors({"切换CDN地址 备用:True"});
    app.reset();
}

TEST_F(Downloads, TheRecordsLoadSortAndClear) {
    Open();
    PrefsDB::SetHDDownloadFinishList_Module("Merge_BattlePass");
    PrefsDB::SetHDDownloadFinishList_SceneCore("");
    CDNMgr::Init();
    EXPECT_EQ(CDNMgr::FinishList_Module(), (std::vector<std::string>{"BattlePass", "Merge"}));
    EXPECT_EQ(CDNMgr::FinishList_SceneCore(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(PrefsDB::HDDownloadFinishList_SceneCore(), "1_2");
    CDNMgr::SetDownloadFinish(HDModuleType::CupRank, false);
    EXPECT_EQ(PrefsDB::HDDownloadFinishList_Module(), "BattlePass_CupRank_Merge");
    CDNMgr::SetSceneDownloadFinish_Core(4, false);
    CDNMgr::SetSceneDownloadFinish_Core(3, true);  // a launch's chapter waits for the next save
    EXPECT_EQ(PrefsDB::HDDownloadFinishList_SceneCore(), "1_2_4");
    EXPECT_TRUE(CDNMgr::IsSceneDownloadFinish_Core(3));

    // After an update the records are emptied in the store, and the next Init starts again from nothing.
    CDNMgr::ClearDownloadFinishList();
    EXPECT_TRUE(CDNMgr::IsDownloadFinish(HDModuleType::Merge));  // until reloaded
    CDNMgr::Init();
    EXPECT_FALSE(CDNMgr::IsDownloadFinish(HDModuleType::Merge));
    EXPECT_EQ(PrefsDB::HDDownloadFinishList_Module(), "");
    EXPECT_EQ(CDNMgr::FinishList_SceneCore(), (std::vector<int32_t>{1, 2}));
}

TEST_F(Downloads, NextTwoChaptersRunNearestLastAndStopAtTheLast) {
    primary.SetMode(ContentServer::Mode::Stall);  // nothing finishes, so the queue shows what was asked
    struct Case {
        int32_t current;
        size_t queued;
        std::string first;
    };
    for (const Case& c : {Case{7, 2, "SceneCore: 9"}, Case{8, 1, "SceneCore: 9"}, Case{9, 0, ""}}) {
        Open();
        for (int32_t id = 3; id <= 9; ++id) {
            auto chapter = std::make_shared<DressChapterConfig>();
            chapter->stepConfigList.push_back(
                std::make_shared<DressStepConfig>(DressStepConfig{.stepId = id * 100 + 1, .dressIdList = {203001}}));
            DressConfig::Instance().dressConfigDic[id] = chapter;
        }
        PlayerData::Instance().SetDressChapterId(c.current);
        size_t logged = test::LoggedMessages().size();
        CDNMgr::Instance().DownloadScene_Next2();
        EXPECT_EQ(CDNMgr::Instance().QueuedTaskCount(), c.queued) << c.current;
        app->Frames(2);
        std::string started;
        auto messages = test::LoggedMessages();
        for (size_t i = logged; i < messages.size() && started.empty(); ++i)
            if (messages[i].starts_with("CDN: Task Start")) started = messages[i];
        if (!c.first.empty()) {
            EXPECT_NE(started.find(c.first), std::string::npos) << c.current << ": " << started;
        }
        app.reset();
    }
}

// What only the server holds: an outfit part that nobody has fetched yet.
constexpr const char* kServerOnly = "Prefabs_remote/Dress/OnlyOnServer";

TEST_F(Downloads, AfterAnUpdateWithTheServersDownTheKeptCatalogueStillKnowsWhatTheyHold) {
    for (ContentServer* server : {&primary, &backup}) server->Add(kServerOnly, "Dress/OnlyOnServer.txt", "a hat");
    Open();
    ASSERT_EQ(Fetch(HDModuleType::NewbieSale), true);
    EXPECT_TRUE(AddressU::IsAssetExist(kServerOnly));  // named by the catalogue, though never fetched

    Restart();
    CDNMgr::ClearDownloadFinishList();  // what an update does
    for (ContentServer* server : {&primary, &backup}) server->SetMode(ContentServer::Mode::Down);
    test::ExpectLoggedErrors({"切换CDN地址 备用"});
    CDNMgr::Init();
    EXPECT_TRUE(AddressU::IsAssetExist(kServerOnly));
    // The copy is kept beside the downloads, where the store does not take it for an asset of its own.
    EXPECT_TRUE(std::filesystem::exists(dataDir_ + "/catalog.json"));
    EXPECT_FALSE(app->GetEngine().Assets().Exists("catalog"));
    EXPECT_FALSE(CDNMgr::IsDownloadFinish(HDModuleType::NewbieSale));
    int files = primary.FileHits() + backup.FileHits();
    // No fresh catalogue comes, so the kept one judges: both files are here whole.
    EXPECT_EQ(Fetch(HDModuleType::NewbieSale), true);
    EXPECT_EQ(primary.FileHits() + backup.FileHits(), files);
    app->Frames(2);
    EXPECT_TRUE(CDNMgr::IsDownloadFinish(HDModuleType::NewbieSale));
    app.reset();
}

TEST_F(Downloads, AfterAnUpdateAModuleWhoseFilesAreAllHereIsDoneInTwoFramesAndAsksNothing) {
    for (ContentServer::Mode mode : {ContentServer::Mode::Good, ContentServer::Mode::Stall}) {
        SCOPED_TRACE(mode == ContentServer::Mode::Good ? "the server answers" : "the server stalls");
        for (ContentServer* server : {&primary, &backup}) server->SetMode(ContentServer::Mode::Good);
        Open();
        ASSERT_EQ(Fetch(HDModuleType::NewbieSale), true);
        Restart();
        CDNMgr::ClearDownloadFinishList();  // what an update does
        for (ContentServer* server : {&primary, &backup}) server->SetMode(mode);
        size_t asked = CountLogged("CDN: asking the server for its catalogue");
        CDNMgr::Init();
        // The start-up asks for a fresh catalogue in the background; the server may or may not have seen it yet.
        EXPECT_EQ(CountLogged("CDN: asking the server for its catalogue"), asked + 1);
        int files = primary.FileHits() + backup.FileHits();

        std::optional<bool> answer;
        CDNMgr::Instance().AddDownloadTask(HDModuleType::NewbieSale, DownloadCallback([&](bool ok) { answer = ok; }));
        app->Frames(2);
        EXPECT_EQ(answer, true);
        EXPECT_TRUE(CDNMgr::IsDownloadFinish(HDModuleType::NewbieSale));
        EXPECT_EQ(PrefsDB::HDDownloadFinishList_Module(), "NewbieSale");
        // The task itself sent nothing: no file, and no catalogue request besides the start-up's.
        EXPECT_EQ(primary.FileHits() + backup.FileHits(), files);
        EXPECT_EQ(CountLogged("CDN: asking the server for its catalogue"), asked + 1);
        app.reset();
        earlier.clear();
    }
}

TEST_F(Downloads, WithACopyKeptAFileToFetchWaitsForTheCatalogueOnItsWaySoTheBackupServesIt) {
    Open();
    ASSERT_EQ(Fetch(HDModuleType::NewbieSale), true);
    std::filesystem::remove(dataDir_ + "/Downloads/UI/NewbieGift/NewbieGiftAlert.txt");
    Restart();
    CDNMgr::ClearDownloadFinishList();
    primary.SetMode(ContentServer::Mode::Stall);
    test::ExpectLoggedErrors({"切换CDN地址 备用:True"});
    CDNMgr::Init();
    int backupFiles = backup.FileHits();
    // The kept copy shows the window is missing. The start-up's catalogue request has the stalled primary for
    // 10 s; the window is fetched after it, from the backup it gave way to, and the server is switched only once.
    auto answer = std::make_shared<std::optional<bool>>();
    CDNMgr::Instance().AddDownloadTask(HDModuleType::NewbieSale, DownloadCallback([answer](bool ok) { *answer = ok; }));
    app->Seconds(9.5);
    EXPECT_FALSE(answer->has_value());
    ASSERT_TRUE(app->FramesUntilInRealTime([&] { return answer->has_value(); }));
    EXPECT_EQ(*answer, std::optional<bool>(true));
    EXPECT_EQ(CountLogged("切换CDN地址 备用:False"), 0u);
    EXPECT_EQ(backup.FileHits(), backupFiles + 1);
    EXPECT_EQ(Downloaded("UI/NewbieGift/NewbieGiftAlert.txt"), "the offer window");
    app.reset();
}

TEST_F(Downloads, AFileThatChangedOnTheServerIsFetchedAgainByATaskJudgedAfterTheFreshCatalogue) {
    Open();
    ASSERT_EQ(Fetch(HDModuleType::NewbieSale), true);
    for (ContentServer* server : {&primary, &backup})
        server->Add(kAlert, "UI/NewbieGift/NewbieGiftAlert.txt", "the offer window, now for spring");
    Restart();
    CDNMgr::ClearDownloadFinishList();
    CDNMgr::Init();
    // The kept copy calls both files whole; the fresh catalogue, asked for at start, does not.
    ASSERT_TRUE(app->FramesUntilInRealTime([] { return RemotePathU::Catalog()->IsFresh(); }));
    int files = primary.FileHits();
    EXPECT_EQ(Fetch(HDModuleType::NewbieSale), true);
    EXPECT_EQ(Downloaded("UI/NewbieGift/NewbieGiftAlert.txt"), "the offer window, now for spring");
    EXPECT_EQ(primary.FileHits(), files + 1);  // the shop card is unchanged and stays
    app.reset();
}

TEST_F(Downloads, AChapterListsAndFetchesAnOutfitPartThatOnlyTheServerHolds) {
    // Chapter 5 earns a bracelet whose part and back layer live only on the server.
    auto chapter = std::make_shared<DressChapterConfig>();
    chapter->chapterId = 5;
    chapter->stepConfigList.push_back(
        std::make_shared<DressStepConfig>(DressStepConfig{.stepId = 501, .dressIdList = {203005}}));
    struct Case {
        const char* what;
        bool launch;  // asked by the launch check, else queued before any catalogue is known
    };
    for (Case c : {Case{"the launch with nothing kept asks for the catalogue first", true},
                   Case{"a task listed before any catalogue is known is not recorded", false}}) {
        SCOPED_TRACE(c.what);
        Open({}, false);
        DressConfig::Instance().dressConfigDic[5] = chapter;
        std::string part = ResScaleU::GetDressRolePartPrefabPath(203005);
        for (ContentServer* server : {&primary, &backup}) {
            server->Add(part, "Dress/203005.txt", "a bracelet");
            server->Add(part + "_back", "Dress/203005_back.txt", "its clasp");
        }
        PlayerData::Instance().SetDressChapterId(5);
        if (c.launch) {
            CDNMgr::Init();
            CDNMgr::Instance().DownloadScene_Current();
        } else {
            auto first = std::make_shared<std::optional<bool>>();
            CDNMgr::Instance().AddSceneDownloadTask_Core(5, DownloadCallback([first](bool ok) { *first = ok; }), true,
                                                         false);
            ASSERT_TRUE(app->FramesUntilInRealTime([&] { return first->has_value(); }));
            EXPECT_EQ(*first, std::optional<bool>(false));
            EXPECT_FALSE(CDNMgr::IsSceneDownloadFinish_Core(5));
            // Asked again, the list names what the catalogue now shows.
            CDNMgr::Instance().AddSceneDownloadTask_Core(5, {}, true, false);
        }
        EXPECT_TRUE(app->FramesUntilInRealTime([] { return CDNMgr::IsSceneDownloadFinish_Core(5); }));
        EXPECT_EQ(Downloaded("Dress/203005.txt"), "a bracelet");
        EXPECT_EQ(Downloaded("Dress/203005_back.txt"), "its clasp");
        app.reset();
    }
}

TEST_F(Downloads, ADamagedOrHostileKeptCatalogueIsRefusedWithOneErrorAndReplaced) {
    struct Case {
        const char* what;
        const char* kept;
    };
    for (Case c : {Case{"not JSON", R"({"files": {"Secret/Address.txt": 3)"},
                   Case{"a file outside the folder",
                        R"({"files": {"../../x.txt": 3}, "addresses": {"Secret/Address": ["../../x.txt"]}})"},
                   Case{"sizes past any answer",
                        R"({"files": {"Secret/A.txt": 9223372036854775807, "Secret/B.txt": 9223372036854775807},
                            "addresses": {"Secret/Address": ["Secret/A.txt", "Secret/B.txt"]}})"}}) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        std::ofstream(folder / "catalog.json") << c.kept;
        test::ExpectLoggedErrors({"the kept catalogue"});
        size_t before = CountLogged("the kept catalogue");
        Open(folder.path());
        EXPECT_EQ(CountLogged("the kept catalogue") - before, 1u);
        EXPECT_FALSE(AddressU::IsAssetExist("Secret/Address"));
        // As with no copy kept: the server's is asked for at once, and kept in its place (the offer's window ships
        // with the game too, so its address tells nothing of the answer).
        std::string error;
        const auto keptParses = [&] {
            std::ifstream in(folder / "catalog.json");
            return static_cast<bool>(
                RemoteCatalog::Parse(std::string(std::istreambuf_iterator<char>(in), {}), folder.path(), error));
        };
        EXPECT_TRUE(app->FramesUntilInRealTime(keptParses)) << error;
        app.reset();
    }
}

TEST(RemotePath, TheBackupSwitchRewritesOnlyLocationsOfThePrimary) {
    test::TestApp app({540, 960}, {{"cdnRelease", "https://one.test/"}, {"cdnReleaseBackup", "https://two.test"}});
    std::string primary = CDNMgr::RemotePath();
    EXPECT_EQ(primary, "https://one.test/velvetrow/250315");
    EXPECT_EQ(RemotePathU::TransformURL(primary + "/a.txt"), primary + "/a.txt");  // before any failure
    test::ExpectLoggedErrors({"切换CDN地址 备用:True", "切换CDN地址 备用:False"});
    RemotePathU::Instance().TogglePath();
    EXPECT_EQ(RemotePathU::TransformURL(primary + "/a.txt"), "https://two.test/Velvetrow/250315/a.txt");
    EXPECT_EQ(RemotePathU::TransformURL("art/ui/Frame"), "art/ui/Frame");
    RemotePathU::Instance().TogglePath();
    EXPECT_EQ(RemotePathU::TransformURL(primary + "/a.txt"), primary + "/a.txt");
}

TEST(RemotePath, ADevelopmentServerOfItsOwnKeepsReleaseLocationsAsTheyAre) {
    test::TestApp app({540, 960}, {{"cdnRelease", "https://one.test"},
                                   {"cdnReleaseBackup", "https://two.test"},
                                   {"cdnDev", "http://dev.test:70"}});
    EXPECT_EQ(RemotePathU::BaseAddress(CDNBase::DevSecond), "http://dev.test:70/Velvetrow2");
    test::ExpectLoggedErrors({"切换CDN地址 备用:True"});
    RemotePathU::Instance().TogglePath();
    EXPECT_EQ(RemotePathU::TransformURL("https://one.test/velvetrow/250315/a"), "https://one.test/velvetrow/250315/a");
    EXPECT_EQ(RemotePathU::TransformURL("http://dev.test:70/Velvetrow/a"), "http://dev.test:70/Velvetrow2/a");
}

TEST(CDNLists, ModulesHoldEveryThemeInOrder) {
    test::TestApp app({540, 960});
    auto merge = CDNU::GetModuleAssetPathList(HDModuleType::Merge);
    ASSERT_EQ(merge.size(), 68u);
    EXPECT_EQ(merge.front(), "Prefabs_remote/UI/Merge/MergeCountDownAlert");
    EXPECT_EQ(merge[21], "Textures/NotAtlas/MergeUI_remote/tile");
    EXPECT_EQ(merge[22], "Prefabs_remote/UI/Merge_Halloween/MergeCountDownAlert");
    EXPECT_EQ(merge.back(), "Textures/NotAtlas/MergeUI_Thanksgiving_remote/tile");
    struct Case {
        HDModuleType module;
        size_t size;
    };
    for (Case c : {Case{HDModuleType::BattlePass, 44}, Case{HDModuleType::UnlockElement, 35},
                   Case{HDModuleType::NewFriendTask, 30}, Case{HDModuleType::CupRank, 30},
                   Case{HDModuleType::WeekendGift, 6}, Case{HDModuleType::SuperColor, 3},
                   Case{HDModuleType::NewbieSale, 2}, Case{HDModuleType::CoreHD, 0}, Case{HDModuleType::Demo, 0}})
        EXPECT_EQ(CDNU::GetModuleAssetPathList(c.module).size(), c.size) << EnumName(c.module);
    EXPECT_EQ(CDNU::GetModuleAssetPathList_BattlePass_Christmas().back(),
              "Prefabs_remote/UI/BattlePass_Christmas/BattlePassRole");
}

}  // namespace
}  // namespace vr
