/*
 * Keeps JSON documents as rows of one SQLite table and works on them from a worker thread. A
 * public call queues a job through Impl::Queue; after the set delay the job reads or changes a row
 * and passes its result to Impl::Answer, which takes it to the main thread. Edits read, alter and
 * write the row inside one write transaction and raise its version by one, while a delete is a
 * single statement. Between calls the worker rereads the watched documents and reports them with
 * their versions, which is how changes by other installs reach listeners.
 */
#include "backends/LocalCloudStore.h"

#include "backends/CloudStoreParts.h"
#include "backends/ServiceThread.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>

namespace vr {

namespace {

// Longest wait for a lock that another install holds. It is spent on the worker, where later calls
// wait behind it, and in the constructor, where it holds up the thread that makes the store.
constexpr int kBusyTimeoutMs = 5000;
// How often an idle store looks for changes that other installs made.
constexpr auto kListenPoll = std::chrono::milliseconds(100);

using cloud::PointerParts;
using cloud::Refused;

// Follows the path's parts down from `value` and gives an empty JsonValue as soon as a step would
// enter something that is not an object. With no parts the value itself comes back.
JsonValue At(JsonValue value, const std::string& path) {
    for (const auto& part : PointerParts(path)) {
        if (!value.IsObject()) return {};
        value = value[part];
    }
    return value;
}

// A deep merge: two objects are merged member by member, anything else, arrays included, is
// replaced whole. Merging {"a":{"y":3},"b":{"z":4}} into {"a":{"x":1},"b":2} gives
// {"a":{"x":1,"y":3},"b":{"z":4}}. A JsonValue refers into its document, so setting through the
// copies passed here changes the caller's body.
void MergeInto(JsonValue target, JsonValue fields) {
    fields.ForEachMember([&](std::string_view key, JsonValue field) {
        JsonValue held = target[key];
        if (held.IsObject() && field.IsObject())
            MergeInto(held, field);
        else
            target.Set(key, Json(field));
    });
}

const MonotonicClock& SystemClock() {
    // Made at the first call and kept until the program ends, so a store made without a clock can
    // hold a reference to it.
    static const SystemMonotonicClock clock;
    return clock;
}

// Owns one prepared statement. If preparing fails, `stmt_` stays null: binding then does nothing
// and Step answers SQLITE_ERROR, so callers meet the failure there without a check after
// construction.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return stmt_ != nullptr; }
    Statement& Bind(int index, const std::string& text) {
        // Parameters count from 1, while result columns count from 0. SQLITE_TRANSIENT makes
        // SQLite copy the text, which Write needs because it binds a temporary Dump() string that
        // is gone before Step.
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(stmt_, index, value);
        return *this;
    }
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    std::string Text(int column) const {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        // The length is asked for after the text, because fetching the text may convert the column
        // and change its size. Using it keeps zero bytes inside the text; a NULL column gives an
        // empty string.
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

struct LocalCloudStore::Impl {
    cloud::Listeners listeners;
    sqlite3* db = nullptr;
    // Read when a call is queued, so a new delay leaves the calls already queued as they are.
    std::atomic<int64_t> latencyMs{0};
    // Read on the worker when a job runs, so switching it also affects calls that are still
    // waiting.
    std::atomic<bool> failing{false};
    // Each call is due once its latency has passed on the store's clock, which may be virtual; made last, once the
    // file is open.
    std::unique_ptr<ServiceThread> worker;

    Impl(const std::string& path, MainThreadQueue& mainQueue, const MonotonicClock& clock) : listeners(mainQueue) {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            nullptr) != SQLITE_OK) {
            // Even a failed open usually leaves a handle, which holds the message and still has to
            // be closed; it is null only when SQLite had no memory for it.
            Log::Error("Cloud store {} cannot be opened: {}", path, db ? sqlite3_errmsg(db) : "out of memory");
            sqlite3_close(db);
            db = nullptr;
        } else {
            // Set before the statements below, which can themselves meet another install's lock.
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            // With a write-ahead log, other installs can go on reading while one of them writes.
            Exec("PRAGMA journal_mode=WAL");
            if (!Exec("CREATE TABLE IF NOT EXISTS docs (collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT "
                      "NULL, version INTEGER NOT NULL, PRIMARY KEY (collection, id))")) {
                Log::Error("Cloud store {} is not usable: {}", path, sqlite3_errmsg(db));
                sqlite3_close(db);
                db = nullptr;
            }
        }
        // Made even without a usable file, since jobs must still run to answer their callers with
        // failure.
        worker = std::make_unique<ServiceThread>(
            clock, mainQueue, [this] { PollListeners(); }, kListenPoll);
    }

