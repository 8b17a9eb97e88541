#include "backends/PostgresCloudStore.h"

#include "backends/CloudStoreParts.h"
#include "backends/ServiceThread.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/SharedLibrary.h"

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace vr {

namespace {

using namespace std::chrono_literals;

constexpr const char* kChannel = "velvetrow_cloud";
constexpr auto kListenPoll = std::chrono::milliseconds(50);
// How long a lost change-report connection waits at least before it is tried again.
constexpr auto kListenRetry = std::chrono::seconds(1);
// Held while the table and its functions are made, so that installs starting together do not trip over each other.
constexpr const char* kSchemaLock = "72417";
// Written on the table once its functions are made as below; a new connection that finds it takes neither the lock
// nor a catalogue write, so that a thousand installs starting at once do not queue behind each other. Change it
// whenever the schema changes, so that the first install of the new version makes it again.
constexpr const char* kSchemaMark = "velvetrow cloud schema 1";
constexpr const char* kSchemaMarked = "SELECT obj_description(to_regclass('cloud_docs'), 'pg_class') = $1";

// The table, a deep merge (objects member by member at every depth, anything else replaces) and the nesting of a
// value under a path, which the merge and the count are built from.
constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS cloud_docs (
    collection TEXT NOT NULL,
    id TEXT NOT NULL,
    body JSONB NOT NULL,
    version BIGINT NOT NULL,
    PRIMARY KEY (collection, id));
CREATE OR REPLACE FUNCTION cloud_merge(held JSONB, fields JSONB) RETURNS JSONB LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF jsonb_typeof(held) IS DISTINCT FROM 'object' OR jsonb_typeof(fields) IS DISTINCT FROM 'object' THEN
        RETURN fields;
    END IF;
    RETURN held || COALESCE((SELECT jsonb_object_agg(key, cloud_merge(held -> key, value)) FROM jsonb_each(fields)),
                            '{}'::jsonb);
END $$;
CREATE OR REPLACE FUNCTION cloud_nest(path TEXT[], leaf JSONB) RETURNS JSONB LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF cardinality(path) = 0 THEN
        RETURN leaf;
    END IF;
    RETURN jsonb_build_object(path[1], cloud_nest(path[2:], leaf));
END $$;
)SQL";

constexpr const char* kGet = "SELECT body::text, version FROM cloud_docs WHERE collection = $1 AND id = $2";

constexpr const char* kMerge = R"SQL(
WITH changed AS (
    INSERT INTO cloud_docs AS d (collection, id, body, version) VALUES ($1, $2, cloud_merge('{}'::jsonb, $3::jsonb), 1)
    ON CONFLICT (collection, id) DO UPDATE SET body = cloud_merge(d.body, EXCLUDED.body), version = d.version + 1
    RETURNING d.collection, d.id)
SELECT pg_notify('velvetrow_cloud', collection || '/' || id) FROM changed)SQL";

