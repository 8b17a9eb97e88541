/*
 * The name-only and whole-number forms both end in the text form, which alone passes an event on,
 * first to CloudMgr and then to AttributionMgr.
 */
#include "services/EventMgr.h"

#include "services/AttributionMgr.h"
#include "services/CloudMgr.h"

namespace vr {

void EventMgr::FibEvent(const std::string& name) { FibEvent(name, std::string(), std::string()); }

void EventMgr::FibEvent(const std::string& name, const std::string& key, const std::string& value) {
    CloudMgr::FibEvent(name, key, value);
    AttributionMgr::FibEvent(name, key, value);
}

void EventMgr::FibEvent(const std::string& name, const std::string& key, int64_t value) {
    FibEvent(name, key, std::to_string(value));
}

}  // namespace vr
