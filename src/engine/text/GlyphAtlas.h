// Pages of rasterised glyphs that all labels share. Each glyph is rasterised once per font, size, outline width and
// raster scale, and then only looked up. The renderer uploads a page again when its revision changes.
#pragma once
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <optional>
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
    static constexpr int kPageSize = 1024;

    std::optional<GlyphSlot> Find(const GlyphKey& key) const;
    // Packs a picture (white, coverage in alpha) and remembers it under the key. A picture larger than a page is
    // refused and remembered as having nothing to draw.
    GlyphSlot Add(const GlyphKey& key, const Bitmap& picture, int32_t left, int32_t top);

    int32_t PageCount() const { return static_cast<int32_t>(pages_.size()); }
    const Bitmap& Page(int32_t page) const { return pages_[static_cast<size_t>(page)].bitmap; }
    // Grows each time a glyph is added to the page.
    uint64_t PageRevision(int32_t page) const { return pages_[static_cast<size_t>(page)].revision; }
    size_t GlyphCount() const { return slots_.size(); }

private:
    // Glyphs of one size have similar heights, so shelves waste little.
    struct Shelf {
        int32_t y = 0, height = 0, used = 0;
    };
    struct AtlasPage {
        Bitmap bitmap;
        std::vector<Shelf> shelves;
        uint64_t revision = 0;
    };

    bool Place(AtlasPage& page, int32_t w, int32_t h, int32_t& x, int32_t& y);

    std::vector<AtlasPage> pages_;
    std::unordered_map<GlyphKey, GlyphSlot, GlyphKeyHash> slots_;
};

}  // namespace vr
