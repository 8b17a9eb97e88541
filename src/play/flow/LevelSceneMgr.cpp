#include "play/flow/LevelSceneMgr.h"

#include "core/CoreState.h"

namespace vr {
namespace {

struct LevelSceneState {
    glm::vec3 emptyRowOrColOffset{0.0f};
};

}  // namespace

glm::vec3& LevelSceneMgr::emptyRowOrColOffset() {
    return CoreState::Current().Store<LevelSceneState>().emptyRowOrColOffset;
}

}  // namespace vr
