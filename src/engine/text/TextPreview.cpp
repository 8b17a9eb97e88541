/*
 * Draws glyph quads into a bitmap on the CPU, taking the nearest atlas texel for each pixel and
 * blending it over what is there, and finds the rectangle that ink covers. Quads are blended in
 * list order, so later layers land on earlier ones.
 */
#include "engine/text/TextPreview.h"

#include <glm/glm.hpp>

#include <cmath>

namespace vr {
namespace {

// Straight-alpha "over".
void Blend(Rgba8& dst, glm::vec4 src) {
    float da = dst.a / 255.0f;
    float a = src.a + da * (1.0f - src.a);
    // Nothing shows in either colour, and the division below would be by zero.
    if (a <= 0.0f) return;
    glm::vec3 d(dst.r / 255.0f, dst.g / 255.0f, dst.b / 255.0f);
    // Each colour weighs by its share of the final alpha: white at 0.5 over opaque black gives
    // 0.5, stored as 128.
    glm::vec3 c = (glm::vec3(src) * src.a + d * da * (1.0f - src.a)) / a;
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    dst = Rgba8{byte(c.r), byte(c.g), byte(c.b), byte(a)};
}

}  // namespace

void ComposeText(Bitmap& target, const TextQuads& text, const GlyphAtlas& atlas, glm::vec2 origin, float scale) {
    for (const GlyphQuad& quad : text.quads) {
        if (quad.picture >= 0 || quad.page < 0) continue;  // pictures live in the art's atlas
        const CoverageBitmap& page = atlas.Page(quad.page);
        glm::vec2 bl = quad.corners[0], tr = quad.corners[2];
        int x0 = static_cast<int>(std::lround(origin.x + bl.x * scale));
        int x1 = static_cast<int>(std::lround(origin.x + tr.x * scale));
        // Layout y grows up and bitmap rows grow down, so the top edge gives the smaller row:
        // origin 10, top -5 and scale 2 give row 20.
        int y0 = static_cast<int>(std::lround(origin.y - tr.y * scale));
        int y1 = static_cast<int>(std::lround(origin.y - bl.y * scale));
        if (x1 <= x0 || y1 <= y0) continue;
        // Only the loop is clipped; fractions still count from the unclipped edge, so a glyph cut
        // by the border keeps its proportions.
        for (int y = std::max(y0, 0); y < std::min(y1, target.height); ++y) {
            float fy = (static_cast<float>(y - y0) + 0.5f) / static_cast<float>(y1 - y0);
            // Blends from the top-left to the bottom-left corner colour, so the colour varies by
            // row only.
            glm::vec4 color = glm::mix(quad.colors[1], quad.colors[0], fy);
            int ty =
                std::min(static_cast<int>((quad.uv.y + (quad.uv.w - quad.uv.y) * fy) * page.height), page.height - 1);
            for (int x = std::max(x0, 0); x < std::min(x1, target.width); ++x) {
                float fx = (static_cast<float>(x - x0) + 0.5f) / static_cast<float>(x1 - x0);
                int tx =
                    std::min(static_cast<int>((quad.uv.x + (quad.uv.z - quad.uv.x) * fx) * page.width), page.width - 1);
                float coverage = page.At(tx, ty) / 255.0f;
                if (coverage > 0.0f) Blend(target.At(x, y), glm::vec4(glm::vec3(color), color.a * coverage));
            }
        }
    }
}

// Both corners are inclusive, so the width is z - x + 1; all four are -1 when no alpha exceeds the
// threshold.
glm::ivec4 InkBounds(const Bitmap& picture, uint8_t threshold) {
    glm::ivec4 box(-1);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a <= threshold) continue;
            // The first hit seeds the box, as a minimum taken with -1 would stay at -1.
            if (box.x < 0) box = glm::ivec4(x, y, x, y);
            box = glm::ivec4(std::min(box.x, x), std::min(box.y, y), std::max(box.z, x), std::max(box.w, y));
        }
    return box;
}

}  // namespace vr
