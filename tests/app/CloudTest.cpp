/*
 * Drives the player's save through launches against a cloud document, then checks the text forms
 * of cloud values and the local store that plays the cloud. A typical test sets the device's
 * values, writes others into the document, launches again and looks at which side won. Cloud
 * answers reach the game through a queue, so they count as arrived once the cloud is settled or
 * the queue drained; several tests use that gap to look at the state in between. The store can
 * also be told to fail or to answer late.
 */
#include "SaveFixture.h"

#include "app/player/PlayerData.h"
#include "app/save/SaveStartup.h"
#include "app/save/ServerData.h"
#include "app/save/ServerValue.h"
#include "core/TimeU.h"
#include "engine/base/Clock.h"
#include "services/CloudMgr.h"
#include "support/TestLog.h"

#include <optional>

namespace vr {
namespace {

class CloudTest : public test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // The cloud has to be in place before the launch, which asks it for the account's
        // document.
        UseCloud();
        Launch();  // a new player: the first cloud save makes the document
    }
    // Only begins the launch: the cloud's answer is still on its way when this returns, so a test
    // can look at the waiting state or settle the cloud to go on.
    void Launch() {
        startup = std::make_unique<SaveStartup>();
        startup->Begin();
    }
    // Plays closing and reopening the game. The old startup is destroyed before the save is
    // restarted, and the new one begins on the restarted save.
    void Relaunch() {
        startup.reset();
        Restart();
        Launch();
    }
    // The account's document as the cloud holds it now.
    Json Document() {
        // Settled twice: first so that writes still under way are in the document, then so that
        // the answer to the read has come. That answer writes into a local variable and must run
        // before this returns. Without a document the result is an empty Json value.
        SettleCloud();
        std::optional<Json> held;
        cloud->Get(CloudMgr::DBDataPath(), ServerData::AccountId(), [&](bool, std::optional<Json> doc) { held = doc; });
        SettleCloud();
        return held ? *held : Json();
    }
    // Writes past the game, as another device would. A merge leaves the fields not named here as
    // they were.
    void SetInCloud(const Json& fields) {
        cloud->Merge(CloudMgr::DBDataPath(), ServerData::AccountId(), fields, nullptr);
        SettleCloud();
    }
    // Gives {"Player": {key: value}}, the shape in which the document holds the player's fields.
    static Json PlayerField(std::string_view key, const Json& value) {
        Json player = Json::Object();
        player.Set(key, value);
        Json fields = Json::Object();
        fields.Set("Player", player);
        return fields;
    }
    std::unique_ptr<SaveStartup> startup;
};

TEST_F(CloudTest, ANewPlayersFirstSaveSendsTheLoadedValues) {
    Json doc = Document();
    JsonValue player = doc["Player"];
    EXPECT_EQ(player["F_HeadIconId"].Int(), 1);
    EXPECT_EQ(player["B_LifeCount"].Int(), 5);
    EXPECT_EQ(player["A_AccountId"].String(), ServerData::AccountId());
    EXPECT_EQ(player["L_DemoData"].String().value_or("").front(), '{');
    // The items travel as JSON text inside a string field, not as a nested object.
    EXPECT_EQ(player["J_ItemData"].String(), R"({"itemInfoDic":{}})");
    EXPECT_EQ(doc["Z_GM"]["A_CustomCMD"].String(), "0");
    // The sound switch is a setting of the device and has no place in the document.
    EXPECT_FALSE(doc["Player"].Has("kIsSoundOn"));
}

