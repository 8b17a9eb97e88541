#pragma once

#include <glm/vec2.hpp>

#include <algorithm>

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

// A span of a window's content, from `top` to `bottom` in its own units, scaled to at most `most` so that it fits the
// band from `bandTop` to `bandBottom` of its parent, and the height `y` at which its root then stands centred there.
struct BandFit {
    float scale = 1.0f;
    float y = 0.0f;
};

inline BandFit FitSpanInBand(float top, float bottom, float bandTop, float bandBottom, float most = 1.0f) {
    const float scale = std::min(most, (bandTop - bandBottom) / (top - bottom));
    return {scale, (bandTop + bandBottom) / 2 - scale * (top + bottom) / 2};
}

}  // namespace vr
