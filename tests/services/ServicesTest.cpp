/*
 * Runs the service layer inside a TestApp and checks it through its local backends: events sent to
 * analytics and attribution, remote configuration and the variants read from it, activity gates,
 * the clock check, and counts written to the cloud store. Much of the state sits behind static
 * calls and singletons, so a test creates its TestApp first and only then sets the saved first
 * version, the forces or the clock. Remote values count only after frames have run until the fetch
 * succeeds, and cloud documents are read only once the store is idle.
 */
#include "app/ConfigMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/save/PrefsDB.h"
#include "backends/Backends.h"
#include "backends/LocalCloudStore.h"
#include "core/CoreState.h"
#include "core/TimeU.h"
#include "debug/DebugData.h"
#include "debug/ReleaseTestData.h"
#include "services/ABMgr.h"
#include "services/AttributionMgr.h"
#include "services/ClientData.h"
#include "services/CloudMgr.h"
#include "services/CloudU.h"
#include "services/EventMgr.h"
#include "services/FireLogU.h"
#include "services/OnlineConfigMgr.h"
#include "services/OpenMgr.h"
#include "services/SafeCheckU.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// Falls on 08:00 UTC, which is 16:00 on the same day at UTC+8, so the day in the log documents is
// the same in both.
constexpr int64_t kStart = 1'742'198'400'000;

// A High-tier phone, so that the vibration variant can show.
std::vector<std::pair<std::string, std::string>> HighTier() {
    return {{"device.memoryMB", "8192"},
            {"device.cpuMHz", "3000"},
            {"device.cpuCount", "8"},
            {"device.gpuMB", "4096"},
            {"device.screenWidth", "1080"}};
}

// Writes the first-open fields to the save and loads PlayerData again, so that the code under test
// sees them. It needs a running TestApp, and it replaces what the launch recorded. A time of 0
// stands for a first launch that is not known.
void FirstOpened(int32_t version, int64_t time = 0) {
    DBU::SetInt("F_FirstOpenClientVersionInt", version);
    DBU::SetStr("F_FirstOpenClientVersionStr", std::to_string(version));
    DBU::SetLong("F_FirstOpenTime", time);
    PlayerData::LoadData();
}

// Gives a null Json when nothing has been sent, so a missing event shows up as a failed comparison
// and not as a read past the end.
Json LastEvent(LocalAnalytics& service) {
    auto events = service.Events();
    return events.empty() ? Json() : events.back();
}

// The events of each service, as "name key=value ..." lines, for a compact comparison.
std::string Line(const Json& event) {
    // Text values are quoted and others are not, so the number -1 and the text '-1' give different
    // lines.
    std::string line = event["event"].Text();
    event["params"].ForEachMember([&](std::string_view key, JsonValue value) {
        line += fmt::format(" {}={}", key, value.IsString() ? "'" + value.Text() + "'" : value.Text());
    });
    return line;
}

TEST(Analytics, EachEventGoesToBothServicesInTheirOwnTerms) {
    test::TestApp app({270, 480});
    Backends& services = app.Get().Services();
    // Sent before Init on purpose: the event is dropped, not queued, as the empty list shows.
    AttributionMgr::FibEvent("Early", "k", "v");
    EXPECT_TRUE(services.Attribution().Events().empty()) << "the attribution client has not started";
    AttributionMgr::Init();

    // An empty value under a key becomes the number -1 for analytics but stays an empty text for
    // attribution. With the key empty too, the event goes out with no parameters.
    const struct {
        const char* name;
        const char* key;
        const char* value;
        const char* analytics;
        const char* attribution;
    } cases[] = {
        {"LevelNormal8", "total", "", "LevelNormal8 total=-1", "LevelNormal8 total=''"},
        {"Dress", "k5", "RemainStar_3", "Dress k5='RemainStar_3'", "Dress k5='RemainStar_3'"},
        {"QM_NewPlayer_11102", "", "", "QM_NewPlayer_11102", "QM_NewPlayer_11102"},
    };
    for (const auto& c : cases) {
        EventMgr::FibEvent(c.name, c.key, c.value);
        EXPECT_EQ(Line(LastEvent(services.Analytics())), c.analytics);
        EXPECT_EQ(Line(LastEvent(services.Attribution())), c.attribution);
    }
    EventMgr::FibEvent("Bare");
    EXPECT_EQ(Line(LastEvent(services.Analytics())), "Bare");
    // The integer overload: attribution gets the number as text, hence the quotes around 12.
    EventMgr::FibEvent("Level", "id", int64_t{12});
    EXPECT_EQ(Line(LastEvent(services.Attribution())), "Level id='12'");

    // Counted before Close, so that the check at the end proves that attribution gained nothing
    // while analytics still received the event.
    const size_t attributed = services.Attribution().Events().size();
    AttributionMgr::Close();
    EventMgr::FibEvent("AfterClose", "k", "v");
    EXPECT_EQ(Line(LastEvent(services.Analytics())), "AfterClose k='v'");
    EXPECT_EQ(services.Attribution().Events().size(), attributed);
}