    ~Impl() {
        // Jobs and polling use `db`, so the worker has to go before the file is closed. Closing a
        // null handle does nothing.
        listeners.Close();
        worker.reset();
        sqlite3_close(db);
    }

    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Takes the file's write lock for a change of one document; another install holding it past the busy wait fails
    // the change, and the log says so.
    bool Begin(const std::string& collection, const std::string& id) {
        // IMMEDIATE takes the write lock before the document is read. A plain BEGIN would ask for
        // it only at the write, when another install may have changed the file since the read, and
        // SQLite would then refuse the write however long it waited.
        if (Exec("BEGIN IMMEDIATE")) return true;
        Log::Warn("Cloud document {}/{} was not changed, the store is busy: {}", collection, id, sqlite3_errmsg(db));
        return false;
    }

    void Answer(std::function<void()> answer) { listeners.Answer(std::move(answer)); }

    // `job` runs on the worker and gets false when the call must fail (no file, or told to fail).
    void Queue(std::function<void(bool usable)> job) {
        // Jobs must look at the flag before they touch `db`, which may be null.
        worker->After(latencyMs.load(), [this, job = std::move(job)] { job(db != nullptr && !failing.load()); });
    }

    // The document and its version; nothing when it is missing, and `ok` false when the file could not be read, which
    // is not the same: taken for a missing document, it would read as a new player's or be written over.
    std::optional<std::pair<Json, int64_t>> Read(const std::string& collection, const std::string& id, bool& ok) {
        Statement read(db, "SELECT body, version FROM docs WHERE collection = ? AND id = ?");
        read.Bind(1, collection).Bind(2, id);
        const int step = read.Step();
        // A row and the end of the rows both mean that the query worked; other codes, such as busy
        // after the full wait, are read failures.
        ok = step == SQLITE_ROW || step == SQLITE_DONE;
        if (!ok) Log::Warn("Cloud document {}/{} cannot be read: {}", collection, id, sqlite3_errmsg(db));
        if (step != SQLITE_ROW) return std::nullopt;
        auto parsed = Json::Parse(read.Text(0));
        if (!parsed || !parsed.value->IsObject()) {
            Log::Error("Cloud document {}/{} is damaged: {}", collection, id, parsed.error);
            // A damaged body reads as an empty object under its stored version, so a following
            // change starts from an empty body but still counts the version on.
            return std::pair<Json, int64_t>{Json::Object(), read.Int(1)};
        }
        return std::pair<Json, int64_t>{std::move(*parsed.value), read.Int(1)};
    }

    // Serves new and existing rows alike, since the primary key makes the insert replace the old
    // row. The caller picks the version and must still hold the transaction in which it read the
    // old one.
    bool Write(const std::string& collection, const std::string& id, const Json& body, int64_t version) {
        Statement write(db, "INSERT OR REPLACE INTO docs (collection, id, body, version) VALUES (?, ?, ?, ?)");
        write.Bind(1, collection).Bind(2, id).Bind(3, body.Dump()).Bind(4, version);
        return write.Step() == SQLITE_DONE;
    }

    // Read, change and write one document in a single write transaction, so installs sharing the file never lose
    // each other's changes.
    bool Change(const std::string& collection, const std::string& id, const std::function<void(Json&)>& change) {
        if (!Begin(collection, id)) return false;
        bool ok = false;
        auto held = Read(collection, id, ok);
        if (!ok) {
            Exec("ROLLBACK");
            return false;
        }
        // A missing document starts as an empty object, so an edit creates it.
        Json body = held ? std::move(held->first) : Json::Object();
        change(body);
        // A new document gets version 1, and one held at 4 becomes 5. COMMIT is tried only after a
        // good write. When either fails, the ROLLBACK below ends the transaction, as one left open
        // would make the next BEGIN fail; the message is logged first because ROLLBACK would
        // replace it.
        if (!Write(collection, id, body, held ? held->second + 1 : 1) || !Exec("COMMIT")) {
            Log::Error("Cloud document {}/{} was not written: {}", collection, id, sqlite3_errmsg(db));
            Exec("ROLLBACK");
            return false;
        }
        return true;
    }

