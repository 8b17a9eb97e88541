// Step changes for single levels from the online configuration: the makers can give a level more or fewer moves
// for one client version without a new build.
#pragma once
#include <string_view>

namespace vr {

class OnlineStepMgr {
public:
    // The step change of the level for this client version; 0 when the configuration has none.
    static int GetOnlineStep(int levelId);
    // Reads a step table, entries "version_level_change" joined by "^", into the run's map (done on first use).
    static void Parse(std::string_view table);
};

}  // namespace vr