TEST_F(CloudTest, AHigherCloudLevelReplacesTheLocalSaveBeforeTheLaunchEnds) {
    PlayerData::Instance().SetMaxUnlockLevelId(30);
    // Not uploaded: the document still holds the 0 coins of the first save, which is what the
    // device ends up with below.
    PlayerData::Instance().SetCoinCount(10);
    SetInCloud(PlayerField("A_MaxLevelId", 31));
    Relaunch();
    EXPECT_TRUE(startup->Waiting());
    SettleCloud();
    EXPECT_TRUE(startup->CloudReplacedLocal());
    EXPECT_EQ(PlayerData::Instance().MaxUnlockLevelId(), 31);
    // The copy wins whole: the coins are the cloud's too.
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 0);
    // The device now holds 31 as well, so this launch shows that the copy taken over was also
    // saved locally.
    Relaunch();
    SettleCloud();
    EXPECT_EQ(PlayerData::Instance().MaxUnlockLevelId(), 31);
}

TEST_F(CloudTest, AnEqualCloudLevelKeepsTheLocalSave) {
    PlayerData::Instance().SetMaxUnlockLevelId(31);
    PlayerData::Instance().SetCoinCount(10);
    Json fields = PlayerField("A_MaxLevelId", 31);
    // A value that differs on purpose: seeing 10 afterwards shows that the cloud has to be
    // strictly higher to win.
    fields["Player"].Set("B_CoinCount", Json(999));
    SetInCloud(fields);
    Relaunch();
    SettleCloud();
    EXPECT_FALSE(startup->CloudReplacedLocal());
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 10);
    // The mirrors hold the device's values again, so the next save sends them.
    EXPECT_EQ(ServerData::GetFireData("B_CoinCount").Int(), 10);
}

TEST_F(CloudTest, AfterAFailedLoadNothingIsUploaded) {
    PlayerData::Instance().SetMaxUnlockLevelId(30);
    SetInCloud(PlayerField("A_MaxLevelId", 31));
    cloud->SetFailing(true);
    Relaunch();
    SettleCloud();
    // The cloud works again before the upload is tried, so the failed load is the one thing left
    // to stop it.
    cloud->SetFailing(false);
    EXPECT_EQ(PlayerData::Instance().MaxUnlockLevelId(), 30);
    ServerData::SaveData_Player_ToCloud();
    // Sending the device's 30 would have overwritten a higher level that the game never got to
    // see.
    EXPECT_EQ(Document()["Player"]["A_MaxLevelId"].Int(), 31);
}

// A launch that could not reach the cloud asks again later, and then settles the copy as the launch would have: the
// higher level wins whole, and the device's save goes up in either case, since nothing went up meanwhile.
TEST_F(CloudTest, ACopyTheLaunchCouldNotFetchIsFetchedAgainAndSettledAsAtALaunch) {
    // One pair for each outcome: a cloud level of 20 loses to the device's 30, so 30 goes up; a
    // cloud level of 31 wins, and the device takes it.
    for (const auto& [cloudLevel, settledLevel] : {std::pair{20, 30}, std::pair{31, 31}}) {
        SCOPED_TRACE(cloudLevel);
        PlayerData::Instance().SetMaxUnlockLevelId(30);
        SetInCloud(PlayerField("A_MaxLevelId", cloudLevel));
        cloud->SetFailing(true);
        Relaunch();
        SettleCloud();
        // Ends the launch with the copy still unsettled, so that the game runs on the device's
        // save.
        startup->Finish();
        EXPECT_TRUE(startup->CloudUnsettled());
        startup->LoadCloudAgain();  // still away
        SettleCloud();
        EXPECT_TRUE(startup->CloudUnsettled());
        cloud->SetFailing(false);
        ServerData::SaveData_Player_ToCloud();
        EXPECT_EQ(Document()["Player"]["A_MaxLevelId"].Int(), cloudLevel)
            << "nothing goes up before the copy is settled";
        startup->LoadCloudAgain();
        SettleCloud();
        EXPECT_FALSE(startup->CloudUnsettled());
        EXPECT_TRUE(ServerData::IsLoadFromCloudSuccess());
        EXPECT_EQ(PlayerData::Instance().MaxUnlockLevelId(), settledLevel);
        // No save was asked for since the copy was settled, so settling it sends the device's save
        // by itself.
        EXPECT_EQ(Document()["Player"]["A_MaxLevelId"].Int(), settledLevel);
    }
}

