#include "editor/LEMgr.h"

#include "board/level/LevelConfig.h"
#include "board/terrain/ObstructCell.h"
#include "editor/LEGridItem.h"
#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(LEMgr)

LEMgr* LEMgr::Instance() {
    Unbuilt();  // the editor scene
    return nullptr;
}

}  // namespace vr
