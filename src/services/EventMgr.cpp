#include "services/EventMgr.h"

#include "engine/base/Log.h"

namespace vr {

void EventMgr::FibEvent(const std::string&) { Unbuilt(); }
void EventMgr::FibEvent(const std::string&, const std::string&, const std::string&) { Unbuilt(); }

}  // namespace vr
