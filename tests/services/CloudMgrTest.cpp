#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/save/PrefsU.h"
#include "app/save/SaveStartup.h"
#include "app/save/ServerData.h"
#include "backends/LocalCloudStore.h"
#include "engine/base/MainThreadQueue.h"
#include "services/CloudMgr.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/PostgresServer.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

Json Parsed(const char* text) { return *Json::Parse(text).value; }

class CloudMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<test::TestApp>(glm::ivec2{270, 480});
        Settle();  // the new player's first save
    }
    LocalCloudStore& Store() { return app->Get().Cloud(); }
    void Settle() {
        Store().WaitIdle();
        app->Frames(2);
    }
    std::optional<Json> Doc(const std::string& id) {
        bool done = false;
        std::optional<Json> held;
        Store().Get(CloudMgr::DBDataPath(), id, [&](bool, std::optional<Json> doc) {
            held = std::move(doc);
            done = true;
        });
        EXPECT_TRUE(app->FramesUntil([&] { return done; }));
        return held;
    }
    void Put(const std::string& id, const char* fields) {
        Store().Merge(CloudMgr::DBDataPath(), id, Parsed(fields), nullptr);
        Settle();
    }
    // What a load answers, once it has.
    struct Answer {
        bool called = false;
        bool ok = false;
        Json data;
    };
    std::shared_ptr<Answer> Catch(const std::function<void(CloudMgr::Loaded)>& load) {
        auto answer = std::make_shared<Answer>();
        load([answer](bool ok, Json data) { *answer = {true, ok, std::move(data)}; });
        EXPECT_TRUE(app->FramesUntil([&] { return answer->called; }));
        return answer;
    }
    std::unique_ptr<test::TestApp> app;
};

TEST_F(CloudMgrTest, ASaveMergesOnlyTheMapsItCarries) {
    Put("acc1", R"({"Player": {"A": "1", "B": "2"}, "Z_GM": {"A_CustomCMD": "coin_5"}})");
    std::vector<bool> reported;
    CloudMgr::SaveToServer("acc1", Parsed(R"({"B": "3"})"), Json::Object(), [&](bool ok) { reported.push_back(ok); });
    Settle();
    EXPECT_EQ(Doc("acc1")->Dump(), R"({"Player":{"A":"1","B":"3"},"Z_GM":{"A_CustomCMD":"coin_5"}})");
    CloudMgr::SaveToServer("acc1", Json::Object(), Parsed(R"({"A_CustomCMD": "0"})"),
                           [&](bool ok) { reported.push_back(ok); });
    Settle();
    EXPECT_EQ(Doc("acc1")->Dump(), R"({"Player":{"A":"1","B":"3"},"Z_GM":{"A_CustomCMD":"0"}})");
    EXPECT_EQ(reported, (std::vector<bool>{true, true}));
}

TEST_F(CloudMgrTest, LoadsAnswerThePlayerMapWithTheSupportEntries) {
    Put("acc1",
        R"({"Player": {"A_MaxLevelId": "7", "A_AccountSocialTypeId": "Google_42"}, "Z_GM": {"A_CustomCMD": "0"}})");
    Put("acc2", R"({"Z_GM": {"A_CustomCMD": "0"}})");
    const struct {
        std::function<void(CloudMgr::Loaded)> load;
        const char* answer;  // the map's JSON, "null" for none
    } cases[] = {
        {[](auto done) { CloudMgr::LoadFromServer("acc1", done); },
         R"({"A_MaxLevelId":"7","A_AccountSocialTypeId":"Google_42","A_CustomCMD":"0"})"},
        {[](auto done) { CloudMgr::LoadFromServer("acc2", done); }, "{}"},
        {[](auto done) { CloudMgr::LoadFromServer("nobody", done); }, "{}"},
        {[](auto done) { CloudMgr::LoadFromServer_BySocialTypeId("Google_42", done); },
         R"({"A_MaxLevelId":"7","A_AccountSocialTypeId":"Google_42","A_CustomCMD":"0"})"},
        {[](auto done) { CloudMgr::LoadFromServer_BySocialTypeId("Google_43", done); }, "null"},
    };
    for (const auto& c : cases) {
        auto answer = Catch(c.load);
        EXPECT_TRUE(answer->ok) << c.answer;
        EXPECT_EQ(answer->data.Dump(), c.answer);
    }
    Store().SetFailing(true);
    auto failed = Catch([](auto done) { CloudMgr::LoadFromServer("acc1", done); });
    EXPECT_FALSE(failed->ok);
    EXPECT_TRUE(failed->data.IsNull());
    Store().SetFailing(false);
}

