#include "services/CloudMgr.h"

#include "app/ActionMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/save/PrefsU.h"
#include "app/save/SaveState.h"
#include "app/save/ServerData.h"
#include "backends/Backends.h"
#include "backends/CloudStore.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ScreenU.h"
#include "core/StrU.h"
#include "debug/DebugMgr.h"
#include "debug/GMU.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "services/EventLogData.h"
#include "services/EventMgr.h"
#include "services/FireLogU.h"
#include "services/OnlineServices.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace vr {

namespace {

constexpr float kSaveTimeoutSeconds = 10.0f;
constexpr size_t kLargeSaveChars = 1'000'000;
// The support commands queued for an account: one text of entries, which operators append to after a comma.
constexpr const char* kCommandPointer = "/Z_GM/A_CustomCMD";
constexpr const char* kCommandSeparator = ",";
// The support command that has run on this device and whose take off the cloud's queue has not yet been seen to hold.
// It is kept in the device store, so that a take that failed is tried again, at a later save, change heard or launch,
// and the command it names never runs here twice.
constexpr const char* kCommandRunNotTaken = "kSupportCommandRunNotTaken";

// True when the queue as read still begins with the command that ran here.
bool LeadsWith(const std::string& queue, const std::string& run) {
    return queue == run || queue.starts_with(run + kCommandSeparator);
}

struct CloudState {
    bool isInitCalled = false;
    bool isInitSuccess = false;
    bool isInitFail = false;
    bool isRemoteConfigInitFinish = false;
    bool isRemoteConfigLoadSuccess = false;
    bool localUpdate_ForListen = false;
    Json defaultRemoteConfigDic = Json::Object();
    int64_t playerListener = 0;  // 0: none
    int commandTakes = 0;        // support commands run and not yet taken off the queue at the store
    CloudStore* listenedStore = nullptr;
};

CloudState& State() { return CoreState::Current().Store<CloudState>(); }

CloudStore* TheStore() { return SaveState::HasCurrent() ? SaveState::Current().Cloud() : nullptr; }

// The store when the services are ready; otherwise says so and gives null.
CloudStore* ReadyStore() {
    CloudStore* store = State().isInitSuccess ? TheStore() : nullptr;
    if (!store) Log::Info("Fire DB: Fail, init not finish");
    return store;
}

double SecondsSinceStart() { return static_cast<double>(CoreState::Current().Monotonic().NowMs()) / 1000.0; }

// A document's path split into its collection and its id, at the last "/".
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const size_t at = path.rfind('/');
    if (at == std::string::npos) return {std::string(), path};
    return {path.substr(0, at), path.substr(at + 1)};
}

size_t TextLength(JsonValue map) {
    size_t total = 0;
    map.ForEachMember([&](std::string_view, JsonValue value) { total += value.Text().size(); });
    return total;
}

// The store answers in real time, so its answers' own lines are debug lines: they would otherwise fall between the
// lines of a seeded run at different places each time.

// One write's answer and its time-out: whichever comes first reports, and the other finds it done.
struct PendingSave {
    bool answered = false;
    bool reported = false;
    CloudMgr::Done complete;
    void Report(bool ok) {
        if (reported) return;
        reported = true;
        if (complete) complete(ok);
    }
};

// On the hand-over queue's node, which outlives every scene: a time-out survives a scene switch.
void StartTimeout(const std::shared_ptr<PendingSave>& pending) {
    ActionMgr* host = ActionMgr::Instance();
    if (!host) return;
    std::weak_ptr<PendingSave> weak = pending;
    DelayCallU::DelayCallAcrossScenes(&host->GetNode(), kSaveTimeoutSeconds, [weak] {
        if (auto save = weak.lock(); save && !save->answered) save->Report(false);
    });
}

// The answer of a load or of a lookup's first match.
void AnswerDocument(const std::optional<Json>& document, const CloudMgr::Loaded& callback) {
    if (!document || !(*document)["Player"].IsObject()) {
        Log::Debug("Fire DB: Load From Server Success, but no data {}", SecondsSinceStart());
        return callback(true, Json::Object());
    }
    Log::Debug("Fire DB: Load From Server Success, and have data. {}", SecondsSinceStart());
    callback(true, CloudMgr::FlatMapOf(*document));
}

