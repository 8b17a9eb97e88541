// The screen's shock wave: a ripple running out from a big blast.
#pragma once
#include <glm/vec3.hpp>

namespace vr {

struct BombWavesControll {
    static void ShowWaves(glm::vec3 postion, float radius, float shakeSize, float speed, float renderTime);
};

}  // namespace vr
