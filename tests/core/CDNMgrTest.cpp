#include "core/CDNMgr.h"
#include "core/CDNU.h"

#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/RemoteCatalog.h"
#include "engine/scene/World.h"
#include "meta/dress/DressConfig.h"

#include <gtest/gtest.h>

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
    void Open(std::string dataDir = {}) {
        app.reset();
        app = std::make_unique<test::TestApp>(glm::ivec2{540, 960}, Settings(), dataDir);
        CDNMgr::Init();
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
        std::ifstream in(app->Folder() / ("Downloads/" + file));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    ContentServer primary{"/velvetrow/250315"};
    ContentServer backup{"/Velvetrow/250315"};
    std::unique_ptr<test::TestApp> app;
    std::vector<HDModuleType> announced;
};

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
    auto answer = std::make_shared<std::optional<bool>>();
    CDNMgr::Instance().AddDownloadTask(HDModuleType::NewbieSale, DownloadCallback([answer](bool ok) { *answer = ok; }));
    app->Seconds(9.5);
    EXPECT_FALSE(answer->has_value());
    EXPECT_FALSE(RemotePathU::togglePath());
    app->FramesUntilInRealTime([&] { return answer->has_value(); });
    EXPECT_EQ(*answer, std::optional<bool>(true));
    EXPECT_TRUE(RemotePathU::togglePath());
    EXPECT_GT(backup.Hits(), 0);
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
    chapter->stepConfigList.push_back({501, {203001, 109001}});  // a bracelet and a perfume
    DressConfig::Instance().dressConfigDic[5] = chapter;
    EXPECT_EQ(CDNU::GetSceneAssetPathList_Core(5),
              std::vector<std::string>{"Textures/NotAtlas/Dress_RolePartIcon/203/203001_Icon"});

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
    EXPECT_EQ(CDNMgr::Instance().QueuedTaskCount(), 1u);  // still fetching behind the launch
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
            chapter->stepConfigList.push_back({id * 100 + 1, {203001}});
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