void OnAccountChanged(const Json& document) {
    CloudState& state = State();
    if (state.localUpdate_ForListen) {
        state.localUpdate_ForListen = false;
        return;
    }
    // Read before a command that ran was taken off the queue: the document after the take follows.
    if (state.commandTakes > 0) return;
    JsonValue gm = document["Z_GM"];
    CloudMgr::RunSupportCommand(gm.IsObject() ? gm["A_CustomCMD"].Text() : std::string());
}

void OnInitSuccess() {
    Engine* engine = CoreState::Current().GetEngine();
    const glm::ivec2 screen = engine ? engine->ScreenSize() : glm::ivec2(0, 0);
    EventMgr::FibEvent("Device", "k1", fmt::format("RSize_{}x{}", screen.x, screen.y));
    EventMgr::FibEvent("Device", "k2",
                       fmt::format("DSize_{}x{}", ScreenU::DesignSize_Width(), ScreenU::DesignSize_Height()));
}

RemoteConfig* RemoteService() {
    Backends* services = OnlineServices::Get();
    return services ? &services->GetRemoteConfig() : nullptr;
}

AnalyticsSink* AnalyticsService() {
    Backends* services = OnlineServices::Get();
    return services && State().isInitSuccess ? &services->Analytics() : nullptr;
}

void SendEvent(const std::string& name, const Json& parameters) {
    AnalyticsSink* analytics = AnalyticsService();
    if (!analytics) return;
    try {
        analytics->LogEvent(name, parameters);
    } catch (const std::exception& failure) {
        Log::Warn("analytics: {} was not sent: {}", name, failure.what());
    }
}

template <typename T>
void SendKeyed(const std::string& name, const std::string& key, const T& value) {
    Json parameters = Json::Object();
    if (!key.empty()) parameters.Set(key, Json(value));
    SendEvent(name, parameters);
}

// The remote configuration's last step: its values are active and every lookup reads them.
void LoadRemoteConfig() {
    RemoteConfig* remote = RemoteService();
    if (!State().isInitSuccess || !remote) {
        Log::Info("GetRemoveConfigValue fail: cloud services are not ready");
        return;
    }
    for (const std::string& key : remote->Keys())
        Log::Info("Remote Config key:{} value:{}", key, remote->GetString(key));
    State().isRemoteConfigLoadSuccess = true;
}

}  // namespace

std::string CloudMgr::DBDataPath() { return DebugMgr::IsDevMode() ? "/DEV_UserData" : "/UserData"; }
std::string CloudMgr::DBLogPath() { return DebugMgr::IsDevMode() ? "/DEV_UserLog" : "/UserLog"; }
std::string CloudMgr::DocPath(const std::string& collection, const std::string& id) { return collection + "/" + id; }

bool& CloudMgr::isInitCalled() { return State().isInitCalled; }
bool& CloudMgr::isInitSuccess() { return State().isInitSuccess; }
bool& CloudMgr::isInitFail() { return State().isInitFail; }
bool& CloudMgr::isRemoteConfigInitFinish() { return State().isRemoteConfigInitFinish; }
bool& CloudMgr::isRemoteConfigLoadSuccess() { return State().isRemoteConfigLoadSuccess; }
bool& CloudMgr::localUpdate_ForListen() { return State().localUpdate_ForListen; }
const Json& CloudMgr::defaultRemoteConfigDic() { return State().defaultRemoteConfigDic; }

bool CloudMgr::IsInitFinish() { return State().isInitSuccess || State().isInitFail; }

