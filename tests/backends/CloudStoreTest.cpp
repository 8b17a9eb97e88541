// The same cases for every cloud store: the SQLite file that installs on one machine share, and the PostgreSQL
// server for many players (run here on loopback; skipped, saying why, where no server can be had).
#include "backends/LocalCloudStore.h"
#include "backends/PostgresCloudStore.h"
#include "engine/base/MainThreadQueue.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "support/PostgresServer.h"
#include "support/TempFolder.h"
#include "support/TestLog.h"

namespace vr {
namespace {

Json Parsed(const char* text) { return *Json::Parse(text).value; }

class CloudStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "postgres") {
            server = std::make_unique<test::PostgresServer>();
            if (!server->Available()) GTEST_SKIP() << "no PostgreSQL server can be had here: " << server->Why();
        }
        mine = Make(mineQueue);
        other = Make(otherQueue);
    }
    std::unique_ptr<CloudStore> Make(MainThreadQueue& queue) {
        if (server) return std::make_unique<PostgresCloudStore>(server->Connection(), queue);
        return std::make_unique<LocalCloudStore>(folder.path() + "/shared.db", queue);
    }
    void Idle(CloudStore& store) {
        if (auto* local = dynamic_cast<LocalCloudStore*>(&store)) local->WaitIdle();
        if (auto* remote = dynamic_cast<PostgresCloudStore*>(&store)) remote->WaitIdle();
    }
    // Runs both installs' answers until `done` holds, for at most 30 s: on a loaded machine each of the two installs'
    // writes waits for the disk and for the other's lock.
    bool Until(const std::function<bool()>& done) {
        for (int i = 0; i < 6000; ++i) {
            mineQueue.Drain();
            otherQueue.Drain();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    std::optional<Json> Get(CloudStore& store, const std::string& id, bool* okOut = nullptr) {
        bool answered = false, ok = false;
        std::optional<Json> held;
        store.Get("/UserData", id, [&](bool good, std::optional<Json> doc) {
            answered = true;
            ok = good;
            held = std::move(doc);
        });
        EXPECT_TRUE(Until([&] { return answered; }));
        if (okOut) *okOut = ok;
        return held;
    }
    bool Merge(CloudStore& store, const std::string& id, const char* fields) {
        std::optional<bool> ok;
        store.Merge("/UserData", id, Parsed(fields), [&](bool good) { ok = good; });
        EXPECT_TRUE(Until([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }

    test::TempFolder folder;
    std::unique_ptr<test::PostgresServer> server;
    MainThreadQueue mineQueue;
    MainThreadQueue otherQueue;
    std::unique_ptr<CloudStore> mine;
    std::unique_ptr<CloudStore> other;
};

TEST_P(CloudStoreTest, MergesDeeplyCountsFindsAndTellsOtherInstalls) {
    std::vector<int64_t> heard;
    const int64_t listener =
        other->Listen("/UserData", "a", [&](const Json& doc) { heard.push_back(doc["n"].Int().value_or(0)); });
    Idle(*other);
    EXPECT_TRUE(Merge(*mine, "a", R"({"map": {"x": 1, "y": 2, "deep": {"p": 1}}, "s": "text"})"));
    EXPECT_TRUE(Merge(*mine, "a", R"({"map": {"y": 3, "deep": {"q": 2}}, "s": {"now": "object"}})"));
    std::optional<int64_t> counted;
    mine->Increment("/UserData", "a", "/n", 5, [&](bool ok, int64_t value) { counted = ok ? value : -1; });
    ASSERT_TRUE(Until([&] { return counted.has_value(); }));
    EXPECT_EQ(counted, 5);
    std::optional<std::vector<std::string>> found;
    mine->FindEqual("/UserData", "/map/y", Json(3), [&](bool, auto docs) {
        found.emplace();
        for (auto& [id, doc] : docs) found->push_back(id);
    });
    ASSERT_TRUE(Until([&] { return found.has_value(); }));
    EXPECT_EQ(*found, std::vector<std::string>{"a"});
    auto held = Get(*other, "a");
    ASSERT_TRUE(held);
    EXPECT_EQ((*held)["map"]["x"].Int(), 1);
    EXPECT_EQ((*held)["map"]["y"].Int(), 3);
    EXPECT_EQ((*held)["map"]["deep"].Dump(), R"({"p":1,"q":2})");
    EXPECT_EQ((*held)["s"].Dump(), R"({"now":"object"})");
    ASSERT_TRUE(Until([&] { return !heard.empty() && heard.back() == 5; }));
    other->Unlisten(listener);
}

TEST_P(CloudStoreTest, AMissingDocumentIsNoFailureAndADeleteTellsTheListener) {
    bool ok = false;
    EXPECT_FALSE(Get(*mine, "nobody", &ok));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(Merge(*mine, "b", R"({"Player": {"A": "1"}})"));
    std::vector<std::string> heard;
    other->Listen("/UserData", "b", [&](const Json& doc) { heard.push_back(doc.Dump()); });
    Idle(*other);
    std::optional<bool> deleted;
    mine->Delete("/UserData", "b", [&](bool good) { deleted = good; });
    ASSERT_TRUE(Until([&] { return deleted.has_value(); }));
    EXPECT_TRUE(*deleted);
    EXPECT_FALSE(Get(*other, "b"));
    ASSERT_TRUE(Until([&] { return !heard.empty(); }));
    EXPECT_EQ(heard.back(), "{}");
}

// A listener starts from the document as it stands, so that a change made before it began is not lost on it.
TEST_P(CloudStoreTest, ANewListenerFirstHearsTheDocumentAsItStands) {
    EXPECT_TRUE(Merge(*mine, "e", R"({"Player": {"A": "1"}})"));
    std::vector<std::string> heard, heardMissing;
    other->Listen("/UserData", "e", [&](const Json& doc) { heard.push_back(doc.Dump()); });
    other->Listen("/UserData", "nobody", [&](const Json& doc) { heardMissing.push_back(doc.Dump()); });
    ASSERT_TRUE(Until([&] { return !heard.empty() && !heardMissing.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string>{R"({"Player":{"A":"1"}})"});
    EXPECT_EQ(heardMissing, std::vector<std::string>{"{}"});
    EXPECT_TRUE(Merge(*mine, "e", R"({"Player": {"A": "2"}})"));
    ASSERT_TRUE(Until([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard.back(), R"({"Player":{"A":"2"}})");
}

// Counts are added at the store: two installs counting at once lose none, whatever the field held.
TEST_P(CloudStoreTest, CountsFromTwoInstallsAtOnceAllArrive) {
    EXPECT_TRUE(Merge(*mine, "c", R"({"text": "seven", "box": 3})"));
    int answered = 0;
    constexpr int kEach = 25;
    for (int i = 0; i < kEach; ++i)
        for (CloudStore* store : {mine.get(), other.get()})
            store->Increment("/UserData", "c", "/stats/Google", 1, [&](bool ok, int64_t) { answered += ok ? 1 : 0; });
    std::optional<int64_t> text, nested;
    mine->Increment("/UserData", "c", "/text", 2, [&](bool, int64_t value) { text = value; });
    mine->Increment("/UserData", "c", "/box/inner", 4, [&](bool, int64_t value) { nested = value; });
    ASSERT_TRUE(Until([&] { return answered == 2 * kEach && text && nested; }));
    auto held = Get(*mine, "c");
    ASSERT_TRUE(held);
    EXPECT_EQ((*held)["stats"]["Google"].Int(), 2 * kEach);
    EXPECT_EQ(text, 2);
    EXPECT_EQ((*held)["box"].Dump(), R"({"inner":4})");
}

// Appends from two installs at once all stay, in the text they add to; a document that is not there is not made.
TEST_P(CloudStoreTest, AppendsFromTwoInstallsAtOnceAllStayAndMakeNoDocument) {
    EXPECT_TRUE(Merge(*mine, "q", R"({"Z_GM": {"A_CustomCMD": "0"}, "Player": {"B": "1"}})"));
    int answered = 0;
    constexpr int kEach = 10;
    for (int i = 0; i < kEach; ++i)
        for (CloudStore* store : {mine.get(), other.get()})
            store->AppendText("/UserData", "q", "/Z_GM/A_CustomCMD", ",", "coin_1",
                              [&](bool ok, bool found) { answered += ok && found ? 1 : 0; });
    std::optional<bool> okNew, foundNew;
    mine->AppendText("/UserData", "nobody", "/Z_GM/A_CustomCMD", ",", "coin_1", [&](bool ok, bool found) {
        okNew = ok;
        foundNew = found;
    });
    std::optional<bool> fresh;
    mine->AppendText("/UserData", "q", "/Z_GM/Other", ",", "x", [&](bool ok, bool found) { fresh = ok && found; });
    ASSERT_TRUE(Until([&] { return answered == 2 * kEach && okNew && fresh; }));
    auto held = Get(*mine, "q");
    ASSERT_TRUE(held);
    std::string expected = "0";
    for (int i = 0; i < 2 * kEach; ++i) expected += ",coin_1";
    EXPECT_EQ((*held)["Z_GM"]["A_CustomCMD"].String(), expected);
    EXPECT_EQ((*held)["Z_GM"]["Other"].String(), ",x") << "a missing text counts as empty";
    EXPECT_EQ((*held)["Player"]["B"].String(), "1") << "the rest of the document stays";
    EXPECT_TRUE(*okNew);
    EXPECT_FALSE(*foundNew);
    EXPECT_FALSE(Get(*mine, "nobody"));
}

// A command that ran leaves the front of the queue in one step, and whatever was appended after it stays; a queue
// that no longer starts with it is left alone.
TEST_P(CloudStoreTest, TakingTheLeadingTextKeepsWhatWasAppendedAfterIt) {
    struct Case {
        const char* held;
        const char* taken;
        bool took;
        const char* left;
    };
    for (const Case& c :
         {Case{"0,coin_1", "0,coin_1", true, "0"}, Case{"0,coin_1,life_2", "0,coin_1", true, "life_2"},
          Case{"0,coin_1", "0,coin_", false, "0,coin_1"}, Case{"0,coin_12", "0,coin_1", false, "0,coin_12"},
          Case{"life_2", "0,coin_1", false, "life_2"}, Case{"0,coin_1,", "0,coin_1", false, "0,coin_1,"}}) {
        ASSERT_TRUE(Merge(*mine, "q", (std::string(R"({"Z_GM": {"A_CustomCMD": ")") + c.held + R"("}})").c_str()));
        std::optional<bool> ok, took;
        std::string rest;
        other->TakeLeadingText("/UserData", "q", "/Z_GM/A_CustomCMD", c.taken, ",", "0",
                               [&](bool good, bool taken, const std::string& left) {
                                   ok = good;
                                   took = taken;
                                   rest = left;
                               });
        ASSERT_TRUE(Until([&] { return ok.has_value(); })) << c.held;
        EXPECT_TRUE(*ok) << c.held;
        EXPECT_EQ(*took, c.took) << c.held << " less " << c.taken;
        if (c.took) {
            EXPECT_EQ(rest, c.left) << c.held;
        }
        auto held = Get(*mine, "q");
        ASSERT_TRUE(held);
        EXPECT_EQ((*held)["Z_GM"]["A_CustomCMD"].Text(), c.left) << c.held << " less " << c.taken;
    }
    std::optional<bool> took;
    mine->TakeLeadingText("/UserData", "nobody", "/Z_GM/A_CustomCMD", "0", ",", "0",
                          [&](bool, bool taken, const std::string&) { took = taken; });
    ASSERT_TRUE(Until([&] { return took.has_value(); }));
    EXPECT_FALSE(*took);
    EXPECT_FALSE(Get(*mine, "nobody")) << "no document is made";
}

TEST_P(CloudStoreTest, AnIdThatCouldNameAnotherDocumentIsRefused) {
    for (const char* id : {"../x", "a/b", "a\\b", ""}) {
        std::optional<bool> merged, deleted;
        std::optional<bool> got;
        mine->Merge("/UserData", id, Parsed(R"({"A": 1})"), [&](bool ok) { merged = ok; });
        mine->Delete("/UserData", id, [&](bool ok) { deleted = ok; });
        mine->Get("/UserData", id, [&](bool ok, std::optional<Json>) { got = ok; });
        ASSERT_TRUE(Until([&] { return merged && deleted && got; })) << id;
        EXPECT_FALSE(*merged || *deleted || *got) << id;
    }
    std::optional<size_t> documents;
    mine->FindEqual("/UserData", "/A", Json(1), [&](bool, auto docs) { documents = docs.size(); });
    ASSERT_TRUE(Until([&] { return documents.has_value(); }));
    EXPECT_EQ(*documents, 0u);
    test::ExpectLoggedErrors({"is refused"});
}

// A server that goes away answers failure, never a crash; once it is back the store opens a new connection and
// nothing merged before is lost.
TEST_P(CloudStoreTest, ALostServerAnswersFailureAndTheStoreComesBack) {
    if (!server) GTEST_SKIP() << "only a server can be lost";
    EXPECT_TRUE(Merge(*mine, "d", R"({"Player": {"A": "1"}})"));
    std::vector<std::string> heard;
    other->Listen("/UserData", "d", [&](const Json& doc) { heard.push_back(doc["Player"]["B"].Text()); });
    Idle(*other);
    server->Stop();
    EXPECT_FALSE(Merge(*mine, "d", R"({"Player": {"B": "lost"}})"));
    bool ok = true;
    Get(*mine, "d", &ok);
    EXPECT_FALSE(ok);
    ASSERT_TRUE(server->Start());
    EXPECT_TRUE(Merge(*mine, "d", R"({"Player": {"B": "2"}})"));
    auto held = Get(*mine, "d");
    ASSERT_TRUE(held);
    EXPECT_EQ((*held)["Player"].Dump(), R"({"A":"1","B":"2"})");
    // The other install listens again on a new connection and hears what changed meanwhile.
    ASSERT_TRUE(Until([&] { return !heard.empty() && heard.back() == "2"; }));
}

// A listener tries a lost server again every second; the log says it is away once, not at every try.
TEST_P(CloudStoreTest, AnAwayServerIsReportedOnceWhileTheListenerWaitsForIt) {
    if (!server) GTEST_SKIP() << "only a server can be away";
    std::vector<std::string> heard;
    other->Listen("/UserData", "f", [&](const Json& doc) { heard.push_back(doc["Player"]["A"].Text()); });
    Idle(*other);
    // Only the warnings about this test's server count, not the quiet "still cannot be reached" of each retry.
    const std::string port = "port " + std::to_string(server->Port()) + " ";
    auto reported = [&port] {
        size_t lines = 0;
        for (const std::string& line : test::LoggedMessages())
            lines += line.starts_with("Cloud server cannot be reached") && line.find(port) != std::string::npos;
        return lines;
    };
    server->Stop();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3500);
    Until([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_EQ(reported(), 1u);
    ASSERT_TRUE(server->Start());
    EXPECT_TRUE(Merge(*mine, "f", R"({"Player": {"A": "back"}})"));
    ASSERT_TRUE(Until([&] { return !heard.empty() && heard.back() == "back"; }));
}

// Installs that start together find the table that an earlier one made without queueing for the lock that making it
// takes: a thousand of them at once used to wait there past the statement time-out, and then made the table without
// the lock, racing each other's catalogue writes. A session holding that lock must hold up no new install.
TEST_P(CloudStoreTest, ANewInstallUsesTheMadeTableWithoutWaitingForItsLock) {
    if (!server) GTEST_SKIP() << "only a server makes its table";
    EXPECT_TRUE(Merge(*mine, "h", R"({"A": 1})"));
    PGconn* holder = PQconnectdb(server->Connection().c_str());
    ASSERT_EQ(PQstatus(holder), CONNECTION_OK) << PQerrorMessage(holder);
    // The store's own lock number, as an install making the table would hold it.
    PQclear(PQexec(holder, "SELECT pg_advisory_lock(72417)"));
    const auto began = std::chrono::steady_clock::now();
    EXPECT_TRUE(Merge(*other, "h", R"({"B": 2})"));
    const auto waited = std::chrono::steady_clock::now() - began;
    PQfinish(holder);
    EXPECT_LT(waited, std::chrono::seconds(3));
    auto held = Get(*other, "h");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Dump(), R"({"A":1,"B":2})");
}

// A store that is gone tries its server no more: a listener waiting for a lost server stops with its store, so
// that nothing of one install (or one test) goes on knocking at a server after it.
TEST_P(CloudStoreTest, AGoneStoreStopsItsListenerAndItsRetries) {
    if (!server) GTEST_SKIP() << "only a server can be retried";
    other->Listen("/UserData", "g", [](const Json&) {});
    Idle(*other);
    const std::string port = "port " + std::to_string(server->Port()) + " ";
    auto tries = [&port] {
        size_t lines = 0;
        for (const std::string& line : test::LoggedMessages())
            lines += line.find("cannot be reached") != std::string::npos && line.find(port) != std::string::npos;
        return lines;
    };
    // Every try is logged while this test looks, the quiet ones too.
    Log::SetMinimumLevel(LogLevel::Debug);
    server->Stop();
    const bool waiting = Until([&] { return tries() >= 2; });
    other.reset();
    const size_t afterGone = tries();
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    const size_t later = tries();
    Log::SetMinimumLevel(LogLevel::Info);
    ASSERT_TRUE(waiting) << "the listener did not try its lost server again";
    EXPECT_EQ(later, afterGone) << "a store that is gone still tried its server";
}

// A file that cannot be read is a failure, not a store without the document: a launch would take the player for a new
// one, a sign-in would bind the device afresh, and a merge would write over what the file held.
TEST(LocalCloudStoreFile, AFileThatCannotBeReadAnswersFailureAndLosesNothing) {
    test::TempFolder folder;
    const std::string path = folder.path() + "/cloud.db";
    MainThreadQueue queue;
    LocalCloudStore store(path, queue);
    auto until = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            store.WaitIdle();
            queue.Drain();
        }
        return done();
    };
    auto get = [&](bool& ok) {
        std::optional<std::optional<Json>> held;
        store.Get("/UserData", "a", [&](bool good, std::optional<Json> doc) {
            ok = good;
            held = std::move(doc);
        });
        EXPECT_TRUE(until([&] { return held.has_value(); }));
        return held.value_or(std::nullopt);
    };
    std::optional<bool> merged;
    store.Merge("/UserData", "a", Parsed(R"({"Player": {"A": "1"}})"), [&](bool ok) { merged = ok; });
    ASSERT_TRUE(until([&] { return merged.has_value(); }) && *merged);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    auto exec = [&](const char* sql) { return sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
    ASSERT_TRUE(exec("ALTER TABLE docs RENAME TO kept"));
    bool ok = true;
    get(ok);
    EXPECT_FALSE(ok) << "a read that failed";
    std::optional<bool> found;
    store.FindEqual("/UserData", "/Player/A", Json("1"), [&](bool good, auto) { found = good; });
    ASSERT_TRUE(until([&] { return found.has_value(); }));
    EXPECT_FALSE(*found) << "a search that failed";
    merged.reset();
    store.Merge("/UserData", "a", Parsed(R"({"Player": {"B": "2"}})"), [&](bool good) { merged = good; });
    ASSERT_TRUE(until([&] { return merged.has_value(); }));
    EXPECT_FALSE(*merged);

    ASSERT_TRUE(exec("ALTER TABLE kept RENAME TO docs"));
    sqlite3_close(other);
    auto held = get(ok);
    EXPECT_TRUE(ok);
    ASSERT_TRUE(held);
    EXPECT_EQ((*held)["Player"].Dump(), R"({"A":"1"})");
}

// A server that takes the connection and then says nothing (hung, or behind a dead link) must not hold the store's
// calls for good: the sign-in waits behind its overlay for the lookup's answer.
TEST(PostgresCloudStoreSilence, AServerThatNeverAnswersIsAFailureSoon) {
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(silent, 4), 0);  // connections wait in the backlog, and nothing is ever read or written
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    MainThreadQueue queue;
    {
        PostgresCloudStore store(
            fmt::format("host=127.0.0.1 port={} user=velvetrow dbname=velvetrow", ntohs(address.sin_port)), queue);
        // Calls queued behind the one that waits for the server are not each made to wait as long again.
        std::vector<bool> got;
        for (const char* id : {"a", "b", "c", "d"})
            store.Get("/UserData", id, [&](bool ok, std::optional<Json>) { got.push_back(ok); });
        const auto start = std::chrono::steady_clock::now();
        while (got.size() < 4 && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            queue.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(got, std::vector<bool>(4, false));
        EXPECT_LT(waited, std::chrono::seconds(9)) << "the answers took as long as four waits";
    }
    close(silent);
}

INSTANTIATE_TEST_SUITE_P(Stores, CloudStoreTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vr
