// Quads: a layout's glyphs as textured rectangles in layer order (shadows, outlines, fills), rasterising any glyph
// that the atlas lacks.
#include "engine/base/Log.h"
#include "engine/text/TextEngine.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace vr {
namespace {

// A text's glyphs go onto atlas pages as they are first met, so a label whose glyphs were placed at different times
// may alternate between two pages from letter to letter, and draw in a call per letter. Within a layer the glyphs of
// one text lie side by side (where they touch, they are of one colour and cover each other alike in either order),
// so the quads of each page are drawn together, in text order within the page. A picture in the text keeps its
// place: the glyphs before it stay before it.
void GroupByPage(std::vector<GlyphQuad>& quads) {
    std::vector<int32_t> pages;
    std::vector<GlyphQuad> grouped;
    auto start = quads.begin();
    while (start != quads.end()) {
        if (start->picture >= 0) {
            ++start;
            continue;
        }
        const GlyphLayer layer = start->layer;
        const auto end = std::find_if(start, quads.end(),
                                      [layer](const GlyphQuad& q) { return q.picture >= 0 || q.layer != layer; });
        pages.clear();
        for (auto q = start; q != end; ++q) pages.push_back(q->page);
        std::sort(pages.begin(), pages.end());
        pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
        if (pages.size() > 1) {
            grouped.clear();
            for (const int32_t page : pages)
                std::copy_if(start, end, std::back_inserter(grouped),
                             [page](const GlyphQuad& q) { return q.page == page; });
            std::copy(grouped.begin(), grouped.end(), start);
        }
        start = end;
    }
}

// Where a glyph's slot lies on its page, in texture units from the top left.
glm::vec4 UvOf(const GlyphSlot& slot) {
    constexpr auto page = static_cast<float>(GlyphAtlas::kPageSize);
    return {static_cast<float>(slot.x) / page, static_cast<float>(slot.y) / page,
            static_cast<float>(slot.x + slot.width) / page, static_cast<float>(slot.y + slot.height) / page};
}

// The page a text's glyphs gather on when they lie on several: the newest of them, which has room the older ones
// filled up before it was opened.
int32_t GatheringPage(const std::vector<GlyphQuad>& quads) {
    int32_t first = -1, newest = -1;
    for (const GlyphQuad& q : quads) {
        if (q.picture >= 0) continue;
        if (first < 0) first = q.page;
        newest = std::max(newest, q.page);
    }
    const bool several =
        std::ranges::any_of(quads, [first](const GlyphQuad& q) { return q.picture < 0 && q.page != first; });
    return several ? newest : -1;
}

// Moves the glyphs of a text that lie on several pages onto one, by copies of them there, when it has room for all:
// a text whose glyphs were placed at different times (its letters on the first screen, a rarer one after many
// others) then draws in one call a layer, where it took one a page and its layers' calls interleaved. Otherwise
// the text keeps its pages, and GroupByPage draws each page's glyphs of a layer together.
void GatherOnOnePage(GlyphAtlas& atlas, std::vector<GlyphQuad>& quads, const std::vector<GlyphKey>& keys) {
    const int32_t page = GatheringPage(quads);
    if (page < 0) return;
    std::vector<size_t> moved;
    std::vector<GlyphKey> movedKeys;
    for (size_t i = 0; i < quads.size(); ++i) {
        if (quads[i].picture >= 0 || quads[i].page == page) continue;
        moved.push_back(i);
        movedKeys.push_back(keys[i]);
    }
    const std::optional<std::vector<GlyphSlot>> slots = atlas.GatherOn(movedKeys, page);
    if (!slots) return;
    for (size_t m = 0; m < moved.size(); ++m) {
        GlyphQuad& q = quads[moved[m]];
        q.page = page;
        q.uv = UvOf((*slots)[m]);
    }
}

}  // namespace