TEST(Analytics, TheCloudServicesStartOnceAndReportTheDevice) {
    test::TestApp app({270, 480});
    EXPECT_TRUE(CloudMgr::isInitSuccess());
    EXPECT_TRUE(CloudMgr::IsInitFinish());
    const size_t events = app.Get().Services().Analytics().Events().size();
    // A second Init must add no event, or the device would be reported twice.
    CloudMgr::Init();
    EXPECT_EQ(app.Get().Services().Analytics().Events().size(), events);
    std::vector<std::string> device;
    for (const Json& event : app.Get().Services().Analytics().Events())
        if (event["event"].Text() == "Device") device.push_back(Line(event));
    // The first size is the one given to TestApp. Comparing whole vectors also fixes the order and
    // rules out a repeat.
    EXPECT_EQ(device, (std::vector<std::string>{"Device k1='RSize_270x480'", "Device k2='DSize_1080x1920'"}));
}

TEST(Analytics, DaysFromTheFirstLaunchAreWholeDays) {
    test::TestApp app({270, 480});
    // With no first launch time the answer is 0, not the number of days since the epoch.
    FirstOpened(11102, 0);
    EXPECT_EQ(ClientData::GetDaysFromFirstLaunch(), 0);
    FirstOpened(11102, kStart);
    // Part days are dropped: one millisecond short of a day gives 0, and seven days and 5 ms give
    // 7.
    const struct {
        int64_t after;
        int64_t days;
    } cases[] = {{0, 0}, {TimeU::kDayMs - 1, 0}, {TimeU::kDayMs, 1}, {7 * TimeU::kDayMs + 5, 7}};
    for (const auto& c : cases) {
        app.GetEngine().VirtualClock()->SetEpochMs(kStart + c.after);
        EXPECT_EQ(ClientData::GetDaysFromFirstLaunch(), c.days) << c.after;
    }
}

class RemoteConfigTest : public ::testing::Test {
protected:
    // A game whose remote configuration serves `values` at its one fetch.
    void Start(const char* values, bool failing = false) {
        // The order matters: the app must exist before its remote service can be set up, and the
        // values must be in place before the fetch, which happens once. `values` must be valid
        // JSON. First version 11102 lets the player take part in the variants; 11101 would turn
        // each version read into 0.
        app = std::make_unique<test::TestApp>(glm::ivec2{270, 480}, HighTier());
        LocalRemoteConfig& remote = app->Get().Services().GetRemoteConfig();
        remote.SetShipped(*Json::Parse(values).value);
        remote.SetFailing(failing);
        FirstOpened(11102);
    }
    // Runs frames until the fetched values are active. Tests that check the defaults do so before
    // calling this.
    void Fetched() {
        ASSERT_TRUE(app->FramesUntil([] { return CloudMgr::isRemoteConfigLoadSuccess(); }));
    }
    std::unique_ptr<test::TestApp> app;
};

