// Rasterising: a shaped glyph drawn by Cairo at the size it is seen, with its outline, into the glyph atlas.
#include "engine/text/TextEngine.h"
#include "engine/text/TextEnginePango.h"

#include <cmath>

namespace vr {

using text_pango::CairoDeleter;

GlyphSlot TextEngine::Rasterise(const GlyphKey& key) {
    auto* font = PANGO_CAIRO_FONT(pango_->fonts[static_cast<size_t>(key.font)]);
    cairo_scaled_font_t* shaped = pango_cairo_font_get_scaled_font(font);
    if (!shaped) return atlas_.Add(key, Bitmap(), 0, 0);
    // The same face at raster size: one unit of the new font matrix is one raster pixel.
    double scale = key.scale64 / 64.0;
    double outline = key.outline64 / 64.0;
    cairo_matrix_t fontMatrix;
    cairo_scaled_font_get_font_matrix(shaped, &fontMatrix);
    cairo_matrix_scale(&fontMatrix, scale, scale);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    std::unique_ptr<cairo_scaled_font_t, CairoDeleter> raster(
        cairo_scaled_font_create(cairo_scaled_font_get_font_face(shaped), &fontMatrix, &identity, pango_->options));

    cairo_glyph_t glyph{key.glyph, 0.0, 0.0};
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(raster.get(), &glyph, 1, &ext);
    if (ext.width <= 0.0 || ext.height <= 0.0) return atlas_.Add(key, Bitmap(), 0, 0);

    // One clear pixel around the ink for antialiasing, and the outline beyond it.
    double pad = 1.0 + std::ceil(outline);
    auto left = static_cast<int32_t>(std::floor(ext.x_bearing - pad));
    auto top = static_cast<int32_t>(std::floor(ext.y_bearing - pad));
    auto right = static_cast<int32_t>(std::ceil(ext.x_bearing + ext.width + pad));
    auto bottom = static_cast<int32_t>(std::ceil(ext.y_bearing + ext.height + pad));
    int32_t w = right - left, h = bottom - top;

    std::unique_ptr<cairo_surface_t, CairoDeleter> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
    cairo_set_scaled_font(cr.get(), raster.get());
    glyph.x = -left;
    glyph.y = -top;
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

    Bitmap picture(w, h);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) picture.At(x, y) = Rgba8{255, 255, 255, data[y * stride + x]};
    return atlas_.Add(key, picture, left, top);
}

}  // namespace vr
