// A picture as the renderer sees it: where it sits in an atlas page, how big it is in design pixels, how it slices
// and where its pivot is. The picture library fills these in; sprites and images hold them by pointer.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/DrawStyle.h"

namespace vr {

// Nine-slice borders in design pixels: the parts at each edge that keep their size when the picture is stretched.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    bool operator==(const Borders&) const = default;
};

struct Picture {
    int page = -1;         // atlas page, -1 for a picture that has no pixels yet
    Rect uv;               // in the renderer's texture units (v up), ready for a draw
    glm::vec2 size{0, 0};  // native size in design pixels
    Borders slice;
    glm::vec2 pivot{0.5f, 0.5f};   // in fractions of the size, from the bottom-left corner (y up)
    glm::ivec2 pixelOrigin{0, 0};  // top-left of the pixels in the page
    glm::ivec2 pixelSize{0, 0};    // the raster's size in pixels (size times its raster scale, rounded)
    // Every pixel has full alpha: drawn plainly over the whole screen, it hides all that was drawn before it.
    bool opaque = false;
    // Every pixel is the same colour (a dim, a plain backing): however it is stretched or wherever it lies, one of its
    // texels read unfiltered gives what filtering would.
    bool uniform = false;

    bool Ready() const { return page >= 0; }
    bool Sliced() const { return slice.Any(); }
    // The borders as a nine-slice draw takes them: left, bottom, right, top, in the page's pixels.
    glm::vec4 SliceInPixels() const {
        const float s = size.x > 0 ? static_cast<float>(pixelSize.x) / size.x : 1.0f;
        return glm::vec4(slice.left, slice.bottom, slice.right, slice.top) * s;
    }
};

}  // namespace vr