TEST_F(CloudMgrTest, NothingIsSentBeforeTheServicesAreReady) {
    CloudMgr::isInitSuccess() = false;
    std::optional<bool> saved;
    CloudMgr::SaveToServer("acc9", Parsed(R"({"A": "1"})"), Json::Object(), [&](bool ok) { saved = ok; });
    EXPECT_EQ(saved, false) << "at once";
    auto loaded = Catch([](auto done) { CloudMgr::LoadFromServer("acc9", done); });
    EXPECT_FALSE(loaded->ok);
    CloudMgr::isInitSuccess() = true;
    EXPECT_FALSE(Doc("acc9"));
}

TEST_F(CloudMgrTest, ASaveUnansweredForTenSecondsReportsFailureOnceAndALateAnswerStillCounts) {
    PrefsDB::SetIsPlayerDataSyncEverSuccess(false);
    Store().SetLatencyMs(10'300);
    std::vector<bool> reported;
    CloudMgr::SaveToServer("acc1", Parsed(R"({"A": "1"})"), Json::Object(), [&](bool ok) { reported.push_back(ok); });
    app->Seconds(9.9);
    EXPECT_TRUE(reported.empty());
    app->Seconds(0.2);
    EXPECT_EQ(reported, std::vector<bool>{false});
    app->Seconds(0.3);  // the answer comes in now, late
    EXPECT_EQ(reported, std::vector<bool>{false});
    EXPECT_TRUE(PrefsU::GetBool("kIsPlayerDataSyncEverSuccess"));
    EXPECT_EQ((*Doc("acc1"))["Player"]["A"].String(), "1");
    Store().SetLatencyMs(0);
}

TEST_F(CloudMgrTest, TheListenerTakesTheEchoOfASaveAndLeavesARejectedCommandInPlace) {
    const std::string id = PlayerData::Instance().AccountId();
    CloudMgr::ListenAccount();
    Settle();
    CloudMgr::SaveToServer(id, Parsed(R"({"A": "1"})"), Json::Object(), nullptr);
    EXPECT_TRUE(CloudMgr::localUpdate_ForListen());
    ASSERT_TRUE(app->FramesUntil([] { return !CloudMgr::localUpdate_ForListen(); })) << "the echo is heard";
    // Put in from outside; the interpreter refuses it, so it waits in the document for the next change.
    test::ExpectLoggedErrors({"coin GM Commands error!"});
    Put(id, R"({"Z_GM": {"A_CustomCMD": "coin"}})");
    app->Seconds(0.5);
    Settle();
    EXPECT_EQ((*Doc(id))["Z_GM"]["A_CustomCMD"].String(), "coin");
    // Listening again replaces the old registration rather than adding one.
    CloudMgr::ListenAccount();
    CloudMgr::SaveToServer(id, Parsed(R"({"A": "2"})"), Json::Object(), nullptr);
    ASSERT_TRUE(app->FramesUntil([] { return !CloudMgr::localUpdate_ForListen(); }));
}

// A save made while nothing listens (a first open, or the binding write of a sign-in) is the echo of the first
// snapshot: left standing, it would swallow the next change made from outside, a support command included.
TEST_F(CloudMgrTest, TheFirstSnapshotOfANewListenerTakesTheEchoOfAnEarlierSave) {
    const std::string id = PlayerData::Instance().AccountId();
    std::optional<bool> saved;
    CloudMgr::SaveToServer(id, Parsed(R"({"A": "1"})"), Json::Object(), [&](bool ok) { saved = ok; });
    ASSERT_TRUE(app->FramesUntil([&] { return saved.has_value(); }));
    ASSERT_TRUE(CloudMgr::localUpdate_ForListen());
    CloudMgr::ListenAccount();
    EXPECT_TRUE(app->FramesUntil([] { return !CloudMgr::localUpdate_ForListen(); }));
}

// A write the store turned down changed nothing, so no echo of it will come: still waited for, it would swallow the
// next change made from outside.
TEST_F(CloudMgrTest, ASaveTheStoreTurnsDownLeavesNoEchoToWaitFor) {
    const std::string id = PlayerData::Instance().AccountId();
    CloudMgr::ListenAccount();
    ASSERT_TRUE(app->FramesUntil([] { return !CloudMgr::localUpdate_ForListen(); }));
    Store().SetFailing(true);
    std::optional<bool> saved;
    CloudMgr::SaveToServer(id, Parsed(R"({"A": "1"})"), Json::Object(), [&](bool ok) { saved = ok; });
    ASSERT_TRUE(app->FramesUntil([&] { return saved.has_value(); }));
    Store().SetFailing(false);
    EXPECT_FALSE(*saved);
    EXPECT_FALSE(CloudMgr::localUpdate_ForListen());
}

TEST_F(CloudMgrTest, TheDeleteRemovesTheDocumentAndSaysWhenItIsDone) {
    Put("acc1", R"({"Player": {"A": "1"}})");
    std::optional<bool> deleted;
    CloudMgr::DelteToServer("acc1", [&](bool ok) { deleted = ok; });
    ASSERT_TRUE(app->FramesUntil([&] { return deleted.has_value(); }));
    EXPECT_TRUE(*deleted);
    EXPECT_FALSE(Doc("acc1"));
}

// An account id comes from the save and from cloud maps that anyone may write: one that could name another
// document is refused by the store, and nothing is written anywhere.
TEST_F(CloudMgrTest, AnAccountIdThatCouldNameAnotherDocumentIsRefused) {
    const char* bad[] = {"../DEV_UserLog/x", "a/b", "a\\b", "..", "x..y", ""};
    for (const char* id : bad) {
        std::optional<bool> saved;
        CloudMgr::SaveToServer(id, Parsed(R"({"A": "1"})"), Json::Object(), [&](bool ok) { saved = ok; });
        ASSERT_TRUE(app->FramesUntil([&] { return saved.has_value(); })) << id;
        EXPECT_FALSE(*saved) << id;
        auto loaded = Catch([&](auto done) { CloudMgr::LoadFromServer(id, done); });
        EXPECT_FALSE(loaded->ok) << id;
        std::optional<bool> deleted;
        CloudMgr::DelteToServer(id, [&](bool ok) { deleted = ok; });
        ASSERT_TRUE(app->FramesUntil([&] { return deleted.has_value(); })) << id;
        EXPECT_FALSE(*deleted) << id;
    }
    std::optional<bool> counted;
    Store().Increment("/DEV_UserLog", "../x", "/n", 1, [&](bool ok, int64_t) { counted = ok; });
    ASSERT_TRUE(app->FramesUntil([&] { return counted.has_value(); }));
    EXPECT_FALSE(*counted);
    // Nothing reached the file: the log collection has no "x", and the user collection only the player's document.
    bool done = false;
    size_t documents = 0;
    Store().FindEqual(CloudMgr::DBDataPath(), "/Player/A", Json("1"), [&](bool, auto found) {
        documents = found.size();
        done = true;
    });
    ASSERT_TRUE(app->FramesUntil([&] { return done; }));
    EXPECT_EQ(documents, 0u);
    EXPECT_FALSE(Doc("x"));
    test::ExpectLoggedErrors({"is refused"});
}

// The same account flows over the PostgreSQL store for many players, whose answers come in real time: the first save
// lands, a new listener takes its echo, and while the server is away a save reports failure at once, leaves no echo
// waiting, and the game goes on.
TEST(CloudMgrOnServer, SavesListensAndFailsOverPostgres) {
    test::PostgresServer server;
    if (!server.Available()) GTEST_SKIP() << "no PostgreSQL server can be had here: " << server.Why();
    test::TestApp app({270, 480}, {{"cloudServer", server.Connection()}});
    ASSERT_TRUE(app.FramesUntilInRealTime([] { return PrefsU::GetBool("kIsPlayerDataSyncEverSuccess"); }))
        << "the new player's first save";
    ASSERT_TRUE(CloudMgr::localUpdate_ForListen());
    CloudMgr::ListenAccount();
    EXPECT_TRUE(app.FramesUntilInRealTime([] { return !CloudMgr::localUpdate_ForListen(); }));
    const std::string id = PlayerData::Instance().AccountId();
    auto loaded = std::make_shared<std::optional<Json>>();
    CloudMgr::LoadFromServer(id, [loaded](bool ok, Json data) { *loaded = ok ? std::move(data) : Json(); });
    ASSERT_TRUE(app.FramesUntilInRealTime([&] { return loaded->has_value(); }));
    EXPECT_EQ((**loaded)["A_AccountId"].Text(), id);

    server.Stop();
    std::optional<bool> saved;
    CloudMgr::SaveToServer(id, Parsed(R"({"A_MaxLevelId": "3"})"), Json::Object(), [&](bool ok) { saved = ok; });
    ASSERT_TRUE(app.FramesUntilInRealTime([&] { return saved.has_value(); }, std::chrono::seconds(8)));
    EXPECT_FALSE(*saved);
    EXPECT_FALSE(CloudMgr::localUpdate_ForListen());
    app.Seconds(1);
}

// A launch with the server away plays on with no cloud saves; once the server is back the copy is fetched again,
// and what was played meanwhile goes up.
TEST(CloudMgrOnServer, ALaunchWithTheServerAwayLoadsAndSavesOnceItIsBack) {
    test::PostgresServer server;
    if (!server.Available()) GTEST_SKIP() << "no PostgreSQL server can be had here: " << server.Why();
    test::TempFolder folder;
    const std::vector<std::pair<std::string, std::string>> settings = {{"cloudServer", server.Connection()}};
    {
        test::TestApp first({270, 480}, settings, folder.path());
        ASSERT_TRUE(first.FramesUntilInRealTime([] { return PrefsU::GetBool("kIsPlayerDataSyncEverSuccess"); }));
    }
    server.Stop();
    test::TestApp app({270, 480}, settings, folder.path());
    ASSERT_TRUE(
        app.FramesUntilInRealTime([] { return SaveStartup::Current()->CloudUnsettled(); }, std::chrono::seconds(8)));
    PlayerData::Instance().SetCoinCount(77);
    ServerData::SaveData_Player_ToCloud();
    ASSERT_TRUE(server.Start());
    app.Seconds(SaveStartup::kCloudRetrySeconds + 1);
    ASSERT_TRUE(
        app.FramesUntilInRealTime([] { return !SaveStartup::Current()->CloudUnsettled(); }, std::chrono::seconds(8)));
    EXPECT_TRUE(ServerData::IsLoadFromCloudSuccess());
    auto coins = std::make_shared<std::optional<int64_t>>();
    const auto fetched = [&] {
        *coins = std::nullopt;
        CloudMgr::LoadFromServer(PlayerData::Instance().AccountId(),
                                 [coins](bool ok, Json data) { *coins = ok ? data["B_CoinCount"].Int() : -1; });
        return app.FramesUntilInRealTime([&] { return coins->has_value(); });
    };
    ASSERT_TRUE(app.FramesUntilInRealTime([&] { return fetched() && **coins == 77; }, std::chrono::seconds(8)));
}

TEST(LocalCloudStoreIds, OnlyPlainIdsAreSafe) {
    for (const char* id : {"20250317_0a1b", "Google_42", "a.b", "a_b-c"}) EXPECT_TRUE(CloudStore::IsSafeId(id)) << id;
    for (const char* id : {"", "/", "a/b", "a\\b", "..", "../a", "a/..", "a..b"})
        EXPECT_FALSE(CloudStore::IsSafeId(id)) << id;
}

}  // namespace
}  // namespace vr
