// Puts text on screen through the renderer: keeps the glyph atlas pages uploaded, and hands glyph quads over as quad
// lists, one per run of quads on one page, so that a label is one draw and labels batch with each other.
#pragma once
#include "engine/render/DrawStyle.h"
#include "engine/render/PageTextures.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <functional>
#include <span>
#include <vector>

namespace vr {

class Label;
class TextEngine;

class TextDrawer {
public:
    explicit TextDrawer(Renderer& renderer);
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    // The raster scale to ask a label for, given the screen pixels per design pixel at which it is seen: a few steps
    // per doubling, so that a label scaling in a tween rasterises a handful of sizes, not one per frame.
    static float RasterScaleFor(float screenPixelsPerDesignPixel);

    // A picture font's picture by its index in the layout: its texture (null when it has none) and UV rect.
    using PictureLookup = std::function<TextureId(int32_t picture, Rect& uv)>;

    // `world` is the node's world matrix; `unitsPerPixel` turns the label's design pixels into the node's units.
    void Draw(const Label& label, const glm::mat4& world, float rasterScale, const DrawStyle& style = {},
              float unitsPerPixel = 0.01f, const PictureLookup& pictures = {});
    void Draw(const TextEngine& engine, std::span<const GlyphQuad> quads, const glm::mat4& world,
              const DrawStyle& style = {}, float unitsPerPixel = 0.01f, const PictureLookup& pictures = {});

    // The texture of an atlas page, uploaded again when the page has changed since it last was (in a frame that is
    // only counted, when the next drawn frame comes).
    TextureId Page(const TextEngine& engine, int32_t page);

private:
    // A page's texture as last uploaded, and the page's revision then.
    struct SentPage {
        TextureId texture;
        uint64_t revision = 0;
    };

    Renderer& renderer_;
    PageTextures pages_;
    uint64_t engine_ = 0;  // the engine whose atlas pages_ holds
    // What pages_ holds, so that a page that need not be sent is not read: reading it paints its new glyphs.
    std::vector<SentPage> sent_;
    // Draw for a frame that builds no vertices.
    void Count(const TextEngine& engine, std::span<const QuadRun> runs, const glm::mat4& world, const DrawStyle& style,
               float unitsPerPixel, const PictureLookup& pictures);

    // Reused from draw to draw, so that drawing allocates nothing once warm.
    std::vector<TexturedQuad> scratch_;
};

}  // namespace vr
