/*
 * Each query registers its callback and its key before it is sent, and OnNetResponse, the one exit
 * of every route, runs the callback and then clears both. The request goes to the configured
 * server, else to the local service, else it is answered as a failure on the spot. That last
 * answer arrives before QueryServerConfig returns, so the registration has to come first.
 */
#include "services/NetMgr.h"

#include "backends/Backends.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "services/HttpU.h"
#include "services/OnlineConfigMgr.h"
#include "services/OnlineServices.h"

#include <set>

namespace vr {
namespace {

constexpr const char* kQueryServerConfig = "QueryServerConfig";

struct NetState {
    OrderedMap<std::string, NetMgr::Answered> callbackDic;
    std::set<std::string> requestingSet;
};

NetState& State() { return CoreState::Current().Store<NetState>(); }

}  // namespace

void NetMgr::QueryServerConfig(Answered callback) {
    const std::string key = kQueryServerConfig;
    NetState& state = State();
    if (state.requestingSet.contains(key)) {
        Log::Info("Request for {} is already requesting. Skip!", key);
        return;
    }
    const std::string body = OnlineConfigMgr::RequestBody();
    state.callbackDic.Set(key, std::move(callback));
    state.requestingSet.insert(key);
    // Holds the key by value, since the answer may come after this function has returned.
    auto respond = [key](bool success, const std::string& text) { OnNetResponse(key, success, text); };
    const std::string url = CoreState::Current().Setting("onlineConfigServer");
    if (!url.empty()) return HttpU::SendRequest(url, body, respond, "POST");
    Backends* services = OnlineServices::Get();
    if (!services) return OnNetResponse(key, false, "no configuration server");
    services->ConfigServer().Post(body, [body, respond](bool success, const std::string& text) {
        HttpU::Deliver("local configuration", body, respond, success, text);
    });
}

void NetMgr::OnNetResponse(const std::string& key, bool success, const std::string& text) {
    NetState& state = State();
    if (Answered* callback = state.callbackDic.Find(key)) {
        Answered call = *callback;  // the callback may ask again, and so replace itself
        call(success, text);
    }
    // Cleared only after the callback returns. If the callback throws, both entries are still
    // there, so the second call that HttpU::Deliver makes with false still finds it.
    State().callbackDic.Remove(key);
    State().requestingSet.erase(key);
}

bool NetMgr::IsRequesting(const std::string& key) { return State().requestingSet.contains(key); }

}  // namespace vr
