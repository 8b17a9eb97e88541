// The scripted drops of an entrance during a play.
#include "board/level/LevelRecords.h"
#include "engine/base/Log.h"

namespace vr {

void EntranceCustomPresetConfig::ResetEntrancePresetDynamicConfig() {
    Unbuilt();
    flexTypeDynamicList.clear();
    sepcialTypeDynamicList.clear();
    surroundTypeDynamicList.clear();
}

}  // namespace vr
