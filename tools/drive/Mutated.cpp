#include "Mutated.h"

#include "PlaySteps.h"
#include "app/player/PlayerData.h"
#include "app/text/LangMgr.h"
#include "app/text/LangType.h"
#include "debug/DebugMgr.h"
#include "engine/Engine.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "services/CloudMgr.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace vr {
namespace {

namespace fs = std::filesystem;

constexpr double kLaunchLimit = 60;

// Where an input goes: a level file played, entries of the device's save, the account's cloud document or a support
// command in it, a design table or the language table read in place of the shipped one, or the answer of one of the
// servers that the settings can name.
enum class Place { Level, Save, Cloud, Support, Table, Language, Online };

// Words by which an error names where its input came from, for each kind; a level's errors name its file instead,
// and a table's its table.
struct Kind {
    const char* name;
    std::vector<std::string> sources;
    Place place;
    bool cloud;  // the input lives in the local cloud store's file
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"level", {}, Place::Level, false},
        {"save", {"Data block", "save.db", "the save", "device's save"}, Place::Save, false},
        {"cloud", {"cloud", "Cloud", "Fire DB", "Data block", "GM"}, Place::Cloud, true},
        {"support", {"support command", "GM"}, Place::Support, true},
        {"table", {}, Place::Table, false},
        {"language", {"LanguageExcel", "Language table"}, Place::Language, false},
        {"online", {}, Place::Online, false},
    };
    return kinds;
}

// A server that an online input answers for: the name on the input's first line, the settings that point the game at
// it, and the words by which an error names it (besides its address). The game asks the servers that the settings do
// not name of its local stand-ins, which answer soundly.
struct Route {
    const char* name;
    std::vector<const char*> settings;
    std::vector<std::string> sources;
};

const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = {
        {"time", {"timeServer"}, {"ServerTime", "time server"}},
        {"configuration", {"onlineConfigServer"}, {"OnlinceConfig", "online configuration"}},
        {"catalogue", {"cdnRelease", "cdnReleaseBackup", "cdnDev"}, {"CDN", "catalogue"}},
    };
    return routes;
}

const Kind* FindKind(const std::string& name) {
    for (const Kind& kind : Kinds())
        if (name == kind.name) return &kind;
    return nullptr;
}

