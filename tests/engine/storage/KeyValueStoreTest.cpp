/*
 * Exercises a key-value store kept in an SQLite file: typed values, nested transactions, damaged
 * files, the write-ahead log and sudden death of the process. Several tests change the store,
 * close it by leaving a scope or resetting the pointer, and open the same path again, so that what
 * they read came from the file. Others go behind the store with raw SQLite calls or file writes to
 * plant a failure. Log errors that a test expects are declared before the call that causes them.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/base/Clock.h"
#include "engine/storage/FileSystem.h"

#include "support/TempFolder.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace vr {
namespace {

class KeyValueStoreTest : public testing::Test {
protected:
    std::unique_ptr<KeyValueStore> Open() { return KeyValueStore::Open(path_, RealFileSystem(), &clock_); }

    test::TempFolder temp_;
    // Built from temp_, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::string path_ = temp_ / "store.db";
    // A clock that stands still makes the name given to a damaged file predictable.
    ManualClock clock_{1'767'225'600'000};  // 2026-01-01 00:00:00 UTC
};

TEST_F(KeyValueStoreTest, TypedValuesSurviveReopening) {
    {
        auto store = Open();
        EXPECT_FALSE(store->InMemory());
        EXPECT_TRUE(store->SetInt("A_MaxLevelId", 42));
        // 2^40 does not fit in 32 bits, so a narrowing anywhere on the way would show.
        EXPECT_TRUE(store->SetInt("B_Big", int64_t{1} << 40));
        // 0.125 is a power of two and exact in binary, so it can be compared for equality after
        // the round trip.
        EXPECT_TRUE(store->SetFloat("kAdCache", 0.125));
        EXPECT_TRUE(store->SetText("J_ItemData", R"({"coins":5})"));
        // The length is passed because a bare literal would end at the zero byte and store only
        // "a".
        EXPECT_TRUE(store->SetText("Zero", std::string("a\0b", 3)));
        EXPECT_TRUE(store->SetText("A_Name", "Léa 星"));
        // A default string_view has a null data pointer, yet it must be stored as an empty text.
        // The read below would give "fallback" if it were taken for no value.
        EXPECT_TRUE(store->SetText("Empty", std::string_view{}));
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("A_MaxLevelId"), 42);
    EXPECT_EQ(store->GetInt("B_Big"), int64_t{1} << 40);
    EXPECT_EQ(store->GetFloat("kAdCache"), 0.125);
    EXPECT_EQ(store->GetText("J_ItemData"), R"({"coins":5})");
    EXPECT_EQ(store->GetText("Zero"), std::string("a\0b", 3));
    EXPECT_EQ(store->GetText("A_Name"), "Léa 星");
    EXPECT_EQ(store->GetText("Empty", "fallback"), "");
}

TEST_F(KeyValueStoreTest, MissingAndOtherKindsReadAsTheFallback) {
    auto store = Open();
    EXPECT_EQ(store->GetInt("none", 7), 7);
    EXPECT_EQ(store->GetFloat("none", 1.5), 1.5);
    EXPECT_EQ(store->GetText("none", "dflt"), "dflt");
    EXPECT_FALSE(store->Has("none"));
    store->SetText("k", "12");
    // Kinds are not converted: the text "12" does not read as the integer 12.
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_EQ(store->GetFloat("k", -1), -1);
    store->SetInt("k", 3);  // a setter replaces the kind too
    EXPECT_EQ(store->GetText("k", "x"), "x");
    EXPECT_EQ(store->GetFloat("k", -1), -1);
    EXPECT_EQ(store->GetInt("k"), 3);
    EXPECT_TRUE(store->Has("k"));
}

TEST_F(KeyValueStoreTest, KeysByPrefixRemoveAndRemoveAll) {
    auto store = Open();
    for (const char* key : {"B_Coins", "A_Level", "A_Lives", "kSound", "A", "A_%"}) store->SetInt(key, 1);
    // Keys come back sorted by byte, so "A_%" precedes the letters. "A" is shorter than the prefix
    // and stays out.
    EXPECT_EQ(store->Keys("A_"), (std::vector<std::string>{"A_%", "A_Level", "A_Lives"}));
    EXPECT_EQ(store->Keys("A_L"), (std::vector<std::string>{"A_Level", "A_Lives"}));
    EXPECT_EQ(store->Keys().size(), 6u);
    EXPECT_TRUE(store->Remove("A_Level"));
    // Removing a key that is not there counts as success.
    EXPECT_TRUE(store->Remove("never-there"));
    EXPECT_FALSE(store->Has("A_Level"));
    EXPECT_TRUE(store->RemoveAll());
    EXPECT_TRUE(store->Keys().empty());
    store.reset();
    EXPECT_TRUE(Open()->Keys().empty());
}

TEST_F(KeyValueStoreTest, TransactionsCommitTogetherOrNotAtAll) {
    auto store = Open();
    store->SetInt("coins", 100);
    {
        KeyValueStore::Transaction grant(*store);
        store->SetInt("coins", 150);
        store->SetText("grant-record", "chest-3");
        EXPECT_EQ(store->GetInt("coins"), 150);  // visible inside
    }                                            // abandoned
    EXPECT_EQ(store->GetInt("coins"), 100);
    EXPECT_FALSE(store->Has("grant-record"));
    {
        KeyValueStore::Transaction outer(*store);
        store->SetInt("coins", 150);
        {
            // Leaving the scope without Commit drops this inner transaction's write alone. The
            // outer change to coins and the second inner transaction are kept.
            KeyValueStore::Transaction inner(*store);
            store->SetText("inner", "dropped");
        }
        {
            KeyValueStore::Transaction inner(*store);
            store->SetText("grant-record", "chest-3");
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(outer.Commit());
    }
    // Reset comes first because Open() would otherwise run before the assignment destroys the old
    // store, and two connections would overlap.
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("coins"), 150);
    EXPECT_EQ(store->GetText("grant-record"), "chest-3");
    EXPECT_FALSE(store->Has("inner"));
}

// A trigger planted in the file refuses one key, so that a write fails in the middle of a transaction.
TEST_F(KeyValueStoreTest, AFailedWriteStopsItsTransactionCommitting) {
    auto store = Open();
    store->SetInt("coins", 100);
    // The trigger is planted through a second connection. It becomes part of the file's schema, so
    // the store's own connection meets it as well.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'poison' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // One error is for the write outside a transaction, the other for the one inside.
    test::ExpectLoggedErrors({"cannot write poison: refused", "cannot write poison: refused"});
    EXPECT_FALSE(store->SetInt("poison", 1));
    {
        KeyValueStore::Transaction grant(*store);
        EXPECT_TRUE(store->SetInt("coins", 150));
        EXPECT_FALSE(store->SetInt("poison", 1));
        // Setters after the failed one still report success, so the result of Commit is what tells
        // whether the group was kept.
        EXPECT_TRUE(store->SetText("record", "chest"));
        EXPECT_FALSE(grant.Commit());
    }
    EXPECT_EQ(store->GetInt("coins"), 100);
    EXPECT_FALSE(store->Has("record"));
    EXPECT_TRUE(store->SetInt("coins", 90));  // later changes are unaffected
    EXPECT_EQ(Open()->GetInt("coins"), 90);
}

TEST_F(KeyValueStoreTest, ADamagedFileIsSetAsideAndAFreshStoreMade) {
    const std::pair<std::string, std::string> damage[] = {
        {"not a database", "garbage"},
        {"a corrupt page", "corrupt"},
        {"some other database", "foreign"},
    };
    for (const auto& [what, kind] : damage) {
        SCOPED_TRACE(what);
        // Each round starts with an empty folder, so a set-aside file found below was made in this
        // round.
        std::filesystem::remove_all(temp_.path());
        std::filesystem::create_directories(temp_.path());
        if (kind == "garbage") {
            std::ofstream(path_) << std::string(5000, 'x');
        } else if (kind == "foreign") {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
            // This is a valid SQLite file whose entries table has other columns, so the mismatch
            // shows in the schema and not in the file format.
            ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE entries(id INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        } else {
            {
                auto store = Open();
                // 2000 values of 100 bytes make at least 200,000 bytes, some 49 pages, so the page
                // overwritten below is in use. The scope closes the store first, and SQLite then
                // folds its log into the main file.
                for (int i = 0; i < 2000; ++i) store->SetText("key" + std::to_string(i), std::string(100, 'v'));
            }
            std::fstream file(path_, std::ios::in | std::ios::out | std::ios::binary);
            // Offset 12,388 is 100 bytes into the fourth page, and the 2000 bytes end at 14,388,
            // before that page does at 16,384.
            file.seekp(4096 * 3 + 100);
            file << std::string(2000, '\x5a');
        }
        test::ExpectLoggedErrors({"was damaged"});
        auto store = Open();
        EXPECT_FALSE(store->InMemory());
        EXPECT_TRUE(store->Keys().empty());
        EXPECT_TRUE(store->SetInt("fresh", 1));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp_.path()))
            names.push_back(entry.path().filename().string());
        EXPECT_NE(std::find(names.begin(), names.end(), "store.db.damaged-20260101-000000"), names.end());
        store.reset();
        // Reading the value after a reopen shows that the replacement is a store on disk.
        EXPECT_EQ(Open()->GetInt("fresh"), 1);
    }
}

TEST_F(KeyValueStoreTest, AStoreThatCannotBeOpenedLivesInMemory) {
    test::ExpectLoggedErrors({"cannot be opened"});
    // SQLite does not create missing folders, so the open fails and the store falls back to
    // memory, where it still takes writes.
    auto store = KeyValueStore::Open(temp_ / "no-such-folder/store.db");
    EXPECT_TRUE(store->InMemory());
    EXPECT_TRUE(store->SetInt("a", 1));
    EXPECT_EQ(store->GetInt("a"), 1);
}

// Each commit adds a page to the write-ahead log. A background thread copies the log into the main file, so that
// it can start over; a writer that never pauses outruns that thread and is caught by a ceiling.
TEST_F(KeyValueStoreTest, TheLogIsCopiedInTheBackgroundAndStaysBounded) {
    // A frame of SQLite's write-ahead log is one page, here 4096 bytes, behind a 24-byte header.
    constexpr uintmax_t kPage = 4096 + 24;
    auto store = Open();
    // Fewer pages than wake the background thread by themselves, and none copied by the writer.
    for (int i = 0; i < 400; ++i) store->SetText("key" + std::to_string(i), std::string(200, 'v'));
    // The values alone come to 80,000 bytes, so a main file this small shows that they are still
    // in the log.
    EXPECT_LT(std::filesystem::file_size(path_), 16 * 1024u);
    store->Flush();
    bool copied = false;
    // The copying runs on another thread, so its effect is polled for, at most 1000 times 10 ms.
    // The 80,000 bytes must carry the file past 65,536.
    for (int wait = 0; wait < 1000 && !copied; ++wait) {
        ::usleep(10'000);
        copied = std::filesystem::file_size(path_) > 64 * 1024u;
    }
    EXPECT_TRUE(copied) << "the background thread copied nothing in 10 s";

    for (int i = 0; i < 30000; ++i) store->SetInt("counter", i);
    // 30,000 commits at a frame each would reach about 124 MB if the log never started over; the
    // limit here is about 49 MB.
    EXPECT_LT(std::filesystem::file_size(path_ + "-wal"), 12000 * kPage);
    EXPECT_EQ(store->GetInt("counter"), 29999);
}

// A child process writes in a loop and reports each finished write on a pipe; the test kills it with SIGKILL at a
// random moment, then checks that every reported write is in the store and the file opens clean. Each write is a
// pair of keys in one transaction, which must never be found half done.
TEST_F(KeyValueStoreTest, EveryFinishedWriteSurvivesKillNine) {
    std::mt19937 random(20261228);
    // The first number the next child writes. It carries over between rounds because they all
    // share one store file.
    int64_t next = 0;
    for (int round = 0; round < 6; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            // The child opens its own store, since an SQLite connection must not be carried across
            // a fork. The parent's store lives inside the loop body, so it is closed before the
            // next fork.
            auto store = KeyValueStore::Open(path_);
            for (int64_t i = next;; ++i) {
                KeyValueStore::Transaction change(*store);
                store->SetInt("n" + std::to_string(i), i);
                store->SetText("r" + std::to_string(i), "record " + std::to_string(i));
                if (!change.Commit()) ::_exit(2);
                // The number is sent only after Commit has returned, so whatever arrives on the
                // pipe was finished.
                if (::write(pipeEnds[1], &i, sizeof i) != sizeof i) ::_exit(3);
            }
        }
        ::close(pipeEnds[1]);
        // The kill comes at a random moment after the writer is under way, however slowly the machine starts it.
        pollfd started{pipeEnds[0], POLLIN, 0};
        // A child that dies early also ends the poll, by hanging up the pipe; the check of its
        // exit status below catches that case.
        bool underWay = ::poll(&started, 1, 10'000) == 1;
        std::uniform_int_distribution<int> wait(0, 100);
        if (underWay) ::usleep(static_cast<useconds_t>(wait(random)) * 1000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << status;
        int64_t finished = next - 1;
        // Reads to the end of the pipe, which comes only because the child is dead and the parent
        // has closed its own write end. The last number read is the highest finished write.
        for (int64_t reported; ::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported;) finished = reported;
        ::close(pipeEnds[0]);
        ASSERT_TRUE(underWay) << "round " << round << ": the writer wrote nothing in 10 s";

        auto store = Open();  // any damage would log an error and fail the test
        EXPECT_FALSE(store->InMemory());
        // Starts from 0 and not from this round's first number, so writes of earlier rounds must
        // survive the later kills too.
        for (int64_t i = 0; i <= finished; ++i) {
            ASSERT_EQ(store->GetInt("n" + std::to_string(i), -1), i) << "lost finished write " << i;
            ASSERT_EQ(store->GetText("r" + std::to_string(i)), "record " + std::to_string(i));
        }
        // The write in flight when the kill came is whole or absent.
        int64_t unreported = finished + 1;
        EXPECT_EQ(store->Has("n" + std::to_string(unreported)), store->Has("r" + std::to_string(unreported)));
        // The write in flight may have been committed without being reported. If 9 was the last
        // report and 10 is in the store, there are 11 "n" keys and the next child starts at 11; if
        // 10 is absent, it starts at 10.
        next = std::max<int64_t>(finished + 1, static_cast<int64_t>(store->Keys("n").size()));
    }
}

}  // namespace
}  // namespace vr
