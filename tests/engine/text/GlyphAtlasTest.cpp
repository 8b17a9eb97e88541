#include <gtest/gtest.h>

#include "engine/text/GlyphAtlas.h"

namespace vr::test {
namespace {

// A painter for glyphs that are only placed: these tests never read a page.
GlyphAtlas Atlas() {
    return GlyphAtlas([](const GlyphKey&) { return Bitmap(); });
}

GlyphKey Key(int32_t font, uint32_t glyph, int32_t outline64 = 0) { return {font, glyph, outline64, 64}; }

// A style's glyphs stay together: a small glyph of a style goes to the page its style last used, not into a gap
// on an earlier page, while a style with no page yet takes the first page with room.
TEST(GlyphAtlasTest, AStylesGlyphsKeepToItsPage) {
    GlyphAtlas atlas = Atlas();
    constexpr int32_t kFull = GlyphAtlas::kPageSize - 1;  // with its gutter, as wide as a page
    // Page 0 is full but for a strip 23 pixels high at its foot.
    EXPECT_EQ(atlas.Reserve(Key(1, 'A'), kFull, 1000, 0, 0).page, 0);
    // Too tall for the strip: a new page.
    EXPECT_EQ(atlas.Reserve(Key(2, 'L'), 40, 100, 0, 0).page, 1);
    // A dot of the same font fits the strip, but joins the rest of its style.
    EXPECT_EQ(atlas.Reserve(Key(2, '.'), 10, 10, 0, 0).page, 1);
    // The same font's outline is a style of its own, with no page yet: the strip takes it.
    EXPECT_EQ(atlas.Reserve(Key(2, '.', 128), 12, 12, 0, 0).page, 0);
    // Where its style's page is full, a glyph takes the first page with room, and its style moves there.
    EXPECT_EQ(atlas.Reserve(Key(2, 'W'), kFull, 950, 0, 0).page, 2);
    EXPECT_EQ(atlas.Reserve(Key(2, ','), 10, 10, 0, 0).page, 2);
    EXPECT_EQ(atlas.Find(Key(2, 'L'))->page, 1);
}

}  // namespace
}  // namespace vr::test
