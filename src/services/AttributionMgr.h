// The attribution service: where installs and events are attributed. Its client is hosted by the app from the start
// and begins to send when the launch starts it; events before that, and after Close, are dropped.
#pragma once
#include "engine/base/Json.h"

#include <string>

namespace vr {

struct AttributionMgr {
    // Starts the attribution client (the launch, once the cloud services have started).
    static void Init();
    // Forgets the attribution host, so that attribution events are dropped from here on.
    static void Close();
    // The event alone when the key is empty, else with the one pair key -> value (an empty value as empty text).
    static void FibEvent(const std::string& name, const std::string& key, const std::string& value);
    // The event with the map's text entries; none when the map is missing or empty.
    static void FibEvent(const std::string& name, const Json& values);
};

}  // namespace vr
