#include "play/WinningStreakData.h"

namespace vr {

VR_DATA_BLOCK(WinningStreakData)

}  // namespace vr
