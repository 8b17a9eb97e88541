// Runs a driver script: one step a line, '#' starts a comment. Stops at the first failing step.
#pragma once
#include <istream>
#include <string>

namespace vr {

class DriveSession;

// Returns the number of the failing line, or 0 when every step passed.
int RunScript(DriveSession& session, std::istream& in, const std::string& name);

}  // namespace vr
