#include "engine/text/TextDrawer.h"

#include "engine/text/Label.h"
#include "engine/text/TextEngine.h"

#include <cmath>

namespace vr {
namespace {

constexpr float kStepsPerDoubling = 4.0f;
constexpr float kMinRasterScale = 0.25f;
constexpr float kMaxRasterScale = 4.0f;

}  // namespace

TextDrawer::TextDrawer(Renderer& renderer)
    : renderer_(renderer), pages_(renderer.GetTextures(), TextureKind::Text, "glyphs") {}

float TextDrawer::RasterScaleFor(float screenPixelsPerDesignPixel) {
    float scale = std::clamp(std::abs(screenPixelsPerDesignPixel), kMinRasterScale, kMaxRasterScale);
    return std::exp2(std::round(std::log2(scale) * kStepsPerDoubling) / kStepsPerDoubling);
}

TextureId TextDrawer::Page(const TextEngine& engine, int32_t page) {
    if (engine.Serial() != engine_) {
        pages_.Clear();
        sent_.clear();
        engine_ = engine.Serial();
    }
    const GlyphAtlas& atlas = engine.Atlas();
    if (page < 0 || page >= atlas.PageCount()) return {};
    const uint64_t revision = atlas.PageRevision(page);
    const auto at = static_cast<size_t>(page);
    // The answer pages_ gives without an upload, given here without reading the page.
    const Textures& textures = renderer_.GetTextures();
    if (at < sent_.size() && textures.Alive(sent_[at].texture) &&
        (sent_[at].revision == revision || textures.ContentDeferred()))
        return sent_[at].texture;
    // Here pages_ sends the page (or has no texture for it).
    const TextureId texture = pages_.Get(page, atlas.Page(page), revision);
    if (at >= sent_.size()) sent_.resize(at + 1);
    sent_[at] = {texture, revision};
    return texture;
}

void TextDrawer::Draw(const Label& label, const glm::mat4& world, float rasterScale, const DrawStyle& style,
                      float unitsPerPixel, const PictureLookup& pictures) {
    const std::vector<GlyphQuad>& quads = label.Quads(rasterScale);
    Draw(TextEngine::Shared(), quads, world, style, unitsPerPixel, pictures);
}

void TextDrawer::Draw(const TextEngine& engine, std::span<const GlyphQuad> quads, const glm::mat4& world,
                      const DrawStyle& style, float unitsPerPixel, const PictureLookup& pictures) {
    if (!renderer_.BuildsVertices()) {
        Count(engine, quads, world, style, unitsPerPixel, pictures);
        return;
    }
    // Consecutive quads on one texture go as one list; glyphs sit on atlas pages, pictures on the art's.
    TextureId current;
    auto flush = [&] {
        if (scratch_.empty()) return;
        QuadListDraw list;
        list.texture = current;
        list.world = world;
        list.quads = scratch_;
        list.style = style;
        renderer_.Draw(list);
        scratch_.clear();
    };
    scratch_.clear();
    for (const GlyphQuad& q : quads) {
        Rect uv = UvFromTopDown(q.uv.x, q.uv.y, q.uv.z, q.uv.w);
        TextureId texture;
        if (q.picture < 0)
            texture = Page(engine, q.page);
        else if (pictures)
            texture = pictures(q.picture, uv);
        if (texture.IsNull()) continue;
        if (!(texture == current)) {
            flush();
            current = texture;
        }
        TexturedQuad& out = scratch_.emplace_back();
        for (size_t c = 0; c < 4; ++c) out.corners[c] = q.corners[c] * unitsPerPixel;
        out.colors = q.colors;
        out.uv = uv;
    }
    flush();
}

void TextDrawer::Count(const TextEngine& engine, std::span<const GlyphQuad> quads, const glm::mat4& world,
                       const DrawStyle& style, float unitsPerPixel, const PictureLookup& pictures) {
    // The same runs of one texture as Draw makes, counted without their vertices, each over the rectangle its
    // corners span as Draw places them.
    TextureId current;
    int run = 0;
    Rect extent;
    int32_t page = -1;
    TextureId pageTexture;
    auto flush = [&] {
        if (run > 0) renderer_.CountQuads(current, style, run, world, extent);
    };
    for (const GlyphQuad& q : quads) {
        TextureId texture;
        if (q.picture < 0) {
            if (q.page != page || pageTexture.IsNull()) {
                page = q.page;
                pageTexture = Page(engine, q.page);
            }
            texture = pageTexture;
        } else if (pictures) {
            Rect uv;
            texture = pictures(q.picture, uv);
        }
        if (texture.IsNull()) continue;
        if (!(texture == current)) {
            flush();
            current = texture;
            run = 0;
        }
        for (size_t c = 0; c < 4; ++c) {
            const glm::vec2 corner = q.corners[c] * unitsPerPixel;
            extent = run == 0 && c == 0 ? Rect{corner, corner}
                                        : Rect{glm::min(extent.min, corner), glm::max(extent.max, corner)};
        }
        ++run;
    }
    flush();
}

}  // namespace vr
