// The registry of cloud mirrors and the cloud document of the account. Every registered key of the save has a typed
// mirror kept current by each save write; from the mirrors the cloud save builds the document's two maps ("Player"
// and the support map "Z_GM"), a cloud load fills them, and a cloud copy that wins is written from them to the
// device. It also owns the cloud account id, the name of the account's document.
#pragma once
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vr {

class ServerValue_Base;

enum class FBDBModuleType : int32_t { None = 0, Player = 1, GM = 2 };

struct ServerData {
    using Mirrors = OrderedMap<std::string, std::shared_ptr<ServerValue_Base>>;

    // The id stored under "AccountId"; made and stored when none is.
    static std::string AccountId();
    static void SetAccountId(const std::string& accountId);

    // Registers every cloud key once per game; makes the account id first.
    static void RegisterData();
    static void RegData_Str(const std::string& key, FBDBModuleType moduleType);
    static void RegData_Int(const std::string& key, FBDBModuleType moduleType);
    static void RegData_Long(const std::string& key, FBDBModuleType moduleType);
    static void RegData_Bool(const std::string& key, FBDBModuleType moduleType);
    static void RegData_Float(const std::string& key, FBDBModuleType moduleType);
    static void RegData_Date(const std::string& key, FBDBModuleType moduleType);

    // Hands a value just written to the device to its mirror; unregistered keys are ignored.
    static void SetFireData(const std::string& key, JsonValue value);
    // The mirror's cloud form; null for an unregistered key.
    static Json GetFireData(const std::string& key);

    static bool IsLoadFromCloudSuccess();
    static void SetLoadFromCloudSuccess(bool allowed);

    // The regular cloud save: the whole player map; a support command still pending leaves the queue.
    static void SaveData_Player_ToCloud();
    // The support map's save once `command` (the queue as it was read) has run or been dropped: it is taken off the
    // front of the queue at the store, never written over it, so that a command an operator appended since stays.
    static void SaveData_GM_ToCloud(const std::string& command);
    // Loads the account's document into the mirrors; complete(loadSuccess, hasAnyData) on the main thread.
    static void LoadData_FromCloud(std::function<void(bool, bool)> complete);
    // Fills the mirrors from a loaded flat map. A value of a kind a text or flag mirror cannot take throws.
    static void LoadData_FromDic(JsonValue map);
    // Makes every player mirror hold the device's value again.
    static void LoadData_FromLocal();
    // Writes every player mirror to the device (a cloud copy wins).
    static void SaveData_ToLocal();
    static Mirrors CopySaves();
    static void ForceUse_LocalReplaceServer(std::function<void(bool)> complete);
    static void ForceUse_LocalReplaceServer(const std::string& newAccountId, int64_t newAccountShowId,
                                            const std::string& socialTypeId, std::function<void(bool)> complete);
    static void DeletAccount(const std::string& accountId);

    // The player map as the cloud save sends it (every registered key in order).
    static Json BuildPlayerMap();

    // A recorded time further ahead of now than this was not recorded by any clock the player could have set.
    static constexpr int64_t kFutureSlackMs = 366LL * 86'400'000;
    // Why a loaded flat map cannot stand for the player's save, naming the first value that is plainly out of range
    // (a negative count, a level past the last, a recorded time far in the future); empty when none is.
    static std::string OutOfRange(JsonValue map);

private:
    static void UpdateDBSyncTime();
};

}  // namespace vr