// A document whose values no save could hold is not taken: the device keeps its save, the log names the value, and
// the next cloud save puts the device's save in its place. A level one past the last (the last won) is a save's.
TEST_F(CloudTest, ACloudCopyOutOfRangeIsRefusedAndTheDeviceKeepsItsSave) {
    struct Case {
        const char* key;
        Json value;
        const char* logged;
    };
    // One value out of range per case, some as numbers and some as text, so the range has to be
    // checked on the value read and not on its JSON form.
    const Case cases[] = {
        {"B_CoinCount", Json(-5), "B_CoinCount is -5"},
        {"B_StarCount", Json("-3"), "B_StarCount is -3"},
        {"A_MaxLevelId", Json(999999999), "A_MaxLevelId is 999999999"},
        {"E_LastPlayLevelId", Json(-1), "E_LastPlayLevelId is -1"},
        {"C_FireLastSyncTime", Json("2999-01-01 00:00:00 +08:00"), "C_FireLastSyncTime is 2999-01-01"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.key);
        PlayerData::Instance().SetMaxUnlockLevelId(30);
        PlayerData::Instance().SetCoinCount(10);
        // Level 31 would beat the device's 30, so keeping 30 can only come from the refusal. For
        // the case of A_MaxLevelId itself the next line replaces this 31.
        Json fields = PlayerField("A_MaxLevelId", 31);
        fields["Player"].Set(bad.key, bad.value);
        SetInCloud(fields);
        Relaunch();
        SettleCloud();
        EXPECT_FALSE(startup->CloudReplacedLocal());
        EXPECT_EQ(PlayerData::Instance().MaxUnlockLevelId(), 30);
        EXPECT_EQ(PlayerData::Instance().CoinCount(), 10);
        bool named = false;
        // The log still holds the refusals of earlier cases, so the line must name this case's
        // field and value.
        for (const auto& line : test::LoggedMessages())
            named = named || (line.find("refused") != std::string::npos && line.find(bad.logged) != std::string::npos);
        EXPECT_TRUE(named);
        ServerData::SaveData_Player_ToCloud();
        EXPECT_EQ(Document()["Player"]["B_CoinCount"].Int(), 10);
        EXPECT_EQ(Document()["Player"]["A_MaxLevelId"].Int(), 30);
    }
    // The highest level accepted: one past the last stands for a player who has won them all.
    SetInCloud(PlayerField("A_MaxLevelId", PlayerData::kLastLevelId + 1));
    Relaunch();
    SettleCloud();
    EXPECT_TRUE(startup->CloudReplacedLocal());
    EXPECT_EQ(PlayerData::Instance().MaxUnlockLevelId(), PlayerData::kLastLevelId + 1);
}

TEST_F(CloudTest, ALateAnswerIsIgnoredAndTheMirrorsStayLocal) {
    PlayerData::Instance().SetMaxUnlockLevelId(30);
    SetInCloud(PlayerField("A_MaxLevelId", 31));
    Relaunch();
    // Looks for part of a message, since the lines may carry more text around it.
    auto logged = [](std::string_view text) {
        for (const auto& m : test::LoggedMessages())
            if (m.find(text) != std::string::npos) return true;
        return false;
    };
    // The cloud is not settled during the wait, so its answer stays pending. The call returns true
    // for each frame of the allowance, and the next one ends the wait.
    for (int frame = 0; frame < SaveStartup::kCloudWaitFrames; ++frame) EXPECT_TRUE(startup->WaitFrame()) << frame;
    EXPECT_FALSE(logged("加载服务器数据超时")) << "the launch waits a whole 120 frames";
    EXPECT_FALSE(startup->WaitFrame());
    EXPECT_FALSE(startup->Waiting());
    EXPECT_TRUE(logged("加载服务器数据超时"));
    startup->Finish();
    // Only now does the answer arrive, after the launch has ended without it. Its level 31 would
    // have won in time; now neither the save nor the mirrors take it.
    SettleCloud();
    EXPECT_TRUE(logged("前面加载超时"));
    EXPECT_EQ(PlayerData::Instance().MaxUnlockLevelId(), 30);
    EXPECT_EQ(ServerData::GetFireData("A_MaxLevelId").Int(), 30);
}