    // As Change, for a document that must be there already: false in `found` leaves the file as it was.
    // Runs `change` on the document inside one transaction and writes what it made, unless it answers false.
    bool ChangeHeld(const std::string& collection, const std::string& id, const std::function<bool(Json&)>& change,
                    bool& found) {
        found = false;
        if (!Begin(collection, id)) return false;
        bool ok = false;
        auto held = Read(collection, id, ok);
        if (!ok || !held) {
            Exec("ROLLBACK");
            // `ok` tells the two cases apart: a missing document answers true with `found` false,
            // an unreadable one answers false.
            return ok;
        }
        found = true;
        // An edit that declines is not a failure: nothing is written and the version stays as it
        // was.
        if (!change(held->first)) {
            Exec("ROLLBACK");
            return true;
        }
        if (!Write(collection, id, held->first, held->second + 1) || !Exec("COMMIT")) {
            Log::Error("Cloud document {}/{} was not written: {}", collection, id, sqlite3_errmsg(db));
            Exec("ROLLBACK");
            return false;
        }
        return true;
    }

    // Runs on the worker, as the jobs do, so its reads do not fall inside a job's transaction on
    // the same connection.
    void PollListeners() {
        if (!db) return;
        for (const cloud::Listeners::Watch& watch : listeners.Watched()) {
            bool ok = false;
            auto held = Read(watch.collection, watch.id, ok);
            if (!ok) continue;  // looked at again at the next round
            // A missing document is reported as version 0 with an empty body. Stored versions
            // start at 1, so the two cannot be confused, and a deletion reaches listeners this
            // way.
            listeners.Report(watch.listener, held ? held->second : 0, held ? held->first : Json::Object());
        }
    }
};

LocalCloudStore::LocalCloudStore(const std::string& path, MainThreadQueue& mainQueue, const MonotonicClock* clock)
    : impl_(std::make_unique<Impl>(path, mainQueue, clock ? *clock : SystemClock())) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
LocalCloudStore::~LocalCloudStore() = default;

void LocalCloudStore::SetLatencyMs(int64_t latencyMs) { impl_->latencyMs = latencyMs; }

void LocalCloudStore::SetFailing(bool failing) { impl_->failing = failing; }

void LocalCloudStore::Settle() { impl_->worker->Settle(); }

void LocalCloudStore::WaitIdle() { impl_->worker->WaitIdle(); }

// A refused name is answered without the worker, so the delay does not hold that answer back.
// Otherwise a missing document gives true with no body, while a failed read or an unusable store
// gives false with no body.
void LocalCloudStore::Get(const std::string& collection, const std::string& id, GotDocument done) {
    if (Refused(collection, id)) return impl_->Answer([done = std::move(done)] { done(false, std::nullopt); });
    impl_->Queue([impl = impl_.get(), collection, id, done = std::move(done)](bool usable) {
        bool ok = false;
        auto held = usable ? impl->Read(collection, id, ok) : std::nullopt;
        std::optional<Json> body;
        if (held) body = std::move(held->first);
        impl->Answer([done, ok, body = std::move(body)] { done(ok, body); });
    });
}

void LocalCloudStore::Merge(const std::string& collection, const std::string& id, const Json& fields, Done done) {
    if (Refused(collection, id)) {
        if (done) impl_->Answer([done = std::move(done)] { done(false); });
        return;
    }
    // The fields are copied because the caller's reference need not live until the job runs.
    // Testing `usable` first keeps Change away from a null handle.
    impl_->Queue([impl = impl_.get(), collection, id, fields = Json(fields), done = std::move(done)](bool usable) {
        bool ok = usable && impl->Change(collection, id, [&](Json& body) { MergeInto(body, fields); });
        if (done) impl->Answer([done, ok] { done(ok); });
    });
}

void LocalCloudStore::Delete(const std::string& collection, const std::string& id, Done done) {
    if (Refused(collection, id)) {
        if (done) impl_->Answer([done = std::move(done)] { done(false); });
        return;
    }
    impl_->Queue([impl = impl_.get(), collection, id, done = std::move(done)](bool usable) {
        bool ok = false;
        if (usable) {
            Statement erase(impl->db, "DELETE FROM docs WHERE collection = ? AND id = ?");
            erase.Bind(1, collection).Bind(2, id);
            // Deleting a document that is not there also ends with SQLITE_DONE, so it counts as
            // success. A lone statement is its own transaction and needs no BEGIN.
            ok = erase.Step() == SQLITE_DONE;
        }
        if (done) impl->Answer([done, ok] { done(ok); });
    });
}

// Counts inside Change's transaction, so two installs adding at the same time both count. The
// total is worked out before the write, so the number given to `done` means something only when
// `ok` is true.
void LocalCloudStore::Increment(const std::string& collection, const std::string& id, const std::string& path,
                                int64_t delta, Counted done) {
    if (Refused(collection, id)) {
        if (done) impl_->Answer([done = std::move(done)] { done(false, 0); });
        return;
    }
    impl_->Queue([impl = impl_.get(), collection, id, path, delta, done = std::move(done)](bool usable) {
        int64_t value = 0;
        bool ok = usable && impl->Change(collection, id, [&](Json& body) {
            auto parts = PointerParts(path);
            if (parts.empty()) return;
            JsonValue at = body;
            // Walks to the parent of the last part, putting an empty object wherever a step finds
            // none, even over another kind of value. For the parts "stats" and "wins" with a delta
            // of 2, {"stats":{"wins":3}} ends with 5, while {"stats":7} becomes
            // {"stats":{"wins":2}}.
            for (size_t i = 0; i + 1 < parts.size(); ++i) {
                if (!at[parts[i]].IsObject()) at.Set(parts[i], Json::Object());
                at = at[parts[i]];
            }
            value = at[parts.back()].Int().value_or(0) + delta;
            at.Set(parts.back(), Json(value));
        });
        if (done) impl->Answer([done, ok, value] { done(ok, value); });
    });
}

void LocalCloudStore::AppendText(const std::string& collection, const std::string& id, const std::string& path,
                                 const std::string& separator, const std::string& text, Appended done) {
    // Split before queuing, so that a path with no parts is refused at once: the edit needs a last
    // part to set.
    const auto parts = PointerParts(path);
    if (Refused(collection, id) || parts.empty()) {
        if (done) impl_->Answer([done = std::move(done)] { done(false, false); });
        return;
    }
    impl_->Queue(
        [impl = impl_.get(), collection, id, parts, addition = separator + text, done = std::move(done)](bool usable) {
            bool found = false;
            bool ok = usable && impl->ChangeHeld(
                                    collection, id,
                                    [&](Json& body) {
                                        JsonValue at = body;
                                        for (size_t i = 0; i + 1 < parts.size(); ++i) {
                                            if (!at[parts[i]].IsObject()) at.Set(parts[i], Json::Object());
                                            at = at[parts[i]];
                                        }
                                        // The separator goes before the new text: "a" with
                                        // separator "," and text "b" becomes "a,b".
                                        at.Set(parts.back(), Json(at[parts.back()].Text() + addition));
                                        return true;
                                    },
                                    found);
            // A missing document answers success with `found` false and is not created, so the
            // caller can tell it from a failed call.
            if (done) impl->Answer([done, ok, found] { done(ok, found); });
        });
}

// Checks and shortens the text in one transaction, so two installs cannot both take the same
// leading piece.
void LocalCloudStore::TakeLeadingText(const std::string& collection, const std::string& id, const std::string& path,
                                      const std::string& text, const std::string& separator, const std::string& emptied,
                                      Taken done) {
    const auto parts = PointerParts(path);
    if (Refused(collection, id) || parts.empty()) {
        if (done) impl_->Answer([done = std::move(done)] { done(false, false, {}); });
        return;
    }
    impl_->Queue(
        [impl = impl_.get(), collection, id, parts, text, separator, emptied, done = std::move(done)](bool usable) {
            bool found = false, taken = false;
            std::string left;
            bool ok = usable && impl->ChangeHeld(
                                    collection, id,
                                    [&](Json& body) {
                                        JsonValue at = body;
                                        // Unlike the walk in AppendText, this one makes no
                                        // objects: where the path does not lead through objects
                                        // there is nothing to take, and the document stays
                                        // untouched.
                                        for (size_t i = 0; i + 1 < parts.size() && at.IsObject(); ++i)
                                            at = at[parts[i]];
                                        if (!at.IsObject()) return false;
                                        auto rest =
                                            cloud::WithoutLeading(at[parts.back()].Text(), text, separator, emptied);
                                        if (!rest) return false;
                                        // Copied into the body before the move below empties it.
                                        at.Set(parts.back(), Json(*rest));
                                        taken = true;
                                        left = std::move(*rest);
                                        return true;
                                    },
                                    found);
            // `taken` is set before the write, so it counts only when `ok` is true. A missing
            // document and a text with nothing to take both answer true with `taken` false.
            if (done) impl->Answer([done, ok, taken, left] { done(ok, taken, left); });
        });
}

// Parses each document of the collection and compares in memory, so the cost grows with the
// collection. The single SELECT sees one state of the file throughout, and matches come in id
// order.
void LocalCloudStore::FindEqual(const std::string& collection, const std::string& path, const Json& value, Found done) {
    impl_->Queue([impl = impl_.get(), collection, path, value = Json(value), done = std::move(done)](bool usable) {
        if (!usable) return impl->Answer([done] { done(false, {}); });
        std::vector<std::pair<std::string, Json>> found;
        Statement scan(impl->db, "SELECT id, body FROM docs WHERE collection = ? ORDER BY id");
        scan.Bind(1, collection);
        int step = SQLITE_ROW;
        // The last code is kept after the loop, because it tells a finished scan from one that
        // broke off.
        while ((step = scan.Step()) == SQLITE_ROW) {
            auto parsed = Json::Parse(scan.Text(1));
            if (!parsed) {
                Log::Error("Cloud document {}/{} is damaged and left out of the search: {}", collection, scan.Text(0),
                           parsed.error);
                continue;
            }
            JsonValue at = At(*parsed.value, path);
            // The existence test keeps a document without the member from matching a null `value`.
            // `at` refers into the parsed document, so the comparison has to come before the move.
            if (at.Exists() && at == value) found.emplace_back(scan.Text(0), std::move(*parsed.value));
        }
        // A search cut short is no answer: a sign-in that found no one would bind the device to a new document.
        if (step != SQLITE_DONE) {
            Log::Warn("Cloud collection {} cannot be searched: {}", collection, sqlite3_errmsg(impl->db));
            return impl->Answer([done] { done(false, {}); });
        }
        impl->Answer([done, found = std::move(found)] { done(true, found); });
    });
}

int64_t LocalCloudStore::Listen(const std::string& collection, const std::string& id, Changed changed) {
    if (Refused(collection, id)) return impl_->listeners.Add({});  // a listener that never hears anything
    const int64_t listener = impl_->listeners.Add(std::move(changed));
    // The document is read on the worker, after every call made before this one: the listener first hears it as it
    // stands then, and afterwards only what changes.
    impl_->Queue([impl = impl_.get(), collection, id, listener](bool) {
        int64_t version = 0;
        std::optional<Json> first;
        bool ok = false;
        // Only the file is checked, not the job's flag, so a store told to fail still reads for
        // its listeners.
        if (impl->db) {
            auto held = impl->Read(collection, id, ok);
            version = held ? held->second : 0;
            if (ok) first = held ? std::move(held->first) : Json::Object();
        }
        // After a failed read `first` is empty, but the listener is watched all the same, so
        // PollListeners reads the document in its later rounds.
        impl->listeners.Watching(listener, collection, id, version, first);
    });
    return listener;
}

void LocalCloudStore::Unlisten(int64_t listener) { impl_->listeners.Remove(listener); }

}  // namespace vr
