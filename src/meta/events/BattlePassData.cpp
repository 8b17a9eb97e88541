#include "meta/events/BattlePassData.h"

namespace vr {

VR_DATA_BLOCK(BattlePassData, 24, Device)

}  // namespace vr