TEST_F(RemoteConfigTest, LookupsAnswerDefaultsUntilTheFetchedValuesAreActive) {
    Start(R"({"ABVersion_Test1": "1", "test1": "5"})");
    // "test1" has a default of its own, "0", while the variant key has none and gives an empty
    // text, which reads as version 0.
    EXPECT_EQ(CloudMgr::GetRemoteConfigValue("test1"), "0");
    EXPECT_EQ(CloudMgr::GetRemoteConfigValue("ABVersion_Test1"), "");
    EXPECT_EQ(CloudU::getABTestVersion("ABVersion_Test1"), 0);
    Fetched();
    EXPECT_EQ(CloudMgr::GetRemoteConfigValue("test1"), "5");
    // Not among the served values, so its default still answers after the fetch; an unknown key
    // gives an empty text.
    EXPECT_EQ(CloudMgr::GetRemoteConfigValue("test2"), "0");
    EXPECT_EQ(CloudMgr::GetRemoteConfigValue("unknown"), "");
    EXPECT_EQ(CloudU::getABTestVersion("ABVersion_Test1"), 1);
}

TEST_F(RemoteConfigTest, AFailedFetchLeavesTheDefaultsForTheRun) {
    Start(R"({"ABVersion_Test1": "1"})", true);
    app->Seconds(2);
    // Finished and loaded are separate states: a failed fetch finishes the setup but never counts
    // as loaded.
    EXPECT_TRUE(CloudMgr::isRemoteConfigInitFinish());
    EXPECT_FALSE(CloudMgr::isRemoteConfigLoadSuccess());
    EXPECT_EQ(CloudMgr::GetRemoteConfigValue("test5"), "0");
    EXPECT_EQ(CloudU::getABTestVersion("ABVersion_Test1"), 0);
    CloudMgr::InitRemoteConfig();  // set up once a run: nothing fetches again
    app->Seconds(2);
    EXPECT_FALSE(CloudMgr::isRemoteConfigLoadSuccess());
}

TEST_F(RemoteConfigTest, AVersionIsAWholeNumberForcedByTheDeveloperForceAndZeroForEarlierPlayers) {
    Start(R"({"A": "1", "B": "-3", "C": "abc", "D": "2", "E": "1.5"})");
    Fetched();
    // Anything but a whole number from 0 up reads as 0: "-3" and "abc" do, and "1.5" is not cut to
    // 1.
    const struct {
        const char* key;
        int32_t version;
    } cases[] = {{"A", 1}, {"B", 0}, {"C", 0}, {"D", 2}, {"E", 0}, {"Missing", 0}};
    for (const auto& c : cases) EXPECT_EQ(CloudU::getABTestVersion(c.key), c.version) << c.key;

    // Force 2 gives version 1 and force 1 gives version 0, whatever is configured: B is served as
    // "-3" and still answers 1. Force 0 hands the answer back to the configuration.
    DebugData::Instance().mDebugABForce = 2;
    EXPECT_EQ(CloudU::getABTestVersion("B"), 1);
    DebugData::Instance().mDebugABForce = 1;
    EXPECT_EQ(CloudU::getABTestVersion("A"), 0);
    PrefsDB::SetIsReleaseTestOpen(true);
    ReleaseTestData::Instance().ABForceGroup = 2;
    EXPECT_EQ(CloudU::getABTestVersion("A"), 0) << "the developer's force wins over the release test's";
    // The release-test mode and its group stay set, so the next check shows that they have no
    // effect. D suits it because its 2 differs from both forced answers.
    DebugData::Instance().mDebugABForce = 0;
    EXPECT_EQ(CloudU::getABTestVersion("D"), 2) << "a developer build has no release-test mode";

    // The force is off here, so the zeros come from the earlier first version alone, though A is
    // served as 1 and D as 2.
    FirstOpened(11101);
    EXPECT_EQ(CloudU::getABTestVersion("A"), 0);
    EXPECT_EQ(CloudU::getABTestVersion("D"), 0);
}