TextQuads TextEngine::BuildQuads(const TextLayout& layout, const TextStyle& style, int32_t visibleCharacters,
                                 float rasterScale) {
    TextQuads out;
    if (layout.engine != serial_) {
        Log::Error("a text layout was drawn by a text engine that did not make it");
        return out;
    }
    int32_t scale64 = std::max(1, static_cast<int32_t>(std::lround(rasterScale * 64.0f)));
    float scale = static_cast<float>(scale64) / 64.0f;
    int32_t outline64 = static_cast<int32_t>(std::lround(std::max(style.outlineWidth, 0.0f) * scale * 64.0f));
    float height = std::max(layout.size.y, 1.0f);
    auto fillAt = [&](const PlacedGlyph& g, float y) {
        if (g.tagColor) return g.color;
        if (!style.gradient) return style.color;
        float t = std::clamp(-y / height, 0.0f, 1.0f);
        return style.gradientTop + (style.gradientBottom - style.gradientTop) * t;
    };
    bool first = true;
    // The atlas key of each glyph quad, beside it, for GatherOnOnePage; pictures have none.
    std::vector<GlyphKey> keys;
    auto emitPicture = [&](const PlacedGlyph& g, GlyphLayer layer) {
        glm::vec2 shift = layer == GlyphLayer::Shadow ? style.shadowOffset : glm::vec2(0.0f);
        glm::vec2 low = g.origin + shift, high = low + g.pictureSize;
        GlyphQuad quad;
        quad.corners = {low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)};
        glm::vec4 bottom = fillAt(g, g.origin.y), top = fillAt(g, g.origin.y + g.pictureSize.y);
        if (layer == GlyphLayer::Shadow)
            quad.colors.fill(glm::vec4(glm::vec3(style.shadowColor), style.shadowColor.a * (top.a + bottom.a) * 0.5f));
        else
            quad.colors = {bottom, top, top, bottom};
        quad.uv = {0.0f, 0.0f, 1.0f, 1.0f};
        quad.page = -1;
        quad.picture = g.picture;
        quad.charIndex = g.charIndex;
        quad.layer = layer;
        glm::vec4 rect{low, high};
        out.bounds = first ? rect
                           : glm::vec4(std::min(out.bounds.x, rect.x), std::min(out.bounds.y, rect.y),
                                       std::max(out.bounds.z, rect.z), std::max(out.bounds.w, rect.w));
        first = false;
        out.quads.push_back(quad);
        keys.emplace_back();
    };
    auto emit = [&](const PlacedGlyph& g, GlyphLayer layer) {
        if (g.picture >= 0) {
            // Pictures carry their own rim: they take a shadow, but no outline.
            if (layer != GlyphLayer::Outline) emitPicture(g, layer);
            return;
        }
        // A shadow is the silhouette of what it lies under: the outline when there is one.
        bool silhouette = layer == GlyphLayer::Outline || (layer == GlyphLayer::Shadow && outline64 > 0);
        GlyphKey key{g.font, g.glyph, silhouette ? outline64 : 0, scale64};
        std::optional<GlyphSlot> found = atlas_.Find(key);
        GlyphSlot slot = found ? *found : Rasterise(key);
        if (slot.page < 0) return;
        glm::vec2 shift = layer == GlyphLayer::Shadow ? style.shadowOffset : glm::vec2(0.0f);
        float x0 = g.origin.x + static_cast<float>(slot.left) / scale + shift.x;
        float y1 = g.origin.y - static_cast<float>(slot.top) / scale + shift.y;
        float x1 = x0 + static_cast<float>(slot.width) / scale;
        float y0 = y1 - static_cast<float>(slot.height) / scale;
        GlyphQuad quad;
        quad.corners = {glm::vec2(x0, y0), glm::vec2(x0, y1), glm::vec2(x1, y1), glm::vec2(x1, y0)};
        glm::vec4 bottom = fillAt(g, y0 - shift.y), top = fillAt(g, y1 - shift.y);
        if (layer == GlyphLayer::Outline) {
            quad.colors.fill(style.outlineColor);
        } else if (layer == GlyphLayer::Shadow) {
            // Fades with what casts it.
            glm::vec4 caster = outline64 > 0 ? style.outlineColor : (top + bottom) * 0.5f;
            quad.colors.fill(glm::vec4(glm::vec3(style.shadowColor), style.shadowColor.a * caster.a));
        } else {
            quad.colors = {bottom, top, top, bottom};
        }
        quad.uv = UvOf(slot);
        quad.page = slot.page;
        quad.charIndex = g.charIndex;
        quad.layer = layer;
        glm::vec4 rect{x0, y0, x1, y1};
        out.bounds = first ? rect
                           : glm::vec4(std::min(out.bounds.x, x0), std::min(out.bounds.y, y0),
                                       std::max(out.bounds.z, x1), std::max(out.bounds.w, y1));
        first = false;
        out.quads.push_back(quad);
        keys.push_back(key);
    };
    auto shown = [&](const PlacedGlyph& g) { return visibleCharacters < 0 || g.charIndex < visibleCharacters; };
    auto pass = [&](GlyphLayer layer) {
        for (const PlacedGlyph& g : layout.glyphs)
            if (shown(g)) emit(g, layer);
    };
    if (style.shadow) pass(GlyphLayer::Shadow);
    if (outline64 > 0) pass(GlyphLayer::Outline);
    pass(GlyphLayer::Fill);
    GatherOnOnePage(atlas_, out.quads, keys);
    GroupByPage(out.quads);
    return out;
}

std::vector<QuadRun> RunsOf(std::span<const GlyphQuad> quads) {
    std::vector<QuadRun> runs;
    for (const GlyphQuad& q : quads) {
        const int32_t page = q.picture < 0 ? q.page : 0;
        glm::vec2 low = q.corners[0], high = q.corners[0];
        for (const glm::vec2& corner : q.corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        if (runs.empty() || runs.back().picture != q.picture || runs.back().page != page) {
            runs.push_back({page, q.picture, 1, glm::vec4(low, high)});
            continue;
        }
        QuadRun& run = runs.back();
        ++run.count;
        run.extent =
            glm::vec4(glm::min(glm::vec2(run.extent), low), glm::max(glm::vec2(run.extent.z, run.extent.w), high));
    }
    return runs;
}

}  // namespace vr
