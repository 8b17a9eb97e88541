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
        (sent_[at].revision == revision || textures.ContentDeferred())) {
        // A page first sent in a frame whose changes waited still holds its pixels.
        if (!textures.ContentDeferred() && !atlas.LetGo(page) && textures.GpuName(sent_[at].texture) != 0)
            atlas.NoteSent(page);
        return sent_[at].texture;
    }
    // Here pages_ sends the page (or has no texture for it): the glyphs placed since the page let go of its pixels
    // when the texture holds the rest, else the page whole.
    TextureId texture;
    if (atlas.LetGo(page)) {
        texture = pages_.Patch(page, {GlyphAtlas::kPageSize, GlyphAtlas::kPageSize}, revision, atlas.LetGoAt(page),
                               false, atlas.Pieces(page));
    }
    if (texture.IsNull()) texture = pages_.Get(page, atlas.Page(page), revision, &atlas.ChangesOf(page));
    // Once the device holds the page, the atlas need not keep its own copy. A frame whose changes wait, or a renderer
    // with no device, keeps it.
    if (!textures.ContentDeferred() && textures.GpuName(texture) != 0) atlas.NoteSent(page);
    if (at >= sent_.size()) sent_.resize(at + 1);
    sent_[at] = {texture, revision};
    return texture;
}

void TextDrawer::Draw(const Label& label, const glm::mat4& world, float rasterScale, const DrawStyle& style,
                      float unitsPerPixel, const PictureLookup& pictures) {
    // A label keeps its runs with its quads: a frame that is only counted reads no quad of a label that has not
    // changed.
    if (!renderer_.BuildsVertices()) {
        Count(TextEngine::Shared(), label.Runs(rasterScale), world, style, unitsPerPixel, pictures);
        return;
    }
    Draw(TextEngine::Shared(), label.Quads(rasterScale), world, style, unitsPerPixel, pictures);
}

void TextDrawer::Draw(const TextEngine& engine, std::span<const GlyphQuad> quads, const glm::mat4& world,
                      const DrawStyle& style, float unitsPerPixel, const PictureLookup& pictures) {
    if (!renderer_.BuildsVertices()) {
        Count(engine, RunsOf(quads), world, style, unitsPerPixel, pictures);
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

void TextDrawer::Count(const TextEngine& engine, std::span<const QuadRun> runs, const glm::mat4& world,
                       const DrawStyle& style, float unitsPerPixel, const PictureLookup& pictures) {
    // The same runs of one texture as Draw makes, counted without their vertices, each over the rectangle its
    // corners span as Draw places them. Quads whose texture is missing are left out, as Draw leaves them, so the
    // runs on either side of them join when they share a texture.
    TextureId current;
    int count = 0;
    Rect extent;
    auto flush = [&] {
        if (count > 0) renderer_.CountQuads(current, style, count, world, extent);
    };
    for (const QuadRun& run : runs) {
        TextureId texture;
        if (run.picture < 0) {
            texture = Page(engine, run.page);
        } else if (pictures) {
            Rect uv;
            texture = pictures(run.picture, uv);
        }
        if (texture.IsNull()) continue;
        // Scaling by a factor keeps the order of the corners, so the scaled extent is the extent of scaled corners.
        const glm::vec2 a = glm::vec2(run.extent.x, run.extent.y) * unitsPerPixel;
        const glm::vec2 b = glm::vec2(run.extent.z, run.extent.w) * unitsPerPixel;
        const Rect spans{glm::min(a, b), glm::max(a, b)};
        if (!(texture == current)) {
            flush();
            current = texture;
            count = 0;
        }
        extent = count == 0 ? spans : Rect{glm::min(extent.min, spans.min), glm::max(extent.max, spans.max)};
        count += run.count;
    }
    flush();
}

}  // namespace vr
