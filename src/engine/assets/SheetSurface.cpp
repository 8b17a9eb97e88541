/*
 * Copies a bitmap pixel by pixel into a new cairo surface, scaling each colour by its alpha on the
 * way.
 */
#include "engine/assets/SheetSurface.h"

#include <cstddef>
#include <cstdint>

namespace vr {

cairo_surface_t* ToCairoSurface(const Bitmap& bitmap) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < bitmap.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < bitmap.width; ++x) {
            const Rgba8 p = bitmap.At(x, y);
            // Adding 127 before the division rounds to nearest: colour 200 at alpha 128 gives
            // 25727 / 255 = 100.
            auto pre = [&](uint8_t c) { return static_cast<uint32_t>((c * p.a + 127) / 255); };
            row[x] = static_cast<uint32_t>(p.a) << 24 | pre(p.r) << 16 | pre(p.g) << 8 | pre(p.b);
        }
    }
    // Cairo must be told of pixels written directly into its buffer, or it may go on using stale
    // ones.
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace vr
