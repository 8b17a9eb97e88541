#include "editor/LEMgr.h"

#include "board/level/LevelConfig.h"
#include "board/terrain/ObstructCell.h"
#include "editor/LEGridItem.h"
#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(LEMgr)

void LEMgr::Start() {
    Unbuilt();  // opening the chosen level, the editor grid and its previews
}

}  // namespace vr
