// The driver's steps of play: opening a level, touching and swiping its cells, and a simple player.
#pragma once
#include <string>
#include <vector>

namespace vr {

class DriveSession;

// Runs the step when it is one of play's; false with a message when it failed. `handled` says whether it was.
bool RunPlayStep(DriveSession& session, const std::string& step, const std::vector<std::string>& args,
                 std::string& error, bool& handled);

}  // namespace vr
