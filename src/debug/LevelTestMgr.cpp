#include "debug/LevelTestMgr.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(LevelTestMgr)

bool LevelTestMgr::IsInstanced() {
    Unbuilt();
    return false;
}

LevelTestMgr* LevelTestMgr::Instance() {
    Unbuilt();
    return nullptr;
}

}  // namespace vr
