#pragma once

#include <glm/vec2.hpp>

namespace vr {

// A layout that needs at least `least` units of height on a screen of `screen` design units: it is laid out at
// `size`, at least that tall and as wide as keeps the screen's shape, and drawn at `shrink` (1 on a screen tall
// enough) to fit.
struct LeastHeightFit {
    float shrink = 1.0f;
    glm::vec2 size{};
};

inline LeastHeightFit FitLeastHeight(glm::vec2 screen, float least) {
    const float shrink = least > screen.y && screen.y > 0.0f ? screen.y / least : 1.0f;
    return {shrink, screen / shrink};
}

}  // namespace vr