TEST_F(CloudTest, AnUnreadableDocumentLeavesTheMirrorsLocal) {
    PlayerData::Instance().SetMaxUnlockLevelId(30);
    Json fields = PlayerField("A_MaxLevelId", 31);
    fields["Player"].Set("C_RemoveAdByIap", Json("yes"));  // a flag mirror takes only a flag
    SetInCloud(fields);
    test::ExpectLoggedErrors({"cannot be read"});
    Relaunch();
    SettleCloud();
    EXPECT_TRUE(startup->Waiting());
    // The level itself was readable and higher, but a document with one unreadable field is not
    // taken in part: the mirrors go back to the device's values.
    EXPECT_EQ(ServerData::GetFireData("A_MaxLevelId").Int(), 30);
    EXPECT_FALSE(ServerData::IsLoadFromCloudSuccess());
}

TEST_F(CloudTest, ARegularSaveClearsAPendingCommandOnlyOnce) {
    Json gm = Json::Object();
    gm.Set("A_CustomCMD", Json("X"));
    Json fields = Json::Object();
    fields.Set("Z_GM", gm);
    // The launch's first save already sent the command field as "0". This X arrives after it and
    // must outlive the regular saves that follow.
    SetInCloud(fields);
    ServerData::SaveData_Player_ToCloud();
    // The support mirror was cleared by the first save, so this one sends no support map.
    EXPECT_EQ(Document()["Z_GM"]["A_CustomCMD"].String(), "X");
}

TEST_F(CloudTest, PushingTheLocalSaveSendsTheStampedDeviceFields) {
    // Optional, so that a callback that never ran can be told from one that reported a failure.
    std::optional<bool> done;
    ServerData::ForceUse_LocalReplaceServer([&](bool ok) { done = ok; });
    Json doc = Document();
    EXPECT_EQ(done, true);
    EXPECT_EQ(doc["Player"]["D_LastDeviceOS"].String(), "Android");
    EXPECT_EQ(doc["Player"]["D_LastDeviceStore"].String(), "Google");
}

TEST_F(CloudTest, PushingIntoAnotherAccountNeedsItsId) {
    test::ExpectLoggedErrors({"ForceUse_LocalReplaceServer bindAccountId:"});
    std::optional<bool> done;
    ServerData::ForceUse_LocalReplaceServer("", 7, "Google_1", [&](bool ok) { done = ok; });
    // Nothing was settled in between: an empty account id is refused at once, with the callback
    // run before the call returns.
    EXPECT_EQ(done, false);
}

