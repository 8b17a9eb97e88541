// The game's client of its cloud services: the account's document in the user-data collection (saved by merge,
// loaded by account id or found by sign-in id, deleted, and listened to for support commands put in from outside),
// any other document of the log collection, the remote configuration and the analytics service. Every answer is
// handed to the main thread before it touches any state or calls back.
#pragma once
#include "engine/base/Json.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vr {

struct CloudMgr {
    using Done = std::function<void(bool ok)>;
    using Loaded = std::function<void(bool ok, Json data)>;
    // Documents by id, in the store's order.
    using Found = std::function<void(bool ok, std::vector<std::pair<std::string, Json>> documents)>;
    using Appended = std::function<void(bool ok, bool found)>;

    // The collections, apart for developer builds so that testers never touch players' documents.
    static std::string DBDataPath();
    static std::string DBLogPath();
    // A document's path: the collection's path, then "/" and the document's id.
    static std::string DocPath(const std::string& collection, const std::string& id);

    // Starts the services once: the document store, then the remote configuration and the analytics.
    static void Init();
    // The start has ended, one way or the other.
    static bool IsInitFinish();
    static bool& isInitCalled();
    static bool& isInitSuccess();
    static bool& isInitFail();
    // The remote configuration's set-up has begun (it runs once), and its fetched values are active.
    static bool& isRemoteConfigInitFinish();
    static bool& isRemoteConfigLoadSuccess();
    // Set by every save of the account's document: the next change the listener hears is that save's echo.
    static bool& localUpdate_ForListen();

    // Merges "Player" = playerMap and "Z_GM" = gmMap (each only when not empty) into the account's document.
    // `complete` runs once: true on an acknowledged write; false on a failure, after 10 s without an answer, or
    // before the services are ready.
    static void SaveToServer(const std::string& accountId, const Json& playerMap, const Json& gmMap, Done complete);
    // callback(ok, map): the "Player" map with the "Z_GM" entries added; empty when the document holds no "Player".
    static void LoadFromServer(const std::string& accountId, Loaded callback);
    // As LoadFromServer for the first document whose "Player.A_AccountSocialTypeId" is the id; (true, null) when none.
    static void LoadFromServer_BySocialTypeId(const std::string& socialTypeId, Loaded callback);
    // The map LoadFromServer answers for a document as stored (it may come from another install, so nothing about it
    // is assumed).
    static Json FlatMapOf(JsonValue document);
    // Deletes the account's document; `done` (may be empty) hears the outcome.
    static void DelteToServer(const std::string& accountId, Done done = {});
    // Listens to the current account's document, in place of any document listened to before; a change made
    // elsewhere runs its support command.
    static void ListenAccount();

    // Merges `fields` into the document at `path` (collection path and id); no time-out report before the services
    // are ready.
    static void CommonSave(const std::string& path, const Json& fields, Done complete = {});
    // Adds `delta` to the number `field` of the document at `path`, at the store, so that devices writing together
    // lose no counts.
    static void CommonIncrement(const std::string& path, const std::string& field, int64_t delta);
    // The document at `path` as a map, or its member `field` when one is named; (true, {}) when it has none.
    static void CommonLoad(const std::string& path, const std::string& field, Loaded callback);
    // The documents of the collection at `collectionPath` whose value at `pointer` ("/Player/A_AccountId") equals
    // `value`; (false, none) on a failure, and nothing at all before the services are ready.
    static void CommonFind(const std::string& collectionPath, const std::string& pointer, const Json& value,
                           Found callback);
    // Adds `separator` and `text` to the text at `pointer` of the existing document at `path`, in one step at the
    // store, so that operators writing together lose nothing; nothing at all before the services are ready.
    static void CommonAppendText(const std::string& path, const std::string& pointer, const std::string& separator,
                                 const std::string& text, Appended callback);
    // Runs the account's queue of support commands as read (`command`), then saves: the run is taken off the front
    // of the queue at the store, so that what an operator appended meanwhile stays, and runs once the take has
    // answered. A command the interpreter refuses stays in the queue, to be tried at the next change.
    static void RunSupportCommand(const std::string& command);
    // Takes the support command that ran (the queue's text as it was read) off the front of the account's queue at
    // the store, then runs what is left. Until the store answers, the account's listener passes over the documents
    // it hears: they were read before the take, and would run the command again.
    static void TakeRunCommand(const std::string& accountId, const std::string& command);
    // Tries again the take of a command that ran here and whose take has not yet held; nothing while one is on its
    // way.
    static void RetryCommandTake();

    // The remote configuration: its defaults, its one fetch a launch, and a key's value as text (the fetched value
    // once active, else the default, else empty).
    static const Json& defaultRemoteConfigDic();
    static void InitRemoteConfig();
    static std::string GetRemoteConfigValue(const std::string& key);

    // Analytics events, dropped before the services are ready. An empty key sends the name alone; an empty text
    // value sends the key with -1.
    static void FibEvent(const std::string& name, const std::string& key, const std::string& value);
    static void FibEvent(const std::string& name, const std::string& key, int32_t value);
    static void FibEvent(const std::string& name, const std::string& key, int64_t value);
    static void FibEvent(const std::string& name, const std::string& key, double value);
    static void FibEvent(const std::string& name, const Json& values);
};

}  // namespace vr