void CloudMgr::Init() {
    CloudState& state = State();
    if (state.isInitCalled) return;
    state.isInitCalled = true;
    for (const char* key : {"test1", "test2", "test5"}) state.defaultRemoteConfigDic.Set(key, Json("0"));
    // The document store is opened with the save, before the launch; a save that lives in memory has none, and then
    // nothing of the cloud can run in this process.
    if (!TheStore()) {
        state.isInitFail = true;
        Log::Warn("Could not resolve all cloud dependencies: {}", "no cloud store");
        return;
    }
    Log::Info("Cloud Init Success : {}", SecondsSinceStart());
    state.isInitSuccess = true;
    OnInitSuccess();
    InitRemoteConfig();
}

void CloudMgr::SaveToServer(const std::string& accountId, const Json& playerMap, const Json& gmMap, Done complete) {
    CloudStore* store = ReadyStore();
    if (!store) {
        if (complete) complete(false);
        return;
    }
    const size_t total = TextLength(playerMap) + TextLength(gmMap);
    if constexpr (DebugMgr::IsDevMode())
        Log::Info("Fire DB: Save To Server, total length: {}", total);
    else
        Log::Info("Fire DB: Save To Server ");
    EventLogData& log = EventLogData::Instance();
    if (total > kLargeSaveChars && !log.hasLogFBMemoryWarn) {
        log.hasLogFBMemoryWarn = true;
        log.SaveData();
        FireLogU::Log_DebugLog("250623_FBMemoryWarn", playerMap.Dump());
    }
    Json node = Json::Object();
    if (playerMap.Size() > 0) node.Set("Player", playerMap);
    if (gmMap.Size() > 0) node.Set("Z_GM", gmMap);
    State().localUpdate_ForListen = true;
    auto pending = std::make_shared<PendingSave>();
    pending->complete = std::move(complete);
    StartTimeout(pending);
    store->Merge(DBDataPath(), accountId, node, [pending, total](bool ok) {
        pending->answered = true;
        if (!ok) {
            Log::Warn("Fire DB: Save To Server Fail ");
            // A write the store turned down changed nothing, and no echo of it will come.
            State().localUpdate_ForListen = false;
            return pending->Report(false);
        }
        Log::Debug("Fire DB: Save To Server Success {}", total);
        // A late answer still counts as synced, though its caller already heard of a time-out.
        PrefsDB::SetIsPlayerDataSyncEverSuccess(true);
        pending->Report(true);
    });
}

void CloudMgr::LoadFromServer(const std::string& accountId, Loaded callback) {
    CloudStore* store = ReadyStore();
    if (!store) return callback(false, Json());
    Log::Info("Fire DB: Load From Server, acountId: {}", accountId);
    store->Get(DBDataPath(), accountId, [callback = std::move(callback)](bool ok, const std::optional<Json>& document) {
        if (!ok) {
            Log::Warn("Fire DB: Load From Server Fail {}", SecondsSinceStart());
            return callback(false, Json());
        }
        AnswerDocument(document, callback);
    });
}

void CloudMgr::LoadFromServer_BySocialTypeId(const std::string& socialTypeId, Loaded callback) {
    CloudStore* store = ReadyStore();
    if (!store) return callback(false, Json());
    Log::Info("Fire DB: Load From Server, acountId: {}", socialTypeId);
    store->FindEqual(DBDataPath(), "/Player/A_AccountSocialTypeId", Json(socialTypeId),
                     [callback = std::move(callback)](bool ok, std::vector<std::pair<std::string, Json>> found) {
                         if (!ok) {
                             Log::Warn("Fire DB: Load From Server Fail {}", SecondsSinceStart());
                             return callback(false, Json());
                         }
                         if (found.empty()) {
                             Log::Debug("Fire DB: Load From Server Result Count 0 {}", SecondsSinceStart());
                             return callback(true, Json());
                         }
                         AnswerDocument(found.front().second, callback);
                     });
}

Json CloudMgr::FlatMapOf(JsonValue document) {
    Json map = Json::Object();
    if (document["Player"].IsObject()) {
        map = Json(document["Player"]);
        if (JsonValue gm = document["Z_GM"]; gm.IsObject())
            gm.ForEachMember([&](std::string_view key, JsonValue value) { map.Set(key, Json(value)); });
    }
    return map;
}

