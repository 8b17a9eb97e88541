/*
 * Forwards named events to the attribution client while it is hosted and started. Both FibEvent
 * forms ask Client() for the sink, drop the event when it gives null, and otherwise build a JSON
 * object for Send, which logs a failure instead of passing it on.
 */
#include "services/AttributionMgr.h"

#include "backends/Backends.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"
#include "services/OnlineServices.h"

#include <exception>

namespace vr {
namespace {

struct AttributionState {
    bool hosted = true;  // the host is there until Close forgets it
    bool started = false;
};

AttributionState& State() { return CoreState::Current().Store<AttributionState>(); }

// Needs the online services and both flags, so Close stops events even after a successful start.
AnalyticsSink* Client() {
    Backends* services = OnlineServices::Get();
    if (!services || !State().hosted || !State().started) return nullptr;
    return &services->Attribution();
}

void Send(AnalyticsSink& client, const std::string& name, const Json& values) {
    // The client's failures are its own: the game goes on without the event.
    try {
        client.LogEvent(name, values);
    } catch (const std::exception& failure) {
        Log::Warn("attribution: {} was not sent: {}", name, failure.what());
    }
}

}  // namespace

void AttributionMgr::Init() {
    // Once Close has run, Init has no effect, as nothing here sets hosted back.
    if (State().hosted) State().started = true;
}

void AttributionMgr::Close() { State().hosted = false; }

void AttributionMgr::FibEvent(const std::string& name, const std::string& key, const std::string& value) {
    AnalyticsSink* client = Client();
    if (!client) return;
    Json values = Json::Object();
    if (!key.empty()) values.Set(key, Json(value));
    Send(*client, name, values);
}

void AttributionMgr::FibEvent(const std::string& name, const Json& values) {
    AnalyticsSink* client = Client();
    if (!client) return;
    Json sent = Json::Object();
    // Values are sent as their text. A map that is not an object still sends the event, with no
    // entries.
    if (values.IsObject())
        values.ForEachMember([&](std::string_view key, JsonValue value) { sent.Set(key, Json(value.Text())); });
    Send(*client, name, sent);
}

}  // namespace vr