TEST_F(RemoteConfigTest, TheVariantsAreReadAgainUntilAReadFindsTheConfigurationLoaded) {
    Start(R"({"ABVersion_LevelConfig100": "1"})");
    EXPECT_EQ(ABMgr::GetABVersion_Vibrate(), 0) << "not read yet";
    EXPECT_EQ(ABMgr::GetABVersion_DressTaskBtnEffect(), 0);
    // This read comes before the fetch. The vibration and dress task variants turn to 1 without
    // it, but the level variant needs the configuration and stays 0, and the query is not marked
    // as successful, so a later call reads again.
    ABMgr::ReloadOnMainMenuLayer(false);
    EXPECT_FALSE(ABMgr::isFBQuerySuccess());
    EXPECT_EQ(ABMgr::abVersion_LevelConfig100(), 0);
    EXPECT_EQ(ABMgr::GetABVersion_Vibrate(), 1);
    EXPECT_EQ(ABMgr::GetABVersion_DressTaskBtnEffect(), 1);
    Fetched();
    // The first read to find the configuration loaded takes the served 1 and marks the query as
    // successful. From then on a call with false keeps the values.
    ABMgr::ReloadOnMainMenuLayer(false);
    EXPECT_TRUE(ABMgr::isFBQuerySuccess());
    EXPECT_EQ(ABMgr::abVersion_LevelConfig100(), 1);
    FirstOpened(11101);  // a read now would give 0
    ABMgr::ReloadOnMainMenuLayer(false);
    EXPECT_EQ(ABMgr::abVersion_LevelConfig100(), 1);
    // True reads again even after a success, and now the earlier first version gives 0.
    ABMgr::ReloadOnMainMenuLayer(true);
    EXPECT_EQ(ABMgr::abVersion_LevelConfig100(), 0);
}

TEST(ABGroups, TheDrawnNumbersAreKeptAndADeveloperBuildPlaysTheFirstLayouts) {
    // Declared first so that it outlives both apps: the second one starts from what the first
    // saved. The inner block ends the first app before the second opens the same folder.
    test::TempFolder folder;
    int64_t drawn = 0;
    {
        test::TestApp app({270, 480}, {}, folder.path());
        FirstOpened(11102);
        // This call also makes the draw; without it the map would have no entry for the `at`
        // below, which throws on a missing key.
        EXPECT_EQ(ABMgr::GetLevelTest_01Group(), 0);
        // The number is drawn and kept as a release build would, so that both builds take the same random draws.
        drawn = DebugData::Instance().randomLongMap.at("LevelTest01Group");
        EXPECT_EQ(ABMgr::GetLevelTest_01Group_ForEvent(), 0);
        // For events, a player from an earlier version is in no group, given as -1, which keeps
        // such players apart from those in group 0.
        FirstOpened(11101);
        EXPECT_EQ(ABMgr::GetLevelTest_01Group_ForEvent(), -1);
        EXPECT_EQ(ABMgr::GetNewFriendTask_01Group(), 1);
    }
    test::TestApp again({270, 480}, {}, folder.path());
    // The same number as before the restart proves that it was loaded and not drawn anew.
    EXPECT_EQ(DebugData::GetFixRandomLong("LevelTest01Group"), drawn);
    // Whatever the draw, the developer's force or the release test say, a developer build's layouts are the first.
    DebugData::Instance().randomLongMap["LevelTest01Group"] = 5000;
    // All three influences are set at once, so the 0 below holds against each of them.
    DebugData::Instance().mDebugABForce = 2;
    PrefsDB::SetIsReleaseTestOpen(true);
    ReleaseTestData::Instance().ABForceGroup = 2;
    EXPECT_EQ(ABMgr::GetLevelTest_01Group(), 0);
    EXPECT_EQ(ConfigMgr::LevelPath(7), "Configs/Level/7");
    EXPECT_EQ(ABMgr::GetRemoveAds_01Group(), 1) << "the other switches follow the developer's force";
    // With the force at 0 the drawn number decides, and 4999 falls in group 0. The release-test
    // group is still 2 and changes nothing.
    DebugData::Instance().mDebugABForce = 0;
    DebugData::Instance().randomLongMap["RemoveAds"] = 4999;
    EXPECT_EQ(ABMgr::GetRemoveAds_01Group(), 0) << "and never the release test's";
}

TEST(ABGroups, VibrationNeedsAHighTierDevice) {
    test::TestApp app({270, 480}, {{"device.memoryMB", "1024"}, {"device.screenWidth", "720"}});
    ABMgr::ReloadOnMainMenuLayer(true);
    // The raw variant is 1 on this device as well; only the getter adds the device check and
    // answers 0. Both are tested, so the 0 cannot come from a variant that was never read.
    EXPECT_EQ(ABMgr::abVersion_Vibrate(), 1);
    EXPECT_EQ(ABMgr::GetABVersion_Vibrate(), 0);
}