void CloudMgr::DelteToServer(const std::string& accountId, Done done) {
    CloudStore* store = ReadyStore();
    if (!store) {
        if (done) done(false);
        return;
    }
    Log::Info("Fire DB: Delete To Server, AccountID: {}", accountId);
    store->Delete(DBDataPath(), accountId, [done = std::move(done)](bool ok) {
        if (ok)
            Log::Debug("Fire DB: Delete To Server Success");
        else
            Log::Warn("Fire DB: Delete To Server Fail");
        if (done) done(ok);
    });
}

void CloudMgr::ListenAccount() {
    CloudStore* store = ReadyStore();
    if (!store) return;
    CloudState& state = State();
    if (state.playerListener != 0 && state.listenedStore == store) state.listenedStore->Unlisten(state.playerListener);
    state.listenedStore = store;
    state.playerListener = store->Listen(DBDataPath(), PlayerData::Instance().AccountId(), &OnAccountChanged);
}

void CloudMgr::CommonSave(const std::string& path, const Json& fields, Done complete) {
    CloudStore* store = ReadyStore();
    if (!store) return;
    auto [collection, id] = SplitPath(path);
    auto pending = std::make_shared<PendingSave>();
    pending->complete = std::move(complete);
    StartTimeout(pending);
    store->Merge(collection, id, fields, [pending](bool ok) {
        pending->answered = true;
        if (ok)
            Log::Debug("Fire DB: Save Log Success");
        else
            Log::Warn("Fire DB: Save Log Fail ");
        pending->Report(ok);
    });
}

void CloudMgr::CommonIncrement(const std::string& path, const std::string& field, int64_t delta) {
    CloudStore* store = ReadyStore();
    if (!store) return;
    auto [collection, id] = SplitPath(path);
    // The field's name as one member of a pointer: "~" and "/" are written as the pointer spells them.
    std::string member;
    for (char c : field) member += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    store->Increment(collection, id, "/" + member, delta, [](bool ok, int64_t) {
        if (!ok) Log::Warn("Fire DB: Save Log Fail ");
    });
}

void CloudMgr::CommonFind(const std::string& collectionPath, const std::string& pointer, const Json& value,
                          Found callback) {
    CloudStore* store = ReadyStore();
    if (!store) return;
    store->FindEqual(collectionPath, pointer, value, std::move(callback));
}

void CloudMgr::CommonAppendText(const std::string& path, const std::string& pointer, const std::string& separator,
                                const std::string& text, Appended callback) {
    CloudStore* store = ReadyStore();
    if (!store) return;
    auto [collection, id] = SplitPath(path);
    store->AppendText(collection, id, pointer, separator, text, std::move(callback));
}

void CloudMgr::RunSupportCommand(const std::string& command) {
    if (!StrU::IsNotNullOrEmptyOrZero(command)) return;
    if (const std::string run = PrefsU::GetString(kCommandRunNotTaken); !run.empty() && LeadsWith(command, run)) {
        // Paid here already: only its take is owed, and what was queued after it runs once the take holds.
        ServerData::SaveData_GM_ToCloud(run);
        return;
    }
    // Marked before it runs, so that a kill in between pays it once or not at all.
    PrefsU::SetString(kCommandRunNotTaken, command);
    if (!GMU::ProcGmCustomCommand(command)) return PrefsU::DeleteKey(kCommandRunNotTaken);
    Log::Info("Fire DB: GM Command Proc Success: {}", command);
    ServerData::SetFireData("A_CustomCMD", Json("0"));
    ServerData::SaveData_GM_ToCloud(command);
    ServerData::SaveData_Player_ToCloud();
}

