#include "debug/GMU.h"

#include "engine/base/Log.h"

namespace vr {

bool GMU::ProcGmCustomCommand(const std::string& command) {
    if (command.empty() || command == "0") return true;
    Unbuilt();
    return false;  // no command can be run yet, so each is refused and left in place
}

}  // namespace vr
