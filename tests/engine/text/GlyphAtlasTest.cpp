#include <gtest/gtest.h>

#include "engine/text/GlyphAtlas.h"

namespace vr::test {
namespace {

// A painter for glyphs that are only placed: these tests never read a page.
GlyphAtlas Atlas() {
    return GlyphAtlas([](const GlyphKey&) { return CoverageBitmap(); });
}

GlyphKey Key(int32_t font, uint32_t glyph, int32_t outline64 = 0) { return {font, glyph, outline64, 64}; }

// A style's glyphs stay together: a small glyph of a style goes to the page its style last used, not into a gap
// on an earlier page, while a style with no page yet takes the first page with room.
TEST(GlyphAtlasTest, AStylesGlyphsKeepToItsPage) {
    GlyphAtlas atlas = Atlas();
    constexpr int32_t kFull = GlyphAtlas::kPageSize - 1;  // with its gutter, as wide as a page
    // Page 0 is full but for a strip 23 pixels high at its foot.
    EXPECT_EQ(atlas.Reserve(Key(1, 'A'), kFull, GlyphAtlas::kPageSize - 24, 0, 0).page, 0);
    // Too tall for the strip: a new page.
    EXPECT_EQ(atlas.Reserve(Key(2, 'L'), 40, 100, 0, 0).page, 1);
    // A dot of the same font fits the strip, but joins the rest of its style.
    EXPECT_EQ(atlas.Reserve(Key(2, '.'), 10, 10, 0, 0).page, 1);
    // The same font's outline is a style of its own, with no page yet: the strip takes it.
    EXPECT_EQ(atlas.Reserve(Key(2, '.', 128), 12, 12, 0, 0).page, 0);
    // Where its style's page is full, a glyph takes the first page with room, and its style moves there.
    EXPECT_EQ(atlas.Reserve(Key(2, 'W'), kFull, GlyphAtlas::kPageSize - 100, 0, 0).page, 2);
    EXPECT_EQ(atlas.Reserve(Key(2, ','), 10, 10, 0, 0).page, 2);
    EXPECT_EQ(atlas.Find(Key(2, 'L'))->page, 1);
}

// A page holds the texts of many screens. A font's digits placed on the first screen and its letters placed after
// a few thousand glyphs of other screens' texts still share a page, so a label that shows both (a counter with its
// word) draws in one call. Pages too small for that split such labels over two pages once every window has been
// open, and the level after them met more draw calls than a fresh start.
TEST(GlyphAtlasTest, ManyScreensOfTextLeaveAFontOnOnePage) {
    GlyphAtlas atlas = Atlas();
    const int32_t digits = atlas.Reserve(Key(1, '0'), 20, 28, 0, 0).page;
    // Body text of other screens: a dozen fonts of a couple of hundred glyphs each, at reading sizes.
    for (int32_t font = 2; font < 14; ++font) {
        for (uint32_t glyph = 0; glyph < 250; ++glyph) {
            const int32_t size = 18 + font;
            atlas.Reserve(Key(font, glyph), size - 4, size, 0, 0);
        }
    }
    ASSERT_EQ(atlas.GlyphCount(), 1u + 12 * 250);
    // Taller than the digits' shelf, so it needs a new shelf on their page.
    EXPECT_EQ(atlas.Reserve(Key(1, '('), 12, 40, 0, 0).page, digits);
    EXPECT_EQ(atlas.PageCount(), 1);
}

}  // namespace
}  // namespace vr::test
