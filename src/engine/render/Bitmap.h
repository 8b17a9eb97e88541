// A picture in memory: straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom. The rasterisers
// produce these, atlases pack them, and the renderer uploads them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vr {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;  // width * height

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h)) {}
    bool Empty() const { return width <= 0 || height <= 0; }
    Rgba8& At(int x, int y) {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    const Rgba8& At(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

// Where a picture's pixels are written or read in a bigger bitmap: its top-left pixel, and the pixels from the start of
// one row to the next.
struct PixelRows {
    Rgba8* first = nullptr;
    size_t stride = 0;
    Rgba8* Row(int y) const { return first + static_cast<size_t>(y) * stride; }
};

}  // namespace vr
