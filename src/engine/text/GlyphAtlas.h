// Pages of rasterised glyphs that all labels share. Each glyph is rasterised once per font, size, outline width and
// raster scale, and then only looked up. The renderer uploads a page again when its revision changes.
//
// A glyph takes its place on a page as soon as its size is known, and its pixels are painted when the page is first
// read after that: a frame that is only counted needs where glyphs lie, never their pixels, so text that no drawn
// frame shows is never painted. Whoever reads a page gets it whole. Once the device holds a page, the page lets go of
// its pixels (LetGo), and the glyphs placed on it later are painted as pieces for the device alone; a reader that
// needs the page whole again has its glyphs painted again.
#pragma once
#include "engine/render/CoverageBitmap.h"
#include "engine/render/PageChanges.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace vr {

struct GlyphKey {
    int32_t font = 0;
    uint32_t glyph = 0;
    int32_t outline64 = 0;  // outline width in 1/64 raster pixels; 0 is the fill
    int32_t scale64 = 64;   // raster pixels per design pixel, in 1/64
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    size_t operator()(const GlyphKey& k) const;
};

// Where a glyph's picture is, and where it sits against its pen position.
struct GlyphSlot {
    int32_t page = -1;  // -1: nothing to draw (a space)
    int32_t x = 0, y = 0, width = 0, height = 0;
    // Offset of the picture's top-left corner from the pen position, in raster pixels, y down.
    int32_t left = 0, top = 0;
};

class GlyphAtlas {
public:
    // Large enough for the texts of every window and a level together: a label whose glyphs were placed at
    // different times (its digits on the first screen, its letters after many others) then still lies on one page
    // and draws in one call, where smaller pages split it once the first had filled.
    static constexpr int kPageSize = 2048;

    // Paints a reserved glyph: its coverage, of the size it was reserved at.
    using Painter = std::function<CoverageBitmap(const GlyphKey& key)>;
    explicit GlyphAtlas(Painter painter) : painter_(std::move(painter)) {}

    std::optional<GlyphSlot> Find(const GlyphKey& key) const;
    // Packs a picture of `width` by `height` pixels and remembers it under the key, to be painted when its page is
    // next read. An empty picture, or one larger than a page, is remembered as having nothing to draw.
    GlyphSlot Reserve(const GlyphKey& key, int32_t width, int32_t height, int32_t left, int32_t top);

    // Slots on `page` for every glyph of `keys`, in their order: a glyph's own where it lies there, else a copy of it
    // there, made now. Copies are made only when every glyph that needs one finds room, so none is made in vain;
    // none for a page without that room or a key never reserved with something to draw. A text whose glyphs were
    // placed at different times gathers them on one page so, and draws in one call a layer, where it took one a
    // page; a copy is painted as the glyph is, and the glyph keeps its own slot for the texts that found it there.
    std::optional<std::vector<GlyphSlot>> GatherOn(const std::vector<GlyphKey>& keys, int32_t page);

    int32_t PageCount() const { return static_cast<int32_t>(pages_.size()); }
    // The page with every glyph placed on it painted: the glyphs' coverage, one byte a pixel.
    const CoverageBitmap& Page(int32_t page) const;
    // Whether the page has let go of its pixels; then the glyphs placed since, painted, are its pieces.
    bool LetGo(int32_t page) const { return pages_[static_cast<size_t>(page)].bitmap.Empty(); }
    const std::vector<PagePiece<CoverageBitmap>>& Pieces(int32_t page) const;
    // The revision at which the page let go of its pixels: a copy that holds it, and the pieces, hold the page.
    uint64_t LetGoAt(int32_t page) const { return pages_[static_cast<size_t>(page)].letGoAt; }
    // The word that a copy of the page (its texture) holds it as it stands: its pixels, or its pieces, are let go.
    void NoteSent(int32_t page) const;
    // Grows each time a glyph is added to the page.
    uint64_t PageRevision(int32_t page) const { return pages_[static_cast<size_t>(page)].revision; }
    // Where the page's glyphs were placed at each of its recent revisions.
    const PageChanges& ChangesOf(int32_t page) const { return pages_[static_cast<size_t>(page)].changes; }
    size_t GlyphCount() const { return slots_.size(); }

private:
    // Glyphs of one size have similar heights, so shelves waste little.
    struct Shelf {
        int32_t y = 0, height = 0, used = 0;
    };
    struct Unpainted {
        GlyphKey key;
        GlyphSlot slot;
    };
    struct AtlasPage {
        CoverageBitmap bitmap;
        std::vector<Shelf> shelves;
        uint64_t revision = 0;
        // Placed glyphs whose pixels the bitmap (or the pieces) do not hold yet.
        std::vector<Unpainted> unpainted;
        PageChanges changes;
        // While the bitmap is let go: the revision it went at, and the glyphs painted since.
        uint64_t letGoAt = 0;
        std::vector<PagePiece<CoverageBitmap>> pieces;
    };

    static bool Place(std::vector<Shelf>& shelves, int32_t w, int32_t h, int32_t& x, int32_t& y);
    // The glyph's slot on the page, its own or a copy made before; none when it has neither there.
    std::optional<GlyphSlot> SlotOn(const GlyphKey& key, int32_t page) const;
    void Paint(AtlasPage& page) const;
    // The glyph's coverage, or none (logged) when the painter gives another size than its slot's.
    std::optional<CoverageBitmap> PaintGlyph(const GlyphKey& key, const GlyphSlot& slot) const;
    // Paints every glyph that lies on the page into a new bitmap: its own slots and the copies made there.
    void Repaint(int32_t index, AtlasPage& page) const;

    Painter painter_;
    // Reading a page paints it, which changes no answer the atlas gives.
    mutable std::vector<AtlasPage> pages_;
    std::unordered_map<GlyphKey, GlyphSlot, GlyphKeyHash> slots_;
    // Copies of glyphs on pages other than their own (GatherOn), a few per glyph at most.
    std::unordered_map<GlyphKey, std::vector<GlyphSlot>, GlyphKeyHash> copies_;
    // The page each style (a font at one raster scale and outline) last put a glyph on, tried first for its next
    // one: a label draws one call per run of glyphs on one page, and a small glyph (a dot, a comma) would otherwise
    // fill a gap on an earlier page and split its label's run.
    std::map<std::tuple<int32_t, int32_t, int32_t>, size_t> stylePages_;
};

}  // namespace vr
