// The kinds an entrance can be told to drop, in the order the editor offers them: a new entrance's spawn weights
// start with one choice of each, and the drop dialogs show one row of each.
#pragma once
#include "core/ElementTypes.h"

#include <vector>

namespace vr {

struct EntranceDefaultConfigU {
    // The five specials: row rocket, column rocket, bomb, plane, colour ball. A new list on each call.
    static std::vector<SpecialElementType> GetSpecialTypeList();
    // The 46 main-layer kinds, from the random jewel to the cloud spawner. A new list on each call.
    static std::vector<FlexElementType> GetFlexTypeList();
};

}  // namespace vr
