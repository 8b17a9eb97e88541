// Rasterising: a shaped glyph drawn by Cairo at the size it is seen, with its outline, into the glyph atlas. Its place
// is taken at once, from its extents alone; its pixels are drawn when the atlas page is first read after that.
#include "engine/text/TextEngine.h"
#include "engine/text/TextEnginePango.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vr {

using text_pango::CairoDeleter;

namespace {

// A glyph at raster size: the face scaled so that one unit is one raster pixel, and the box its picture takes
// (ink, one clear pixel around it for antialiasing, and the outline beyond that), relative to the pen position, y
// down. An empty box has nothing to draw.
struct RasterGlyph {
    std::unique_ptr<cairo_scaled_font_t, CairoDeleter> font;
    int32_t left = 0, top = 0, width = 0, height = 0;
};

RasterGlyph Measure(PangoFont* pangoFont, const GlyphKey& key, const cairo_font_options_t* options) {
    RasterGlyph out;
    cairo_scaled_font_t* shaped = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(pangoFont));
    if (!shaped) return out;
    double scale = key.scale64 / 64.0;
    cairo_matrix_t fontMatrix;
    cairo_scaled_font_get_font_matrix(shaped, &fontMatrix);
    cairo_matrix_scale(&fontMatrix, scale, scale);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    out.font.reset(cairo_scaled_font_create(cairo_scaled_font_get_font_face(shaped), &fontMatrix, &identity, options));

    cairo_glyph_t glyph{key.glyph, 0.0, 0.0};
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(out.font.get(), &glyph, 1, &ext);
    if (ext.width <= 0.0 || ext.height <= 0.0) return out;

    double pad = 1.0 + std::ceil(key.outline64 / 64.0);
    out.left = static_cast<int32_t>(std::floor(ext.x_bearing - pad));
    out.top = static_cast<int32_t>(std::floor(ext.y_bearing - pad));
    auto right = static_cast<int32_t>(std::ceil(ext.x_bearing + ext.width + pad));
    auto bottom = static_cast<int32_t>(std::ceil(ext.y_bearing + ext.height + pad));
    out.width = right - out.left;
    out.height = bottom - out.top;
    return out;
}

}  // namespace

GlyphSlot TextEngine::Rasterise(const GlyphKey& key) {
    RasterGlyph glyph = Measure(pango_->fonts[static_cast<size_t>(key.font)], key, pango_->options);
    if (glyph.width <= 0 || glyph.height <= 0) return atlas_.Reserve(key, 0, 0, 0, 0);
    return atlas_.Reserve(key, glyph.width, glyph.height, glyph.left, glyph.top);
}

CoverageBitmap TextEngine::Paint(const GlyphKey& key) const {
    RasterGlyph measured = Measure(pango_->fonts[static_cast<size_t>(key.font)], key, pango_->options);
    const int32_t w = measured.width, h = measured.height;
    if (w <= 0 || h <= 0) return {};
    std::unique_ptr<cairo_surface_t, CairoDeleter> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
    cairo_set_scaled_font(cr.get(), measured.font.get());
    cairo_glyph_t glyph{key.glyph, static_cast<double>(-measured.left), static_cast<double>(-measured.top)};
    double outline = key.outline64 / 64.0;
    if (outline > 0.0) {
        cairo_glyph_path(cr.get(), &glyph, 1);
        cairo_set_line_width(cr.get(), 2.0 * outline);
        cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr.get());
        cairo_fill(cr.get());
    } else {
        cairo_show_glyphs(cr.get(), &glyph, 1);
    }
    cairo_surface_flush(surface.get());

    CoverageBitmap picture(w, h);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    for (int32_t y = 0; y < h; ++y) std::copy_n(data + y * stride, w, &picture.At(0, y));
    return picture;
}

}  // namespace vr