// A report's text in plain ASCII: the errors quote damaged input, which need not be UTF-8.
std::string Printable(std::string_view text) {
    constexpr size_t kLongest = 300;
    std::string out;
    for (char c : text.substr(0, kLongest)) out += static_cast<unsigned char>(c) < 0x80 && c >= ' ' ? c : '?';
    return out;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The local cloud store's file, opened only while no game holds it.
class CloudFile {
public:
    explicit CloudFile(const fs::path& path) {
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) Close();
    }
    ~CloudFile() { Close(); }
    CloudFile(const CloudFile&) = delete;
    CloudFile& operator=(const CloudFile&) = delete;

    std::string Read(const std::string& collection, const std::string& id) {
        std::string body;
        sqlite3_stmt* read = Prepare("SELECT body FROM docs WHERE collection = ? AND id = ?", collection, id);
        if (read && sqlite3_step(read) == SQLITE_ROW)
            body.assign(reinterpret_cast<const char*>(sqlite3_column_blob(read, 0)), sqlite3_column_bytes(read, 0));
        sqlite3_finalize(read);
        return body;
    }
    // Puts the body in place as it stands, readable or not, as a newer version than the one there.
    bool Write(const std::string& collection, const std::string& id, const std::string& body) {
        sqlite3_stmt* write = Prepare(
            "INSERT OR REPLACE INTO docs (collection, id, body, version) VALUES (?1, ?2, ?3, "
            "COALESCE((SELECT version FROM docs WHERE collection = ?1 AND id = ?2), 0) + 1)",
            collection, id);
        if (!write) return false;
        sqlite3_bind_text(write, 3, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT);
        const bool done = sqlite3_step(write) == SQLITE_DONE;
        sqlite3_finalize(write);
        return done;
    }

private:
    sqlite3* db_ = nullptr;

    void Close() {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    sqlite3_stmt* Prepare(const char* sql, const std::string& collection, const std::string& id) {
        sqlite3_stmt* statement = nullptr;
        if (!db_ || sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
        sqlite3_bind_text(statement, 1, collection.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, id.c_str(), -1, SQLITE_TRANSIENT);
        return statement;
    }
};

// A server on loopback that answers every request, whatever its path, with the bytes of the input being played, for
// the one server that the settings point at it.
class AnswerServer {
public:
    AnswerServer() {
        const auto answer = [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            response.set_content(body_, "application/json");
        };
        server_.Get(".*", answer);
        server_.Post(".*", answer);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        constexpr int kStartTries = 5000;
        for (int i = 0; i < kStartTries && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~AnswerServer() {
        server_.stop();
        thread_.join();
    }
    AnswerServer(const AnswerServer&) = delete;
    AnswerServer& operator=(const AnswerServer&) = delete;

    bool Running() const { return port_ > 0 && server_.is_running(); }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}", port_); }
    void Answer(std::string body) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::string body_;
    int port_ = -1;
};

// The errors logged since the last Take, kept from whichever thread logged them.
class ErrorLog {
public:
    ErrorLog()
        : sink_([this](LogLevel level, std::string_view message) {
              if (level != LogLevel::Error) return;
              std::lock_guard lock(mutex_);
              errors_.emplace_back(message);
          }) {}
    std::vector<std::string> Take() {
        std::lock_guard lock(mutex_);
        return std::exchange(errors_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> errors_;
    ScopedLogSink sink_;
};

class MutatedRun {
public:
    MutatedRun(DriveSession& session, const MutatedPlan& plan, const Kind& kind)
        : session_(session),
          plan_(plan),
          kind_(kind),
          data_(session.GetApp().GetEngine().DataFolder()),
          tables_(session.GetApp().Options().tablesDir),
          shippedTables_(Engine::AssetRootsBeside(session.GetApp().Options().program).front() / "tables") {}

    int Run() {
        std::vector<fs::path> inputs;
        for (const auto& entry : fs::directory_iterator(plan_.folder))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        std::sort(inputs.begin(), inputs.end());
        if (!Prepare()) return 1;
        // The driver's own launch before the run is no input's.
        session_.Stop();
        log_.Take();
        if (kind_.cloud && !LearnAccount()) return 1;
        for (const fs::path& input : inputs) Count(input, Play(input));
        Json summary = Json::Object();
        summary.Set("kind", Json(kind_.name));
        summary.Set("inputs", Json(static_cast<int64_t>(inputs.size())));
        for (const auto& [outcome, count] : counts_) summary.Set(outcome, Json(count));
        std::printf("%s\n", summary.Dump().c_str());
        std::fflush(stdout);
        return faults_ == 0 ? 0 : 1;
    }

private:
    DriveSession& session_;
    const MutatedPlan& plan_;
    const Kind& kind_;
    fs::path data_;
    // The folder of tables read in place of the shipped ones, and the shipped tables (the game is not always running
    // when they are asked for).
    fs::path tables_;
    fs::path shippedTables_;
    ErrorLog log_;
    std::string collection_;
    std::string account_;
    std::string ownDocument_;
    std::map<std::string, int> counts_;
    int faults_ = 0;
    // The online kind's server, the language the launch reads, and the words that name this input's own source.
    std::unique_ptr<AnswerServer> server_;
    std::string languageAddress_;
    std::vector<std::string> inputSources_;

    struct Outcome {
        std::string name;  // clean, named, unnamed, stuck, missed
        std::string error;
    };

    // Where the cloud kinds keep the player of the first launch, inside the data folder.
    static constexpr const char* kPlayerFolder = "mutated-player";

    bool Prepare() {
        if (kind_.place == Place::Table || kind_.place == Place::Language) {
            if (!DebugMgr::IsDevMode() || tables_.empty()) {
                std::fprintf(stderr, "mutated: damaged tables are read only by a developer build\n");
                return false;
            }
            // The language that a new install's launch takes: the one the options name, else the device's.
            const std::string& code = session_.GetApp().Options().language;
            const LangType language = LangU::LangTypeOfCode(code).value_or(LangU::GetDeviceLangType());
            languageAddress_ = LangMgr::AddressOf(language);
        }
        if (kind_.place == Place::Online) {
            server_ = std::make_unique<AnswerServer>();
            if (!server_->Running()) {
                std::fprintf(stderr, "mutated: no server could be started on loopback\n");
                return false;
            }
        }
        return true;
    }

    // Empties the data folder but for the rasterised pictures, so that each input meets a new install; for the cloud
    // kinds, the install of the first launch is put back, its device save and its cloud store.
    void ClearData() {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(data_, ignored)) {
            const std::string name = entry.path().filename().string();
            if (name != "cache" && name != kPlayerFolder) fs::remove_all(entry.path(), ignored);
        }
        if (!tables_.empty()) {
            fs::remove_all(tables_, ignored);
            fs::create_directories(tables_, ignored);
        }
        if (!kind_.cloud || account_.empty()) return;
        for (const auto& entry : fs::directory_iterator(data_ / kPlayerFolder, ignored))
            fs::copy(entry.path(), data_ / entry.path().filename(), fs::copy_options::recursive, ignored);
    }

    void KeepPlayer() {
        std::error_code ignored;
        fs::remove_all(data_ / kPlayerFolder, ignored);
        fs::create_directories(data_ / kPlayerFolder, ignored);
        for (const auto& entry : fs::directory_iterator(data_, ignored)) {
            const std::string name = entry.path().filename().string();
            if (name != "cache" && name != kPlayerFolder)
                fs::copy(entry.path(), data_ / kPlayerFolder / name, fs::copy_options::recursive, ignored);
        }
    }

    bool Launch(std::string& error) {
        if (!session_.Start(error)) return false;
        for (int i = 0; i < DriveSession::FramesIn(kLaunchLimit); ++i) {
            if (DriveRegistry::State({"scene"})["scene"].Text() == "MainScene") break;
            session_.Frames(1);
        }
        session_.Seconds(plan_.seconds);
        return true;
    }

    // A new player's first launch: each input is played by this install launched again, its account's document in
    // the cloud store replaced by the input.
    bool LearnAccount() {
        session_.Stop();
        ClearData();
        std::string error;
        if (!Launch(error)) {
            std::fprintf(stderr, "mutated: the game did not start: %s\n", error.c_str());
            return false;
        }
        collection_ = CloudMgr::DBDataPath();
        account_ = PlayerData::Instance().AccountId();
        session_.Stop();
        KeepPlayer();
        ownDocument_ = CloudFile(data_ / "cloud.db").Read(collection_, account_);
        log_.Take();
        if (ownDocument_.empty()) {
            std::fprintf(stderr, "mutated: a new player's launch left no cloud document for %s\n", account_.c_str());
            return false;
        }
        return true;
    }

    // The support command inside the new player's own document, where an operator queues it.
    std::string WithCommand(const std::string& command) const {
        auto parsed = Json::Parse(ownDocument_);
        if (!parsed || !parsed.value->IsObject()) return ownDocument_;
        Json document = std::move(*parsed.value);
        if (!document["Z_GM"].IsObject()) document.Set("Z_GM", Json::Object());
        try {
            document["Z_GM"].Set("A_CustomCMD", Json(command));
            return document.Dump();
        } catch (const std::exception&) {
            // A document holds only UTF-8 text: an operator could not queue these bytes as they stand.
            document["Z_GM"].Set("A_CustomCMD", Json(Printable(command)));
            return document.Dump();
        }
    }

    // False, with the reason, when the input could not be put in place; unplaced, when it names no place the game
    // reads (a table of no name the game has, a server of none it asks).
    bool PutInPlace(const fs::path& input, std::string& error, bool& unplaced) {
        const std::string text = ReadFile(input);
        inputSources_.clear();
        switch (kind_.place) {
            case Place::Level:
                return true;
            case Place::Save:
                return PutSaveEntries(text, error);
            case Place::Cloud:
            case Place::Support: {
                const std::string body = kind_.place == Place::Support ? WithCommand(text) : text;
                return CloudFile(data_ / "cloud.db").Write(collection_, account_, body) ||
                       (error = "cannot write the cloud store", false);
            }
            case Place::Table:
                return PutTable(text, error, unplaced);
            case Place::Language:
                return WriteWhole(tables_ / (languageAddress_ + ".bytes"), text, error);
            case Place::Online:
                return PutAnswer(text, error, unplaced);
        }
        return true;
    }

    static bool WriteWhole(const fs::path& path, const std::string& bytes, std::string& error) {
        std::error_code ignored;
        fs::create_directories(path.parent_path(), ignored);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        return out.good() || (error = "cannot write " + path.string(), false);
    }

    // An online input names its server on its first line and holds that server's answer after it: the settings point
    // that server, and only it, at the loopback server, under a path of its name. A name of no server puts nothing in
    // place.
    bool PutAnswer(const std::string& text, std::string& error, bool& unplaced) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string name = text.substr(0, end);
        const auto route =
            std::find_if(Routes().begin(), Routes().end(), [&](const Route& known) { return name == known.name; });
        if (route == Routes().end()) {
            unplaced = true;
            return true;
        }
        const std::string url = server_->Url() + "/" + route->name;
        server_->Answer(end < text.size() ? text.substr(end + 1) : std::string());
        inputSources_ = route->sources;
        inputSources_.push_back(url);
        Json settings = Json::Object();
        for (const char* setting : route->settings) settings.Set(setting, Json(url));
        return WriteWhole(data_ / "settings.json", settings.Dump(), error);
    }

    // A table's input names the table on its first line (its file's name in the shipped tables, as "Item") and
    // holds the file's bytes after it: they are read in place of the shipped file. A name of no shipped table puts
    // nothing in place.
    bool PutTable(const std::string& text, std::string& error, bool& unplaced) {
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string name = text.substr(0, end);
        const std::string bytes = end < text.size() ? text.substr(end + 1) : std::string();
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(shippedTables_, ignored)) {
            if (entry.path().stem().string() != name) continue;
            inputSources_ = {name + "Excel", "Design table " + name, name + ": "};
            return WriteWhole(tables_ / "tables" / entry.path().filename(), bytes, error);
        }
        unplaced = true;
        return true;
    }

    // The save's entries go into the device store at its path, as the game left them there: a line each, "t KEY=TEXT",
    // "i KEY=INTEGER" or "f KEY=NUMBER"; a line of no such form puts nothing.
    bool PutSaveEntries(const std::string& text, std::string& error) const {
        auto store = KeyValueStore::Open((data_ / "save.db").string());
        if (!store || store->InMemory()) return (error = "cannot open the save to fill it", false);
        size_t at = 0;
        while (at < text.size()) {
            size_t end = std::min(text.find('\n', at), text.size());
            PutEntry(*store, std::string_view(text).substr(at, end - at));
            at = end + 1;
        }
        store->Flush();
        return true;
    }

    static void PutEntry(KeyValueStore& store, std::string_view line) {
        const size_t equals = line.find('=');
        if (line.size() < 3 || line[1] != ' ' || equals == std::string_view::npos) return;
        const std::string key(line.substr(2, equals - 2));
        const std::string value(line.substr(equals + 1));
        if (line[0] == 't') store.SetText(key, value);
        if (line[0] == 'i') store.SetInt(key, std::strtoll(value.c_str(), nullptr, 10));
        if (line[0] == 'f') store.SetFloat(key, std::strtod(value.c_str(), nullptr));
    }

    Outcome Play(const fs::path& input) {
        std::fprintf(stderr, "input %s\n", input.c_str());
        std::fflush(stderr);
        ClearData();
        std::string error;
        try {
            bool unplaced = false;
            if (!PutInPlace(input, error, unplaced)) return {"stuck", error};
            if (unplaced) return {"unplaced", ""};
            if (!Launch(error)) return {"stuck", error};
            const bool played = kind_.place != Place::Level || PlayLevelFile(input, error);
            if (kind_.cloud && PlayerData::Instance().AccountId() != account_)
                return {"missed", "the launch took another account: " + PlayerData::Instance().AccountId()};
            // The game closes as a player closing it in the middle would: what that logs is this input's too.
            session_.Stop();
            std::vector<std::string> errors = log_.Take();
            if (!played && errors.empty()) return {"stuck", error};
            return Classify(input, errors);
        } catch (const DriveStopped&) {
            throw;
        } catch (const std::exception& thrown) {
            return {"threw", thrown.what()};
        }
    }

    bool PlayLevelFile(const fs::path& input, std::string& error) {
        bool handled = false;
        if (!RunPlayStep(session_, "play", {input.string()}, error, handled)) return false;
        return RunPlayStep(session_, "autoplay", {std::to_string(plan_.moves)}, error, handled);
    }

    Outcome Classify(const fs::path& input, const std::vector<std::string>& errors) const {
        if (errors.empty()) return {"clean", ""};
        std::vector<std::string> sources = kind_.sources;
        sources.insert(sources.end(), inputSources_.begin(), inputSources_.end());
        if (kind_.place == Place::Level) sources.push_back(input.string());
        for (const std::string& error : errors) {
            const bool named = std::any_of(sources.begin(), sources.end(),
                                           [&](const auto& word) { return error.find(word) != std::string::npos; });
            if (!named) return {"unnamed", error};
        }
        return {"named", errors.front()};
    }

    void Count(const fs::path& input, const Outcome& outcome) {
        ++counts_[outcome.name];
        if (outcome.name == "clean" || outcome.name == "unplaced") return;
        const bool fault = outcome.name != "named";
        if (fault) ++faults_;
        Json line = Json::Object();
        line.Set("input", Json(input.filename().string()));
        line.Set("outcome", Json(outcome.name));
        line.Set("error", Json(outcome.error));
        std::string text;
        try {
            text = line.Dump();
        } catch (const std::exception&) {
            line.Set("error", Json(Printable(outcome.error)));
            text = line.Dump();
        }
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    }
};

}  // namespace

const char* MutatedKinds() { return "level, save, cloud, support, table, language or online"; }

void PrepareMutated(const MutatedPlan& plan, AppOptions& options) {
    if (plan.kind == "table" || plan.kind == "language") options.tablesDir = options.dataDir / "mutated-tables";
}

int RunMutated(DriveSession& session, const MutatedPlan& plan) {
    const Kind* kind = FindKind(plan.kind);
    if (!kind) {
        std::fprintf(stderr, "mutated: the kind is %s\n", MutatedKinds());
        return 2;
    }
    std::error_code failed;
    if (!fs::is_directory(plan.folder, failed)) {
        std::fprintf(stderr, "mutated: no folder %s\n", plan.folder.c_str());
        return 2;
    }
    if (kind->cloud && !session.GetApp().Options().cloudFile.empty()) {
        std::fprintf(stderr, "mutated: the cloud kinds use the data folder's own cloud store, not --cloud\n");
        return 2;
    }
    const int code = MutatedRun(session, plan, *kind).Run();
    std::string error;
    if (!session.Start(error)) std::fprintf(stderr, "mutated: the game did not start again: %s\n", error.c_str());
    return code;
}

}  // namespace vr
