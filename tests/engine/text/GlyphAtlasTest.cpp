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

// A page whose copy on the device holds it lets go of its pixels: the glyphs placed later are painted as pieces, once
// each, and a reader that needs the page whole gets every glyph painted again in its place.
TEST(GlyphAtlasTest, ASentPageKeepsOnlyLaterGlyphsAndIsPaintedAgainWhenReadWhole) {
    int painted = 0;
    // Each glyph covers its box at its own code.
    GlyphAtlas atlas([&painted](const GlyphKey& key) {
        ++painted;
        CoverageBitmap glyph(static_cast<int>(key.glyph % 7) + 3, 5);
        std::fill(glyph.pixels.begin(), glyph.pixels.end(), static_cast<uint8_t>(key.glyph));
        return glyph;
    });
    auto reserve = [&](int32_t font, uint32_t glyph) {
        return atlas.Reserve(Key(font, glyph), static_cast<int32_t>(glyph % 7) + 3, 5, 0, 0);
    };
    const GlyphSlot a = reserve(1, 'a');
    const GlyphSlot b = reserve(1, 'b');
    const CoverageBitmap whole = atlas.Page(0);
    EXPECT_EQ(painted, 2);
    atlas.NoteSent(0);
    ASSERT_TRUE(atlas.LetGo(0));
    EXPECT_EQ(atlas.LetGoAt(0), atlas.PageRevision(0));

    const GlyphSlot c = reserve(1, 'c');
    const GlyphSlot d = reserve(2, 'd');
    const auto& pieces = atlas.Pieces(0);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(painted, 4);
    EXPECT_EQ(pieces[0].x, c.x);
    EXPECT_EQ(pieces[0].pixels.At(0, 0), 'c');
    EXPECT_GT(pieces[0].revision, atlas.LetGoAt(0));
    EXPECT_EQ(atlas.Pieces(0).size(), 2u) << "painted once";
    EXPECT_EQ(painted, 4);
    atlas.NoteSent(0);
    EXPECT_TRUE(atlas.Pieces(0).empty());

    const CoverageBitmap& again = atlas.Page(0);
    EXPECT_FALSE(atlas.LetGo(0));
    EXPECT_EQ(painted, 8) << "every glyph on the page";
    for (const GlyphSlot& slot : {a, b}) EXPECT_EQ(again.At(slot.x, slot.y), whole.At(slot.x, slot.y));
    EXPECT_EQ(again.At(c.x + 1, c.y + 1), 'c');
    EXPECT_EQ(again.At(d.x, d.y), 'd');
    EXPECT_EQ(again.At(b.x + b.width, b.y), 0) << "the gutter";
}

}  // namespace
}  // namespace vr::test
