// The entrance groups of the edited level: entrances that share one spawn rule, each cell marked with its group's
// number.
#pragma once

namespace vr {

struct EditorEntranceGroupU {
    // Every grid cell of a grouped entrance shows its group's number.
    static void ShowGroupIdMark();
};

}  // namespace vr
