// The game's queries to the makers' servers, one in flight per kind: a second query of a kind already asked is
// dropped, not queued. Answers come on the main thread.
#pragma once
#include <functional>
#include <string>

namespace vr {

struct NetMgr {
    using Answered = std::function<void(bool success, const std::string& text)>;

    // Asks the online-configuration server ("onlineConfigServer" in the settings; with none, the stand-in that
    // serves the answer shipped with the game).
    static void QueryServerConfig(Answered callback);
    // The answer to the query of `key`: its callback runs, then the query is no longer in flight.
    static void OnNetResponse(const std::string& key, bool success, const std::string& text);
    // Whether a query of `key` is in flight.
    static bool IsRequesting(const std::string& key);
};

}  // namespace vr
