// A picture of one channel, 8 bits a pixel, rows top to bottom: how much of each pixel a glyph covers. Glyph pages
// keep their pixels so, and their textures too, drawn as white at that alpha: a quarter of the memory of a page of
// colour, on both sides of the upload.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vr {

struct CoverageBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height

    CoverageBitmap() = default;
    CoverageBitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h)) {}
    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t& At(int x, int y) {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    uint8_t At(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

}  // namespace vr
