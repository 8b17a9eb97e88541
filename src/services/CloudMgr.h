// The game's client of the cloud document store: it saves, loads and deletes the account's document in the user-data
// collection. Answers arrive on the main thread.
#pragma once
#include "engine/base/Json.h"

#include <functional>
#include <string>

namespace vr {

struct CloudMgr {
    static constexpr const char* kUserCollection = "users";

    // True when a cloud store is set up for this game.
    static bool IsInitFinish();
    // Registers the remote-configuration defaults and starts the cloud services; runs once.
    static void Init();
    // Listens to the current account's cloud document; a remote change runs its support command.
    static void ListenAccount();
    // Merges "Player" = playerMap and "Z_GM" = gmMap (each only when not empty) into the account's document.
    // `complete` may be empty.
    static void SaveToServer(const std::string& accountId, const Json& playerMap, const Json& gmMap,
                             std::function<void(bool)> complete);
    // callback(ok, map): the "Player" map with the "Z_GM" entries added; empty when the document holds no "Player".
    static void LoadFromServer(const std::string& accountId, std::function<void(bool, Json)> callback);
    // That map for a document as stored (it may come from another install, so nothing about it is assumed).
    static Json FlatMapOf(JsonValue document);
    static void DelteToServer(const std::string& accountId);
};

}  // namespace vr