void CloudMgr::TakeRunCommand(const std::string& accountId, const std::string& command) {
    CloudStore* store = ReadyStore();
    if (!store) return;
    ++State().commandTakes;
    store->TakeLeadingText(DBDataPath(), accountId, kCommandPointer, command, kCommandSeparator, "0",
                           [command](bool ok, bool taken, const std::string& rest) {
                               CloudState& state = State();
                               state.commandTakes = std::max(0, state.commandTakes - 1);
                               if (!ok) return Log::Warn("Fire DB: GM Command {} was not taken off the queue", command);
                               // Taken now, or gone from the queue's front by another hand: either way not to be
                               // taken again.
                               if (PrefsU::GetString(kCommandRunNotTaken) == command)
                                   PrefsU::DeleteKey(kCommandRunNotTaken);
                               if (!taken) return Log::Info("Fire DB: GM Command {} had left the queue", command);
                               // What an operator appended while the command ran: its own change may have been
                               // passed over above.
                               RunSupportCommand(rest);
                           });
}

void CloudMgr::RetryCommandTake() {
    const std::string run = PrefsU::GetString(kCommandRunNotTaken);
    if (run.empty() || State().commandTakes > 0) return;
    ServerData::SaveData_GM_ToCloud(run);
}

void CloudMgr::CommonLoad(const std::string& path, const std::string& field, Loaded callback) {
    CloudStore* store = ReadyStore();
    if (!store) return;
    auto [collection, id] = SplitPath(path);
    store->Get(collection, id, [field, callback = std::move(callback)](bool ok, std::optional<Json> document) {
        if (!ok) {
            Log::Warn("Fire DB: Load Log Fail {}", SecondsSinceStart());
            return callback(false, Json());
        }
        Json map = Json::Object();
        if (document && field.empty())
            map = *document;
        else if (document && (*document)[field].IsObject())
            map = Json((*document)[field]);
        if (map.Size() == 0) {
            Log::Debug("Fire DB: Load Log Success, but no data {}", SecondsSinceStart());
            return callback(true, Json::Object());
        }
        Log::Debug("Fire DB: Load Log Success, and have data. {}", SecondsSinceStart());
        callback(true, std::move(map));
    });
}

void CloudMgr::InitRemoteConfig() {
    CloudState& state = State();
    if (state.isRemoteConfigInitFinish) return;
    state.isRemoteConfigInitFinish = true;
    RemoteConfig* remote = RemoteService();
    if (!remote) {
        Log::Warn("remote configuration: no service to fetch from");
        return;
    }
    remote->Fetch([](bool ok) {
        ActionMgr::AddMTAction([ok] {
            if (!ok) {
                Log::Warn("{} was Fail\n{}: {}", "ActiveRemoteConfig", "LastFetchStatus", "Failure");
                Log::Warn("Remote Config Fetch Fail");
                return;
            }
            Log::Info("Remote Config Fetch Success: {}", SecondsSinceStart());
            LoadRemoteConfig();
        });
    });
}

std::string CloudMgr::GetRemoteConfigValue(const std::string& key) {
    CloudState& state = State();
    RemoteConfig* remote = RemoteService();
    if (state.isInitSuccess && state.isRemoteConfigLoadSuccess && remote && remote->Has(key))
        return remote->GetString(key);
    if (!state.isInitSuccess || !state.isRemoteConfigLoadSuccess)
        Log::Info("GetRemoveConfigValue fail: cloud services are not ready");
    return state.defaultRemoteConfigDic[key].Text();
}

void CloudMgr::FibEvent(const std::string& name, const std::string& key, const std::string& value) {
    if (value.empty() && !key.empty()) return SendKeyed(name, key, int64_t{-1});
    SendKeyed(name, key, value);
}

void CloudMgr::FibEvent(const std::string& name, const std::string& key, int32_t value) {
    SendKeyed(name, key, static_cast<int64_t>(value));
}

void CloudMgr::FibEvent(const std::string& name, const std::string& key, int64_t value) { SendKeyed(name, key, value); }

void CloudMgr::FibEvent(const std::string& name, const std::string& key, double value) { SendKeyed(name, key, value); }

void CloudMgr::FibEvent(const std::string& name, const Json& values) {
    Json parameters = Json::Object();
    if (values.IsObject())
        values.ForEachMember([&](std::string_view key, JsonValue value) { parameters.Set(key, Json(value.Text())); });
    SendEvent(name, parameters);
}

}  // namespace vr
