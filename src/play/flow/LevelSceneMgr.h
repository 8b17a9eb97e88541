// The level scene's steps and the values of the running board that the board geometry reads.
#pragma once
#include <glm/vec3.hpp>

namespace vr {

struct LevelSceneMgr {
    // The shift that centres the cells in use rather than the whole 11 x 9 rectangle; set once per board.
    static glm::vec3& emptyRowOrColOffset();
};

}  // namespace vr