constexpr const char* kIncrement = R"SQL(
WITH changed AS (
    INSERT INTO cloud_docs AS d (collection, id, body, version)
    VALUES ($1, $2, cloud_nest($3::text[], to_jsonb($4::bigint)), 1)
    ON CONFLICT (collection, id) DO UPDATE SET
        body = cloud_merge(d.body, cloud_nest($3::text[], to_jsonb(
            CASE WHEN jsonb_typeof(d.body #> $3::text[]) = 'number' AND (d.body #>> $3::text[]) ~ '^-?[0-9]+$'
                 THEN (d.body #>> $3::text[])::bigint ELSE 0 END + $4::bigint))),
        version = d.version + 1
    RETURNING d.collection, d.id, d.body #>> $3::text[] AS value)
SELECT value, pg_notify('velvetrow_cloud', collection || '/' || id) FROM changed)SQL";

// An existing document's text at the path with more added to it, in one statement; no row when there is none.
constexpr const char* kAppend = R"SQL(
WITH changed AS (
    UPDATE cloud_docs AS d SET
        body = cloud_merge(d.body, cloud_nest($3::text[], to_jsonb(COALESCE(d.body #>> $3::text[], '') || $4::text))),
        version = d.version + 1
    WHERE d.collection = $1 AND d.id = $2
    RETURNING d.collection, d.id)
SELECT pg_notify('velvetrow_cloud', collection || '/' || id) FROM changed)SQL";

// $4 and the separator $5 taken off the front of the text at $3: $6 when nothing is left; no row when it does not
// start so.
constexpr const char* kTakeLeading = R"SQL(
WITH changed AS (
    UPDATE cloud_docs AS d SET
        body = cloud_merge(d.body, cloud_nest($3::text[], to_jsonb(
            CASE WHEN d.body #>> $3::text[] = $4::text THEN $6::text
                 ELSE substr(d.body #>> $3::text[], length($4::text || $5::text) + 1) END))),
        version = d.version + 1
    WHERE d.collection = $1 AND d.id = $2
      AND (d.body #>> $3::text[] = $4::text
           OR (length(d.body #>> $3::text[]) > length($4::text || $5::text)
               AND starts_with(d.body #>> $3::text[], $4::text || $5::text)))
    RETURNING d.collection, d.id, d.body #>> $3::text[] AS rest)
SELECT pg_notify('velvetrow_cloud', collection || '/' || id), rest FROM changed)SQL";

constexpr const char* kDelete = R"SQL(
WITH gone AS (DELETE FROM cloud_docs WHERE collection = $1 AND id = $2 RETURNING collection, id)
SELECT pg_notify('velvetrow_cloud', collection || '/' || id) FROM gone)SQL";

constexpr const char* kFind =
    "SELECT id, body::text FROM cloud_docs WHERE collection = $1 AND body #> $2::text[] = $3::jsonb ORDER BY id";

using cloud::PointerParts;
using cloud::Refused;

// A text array literal, each member quoted, so that no member's commas, braces or quotes change the path.
std::string ArrayLiteral(const std::vector<std::string>& parts) {
    std::string literal = "{";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) literal += ',';
        literal += '"';
        for (char c : parts[i]) {
            if (c == '"' || c == '\\') literal += '\\';
            literal += c;
        }
        literal += '"';
    }
    return literal + "}";
}

// A document as stored, or an empty one, said to be damaged, when it cannot be read back.
Json Body(const std::string& collection, const std::string& id, const char* text) {
    auto parsed = Json::Parse(text ? text : "");
    if (parsed && parsed.value->IsObject()) return std::move(*parsed.value);
    Log::Error("Cloud document {}/{} is damaged: {}", collection, id, parsed.error);
    return Json::Object();
}

// The PostgreSQL client library, opened when the store first connects: only a game whose settings name a server
// makes this store, and no other needs the library and the security and directory libraries it brings loaded at
// every start-up. The members are the library's functions without their prefix.
// clang-format off
#define VR_PQ_FUNCTIONS(X) \
    X(connectdbParams) X(status) X(finish) X(errorMessage) X(setNoticeProcessor) X(exec) X(execParams) \
    X(resultStatus) X(ntuples) X(getisnull) X(getvalue) X(resultErrorMessage) X(clear) X(consumeInput) \
    X(notifies) X(freemem)
// clang-format on

struct PqLibrary {
#define VR_PQ_POINTER(name) decltype(&::PQ##name) name = nullptr;
    VR_PQ_FUNCTIONS(VR_PQ_POINTER)
#undef VR_PQ_POINTER
};

// The library under its run-time name (the package's soname), opened once; null, with the reason logged once, when
// it cannot be.
const PqLibrary* OpenPq() {
    static const PqLibrary* const opened = []() -> const PqLibrary* {
        static PqLibrary library;
        const SharedLibrary opened("libpq.so.5", "Cloud server: the PostgreSQL client library cannot be opened");
        if (!opened.IsOpen()) return nullptr;
        bool found = true;
#define VR_PQ_FIND(name) found = opened.Find("PQ" #name, library.name) && found;
        VR_PQ_FUNCTIONS(VR_PQ_FIND)
#undef VR_PQ_FIND
        if (!found) {
            Log::Error("Cloud server: the PostgreSQL client library lacks a function the store uses");
            return nullptr;
        }
        return &library;
    }();
    return opened;
}

// The library, for code that runs only with a connection, which OpenPq's library made.
const PqLibrary& Pq() { return *OpenPq(); }

// One statement's result, cleared when it goes.
class Result {
public:
    explicit Result(PGresult* result) : result_(result) {}
    ~Result() { Pq().clear(result_); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    bool Ok() const {
        const ExecStatusType status = Pq().resultStatus(result_);
        return status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK;
    }
    int Rows() const { return Pq().ntuples(result_); }
    const char* Text(int row, int column) const {
        return Pq().getisnull(result_, row, column) ? nullptr : Pq().getvalue(result_, row, column);
    }
    std::string Error() const { return Pq().resultErrorMessage(result_); }

private:
    PGresult* result_;
};

}  // namespace

struct PostgresCloudStore::Impl {
    std::string connection;
    cloud::Listeners listeners;
    // Both used on the worker only.
    PGconn* db = nullptr;
    PGconn* listenDb = nullptr;
    bool schemaReady = false;
    bool awaySaid = false;
    std::chrono::steady_clock::time_point nextTry{};
    std::chrono::steady_clock::time_point nextListenTry{};
    bool recheck = false;
    // Calls are due at once; between them the worker reads the change reports.
    SystemMonotonicClock clock;
    ServiceThread worker;

    Impl(std::string connectionString, MainThreadQueue& mainQueue)
        : connection(std::move(connectionString)),
          listeners(mainQueue),
          worker(
              clock, mainQueue, [this] { PollListeners(); }, kListenPoll) {}

    ~Impl() {
        listeners.Close();
        worker.Stop();
        if (db) Pq().finish(db);
        if (listenDb) Pq().finish(listenDb);
    }

    void Answer(std::function<void()> answer) { listeners.Answer(std::move(answer)); }

    void Queue(std::function<void()> job) { worker.After(0, std::move(job)); }

    // A server that takes the connection and then says nothing would hold every call behind it for good, and the
    // game's waits with them. These bounds come first, so that the settings' connection string can set its own.
    PGconn* Connect() const {
        const char* keys[] = {"connect_timeout",  "tcp_user_timeout", "keepalives_idle", "keepalives_interval",
                              "keepalives_count", "options",          "dbname",          nullptr};
        const char* values[] = {"5",    "10000", "10", "5", "2", "-c statement_timeout=10000", connection.c_str(),
                                nullptr};
        return Pq().connectdbParams(keys, values, 1);
    }

    // An open connection, opened again when it was lost; null, having said why, when the server cannot be had. A
    // failed attempt is not made again for as long as it took, so that the calls queued behind one that waited for a
    // silent server fail at once rather than each waiting as long, while a refused one is tried again at the next call.
    PGconn* Open(PGconn*& conn, bool listening) {
        if (conn && Pq().status(conn) == CONNECTION_OK) return conn;
        if (conn) Pq().finish(conn);
        conn = nullptr;
        auto& retryAt = listening ? nextListenTry : nextTry;
        if (std::chrono::steady_clock::now() < retryAt || !OpenPq()) return nullptr;
        const auto began = std::chrono::steady_clock::now();
        conn = Connect();
        if (!Ready(conn, listening)) {
            Pq().finish(conn);
            conn = nullptr;
            const auto now = std::chrono::steady_clock::now();
            retryAt = now + std::max<std::chrono::steady_clock::duration>(now - began, listening ? kListenRetry : 0s);
        }
        return conn;
    }

    // Whether a new connection can be used: it reached the server, the table is there, and a change-report connection
    // listens.
    bool Ready(PGconn* conn, bool listening) {
        if (Pq().status(conn) != CONNECTION_OK) {
            // Said once while the server stays away: the listener tries again every second.
            if (!awaySaid)
                Log::Warn("Cloud server cannot be reached: {}", Pq().errorMessage(conn));
            else
                Log::Debug("Cloud server still cannot be reached: {}", Pq().errorMessage(conn));
            awaySaid = true;
            return false;
        }
        if (awaySaid) Log::Info("Cloud server is reached again");
        awaySaid = false;
        // The server's notices (a table that is already there, say) go to the log, not to the game's console.
        Pq().setNoticeProcessor(
            conn, [](void*, const char* message) { Log::Debug("Cloud server says: {}", message); }, nullptr);
        if (!listening && !schemaReady) {
            if (!SchemaMarked(conn)) {
                Result locked(Pq().exec(conn, (std::string("SELECT pg_advisory_lock(") + kSchemaLock + ")").c_str()));
                // Without the lock the catalogue writes would race another install's and fail.
                if (!locked.Ok()) {
                    Log::Warn("Cloud server's table is being made by another install: {}", locked.Error());
                    return false;
                }
                const bool made = SchemaMarked(conn) || MakeSchema(conn);
                Result unlocked(
                    Pq().exec(conn, (std::string("SELECT pg_advisory_unlock(") + kSchemaLock + ")").c_str()));
                if (!made) return false;
            }
            schemaReady = true;
        }
        if (listening) {
            Result listen(Pq().exec(conn, (std::string("LISTEN ") + kChannel).c_str()));
            if (!listen.Ok()) {
                Log::Warn("Cloud server does not report changes: {}", listen.Error());
                return false;
            }
        }
        return true;
    }

    // Whether the table and functions of this version are there already (an install made them before).
    static bool SchemaMarked(PGconn* conn) {
        const char* values[] = {kSchemaMark};
        Result marked(Pq().execParams(conn, kSchemaMarked, 1, nullptr, values, nullptr, nullptr, 0));
        return marked.Ok() && marked.Rows() == 1 && marked.Text(0, 0) && std::string(marked.Text(0, 0)) == "t";
    }

    // Makes the table and functions, marking the table with this version, in one transaction (under the lock).
    static bool MakeSchema(PGconn* conn) {
        const std::string script =
            std::string("BEGIN;") + kSchema + "COMMENT ON TABLE cloud_docs IS '" + kSchemaMark + "';COMMIT;";
        Result made(Pq().exec(conn, script.c_str()));
        if (!made.Ok()) {
            Log::Error("Cloud server's table cannot be made: {}", made.Error());
            Result rollback(Pq().exec(conn, "ROLLBACK"));
            return false;
        }
        return true;
    }

    // Runs one statement; null when the server cannot be had or the statement failed (a lost connection is opened
    // again by the next call).
    std::unique_ptr<Result> Run(const char* sql, const std::vector<std::string>& params) {
        PGconn* conn = Open(db, false);
        if (!conn) return nullptr;
        std::vector<const char*> values;
        values.reserve(params.size());
        for (const auto& param : params) values.push_back(param.c_str());
        auto result = std::make_unique<Result>(
            Pq().execParams(conn, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
        if (!result->Ok()) {
            Log::Warn("Cloud server call failed: {}", result->Error());
            return nullptr;
        }
        return result;
    }

    std::optional<std::pair<Json, int64_t>> Read(const std::string& collection, const std::string& id, bool& ok) {
        auto result = Run(kGet, {collection, id});
        ok = result != nullptr;
        if (!result || result->Rows() == 0) return std::nullopt;
        const char* version = result->Text(0, 1);
        return std::pair<Json, int64_t>{Body(collection, id, result->Text(0, 0)), version ? std::stoll(version) : 0};
    }

    // Reports to each listener of a document whose version has moved, reading it once.
    // False when the document could not be read, so that it is looked at again.
    bool Report(const std::string& collection, const std::string& id) {
        std::vector<int64_t> watching;
        for (const cloud::Listeners::Watch& watch : listeners.Watched())
            if (watch.collection == collection && watch.id == id) watching.push_back(watch.listener);
        if (watching.empty()) return true;
        bool ok = false;
        auto held = Read(collection, id, ok);
        if (!ok) return false;
        const int64_t version = held ? held->second : 0;
        const Json body = held ? held->first : Json::Object();
        for (int64_t listener : watching) listeners.Report(listener, version, body);
        return true;
    }

    void PollListeners() {
        const std::vector<cloud::Listeners::Watch> docs = listeners.Watched();
        if (docs.empty()) return;
        const bool reopened = !listenDb || Pq().status(listenDb) != CONNECTION_OK;
        PGconn* conn = Open(listenDb, true);
        if (!conn) return;
        // Changes made while nobody was listening are found by their versions, looked at until they could be read.
        if (reopened || recheck) {
            recheck = false;
            for (const cloud::Listeners::Watch& doc : docs)
                if (!Report(doc.collection, doc.id)) recheck = true;
        }
        if (!Pq().consumeInput(conn)) {
            Log::Warn("Cloud server's change reports were cut off: {}", Pq().errorMessage(conn));
            return;
        }
        while (PGnotify* notice = Pq().notifies(conn)) {
            const std::string payload = notice->extra ? notice->extra : "";
            Pq().freemem(notice);
            const size_t at = payload.rfind('/');
            if (at != std::string::npos) Report(payload.substr(0, at), payload.substr(at + 1));
        }
    }
};

PostgresCloudStore::PostgresCloudStore(const std::string& connection, MainThreadQueue& mainQueue)
    : impl_(std::make_unique<Impl>(connection, mainQueue)) {}

PostgresCloudStore::~PostgresCloudStore() = default;

void PostgresCloudStore::WaitIdle() { impl_->worker.WaitIdle(); }

void PostgresCloudStore::Get(const std::string& collection, const std::string& id, GotDocument done) {
    if (Refused(collection, id)) return impl_->Answer([done = std::move(done)] { done(false, std::nullopt); });
    impl_->Queue([impl = impl_.get(), collection, id, done = std::move(done)] {
        bool ok = false;
        auto held = impl->Read(collection, id, ok);
        std::optional<Json> body;
        if (held) body = std::move(held->first);
        impl->Answer([done, ok, body = std::move(body)] { done(ok, ok ? body : std::nullopt); });
    });
}

void PostgresCloudStore::Merge(const std::string& collection, const std::string& id, const Json& fields, Done done) {
    if (Refused(collection, id)) {
        if (done) impl_->Answer([done = std::move(done)] { done(false); });
        return;
    }
    impl_->Queue([impl = impl_.get(), collection, id, body = fields.Dump(), done = std::move(done)] {
        const bool ok = impl->Run(kMerge, {collection, id, body}) != nullptr;
        if (done) impl->Answer([done, ok] { done(ok); });
    });
}

void PostgresCloudStore::Delete(const std::string& collection, const std::string& id, Done done) {
    if (Refused(collection, id)) {
        if (done) impl_->Answer([done = std::move(done)] { done(false); });
        return;
    }
    impl_->Queue([impl = impl_.get(), collection, id, done = std::move(done)] {
        const bool ok = impl->Run(kDelete, {collection, id}) != nullptr;
        if (done) impl->Answer([done, ok] { done(ok); });
    });
}

void PostgresCloudStore::Increment(const std::string& collection, const std::string& id, const std::string& path,
                                   int64_t delta, Counted done) {
    if (Refused(collection, id)) {
        if (done) impl_->Answer([done = std::move(done)] { done(false, 0); });
        return;
    }
    const auto parts = PointerParts(path);
    impl_->Queue([impl = impl_.get(), collection, id, parts, delta, done = std::move(done)] {
        bool ok = false;
        int64_t value = 0;
        if (!parts.empty()) {
            auto result = impl->Run(kIncrement, {collection, id, ArrayLiteral(parts), std::to_string(delta)});
            ok = result && result->Rows() == 1;
            if (ok && result->Text(0, 0)) value = std::stoll(result->Text(0, 0));
        }
        if (done) impl->Answer([done, ok, value] { done(ok, value); });
    });
}

void PostgresCloudStore::AppendText(const std::string& collection, const std::string& id, const std::string& path,
                                    const std::string& separator, const std::string& text, Appended done) {
    const auto parts = PointerParts(path);
    if (Refused(collection, id) || parts.empty()) {
        if (done) impl_->Answer([done = std::move(done)] { done(false, false); });
        return;
    }
    impl_->Queue([impl = impl_.get(), collection, id, parts, addition = separator + text, done = std::move(done)] {
        auto result = impl->Run(kAppend, {collection, id, ArrayLiteral(parts), addition});
        const bool ok = result != nullptr;
        const bool found = ok && result->Rows() == 1;
        if (done) impl->Answer([done, ok, found] { done(ok, found); });
    });
}

void PostgresCloudStore::TakeLeadingText(const std::string& collection, const std::string& id, const std::string& path,
                                         const std::string& text, const std::string& separator,
                                         const std::string& emptied, Taken done) {
    const auto parts = PointerParts(path);
    if (Refused(collection, id) || parts.empty()) {
        if (done) impl_->Answer([done = std::move(done)] { done(false, false, {}); });
        return;
    }
    impl_->Queue([impl = impl_.get(), collection, id, parts, text, separator, emptied, done = std::move(done)] {
        auto result = impl->Run(kTakeLeading, {collection, id, ArrayLiteral(parts), text, separator, emptied});
        const bool ok = result != nullptr;
        const bool taken = ok && result->Rows() == 1;
        std::string rest = taken && result->Text(0, 1) ? result->Text(0, 1) : "";
        if (done) impl->Answer([done, ok, taken, rest] { done(ok, taken, rest); });
    });
}

void PostgresCloudStore::FindEqual(const std::string& collection, const std::string& path, const Json& value,
                                   Found done) {
    impl_->Queue(
        [impl = impl_.get(), collection, parts = PointerParts(path), value = value.Dump(), done = std::move(done)] {
            auto result = impl->Run(kFind, {collection, ArrayLiteral(parts), value});
            std::vector<std::pair<std::string, Json>> found;
            if (result) {
                for (int row = 0; row < result->Rows(); ++row) {
                    const std::string id = result->Text(row, 0) ? result->Text(row, 0) : "";
                    auto parsed = Json::Parse(result->Text(row, 1) ? result->Text(row, 1) : "");
                    if (!parsed || !parsed.value->IsObject()) {
                        Log::Error("Cloud document {}/{} is damaged and left out of the search: {}", collection, id,
                                   parsed.error);
                        continue;
                    }
                    found.emplace_back(id, std::move(*parsed.value));
                }
            }
            impl->Answer([done, ok = result != nullptr, found = std::move(found)] { done(ok, found); });
        });
}

int64_t PostgresCloudStore::Listen(const std::string& collection, const std::string& id, Changed changed) {
    if (Refused(collection, id)) return impl_->listeners.Add({});  // a listener that never hears anything
    const int64_t listener = impl_->listeners.Add(std::move(changed));
    // Listening starts before the document is read, so that no change between the two is missed. The listener first
    // hears the document as read; one that cannot be read now is looked at again until it can.
    impl_->Queue([impl = impl_.get(), collection, id, listener] {
        impl->Open(impl->listenDb, true);
        bool ok = false;
        auto held = impl->Read(collection, id, ok);
        std::optional<Json> first;
        if (ok) first = held ? std::move(held->first) : Json::Object();
        impl->listeners.Watching(listener, collection, id, held ? held->second : 0, first);
        if (!ok) impl->recheck = true;
    });
    return listener;
}

void PostgresCloudStore::Unlisten(int64_t listener) { impl_->listeners.Remove(listener); }

}  // namespace vr
