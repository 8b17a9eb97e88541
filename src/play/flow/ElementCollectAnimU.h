// The soft shadow of a goal copy that flies to a board collector, flown on its own along the copy's curve.
#pragma once
#include <glm/vec3.hpp>

namespace vr {

class Node;

struct ElementCollectAnimU {
    static constexpr float kFlight = 0.8333333f;
    // A shadow of the copy's goal picture leaves from the copy's place and runs start -> control -> end; nothing
    // when the copy is no goal icon or the level has no shadow to give.
    static void ElementShadowAnim(Node& collectElementObj, glm::vec3 startPos, glm::vec3 controlPoint,
                                  glm::vec3 endPos);
};

}  // namespace vr
