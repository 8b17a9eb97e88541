// A picture as the renderer sees it: where it sits in an atlas page, how big it is in design pixels, how it slices
// and where its pivot is. The picture library fills these in; sprites and images hold them by pointer.
#pragma once
#include <glm/vec2.hpp>

namespace vr {

// Texture coordinates of a picture's pixels in its page: (u0, v0) is the top-left corner and (u1, v1) the
// bottom-right one, with v = 0 at the page's first row.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool operator==(const UvRect&) const = default;
};

// Nine-slice borders in design pixels: the parts at each edge that keep their size when the picture is stretched.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    bool operator==(const Borders&) const = default;
};

struct Picture {
    int page = -1;  // atlas page, -1 for a picture that has no pixels yet
    UvRect uv;
    glm::vec2 size{0, 0};  // native size in design pixels
    Borders slice;
    glm::vec2 pivot{0.5f, 0.5f};   // in fractions of the size, from the bottom-left corner (y up)
    glm::ivec2 pixelOrigin{0, 0};  // top-left of the pixels in the page
    glm::ivec2 pixelSize{0, 0};    // the raster's size in pixels (size times the library's scale, rounded)

    bool Ready() const { return page >= 0; }
    bool Sliced() const { return slice.Any(); }
};

}  // namespace vr
