#include "play/WinningStreakData.h"

namespace vr {

VR_DATA_BLOCK(WinningStreakData, 26, Cloud)

}  // namespace vr
