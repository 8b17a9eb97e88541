#include "editor/LEMgr.h"

#include "board/level/LevelConfig.h"
#include "board/terrain/ObstructCell.h"
#include "editor/LEGridItem.h"

namespace vr {

VR_REGISTER_COMPONENT(LEMgr)

}  // namespace vr
