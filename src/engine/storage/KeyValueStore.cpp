#include "engine/storage/KeyValueStore.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <sqlite3.h>

#include <condition_variable>
#include <ctime>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace vr {
namespace {

// WAL pages after which the background thread copies the log into the main file, keeping the log small.
constexpr int kCheckpointPages = 1000;
// A writer that never pauses outruns the background copy; past this many pages it copies the log itself, once,
// paying the disk sync that the background thread normally pays. A game writes in bursts and never gets here.
constexpr int kForcedCheckpointPages = 8 * kCheckpointPages;
// Another process holding the file (a second copy of the game on one data folder) is waited for this long.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets a cached statement when its use ends, so that it holds no read lock between calls.
class Use {
public:
    explicit Use(const Statement& statement) : statement_(statement.get()) {}
    ~Use() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* operator->() const { return statement_; }
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL, not the empty text.
    sqlite3_bind_text64(statement, index, text.data() ? text.data() : "", text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The result of opening a file: a ready connection, or why not and whether the file itself is damaged.
struct Opened {
    sqlite3* db = nullptr;
    bool damaged = false;
    std::string error;
};

Opened Fail(sqlite3* db, int code, std::string error) {
    sqlite3_close_v2(db);
    return Opened{nullptr, IsDamage(code), std::move(error)};
}

// Runs a statement that may answer one text row, such as a pragma.
int QueryText(sqlite3* db, const char* sql, std::string& answer) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(raw);
    if (code == SQLITE_ROW) {
        answer = ColumnText(raw, 0);
        return SQLITE_OK;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

Opened OpenConnection(const std::string& path, bool inMemory) {
    sqlite3* db = nullptr;
    int code =
        sqlite3_open_v2(inMemory ? ":memory:" : path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return Fail(db, code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    auto failed = [&](int c) { return Fail(db, c, sqlite3_errmsg(db)); };
    if (!inMemory) {
        std::string mode;
        if ((code = QueryText(db, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) return failed(code);
        if (mode != "wal") return Fail(db, SQLITE_ERROR, "the store file cannot use a write-ahead log: " + mode);
        // Commits reach the log without a disk sync: they survive the process dying, and the background
        // checkpoint syncs them against a power loss.
        if ((code = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
            return failed(code);
        std::string check;
        if ((code = QueryText(db, "PRAGMA quick_check", check)) != SQLITE_OK) return failed(code);
        if (check != "ok") return Fail(db, SQLITE_CORRUPT, check);
    }
    if ((code = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(code);
    // A database of some other shape at this path is as unusable as a damaged one.
    if (sqlite3_exec(db, "SELECT key, value FROM entries LIMIT 0", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Fail(db, SQLITE_NOTADB, std::string("not a key-value store: ") + sqlite3_errmsg(db));
    return Opened{db, false, {}};
}

std::string Stamp(const WallClock* clock) {
    SystemWallClock system;
    std::time_t seconds = static_cast<std::time_t>((clock ? clock : &system)->NowEpochMs() / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Moves a damaged store and its log aside under one fresh name. The log goes first: a log left behind without its
// file could otherwise be replayed into the new store.
FsStatus SetAside(FileSystem& fs, const std::string& path, const WallClock* clock, std::string& aside) {
    std::string base = path + ".damaged-" + Stamp(clock);
    aside = base;
    for (int n = 2; fs.Exists(aside) || fs.Exists(aside + "-wal"); ++n) aside = base + "-" + std::to_string(n);
    if (fs.Exists(path + "-wal"))
        if (auto s = fs.Rename(path + "-wal", aside + "-wal"); !s) return s;
    if (fs.Exists(path + "-shm")) fs.Remove(path + "-shm");
    if (auto s = fs.Rename(path, aside); !s) return s;
    return fs.SyncFolder(ParentFolder(path));
}

// Copies the write-ahead log into the main file on its own thread and connection, so that no setter waits for it.
class Checkpointer {
public:
    explicit Checkpointer(std::string path) : thread_([this, path = std::move(path)] { Run(path); }) {}
    ~Checkpointer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    void Request() {
        {
            std::lock_guard lock(mutex_);
            wanted_ = true;
        }
        wake_.notify_one();
    }

    // Runs `copy` once the background copy under way (if any) has ended, keeping the next from starting meanwhile:
    // only one connection can copy at a time, and a copy that a busy writer keeps adding to never lets the log
    // start over.
    template <typename Copy>
    void WhileIdle(Copy copy) {
        std::lock_guard lock(copying_);
        copy();
    }

private:
    void Run(const std::string& path) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            Log::Warn("store {}: no background sync: {}", path, db ? sqlite3_errmsg(db) : "out of memory");
            sqlite3_close_v2(db);
            return;
        }
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // A connection learns that the file uses a write-ahead log only once it reads it; until then a checkpoint
        // does nothing.
        std::string mode;
        if (QueryText(db, "PRAGMA journal_mode", mode) != SQLITE_OK || mode != "wal")
            Log::Warn("store {}: no background sync: the file is not in write-ahead mode", path);
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return wanted_ || stop_; });
            if (stop_) break;
            wanted_ = false;
            lock.unlock();
            std::unique_lock copying(copying_);
            int code = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            copying.unlock();
            if (code != SQLITE_OK && code != SQLITE_BUSY)
                Log::Warn("store {}: sync failed: {}", path, sqlite3_errmsg(db));
            lock.lock();
        }
        lock.unlock();
        sqlite3_close_v2(db);
    }

    std::mutex mutex_;
    std::mutex copying_;
    std::condition_variable wake_;
    bool wanted_ = false;
    bool stop_ = false;
    std::thread thread_;
};

int OnWalCommit(void* checkpointer, sqlite3* db, const char*, int pages) {
    auto& background = *static_cast<Checkpointer*>(checkpointer);
    if (pages >= kForcedCheckpointPages)
        background.WhileIdle(
            [db] { sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr); });
    else if (pages >= kCheckpointPages)
        background.Request();
    return SQLITE_OK;
}

}  // namespace

struct KeyValueStore::Impl {
    std::string path;
    std::string setAside;
    bool inMemory = false;
    sqlite3* db = nullptr;
    Statement get, set, has, remove, removeAll, keys;
    // One flag per open transaction: a change inside it failed, so it must not commit.
    std::vector<bool> failed;
    FolderProblem lastFailure = FolderProblem::None;
    std::unique_ptr<Checkpointer> checkpointer;

    ~Impl() {
        checkpointer.reset();
        get.reset(), set.reset(), has.reset(), remove.reset(), removeAll.reset(), keys.reset();
        sqlite3_close_v2(db);
    }

    bool Prepare() {
        auto prepare = [&](Statement& out, const char* sql) {
            sqlite3_stmt* raw = nullptr;
            int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
            out.reset(raw);
            return code == SQLITE_OK;
        };
        return prepare(get, "SELECT value FROM entries WHERE key = ?1") &&
               prepare(set, "INSERT OR REPLACE INTO entries(key, value) VALUES(?1, ?2)") &&
               prepare(has, "SELECT 1 FROM entries WHERE key = ?1") &&
               prepare(remove, "DELETE FROM entries WHERE key = ?1") && prepare(removeAll, "DELETE FROM entries") &&
               prepare(keys, "SELECT key FROM entries WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key");
    }

    // Runs a write; a failure is logged and marks every open transaction as failed.
    bool Write(const Use& statement, std::string_view what, std::string_view key) {
        int code = sqlite3_step(statement.get());
        if (code == SQLITE_DONE) return true;
        Log::Error("store {}: cannot {} {}: {}", path, what, key, sqlite3_errmsg(db));
        failed.assign(failed.size(), true);
        NoteFailure(code);
        return false;
    }

    void NoteFailure(int code) {
        switch (code & 0xff) {
            case SQLITE_FULL:
                lastFailure = FolderProblem::Full;
                break;
            case SQLITE_READONLY:
                lastFailure = FolderProblem::ReadOnly;
                break;
            default:
                lastFailure = FolderProblem::Other;
        }
    }

    // Steps a read to its row; false at no row. A read error is logged.
    bool Read(const Use& statement, std::string_view key) const {
        int code = sqlite3_step(statement.get());
        if (code == SQLITE_ROW) return true;
        if (code != SQLITE_DONE) Log::Error("store {}: cannot read {}: {}", path, key, sqlite3_errmsg(db));
        return false;
    }

    bool Exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
};

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::string& path, FileSystem& fs, const WallClock* clock) {
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    Opened opened = OpenConnection(path, false);
    if (!opened.db && opened.damaged) {
        std::string aside;
        if (auto status = SetAside(fs, path, clock, aside); !status) {
            Log::Error("store {} is damaged ({}) and cannot be set aside ({}); nothing will be kept this run", path,
                       opened.error, status.error());
        } else {
            Log::Error("store {} was damaged ({}); set aside as {}, starting afresh", path, opened.error, aside);
            impl->setAside = aside;
            opened = OpenConnection(path, false);
            if (!opened.db)
                Log::Error("store {} cannot be made afresh: {}; nothing will be kept this run", path, opened.error);
        }
    } else if (!opened.db) {
        Log::Error("store {} cannot be opened: {}; nothing will be kept this run", path, opened.error);
    }
    if (!opened.db) {
        opened = OpenConnection(path, true);
        impl->inMemory = true;
    }
    impl->db = opened.db;
    if (!impl->db || !impl->Prepare()) {
        // Only running out of memory gets here.
        throw std::runtime_error("the key-value store cannot be set up even in memory");
    }
    if (!impl->inMemory) {
        impl->checkpointer = std::make_unique<Checkpointer>(path);
        sqlite3_wal_hook(impl->db, OnWalCommit, impl->checkpointer.get());
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->inMemory = true;
    impl->db = OpenConnection(path, true).db;
    if (!impl->db || !impl->Prepare()) throw std::runtime_error("the key-value store cannot be set up even in memory");
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(impl)));
}

KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
KeyValueStore::~KeyValueStore() = default;

int64_t KeyValueStore::GetInt(std::string_view key, int64_t fallback) const {
    Use q(impl_->get);
    BindText(q.get(), 1, key);
    if (!impl_->Read(q, key) || sqlite3_column_type(q.get(), 0) != SQLITE_INTEGER) return fallback;
    return sqlite3_column_int64(q.get(), 0);
}

double KeyValueStore::GetFloat(std::string_view key, double fallback) const {
    Use q(impl_->get);
    BindText(q.get(), 1, key);
    if (!impl_->Read(q, key) || sqlite3_column_type(q.get(), 0) != SQLITE_FLOAT) return fallback;
    return sqlite3_column_double(q.get(), 0);
}

std::string KeyValueStore::GetText(std::string_view key, std::string_view fallback) const {
    Use q(impl_->get);
    BindText(q.get(), 1, key);
    if (!impl_->Read(q, key) || sqlite3_column_type(q.get(), 0) != SQLITE_TEXT) return std::string(fallback);
    return ColumnText(q.get(), 0);
}

bool KeyValueStore::Has(std::string_view key) const {
    Use q(impl_->has);
    BindText(q.get(), 1, key);
    return impl_->Read(q, key);
}

std::vector<std::string> KeyValueStore::Keys(std::string_view prefix) const {
    Use q(impl_->keys);
    BindText(q.get(), 1, prefix);
    std::vector<std::string> keys;
    while (impl_->Read(q, prefix)) keys.push_back(ColumnText(q.get(), 0));
    return keys;
}

bool KeyValueStore::SetInt(std::string_view key, int64_t value) {
    Use q(impl_->set);
    BindText(q.get(), 1, key);
    sqlite3_bind_int64(q.get(), 2, value);
    return impl_->Write(q, "write", key);
}

bool KeyValueStore::SetFloat(std::string_view key, double value) {
    Use q(impl_->set);
    BindText(q.get(), 1, key);
    sqlite3_bind_double(q.get(), 2, value);
    return impl_->Write(q, "write", key);
}

bool KeyValueStore::SetText(std::string_view key, std::string_view value) {
    Use q(impl_->set);
    BindText(q.get(), 1, key);
    BindText(q.get(), 2, value);
    return impl_->Write(q, "write", key);
}

bool KeyValueStore::Remove(std::string_view key) {
    Use q(impl_->remove);
    BindText(q.get(), 1, key);
    return impl_->Write(q, "remove", key);
}

bool KeyValueStore::RemoveAll() {
    Use q(impl_->removeAll);
    return impl_->Write(q, "remove", "every key");
}

void KeyValueStore::Flush() {
    if (impl_->checkpointer) impl_->checkpointer->Request();
}

bool KeyValueStore::InMemory() const { return impl_->inMemory; }
FolderProblem KeyValueStore::LastFailure() const { return impl_->lastFailure; }
const std::string& KeyValueStore::Path() const { return impl_->path; }
const std::string& KeyValueStore::SetAsidePath() const { return impl_->setAside; }

KeyValueStore::Transaction::Transaction(KeyValueStore& store)
    : store_(store), depth_(static_cast<int32_t>(store.impl_->failed.size()) + 1) {
    Impl& impl = *store_.impl_;
    impl.failed.push_back(false);
    if (!impl.Exec("SAVEPOINT t" + std::to_string(depth_))) {
        Log::Error("store {}: cannot begin a transaction: {}", impl.path, sqlite3_errmsg(impl.db));
        impl.failed.back() = true;
    }
}

KeyValueStore::Transaction::~Transaction() {
    if (done_) return;
    Impl& impl = *store_.impl_;
    // A failed write may have ended the whole transaction already; then there is nothing left to undo.
    if (!sqlite3_get_autocommit(impl.db)) {
        std::string name = "t" + std::to_string(depth_);
        if (!impl.Exec("ROLLBACK TO " + name) || !impl.Exec("RELEASE " + name))
            Log::Error("store {}: cannot roll back: {}", impl.path, sqlite3_errmsg(impl.db));
    }
    impl.failed.pop_back();
}

bool KeyValueStore::Transaction::Commit() {
    Impl& impl = *store_.impl_;
    if (done_ || depth_ != static_cast<int32_t>(impl.failed.size())) {
        Log::Error("store {}: a transaction was committed twice or out of order", impl.path);
        return false;
    }
    if (impl.failed.back()) return false;  // the destructor rolls it back; the failed change logged its error
    if (!impl.Exec("RELEASE t" + std::to_string(depth_))) {
        Log::Error("store {}: cannot commit: {}", impl.path, sqlite3_errmsg(impl.db));
        impl.NoteFailure(sqlite3_extended_errcode(impl.db));
        return false;
    }
    done_ = true;
    impl.failed.pop_back();
    return true;
}

}  // namespace vr
