// The support-command interpreter.
#pragma once
#include <string>

namespace vr {

struct GMU {
    // True when the command is empty, "0" or was run; false when an entry is malformed.
    static bool ProcGmCustomCommand(const std::string& command);
};

}  // namespace vr