TEST(ServerValueTest, CloudFormsOfFloatsAndDates) {
    auto number = MakeServerValue_Float("f");
    struct FloatCase {
        float value;
        const char* cloud;
    };
    // Rounded to five decimals with trailing zeros dropped: 0.000004 becomes 0, where six
    // significant digits would give 4e-06, and 1.234567 becomes 1.23457.
    for (auto [value, text] : {FloatCase{0.000004f, "0"}, FloatCase{12.5f, "12.5"}, FloatCase{1.234567f, "1.23457"},
                               FloatCase{-3.0f, "-3"}}) {
        number->SetByCloud(Json(value));
        EXPECT_EQ(number->GetForCloud().String(), text) << value;
    }
    auto date = MakeServerValue_Date("d");
    date->SetByCloud(Json(0));
    EXPECT_EQ(date->GetForCloud().String(), "");
    for (const char* empty : {"", "0", "-1"}) {
        date->SetByCloud(Json(empty));
        EXPECT_EQ(date->GetForCloud().String(), "") << empty;
    }
    // Milliseconds since 1970: 1742198400000 is 08:00 UTC on that day, written as 16:00 at +08:00.
    date->SetByCloud(Json("1742198400000"));
    EXPECT_EQ(date->GetForCloud().String(), "2025-03-17 16:00:00 +08:00");
    // The text written for the cloud must read back to the same time, since the next launch gets
    // it in that form.
    auto back = MakeServerValue_Date("d");
    back->SetByCloud(date->GetForCloud());
    EXPECT_EQ(back->GetForCloud().String(), "2025-03-17 16:00:00 +08:00");
    // A damaged copy's time that is no date is told with the field that held it, and reads as no time.
    test::ExpectLoggedErrors({"Invalid ISO date format. (the cloud field C_LastPlayTime: Tuesday)",
                              "the cloud field A_AccountShowId takes a 64-bit number, not \"2.5\""});
    auto damaged = MakeServerValue_Date("C_LastPlayTime");
    damaged->SetByCloud(Json("Tuesday"));
    EXPECT_EQ(damaged->GetForCloud().String(), "");
    auto id = MakeServerValue_Long("A_AccountShowId");
    id->SetByCloud(Json("2.5"));
    // Not cut down to 2: a text that is no whole number is dropped as a whole.
    EXPECT_EQ(id->GetForCloud().Int(), 0);
    // A value of the wrong JSON type throws, unlike the damaged texts above, which are logged and
    // read as empty.
    EXPECT_THROW(MakeServerValue_Str("s")->SetByCloud(Json(5)), std::invalid_argument);
}

class LocalCloudStoreTest : public test::SaveFixture {};

TEST_F(LocalCloudStoreTest, MergesDeeplyCountsFindsAndTellsOtherInstalls) {
    // Two stores on one file, each with its own queue, play two installs that share a cloud.
    LocalCloudStore mine(folder / "shared.db", queue);
    MainThreadQueue otherQueue;
    LocalCloudStore other(folder / "shared.db", otherQueue);
    std::vector<int64_t> heard;
    int64_t listener =
        other.Listen("users", "a", [&](const Json& doc) { heard.push_back(doc["n"].Int().value_or(0)); });
    other.WaitIdle();

    Json first = Json::Object();
    first.Set("map", Json::Parse(R"({"x":1,"y":2})").value.value());
    mine.Merge("users", "a", first, nullptr);
    Json second = Json::Object();
    second.Set("map", Json::Parse(R"({"y":3})").value.value());
    // Changes y alone; x must survive, which a replacement of the whole map would not allow.
    mine.Merge("users", "a", second, nullptr);
    std::optional<int64_t> counted;
    // The field does not exist yet and counts from 0, so the answer is 5.
    mine.Increment("users", "a", "/n", 5, [&](bool ok, int64_t value) { counted = ok ? value : -1; });
    std::vector<std::string> found;
    mine.FindEqual("users", "/map/y", Json(3), [&](bool, auto docs) {
        for (auto& [id, doc] : docs) found.push_back(id);
    });
    std::optional<Json> held;
    mine.Get("users", "a", [&](bool, std::optional<Json> doc) { held = doc; });
    mine.WaitIdle();
    // Three answers for five calls: both merges were given no callback. The callbacks run inside
    // this drain, so the results are checked after it.
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(counted, 5);
    EXPECT_EQ(found, std::vector<std::string>{"a"});
    ASSERT_TRUE(held);
    EXPECT_EQ((*held)["map"].Dump(), R"({"x":1,"y":3})");

    // The other install polls on its own time and may first hear a version from between the writes.
    for (int polls = 0; polls < 250 && (heard.empty() || heard.back() != 5); ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        otherQueue.Drain();
    }
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 5);
    // The callback writes into a list declared after the store and so destroyed before it;
    // listening ends while both are alive.
    other.Unlisten(listener);
}

