#include "engine/text/TextDrawer.h"

#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "engine/text/TextEngine.h"

#include <cmath>

namespace vr {
namespace {

constexpr float kStepsPerDoubling = 4.0f;
constexpr float kMinRasterScale = 0.25f;
constexpr float kMaxRasterScale = 4.0f;

}  // namespace

TextDrawer::TextDrawer(Renderer& renderer) : renderer_(renderer) {}

TextDrawer::~TextDrawer() {
    for (const Uploaded& page : pages_) renderer_.GetTextures().Free(page.texture);
}

float TextDrawer::RasterScaleFor(float screenPixelsPerDesignPixel) {
    float scale = std::clamp(std::abs(screenPixelsPerDesignPixel), kMinRasterScale, kMaxRasterScale);
    return std::exp2(std::round(std::log2(scale) * kStepsPerDoubling) / kStepsPerDoubling);
}

TextureId TextDrawer::Page(const TextEngine& engine, int32_t page) {
    Textures& textures = renderer_.GetTextures();
    if (engine.Serial() != engine_) {
        for (const Uploaded& uploaded : pages_) textures.Free(uploaded.texture);
        pages_.clear();
        engine_ = engine.Serial();
    }
    const GlyphAtlas& atlas = engine.Atlas();
    if (page < 0 || page >= atlas.PageCount()) return {};
    while (static_cast<int32_t>(pages_.size()) <= page) pages_.push_back({});
    Uploaded& uploaded = pages_[static_cast<size_t>(page)];
    uint64_t revision = atlas.PageRevision(page);
    if (uploaded.texture.IsNull()) {
        uploaded.texture = textures.Create(atlas.Page(page), {.kind = TextureKind::Text, .name = "glyphs"});
        uploaded.revision = revision;
    } else if (uploaded.revision != revision) {
        textures.Replace(uploaded.texture, atlas.Page(page));
        uploaded.revision = revision;
    }
    return uploaded.texture;
}

void TextDrawer::Draw(const Label& label, const glm::mat4& world, float rasterScale, const DrawStyle& style,
                      float unitsPerPixel) {
    const std::vector<GlyphQuad>& quads = label.Quads(rasterScale);
    Draw(TextEngine::Shared(), quads, world, style, unitsPerPixel);
}

void TextDrawer::Draw(const TextEngine& engine, std::span<const GlyphQuad> quads, const glm::mat4& world,
                      const DrawStyle& style, float unitsPerPixel) {
    size_t begin = 0;
    while (begin < quads.size()) {
        size_t end = begin;
        while (end < quads.size() && quads[end].page == quads[begin].page) ++end;
        positions_.clear();
        uvs_.clear();
        colors_.clear();
        indices_.clear();
        for (size_t i = begin; i < end; ++i) {
            const GlyphQuad& q = quads[i];
            auto base = static_cast<uint32_t>(positions_.size());
            // The atlas counts v from its top row; the renderer from the bottom.
            const glm::vec2 cornerUv[4] = {
                {q.uv.x, 1.0f - q.uv.w}, {q.uv.x, 1.0f - q.uv.y}, {q.uv.z, 1.0f - q.uv.y}, {q.uv.z, 1.0f - q.uv.w}};
            for (int c = 0; c < 4; ++c) {
                positions_.push_back(q.corners[static_cast<size_t>(c)] * unitsPerPixel);
                uvs_.push_back(cornerUv[c]);
                colors_.push_back(q.colors[static_cast<size_t>(c)]);
            }
            for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + index);
        }
        MeshDraw mesh;
        mesh.texture = Page(engine, quads[begin].page);
        mesh.world = world;
        mesh.positions = positions_;
        mesh.uvs = uvs_;
        mesh.colors = colors_;
        mesh.indices = indices_;
        mesh.style = style;
        renderer_.Draw(mesh);
        begin = end;
    }
}

}  // namespace vr
