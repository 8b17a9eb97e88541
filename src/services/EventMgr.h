// The one entry for analytics events: each goes to the analytics service of the cloud services and to the
// attribution service. A name alone is sent with an empty key and value.
#pragma once
#include <cstdint>
#include <string>

namespace vr {

struct EventMgr {
    static void FibEvent(const std::string& name);
    static void FibEvent(const std::string& name, const std::string& key, const std::string& value);
    // The value written as decimal text.
    static void FibEvent(const std::string& name, const std::string& key, int64_t value);
};

}  // namespace vr