TEST_F(LocalCloudStoreTest, ADocumentNestedTooDeeplyReadsAsDamagedAndNamesItself) {
    // Written by another install: nested past what the game reads, so each launch would otherwise walk it.
    Json deep = Json::Array();
    // Starts from one empty array and wraps it kMaxDepth + 7 times, which gives kMaxDepth + 8
    // levels, past the limit even without the object around them.
    for (int level = 1; level < Json::kMaxDepth + 8; ++level) {
        Json outer = Json::Array();
        outer.Append(deep);
        deep = std::move(outer);
    }
    Json fields = Json::Object();
    fields.Set("deep", deep);
    LocalCloudStore store(folder / "shared.db", queue);
    // Makes the damaged document match the search below, so that its damage alone can leave it
    // out.
    fields.Set("n", Json(1));
    store.Merge("users", "a", fields, nullptr);
    Json sound = Json::Object();
    sound.Set("n", Json(1));
    store.Merge("users", "b", sound, nullptr);
    std::optional<Json> held;
    store.Get("users", "a", [&](bool, std::optional<Json> doc) { held = doc; });
    // A search passes over it, saying so, and still finds the sound documents.
    std::vector<std::string> found;
    store.FindEqual("users", "/n", Json(1), [&](bool, auto docs) {
        for (auto& [id, doc] : docs) found.push_back(id);
    });
    store.WaitIdle();
    queue.Drain();
    test::ExpectLoggedErrors({"Cloud document users/a is damaged: the document nests deeper than",
                              "Cloud document users/a is damaged and left out of the search: the document nests"});
    ASSERT_TRUE(held);
    // Damaged is not the same as missing: the reader gets a document, but an empty one.
    EXPECT_EQ(held->Dump(), "{}");
    EXPECT_EQ(found, std::vector<std::string>{"b"});
}

// On virtual time a call is answered in the frame its delay ends, however the worker thread happens to run.
TEST_F(LocalCloudStoreTest, SettleWaitsForTheCallsThatAreDueAndNoOthers) {
    ManualClock clock;
    LocalCloudStore store(folder / "shared.db", queue, &clock);
    store.SetLatencyMs(100);
    std::vector<std::string> answered;
    store.Merge("users", "a", Json::Object(), [&](bool ok) { answered.push_back(ok ? "merge" : "merge failed"); });
    clock.Advance(50);
    store.Get("users", "a",
              [&](bool ok, std::optional<Json> doc) { answered.push_back(ok && doc ? "get" : "get failed"); });
    // Many rounds, to give the worker thread every chance to answer too early. Settling must also
    // return while calls are pending, because the clock moves only when the test moves it.
    for (int frame = 0; frame < 20; ++frame) {
        store.Settle();
        queue.Drain();
    }
    EXPECT_TRUE(answered.empty()) << "nothing is due before its delay ends";
    // Now at 100 ms: the merge asked for at 0 is due, the read asked for at 50 is due at 150.
    clock.Advance(50);
    store.Settle();
    queue.Drain();
    EXPECT_EQ(answered, std::vector<std::string>{"merge"}) << "the first call is due, the second is not yet";
    clock.Advance(50);
    store.Settle();
    queue.Drain();
    EXPECT_EQ(answered, (std::vector<std::string>{"merge", "get"}));
}

TEST_F(LocalCloudStoreTest, AFailingStoreChangesNothingAndSaysSo) {
    LocalCloudStore store(folder / "shared.db", queue);
    store.SetFailing(true);
    store.SetLatencyMs(5);
    std::optional<bool> merged, got;
    store.Merge("users", "a", Json::Object(), [&](bool ok) { merged = ok; });
    store.Get("users", "a", [&](bool ok, std::optional<Json>) { got = ok; });
    store.WaitIdle();
    // The worker has finished, but its answers still sit in the queue until it is drained.
    EXPECT_FALSE(merged.has_value());  // answers come on the main thread only
    queue.Drain();
    EXPECT_EQ(merged, false);
    EXPECT_EQ(got, false);
}

}  // namespace
}  // namespace vr
