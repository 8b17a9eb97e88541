// Analytics events, sent to the analytics and the attribution services.
#pragma once
#include <string>

namespace vr {

struct EventMgr {
    static void FibEvent(const std::string& name);
    static void FibEvent(const std::string& name, const std::string& key, const std::string& value);
};

}  // namespace vr