TEST(Gates, EachActivityOpensUnlessItsSwitchOrTheVersionClosesIt) {
    test::TestApp app({270, 480});
    OnlineConfigMgr& config = OnlineConfigMgr::Instance();
    // Pairs each switch, as a pointer to member, with the gate it should close. A new activity
    // needs only a new row.
    const struct {
        bool OnlineConfigMgr::*forceClose;
        bool (*gate)();
    } gates[] = {{&OnlineConfigMgr::DemoForceClose, &OpenMgr::IsDemoOpen},
                 {&OnlineConfigMgr::WinningStreakForceClose, &OpenMgr::IsWinningStreakOpen},
                 {&OnlineConfigMgr::NewFriendTaskForceClose, &OpenMgr::IsNewFriendTaskOpen},
                 {&OnlineConfigMgr::CollectForceClose, &OpenMgr::IsCollectionOpen},
                 {&OnlineConfigMgr::WaterChallengeForceClose, &OpenMgr::IsWaterChallengeOpen},
                 {&OnlineConfigMgr::BattlePassForceClose, &OpenMgr::IsBattlePassOpen},
                 {&OnlineConfigMgr::MergeForceClose, &OpenMgr::IsMergeOpen},
                 {&OnlineConfigMgr::SuperColorForceClose, &OpenMgr::IsSuperColorOpen},
                 {&OnlineConfigMgr::CupRankForceClose, &OpenMgr::IsCupRankOpen},
                 {&OnlineConfigMgr::NewbieGiftForceClose, &OpenMgr::IsNewbieSaleOpen},
                 {&OnlineConfigMgr::WeekendGiftForceClose, &OpenMgr::IsWeekendSaleOpen}};
    // Closes one switch at a time and checks every other gate too, which would catch a gate wired
    // to the wrong switch. The switch is opened again before the next turn, or the following rows
    // would start with a closed gate.
    for (size_t i = 0; i < std::size(gates); ++i) {
        EXPECT_TRUE(gates[i].gate()) << i;
        config.*gates[i].forceClose = true;
        EXPECT_FALSE(gates[i].gate()) << i;
        for (size_t other = 0; other < std::size(gates); ++other)
            if (other != i) {
                EXPECT_TRUE(gates[other].gate()) << i << " closed " << other;
            }
        config.*gates[i].forceClose = false;
    }
    // Daily sign has no row in the table, so only the version is tried on it.
    EXPECT_TRUE(OpenMgr::IsDailySignOpen());
    // The supported version is a lower limit that includes itself: 11103 closes every gate here,
    // and 11102 opens the merge gate again.
    config.ActivitySupportVersion = 11103;
    EXPECT_FALSE(OpenMgr::IsDailySignOpen());
    for (const auto& g : gates) EXPECT_FALSE(g.gate());
    config.ActivitySupportVersion = 11102;
    EXPECT_TRUE(OpenMgr::IsMergeOpen());
}

TEST(Gates, TheDeviceClockMayBeTenMinutesOffTheServersAndNoMore) {
    test::TestApp app({270, 480});
    // Device-only time is switched off first, since this test is about the gap between two clocks.
    CoreState::Current().ServerClock().deviceClockOnly = false;
    // Read once as the base for each skew. No frames run in the loop, so the virtual clock does
    // not drift from it.
    const int64_t device = app.GetEngine().VirtualClock()->NowEpochMs();
    const struct {
        int64_t skew;
        bool pass;
    } cases[] = {{0, true}, {600'000, true}, {-600'000, true}, {600'001, false}, {-600'001, false}};
    // 600,000 ms is ten minutes. The limit itself passes in both directions, and one millisecond
    // more fails.
    for (const auto& c : cases) {
        TimeU::SetServerTime(device + c.skew);
        EXPECT_EQ(SafeCheckU::IsSafeCheckPass_LocalTime(), c.pass) << c.skew;
        // The network part is asked for and not assumed, so the check holds whether the test
        // machine counts as online or not.
        EXPECT_EQ(SafeCheckU::IsSafeCheckPass_NetworkAndTime(), c.pass && SafeCheckU::IsSafeCheckPass_Network());
    }
}

