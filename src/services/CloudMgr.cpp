#include "services/CloudMgr.h"

#include "app/save/PrefsDB.h"
#include "app/save/SaveState.h"
#include "backends/CloudStore.h"
#include "engine/base/Log.h"

namespace vr {

namespace {

CloudStore* Store() { return SaveState::HasCurrent() ? SaveState::Current().Cloud() : nullptr; }

}  // namespace

bool CloudMgr::IsInitFinish() { return Store() != nullptr; }

void CloudMgr::SaveToServer(const std::string& accountId, const Json& playerMap, const Json& gmMap,
                            std::function<void(bool)> complete) {
    auto* store = Store();
    if (!store) {
        Log::Info("Fire DB: Fail, init not finish");
        return;
    }
    Json fields = Json::Object();
    if (playerMap.Size() > 0) fields.Set("Player", playerMap);
    if (gmMap.Size() > 0) fields.Set("Z_GM", gmMap);
    store->Merge(kUserCollection, accountId, fields, [complete = std::move(complete)](bool ok) {
        if (ok)
            PrefsDB::SetIsPlayerDataSyncEverSuccess(true);
        else
            Log::Warn("Fire DB: save failed");
        if (complete) complete(ok);
    });
}

void CloudMgr::LoadFromServer(const std::string& accountId, std::function<void(bool, Json)> callback) {
    auto* store = Store();
    if (!store) {
        Log::Info("Fire DB: Fail, init not finish");
        callback(false, Json());
        return;
    }
    store->Get(kUserCollection, accountId, [callback = std::move(callback)](bool ok, std::optional<Json> document) {
        if (!ok) return callback(false, Json());
        callback(true, document ? FlatMapOf(*document) : Json::Object());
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

void CloudMgr::DelteToServer(const std::string& accountId) {
    auto* store = Store();
    if (!store) return;
    store->Delete(kUserCollection, accountId, [accountId](bool ok) {
        if (ok)
            Log::Info("Fire DB: deleted {}", accountId);
        else
            Log::Warn("Fire DB: delete of {} failed", accountId);
    });
}

void CloudMgr::Init() { Unbuilt(); }

void CloudMgr::ListenAccount() { Unbuilt(); }

}  // namespace vr
