// Runs a driver script: one step a line, '#' starts a comment. Stops at the first failing step.
#pragma once
#include <istream>
#include <string>
#include <utility>
#include <vector>

namespace vr {

class DriveSession;

// Returns the number of the failing line, or 0 when every step passed.
int RunScript(DriveSession& session, std::istream& in, const std::string& name);

// Every step a script can use, the driver's own and those the game registers: (name, "form: what it does").
std::vector<std::pair<std::string, std::string>> ScriptSteps();
// The steps as `script --help` lists them, a line each.
std::string ScriptStepsHelp();

}  // namespace vr