class LogDocsTest : public ::testing::Test {
protected:
    // The clock is set before anything is logged, because the day in the counts and the stamp in
    // the report ids come from it.
    void SetUp() override {
        app = std::make_unique<test::TestApp>(glm::ivec2{270, 480});
        app->GetEngine().VirtualClock()->SetEpochMs(kStart);
        FirstOpened(11102);
    }
    std::optional<Json> Doc(const std::string& collection, const std::string& id) {
        return app->CloudDoc(collection, id);
    }
    // Call this between logging and reading: the writes finish in the background, and a document
    // read too early could be missing or hold an old count.
    void Settle() {
        app->Get().Cloud().WaitIdle();
        app->Frames(2);
    }
    std::string Statis() const { return CloudMgr::DBLogPath() + "/2501_Statis"; }
    std::unique_ptr<test::TestApp> app;
};

// Two unlocks of level 5 must give one document with a count of 2, once under "All" and once under
// the first version. The level is the document's id, and the day is stored as a field.
TEST_F(LogDocsTest, CountsAddUpAtTheStoreUnderTheDayAndTheFirstVersion) {
    FireLogU::Log_LevelUnlock(5);
    FireLogU::Log_LevelUnlock(5);
    FireLogU::Log_DayAdd();
    FireLogU::Log_DayAlive();
    Settle();
    for (const char* version : {"All", "11102"}) {
        auto doc = Doc(Statis() + "/LevelUnlock2/version/" + version, "5");
        ASSERT_TRUE(doc) << version;
        EXPECT_EQ((*doc)["PlayerCount"].Int(), 2) << version;
        EXPECT_EQ((*doc)["LevelId"].String(), "5");
        EXPECT_EQ((*doc)["LogDate"].String(), "20250317");
    }
    // These two are kept by day, with the date as the document's id and the count under the
    // platform's name.
    for (const char* statistic : {"DayAdd2", "DayAlive"}) {
        auto doc = Doc(Statis() + "/" + statistic, "20250317");
        ASSERT_TRUE(doc) << statistic;
        EXPECT_EQ((*doc)["Google"].Int(), 1) << statistic;
    }
}

// A new player's first run counts under the version the launch records for the first open, as every later run does,
// not under the app's version text that the new save held for a moment.
TEST(LogDocs, ANewPlayersFirstRunCountsUnderTheRecordedFirstVersion) {
    // FirstOpened is not called here, as the point is what the launch itself records. The version
    // is checked both in PlayerData and in the save, since the two could differ.
    test::TestApp app({270, 480});
    EXPECT_EQ(PlayerData::Instance().FirstOpenClientVersionStr(), "11102");
    EXPECT_EQ(DBU::GetStr("F_FirstOpenClientVersionStr"), "11102");
    FireLogU::Log_LevelUnlock(1);
    app.Get().Cloud().WaitIdle();
    app.Frames(2);
    EXPECT_TRUE(app.CloudDoc(CloudMgr::DBLogPath() + "/2501_Statis/LevelUnlock2/version/11102", "1"));
}

TEST_F(LogDocsTest, ADiagnosticReportIsADocumentOfItsOwn) {
    // Both reports share one key and differ only in their text. Finding exactly one document for
    // the second text shows that it neither replaced nor joined the first.
    FireLogU::Log_DebugLog("250429_Rozuz1_3", "path not exist: Rozuz/a");
    FireLogU::Log_DebugLog("250429_Rozuz1_3", "path not exist: Rozuz/b");
    Settle();
    bool done = false;
    std::vector<std::pair<std::string, Json>> found;
    app->Get().Cloud().FindEqual(CloudMgr::DBLogPath() + "/2501_DebugLog/250429_Rozuz1_3", "/Log",
                                 Json("path not exist: Rozuz/b"), [&](bool, auto docs) {
                                     found = std::move(docs);
                                     done = true;
                                 });
    // The answer comes through a callback that writes to locals of this test, so the test waits
    // for it before reading `found`.
    ASSERT_TRUE(app->FramesUntil([&] { return done; }));
    ASSERT_EQ(found.size(), 1u);
    // The stamp at UTC+8, then "_" and 32 hex digits.
    EXPECT_EQ(found[0].first.substr(0, 15), "250317160000000");
    EXPECT_EQ(found[0].first.size(), 15u + 1 + 32);
}

}  // namespace
}  // namespace vr
