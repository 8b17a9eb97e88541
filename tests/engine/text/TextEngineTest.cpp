/*
 * Checks the path from marked-up text to drawn letters: a style and a text make a layout of lines
 * and glyphs, the layout makes quads over an atlas of rasterised glyphs, and the quads are
 * composed into a bitmap. Most expectations compare one layout with another, or with a measured
 * width, so that they do not hang on the exact metrics of a font. Tests share one engine, whose
 * layout cache and atlas keep what earlier tests put there. Those that count cached layouts or
 * name atlas pages therefore make an engine of their own.
 */
#include "engine/text/TextEngine.h"

#include "engine/text/RichText.h"
#include "engine/text/TextPreview.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vr {
namespace {

// One engine for the whole file: loading fonts is the slow part, and sharing it is what the game does too.
TextEngine& Engine() {
    // Built on the first call and kept until the process ends, so a test must not expect an empty
    // cache or atlas here.
    static TextEngine engine;
    return engine;
}

// A maximum width of zero means no limit: the text then breaks only at its own line breaks.
TextStyle Style(float size = 32.0f, float maxWidth = 0.0f) {
    TextStyle style;
    style.size = size;
    style.maxWidth = maxWidth;
    return style;
}

// The shown text of one line.
std::string LineText(const TextLayout& layout, const TextLine& line) {
    auto index = Utf16IndexOfBytes(layout.text);
    size_t begin = 0, end = 0;
    for (size_t b = 0; b < layout.text.size(); ++b) {
        // Both offsets move past each byte that lies before their limit, so they land on the start
        // of a character. For "你好" and a line with firstChar 1 and charCount 1, begin ends at 3
        // and end at 6, which cuts out "好".
        if (index[b] < line.firstChar) begin = b + 1;
        if (index[b] < line.firstChar + line.charCount) end = b + 1;
    }
    return layout.text.substr(begin, end - begin);
}

Bitmap Render(const std::string& text, const TextStyle& style) {
    auto layout = Engine().Layout(text, style);
    TextQuads quads = Engine().BuildQuads(*layout, style);
    // The 80 extra pixels are a margin of 40 on each side, matched by the origin below. Outlines
    // reach outside the layout's box and would be cut off without it.
    Bitmap target(static_cast<int>(layout->boxWidth) + 80, static_cast<int>(layout->size.y) + 80);
    ComposeText(target, quads, Engine().Atlas(), {40.0f, 40.0f});
    return target;
}

TEST(TextEngine, MeasuresTheSameWithAndWithoutRasterising) {
    TextStyle style = Style(36.0f, 300.0f);
    style.outlineWidth = 3.0f;
    const std::string text = "Sweet <color=#ff00ff>boutique</color> wins! Ещё 你好 ภาษาไทย Tiếng Việt";
    TextEngine headless;  // never draws anything
    auto measured = headless.Layout(text, style);
    auto drawn = Engine().Layout(text, style);
    Engine().BuildQuads(*drawn, style);
    // Without this the next call would return the cached layout, and the comparison would prove
    // nothing about measuring after glyphs have been rasterised.
    Engine().ClearLayoutCache();
    auto again = Engine().Layout(text, style);
    for (const auto* other : {drawn.get(), again.get()}) {
        EXPECT_EQ(other->size, measured->size);
        EXPECT_EQ(other->LineCount(), measured->LineCount());
        // This has to stop the test when it fails, because the loop indexes both lists with the
        // same i.
        ASSERT_EQ(other->glyphs.size(), measured->glyphs.size());
        for (size_t i = 0; i < other->glyphs.size(); ++i) {
            EXPECT_EQ(other->glyphs[i].origin, measured->glyphs[i].origin) << i;
            EXPECT_EQ(other->glyphs[i].charIndex, measured->glyphs[i].charIndex) << i;
        }
    }
    EXPECT_GT(measured->LineCount(), 1);
}

TEST(TextEngine, CachesLayoutsAndSharesGlyphs) {
    TextStyle style = Style(30.0f);
    auto first = Engine().Layout("Shared glyphs", style);
    // Compares pointers, not contents: the second call must return the very same layout.
    EXPECT_EQ(Engine().Layout("Shared glyphs", style), first);
    Engine().BuildQuads(*first, style);
    size_t glyphs = Engine().Atlas().GlyphCount();
    TextStyle recoloured = style;
    recoloured.color = {1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(Engine().Layout("Shared glyphs", recoloured), first);  // colour does not move glyphs
    // The same letters in another order and another colour need a new layout but no new glyphs.
    // Only the difference in the count matters, as the shared atlas already holds letters of other
    // tests.
    Engine().BuildQuads(*Engine().Layout("glyphs Shared", style), recoloured);
    EXPECT_EQ(Engine().Atlas().GlyphCount(), glyphs);

    TextEngine own;
    auto oldest = own.Layout("0", style);
    auto kept = own.Layout("1", style);
    // Lays out 3000 different texts, more than the cache holds. "1" is asked for again every
    // hundred texts and "0" never, so only "0" may grow old enough to be dropped.
    for (int i = 2; i < 3000; ++i) {
        own.Layout(std::to_string(i), style);
        if (i % 100 == 0) own.Layout("1", style);  // in use: stays
    }
    EXPECT_EQ(own.CachedLayoutCount(), 2048u);
    // The test still holds the old layout, so its memory cannot be reused and a layout made again
    // must have another address.
    EXPECT_NE(own.Layout("0", style), oldest);  // dropped, and made again
    EXPECT_EQ(own.Layout("1", style), kept);
    own.ClearLayoutCache();
    EXPECT_EQ(own.CachedLayoutCount(), 0u);
}

TEST(TextEngine, WrapsAtSpaces) {
    TextStyle style = Style(32.0f);
    float twoWords = Engine().PreferredWidth("lemon lime", style);
    // Room for exactly the two measured words, with 4 pixels of slack so that rounding cannot push
    // the second one down.
    style.maxWidth = twoWords + 4.0f;
    auto layout = Engine().Layout("lemon lime berry plum cherry", style);
    ASSERT_EQ(layout->LineCount(), 3);
    // The space at the break stays with the line it ends, so the character counts of the lines
    // leave no gap.
    EXPECT_EQ(LineText(*layout, layout->lines[0]), "lemon lime ");
    EXPECT_EQ(LineText(*layout, layout->lines[1]), "berry plum ");
    EXPECT_EQ(LineText(*layout, layout->lines[2]), "cherry");
    for (const TextLine& line : layout->lines) EXPECT_LE(line.width, style.maxWidth);
    EXPECT_TRUE(layout->Fits());
}

TEST(TextEngine, WrapsBetweenCjkCharacters) {
    for (const char* font : {"ZHS", "JP"}) {
        TextStyle style = Style(32.0f);
        style.font = font;
        float three = Engine().PreferredWidth("你好世", style);
        style.maxWidth = three + 2.0f;
        auto layout = Engine().Layout("你好世界你好世界你", style);
        // Nine characters in a box for three give three full lines, though the text has no space
        // to break at.
        ASSERT_EQ(layout->LineCount(), 3) << font;
        for (const TextLine& line : layout->lines) {
            EXPECT_EQ(line.charCount, 3) << font;
            EXPECT_LE(line.width, style.maxWidth) << font;
        }
        EXPECT_EQ(layout->missingGlyphs, 0);
    }
    // Closing punctuation never starts a line: the break moves before the character it follows.
    TextStyle style = Style(32.0f);
    style.font = "ZHS";
    style.maxWidth = Engine().PreferredWidth("你好世", style) + 2.0f;
    auto layout = Engine().Layout("你好世。你好世界", style);
    for (const TextLine& line : layout->lines) EXPECT_FALSE(LineText(*layout, line).starts_with("。"));
    // Three characters fit, but then "。" would open the second line. The break moves back before
    // "世", which leaves two on the first.
    EXPECT_EQ(LineText(*layout, layout->lines[0]), "你好");
}

TEST(TextEngine, TagsTakeNoWidth) {
    TextStyle style = Style(32.0f);
    auto tagged = Engine().Layout("<color=#ff0000>red</color> and <b>bold</b> <font=EN>end</font>", style);
    auto plain = Engine().Layout("red and bold end", style);
    EXPECT_EQ(tagged->text, plain->text);
    // Equal sizes also show that neither the bold tag nor the EN font tag changes a width here.
    EXPECT_EQ(tagged->size, plain->size);
    ASSERT_EQ(tagged->glyphs.size(), plain->glyphs.size());
    EXPECT_TRUE(tagged->glyphs[0].tagColor);
    EXPECT_EQ(tagged->glyphs[0].color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // The space has no glyph, so index 3 comes right after the three letters of "red".
    EXPECT_FALSE(tagged->glyphs[3].tagColor);  // 'a' of "and"

    auto bigger = Engine().Layout("<size=64>red</size> and bold end", style);
    EXPECT_GT(bigger->size.x, plain->size.x);
    style.richText = false;
    // With rich text off the tags are ordinary letters and take up width.
    EXPECT_GT(Engine().Layout("<b>bold</b>", style)->size.x, Engine().Layout("bold", style)->size.x);
}

TEST(TextEngine, NewlinesBreakAndBelongToTheirLine) {
    for (const char* text : {"one\ntwo", "one\r\ntwo"}) {
        auto layout = Engine().Layout(text, Style(32.0f));
        ASSERT_EQ(layout->LineCount(), 2) << text;
        // The break characters count in the line they end, so the two counts add up to the whole
        // length, for "\r\n" as for "\n".
        EXPECT_EQ(layout->lines[0].charCount + layout->lines[1].charCount, layout->length) << text;
        // "two" is the last three characters: it starts at 4 after "\n" and at 5 after "\r\n".
        EXPECT_EQ(layout->lines[1].firstChar, layout->length - 3) << text;
        EXPECT_EQ(layout->glyphs.size(), 6u) << text;
    }
    EXPECT_EQ(Engine().Layout("", Style(0.0f))->glyphs.size(), 0u);  // no size and no text: nothing, and no trouble
}

TEST(TextEngine, CaretsStopBetweenClustersOnEveryLine) {
    TextStyle style = Style(32.0f);
    style.align = TextAlign::Left;
    auto abc = Engine().Carets("a<b>b</b>c", style);
    // There is one stop before each cluster and one after the last, so three letters give four.
    // Indices count shown characters, without the tags.
    ASSERT_EQ(abc.size(), 4u);
    for (size_t i = 0; i < abc.size(); ++i) EXPECT_EQ(abc[i].charIndex, static_cast<int32_t>(i));
    EXPECT_NEAR(abc[0].x, 0.0f, 0.5f);
    EXPECT_NEAR(abc[3].x, Engine().Layout("abc", style)->size.x, 0.5f);
    EXPECT_LT(abc[1].x, abc[2].x);

    style.font = "TH";
    // Five code points form three clusters, and so four stops instead of six.
    EXPECT_EQ(Engine().Carets("กที่ก", style).size(), 4u);  // the consonant and its two marks are one stop
    style.font = "VI";
    auto decomposed = Engine().Carets("e\xCC\x81x", style);  // e, a combining acute, x
    ASSERT_EQ(decomposed.size(), 3u);
    // The accent belongs to the "e", so the stop after it has index 2 and index 1 has no stop.
    EXPECT_EQ(decomposed[1].charIndex, 2);

    style.font = "EN";
    // Only the first word fits, so the last stop must lie on the second line.
    style.maxWidth = Engine().PreferredWidth("lemon", style) + 4.0f;
    auto wrapped = Engine().Carets("lemon lime", style);
    EXPECT_EQ(wrapped.back().line, 1);
    EXPECT_EQ(wrapped.front().line, 0);
    style.align = TextAlign::Center;
    for (const CaretStop& stop : Engine().Carets("lemon lime", style)) {
        EXPECT_GT(stop.x, 0.0f);  // centred lines: no stop at the box's edges
        EXPECT_LT(stop.x, style.maxWidth);
    }
}

TEST(TextEngine, AlignsLinesInTheBox) {
    struct Case {
        TextAlign align;
        bool wrap;
        float factor;
    };
    for (Case c :
         {Case{TextAlign::Left, true, 0.0f}, Case{TextAlign::Center, true, 0.5f}, Case{TextAlign::Right, true, 1.0f},
          Case{TextAlign::Center, false, 0.5f}, Case{TextAlign::Right, false, 1.0f}}) {
        TextStyle style = Style(32.0f, 500.0f);
        style.align = c.align;
        style.wrap = c.wrap;
        auto layout = Engine().Layout("Hi", style);
        ASSERT_EQ(layout->LineCount(), 1);
        const TextLine& line = layout->lines[0];
        EXPECT_NEAR(line.left, c.factor * (500.0f - line.width), 1.0f) << EnumName(c.align) << c.wrap;
        EXPECT_NEAR(layout->glyphs[0].origin.x, line.left, 3.0f);
        EXPECT_LT(layout->glyphs[0].origin.y, 0.0f);  // y grows up, text hangs below the top edge
    }
}

TEST(TextEngine, PreferredSizeIsOfTheWholeText) {
    TextStyle style = Style(32.0f, 200.0f);
    const std::string text = "a fairly long title for one line";
    auto wrapped = Engine().Layout(text, style);
    float width = Engine().PreferredWidth(text, style);
    // The preferred width ignores the style's maximum width, while the preferred height below is
    // that of the wrapped text.
    EXPECT_GT(width, 200.0f);
    EXPECT_EQ(Engine().PreferredHeight(text, style), wrapped->size.y);
    TextStyle single = style;
    single.maxWidth = 0.0f;
    EXPECT_EQ(Engine().Layout(text, single)->LineCount(), 1);
    // More than twice the height of one line means that the text took at least three.
    EXPECT_GT(wrapped->size.y, Engine().Layout(text, single)->size.y * 2.0f);
}

TEST(TextEngine, CharacterSpacingWidensEachGapAndThePreferredWidth) {
    const std::string text = "Boutique";  // eight letters
    const TextStyle plain = Style(32.0f);
    TextStyle spaced = plain;
    spaced.characterSpacing = 10.0f;
    const float before = Engine().PreferredWidth(text, plain), after = Engine().PreferredWidth(text, spaced);
    // Every letter moves on by the spacing; the width grows by it once a letter, give or take the last one's share.
    EXPECT_GE(after - before, 7 * 10.0f - 1.0f);
    // Eight letters have seven gaps, so the growth lies between 70 and 80, with a pixel of
    // tolerance at either end.
    EXPECT_LE(after - before, 8 * 10.0f + 1.0f);
    auto a = Engine().Layout(text, plain), b = Engine().Layout(text, spaced);
    ASSERT_EQ(a->glyphs.size(), b->glyphs.size());
    // Positions are taken from the first letter, so a shift of the whole text cannot hide a wrong
    // gap. Letter 3, for example, must stand 30 further right than without spacing.
    for (size_t i = 1; i < a->glyphs.size(); ++i)
        EXPECT_NEAR((b->glyphs[i].origin.x - b->glyphs[0].origin.x) - (a->glyphs[i].origin.x - a->glyphs[0].origin.x),
                    10.0f * static_cast<float>(i), 1.0f)
            << "letter " << i;
}

TEST(TextEngine, AFontTagDrawsItsSpanInThatFont) {
    // The same Latin word in the game's own face and, tagged, in another family (every table font leads with the
    // game's face for Latin, so the tag names a family): their widths differ, and only the tagged span changes.
    const TextStyle style = Style(40.0f);
    const float own = Engine().PreferredWidth("Mmmm", style);
    const float tagged = Engine().PreferredWidth("<font=\"Noto Sans\">Mmmm</font>", style);
    EXPECT_GT(std::abs(tagged - own), 4.0f) << own << " vs " << tagged;
    const float mixed = Engine().PreferredWidth("Mmmm<font=\"Noto Sans\">Mmmm</font>", style);
    // The sum holds only if the tag leaves the letters before it in the first font and changes
    // those inside it.
    EXPECT_NEAR(mixed, own + tagged, 2.0f);
}

TEST(TextEngine, BestFitShrinksUntilItFits) {
    TextStyle style = Style(60.0f, 300.0f);
    style.maxHeight = 90.0f;
    const std::string text = "Collect all the ribbons before the moves run out";
    // The asked size must fail first, or the fitted one would show nothing about shrinking.
    EXPECT_FALSE(Engine().Layout(text, style)->Fits());
    auto fitted = Engine().LayoutBestFit(text, style, 10.0f);
    EXPECT_LT(fitted->fontSize, 60.0f);
    EXPECT_TRUE(fitted->Fits());
    EXPECT_LE(fitted->size.y, 90.0f);
    TextStyle larger = style;
    larger.size = fitted->fontSize + 1.0f;
    // One pixel more no longer fits, so the search returned about the largest size that does, not
    // just some smaller one.
    EXPECT_FALSE(Engine().Layout(text, larger)->Fits());

    style.maxHeight = 5.0f;  // nothing fits: the smallest size is used
    // The smallest size is a floor: the result has it even though the text still overflows.
    EXPECT_EQ(Engine().LayoutBestFit(text, style, 12.0f)->fontSize, 12.0f);

    TextStyle roomy = Style(40.0f, 1000.0f);
    roomy.maxHeight = 200.0f;
    // Text with room to spare keeps the asked size, as fitting only shrinks and does not enlarge.
    EXPECT_EQ(Engine().LayoutBestFit("Play", roomy, 10.0f)->fontSize, 40.0f);

    TextStyle oneLine = Style(60.0f, 200.0f);
    oneLine.wrap = false;
    // Without wrapping there is no height limit to meet, so the width alone has to bring the size
    // down.
    auto narrowed = Engine().LayoutBestFit("Unwrapped title", oneLine, 8.0f);
    EXPECT_LE(narrowed->size.x, 200.0f);
    EXPECT_LT(narrowed->fontSize, 60.0f);
}

TEST(TextEngine, EveryScriptHasGlyphs) {
    struct Case {
        const char* font;
        const char* text;
    };
    const Case cases[] = {
        {"EN", "Level complete! 123"},
        {"RU", "Уровень пройден! Ёлка"},
        {"ZHS", "关卡完成，恭喜！"},
        {"ZHT", "關卡完成，恭喜！"},
        {"JP", "レベルクリア！ありがとう"},
        {"KO", "레벨 완료! 축하합니다"},
        {"VI", "Tiếng Việt: Hoàn thành màn chơi, ưu đãi đặc biệt"},
        {"TH", "ผ่านด่านแล้ว! ยินดีด้วย น้ำ ที่สุด"},
    };
    for (const Case& c : cases) {
        TextStyle style = Style(40.0f);
        style.font = c.font;
        style.outlineWidth = 3.0f;
        auto layout = Engine().Layout(c.text, style);
        // Layout does not fail on a character without a glyph, it counts it, so this count is what
        // tells of a script that the fonts do not cover.
        EXPECT_EQ(layout->missingGlyphs, 0) << c.font;
        EXPECT_GE(layout->glyphs.size(), 5u) << c.font;
        EXPECT_FALSE(Engine().BuildQuads(*layout, style).quads.empty()) << c.font;
    }
}

TEST(TextEngine, CountsCharactersNoFontCanDraw) {
    // A private-use character that no installed font draws: the check above is not vacuous.
    auto layout = Engine().Layout(
        "a\xF4\x8F\xBF\xBD"
        "b",
        Style(32.0f));
    EXPECT_EQ(layout->missingGlyphs, 1);
    // The character leaves no glyph, not even a box in its place; only "a" and "b" remain.
    EXPECT_EQ(layout->glyphs.size(), 2u);
}

TEST(TextEngine, AMisspeltFontIsToldAndStillDraws) {
    auto layout = Engine().Layout("<font=Quicksnad>Sale</font>", Style(32.0f));
    EXPECT_EQ(layout->missingGlyphs, 0);
    EXPECT_EQ(layout->glyphs.size(), 4u);
    // Counts the logged messages that contain the fragment, so other messages in the log do no
    // harm.
    auto said = [](const std::string& fragment) {
        auto messages = test::LoggedMessages();
        return std::count_if(messages.begin(), messages.end(),
                             [&](const std::string& m) { return m.find(fragment) != std::string::npos; });
    };
    EXPECT_EQ(said("no font of \"Quicksnad\""), 1);
    // The usual family list must not be reported: the warning is for names that find no font.
    EXPECT_EQ(said("no font of \"Quicksand, Noto Sans\""), 0);
    // The text differs from the first, so the layout cache cannot answer and the name is looked up
    // again.
    Engine().Layout("<font=Quicksnad>Sale again</font>", Style(32.0f));
    EXPECT_EQ(said("no font of \"Quicksnad\""), 1);  // once per name
}

TEST(TextEngine, VietnameseMarksStackAboveAndBelow) {
    TextStyle style = Style(60.0f);
    style.font = "VI";
    // Bounds hold the bottom in y and the top in w, with y growing upwards.
    auto plainE = Engine().BuildQuads(*Engine().Layout("E", style), style).bounds;
    auto marked = Engine().BuildQuads(*Engine().Layout("Ệ", style), style).bounds;
    EXPECT_GT(marked.w, plainE.w + 5.0f);  // circumflex and acute above
    EXPECT_LT(marked.y, plainE.y - 3.0f);  // dot below
    // Decomposed input shapes to the same marks.
    auto decomposed = Engine().BuildQuads(*Engine().Layout("E\xCC\xA3\xCC\x82", style), style).bounds;
    // Two pixels of tolerance allow for marks that are placed one by one instead of drawn as part
    // of one glyph.
    EXPECT_NEAR(decomposed.w, marked.w, 2.0f);
    EXPECT_NEAR(decomposed.y, marked.y, 2.0f);
}

TEST(TextEngine, ThaiBreaksBetweenWordsNotInsideClusters) {
    TextStyle style = Style(32.0f);
    style.font = "TH";
    const std::string text = "ยินดีต้อนรับสู่ร้านของเราวันนี้มีของขวัญพิเศษ";
    // A third of the full width forces at least three lines, and with them breaks inside text that
    // has no spaces.
    style.maxWidth = Engine().PreferredWidth(text, style) / 3.0f;
    auto layout = Engine().Layout(text, style);
    EXPECT_GE(layout->LineCount(), 3);
    EXPECT_EQ(layout->missingGlyphs, 0);
    for (const TextLine& line : layout->lines) {
        std::string shown = LineText(*layout, line);
        // The decoding below reads three bytes, the length of every Thai character in UTF-8. The
        // bytes E0 B8 B4, for example, give 0x0e34, one of the marks that must not come first.
        ASSERT_GE(shown.size(), 3u);
        // Thai vowel and tone marks that sit on a consonant never start a line.
        uint32_t first = (static_cast<unsigned char>(shown[0]) & 0x0f) << 12 |
                         (static_cast<unsigned char>(shown[1]) & 0x3f) << 6 |
                         (static_cast<unsigned char>(shown[2]) & 0x3f);
        bool mark = first == 0x0e31 || (first >= 0x0e34 && first <= 0x0e3a) || (first >= 0x0e47 && first <= 0x0e4e);
        EXPECT_FALSE(mark) << shown;
    }
}

TEST(TextEngine, VisibleCharactersInUtf16) {
    TextStyle style = Style(32.0f);
    auto pair = Engine().Layout(
        "a\xF0\x9F\x98\x80"
        "b",
        style);  // a, a character outside the basic plane, b
    // The middle character takes two units, so the length is 1 + 2 + 1 and "b" has index 3.
    EXPECT_EQ(pair->length, 4);
    EXPECT_EQ(pair->glyphs.back().charIndex, 3);

    style.maxWidth = Engine().PreferredWidth("berry plum", style) + 4.0f;
    float lineHeight = Engine().Layout("berry", style)->size.y;
    // Room for one line and a half: the second line does not count as visible unless all of it
    // fits.
    style.maxHeight = lineHeight * 1.5f;
    auto layout = Engine().Layout("berry plum kiwi fig lime", style);
    ASSERT_EQ(layout->LineCount(), 3);
    // The characters before the second line are exactly those of the first.
    EXPECT_EQ(layout->visibleCharacters, layout->lines[1].firstChar);
    EXPECT_FALSE(layout->Fits());
    style.maxHeight = lineHeight * 3.2f;
    EXPECT_TRUE(Engine().Layout("berry plum kiwi fig lime", style)->Fits());
}

TEST(TextEngine, RevealShowsOnlyTheFirstCharacters) {
    TextStyle style = Style(32.0f);
    style.outlineWidth = 2.0f;
    auto layout = Engine().Layout("<color=#ff0000>ab</color>cd", style);
    TextQuads all = Engine().BuildQuads(*layout, style);
    // The last argument limits how many characters are shown, and the default shows all. The
    // layout stays whole, so letters do not move while a text is revealed.
    TextQuads two = Engine().BuildQuads(*layout, style, 2);
    EXPECT_EQ(all.quads.size(), 8u);  // four outlines, then four fills
    ASSERT_EQ(two.quads.size(), 4u);
    EXPECT_EQ(two.quads[0].layer, GlyphLayer::Outline);
    EXPECT_EQ(two.quads[1].layer, GlyphLayer::Outline);
    EXPECT_EQ(two.quads[2].layer, GlyphLayer::Fill);
    // The limit holds in both layers, so no outline appears ahead of its letter.
    for (const GlyphQuad& q : two.quads) EXPECT_LT(q.charIndex, 2);
    EXPECT_TRUE(Engine().BuildQuads(*layout, style, 0).quads.empty());
}

// Letters placed at different times lie on different pages: a text mixing them draws each page's letters together,
// in one call a page and layer, outlines still under every fill and each page's letters in text order.
TEST(TextEngine, LettersOfOneTextOnTwoPagesDrawAPageAtATime) {
    // An engine of its own, since the test depends on which letters lie on which page and on how
    // full the pages are.
    TextEngine engine;
    TextStyle style = Style(200.0f);
    style.outlineWidth = 2.0f;
    constexpr float kBigRaster = 4.0f;  // letters some 800 pixels high: a few fill a page
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const TextQuads placed = engine.BuildQuads(*engine.Layout(alphabet, style), style, -1, kBigRaster);
    // The test needs letters on different pages; if all fitted on one there would be nothing to
    // mix.
    ASSERT_GE(engine.Atlas().PageCount(), 2);
    const GlyphQuad& firstFill = *std::find_if(placed.quads.begin(), placed.quads.end(),
                                               [](const GlyphQuad& q) { return q.layer == GlyphLayer::Fill; });
    // Fills come after all outlines and are grouped by page, so the first and the last fill lie on
    // different pages.
    const GlyphQuad& lastFill = placed.quads.back();
    ASSERT_NE(firstFill.page, lastFill.page);
    const std::string mixed = {alphabet[static_cast<size_t>(firstFill.charIndex)],
                               alphabet[static_cast<size_t>(lastFill.charIndex)]};
    // The same two letters in thinner outlines, each a glyph of its own a hair smaller, fill every page until two
    // more are opened: the letters find no room to gather on one page, and keep their own.
    const int32_t pages = engine.Atlas().PageCount();
    TextStyle filler = style;
    for (int i = 1; engine.Atlas().PageCount() < pages + 2; ++i) {
        // Widths go 1.99, 1.98 and so on. A glyph is kept for each outline width, so each round
        // adds new ones to the atlas instead of finding the old.
        filler.outlineWidth = style.outlineWidth - 0.01f * static_cast<float>(i);
        engine.BuildQuads(*engine.Layout(mixed, filler), filler, -1, kBigRaster);
    }

    const TextQuads quads = engine.BuildQuads(*engine.Layout(mixed + mixed + mixed, style), style, -1, kBigRaster);
    ASSERT_EQ(quads.quads.size(), 12u);  // six outlines, then six fills
    const std::vector<QuadRun> runs = RunsOf(quads.quads);
    // Two pages times two layers. Outlines of both pages must come before any fill, so a page
    // cannot be finished in one run.
    ASSERT_EQ(runs.size(), 4u) << "a run for each page, outlines and fills apart";
    for (size_t i = 0; i < quads.quads.size(); ++i) {
        const GlyphQuad& q = quads.quads[i];
        EXPECT_EQ(q.layer, i < 6 ? GlyphLayer::Outline : GlyphLayer::Fill) << i;
        // Each group holds three quads, so 0, 3, 6 and 9 start a new one, where the index may step
        // back. Within a group it must rise, as in letters 0, 2, 4 and then 1, 3, 5.
        if (i % 3 != 0) {
            EXPECT_GT(q.charIndex, quads.quads[i - 1].charIndex) << "text order within a page";
        }
    }
}

// Where the newest of its pages has room, a text whose letters were placed at different times gathers them there
// as copies: its quads lie on one page, a run a layer, and it shows as it would with every letter placed at once.
TEST(TextEngine, LettersOfOneTextGatherOnThePageWithRoom) {
    TextEngine engine;
    TextStyle style = Style(80.0f);
    style.outlineWidth = 2.0f;
    constexpr float kRaster = 4.0f;  // letters some 320 pixels high: these fill a page and start another
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const TextQuads placed = engine.BuildQuads(*engine.Layout(letters, style), style, -1, kRaster);
    // The test needs exactly two pages: the first full, the second begun and with room left.
    ASSERT_EQ(engine.Atlas().PageCount(), 2);
    const GlyphQuad& first = *std::find_if(placed.quads.begin(), placed.quads.end(),
                                           [](const GlyphQuad& q) { return q.layer == GlyphLayer::Fill; });
    const GlyphQuad& last = placed.quads.back();
    ASSERT_EQ(first.page, 0);
    ASSERT_EQ(last.page, 1);
    const std::string mixed = {letters[static_cast<size_t>(first.charIndex)],
                               letters[static_cast<size_t>(last.charIndex)]};

    const TextQuads gathered = engine.BuildQuads(*engine.Layout(mixed, style), style, -1, kRaster);
    ASSERT_EQ(gathered.quads.size(), 4u);
    // The letter from page 0 must be copied to page 1, where the other one already lies.
    for (const GlyphQuad& q : gathered.quads) EXPECT_EQ(q.page, 1);
    // Outlines and fills on the same page follow each other without a change of page, so all four
    // quads make one run.
    EXPECT_EQ(RunsOf(gathered.quads).size(), 1u);
    // The letter keeps its own place on the first page for the texts that found it there.
    const TextQuads again = engine.BuildQuads(*engine.Layout(letters, style), style, -1, kRaster);
    EXPECT_EQ(std::find_if(again.quads.begin(), again.quads.end(),
                           [](const GlyphQuad& q) { return q.layer == GlyphLayer::Fill; })
                  ->page,
              0);

    // This engine has placed nothing else, so the two letters are rasterised together and serve as
    // the reference picture.
    TextEngine fresh;
    const TextQuads together = fresh.BuildQuads(*fresh.Layout(mixed, style), style, -1, kRaster);
    Bitmap shown(1000, 700), expected(1000, 700);
    ComposeText(shown, gathered, engine.Atlas(), {50.0f, 50.0f}, kRaster);
    ComposeText(expected, together, fresh.Atlas(), {50.0f, 50.0f}, kRaster);
    // Two empty bitmaps would be equal as well, so the reference must show some ink first.
    ASSERT_GE(InkBounds(expected, 128).x, 0);
    // Compares exactly, without tolerance: a copied glyph may not differ by a single pixel from
    // one rasterised in place.
    EXPECT_TRUE(shown.pixels == expected.pixels);
}

TEST(TextEngine, OutlineWidensInkByItsWidth) {
    TextStyle style = Style(48.0f);
    Bitmap fill = Render("Velvet Row", style);
    for (float width : {2.0f, 5.0f}) {
        style.outlineWidth = width;
        Bitmap outlined = Render("Velvet Row", style);
        glm::ivec4 a = InkBounds(fill, 8), b = InkBounds(outlined, 8);
        ASSERT_GE(a.x, 0);
        // Both bitmaps use the same origin, so the edges compare directly. Each side must move
        // outwards by the width: the lower edges get smaller and the upper ones larger.
        EXPECT_NEAR(a.x - b.x, width, 1.0f);
        EXPECT_NEAR(a.y - b.y, width, 1.0f);
        EXPECT_NEAR(b.z - a.z, width, 1.0f);
        EXPECT_NEAR(b.w - a.w, width, 1.0f);
    }
}

TEST(TextEngine, ShadowLiesUnderTheOutlineMovedByItsOffset) {
    TextStyle style = Style(48.0f);
    style.outlineWidth = 3.0f;
    style.outlineColor = {0.2f, 0.0f, 0.3f, 0.8f};
    style.shadow = true;
    style.shadowOffset = {4.0f, -6.0f};
    style.shadowColor = {0.0f, 0.0f, 0.0f, 0.5f};
    TextQuads quads = Engine().BuildQuads(*Engine().Layout("Hi", style), style);
    // Two letters in three layers: shadows at 0 and 1, outlines at 2 and 3, fills at 4 and 5.
    ASSERT_EQ(quads.quads.size(), 6u);
    const GlyphQuad& shadow = quads.quads[0];
    const GlyphQuad& outline = quads.quads[2];
    EXPECT_EQ(shadow.layer, GlyphLayer::Shadow);
    EXPECT_EQ(outline.layer, GlyphLayer::Outline);
    EXPECT_EQ(shadow.uv, outline.uv);  // the outline's silhouette
    EXPECT_EQ(shadow.corners[0], outline.corners[0] + glm::vec2(4.0f, -6.0f));
    // The shadow fades with the outline that casts it: 0.5 times 0.8 gives 0.4.
    EXPECT_FLOAT_EQ(shadow.colors[0].a, 0.5f * 0.8f);
    // The bounds take in the shadow, which here reaches 6 pixels lower than the outline it copies.
    EXPECT_FLOAT_EQ(quads.bounds.y, std::min(shadow.corners[0].y, quads.quads[3].corners[0].y));  // never clipped
}

TEST(TextEngine, GradientRunsTopToBottomAndTagsOverrideIt) {
    TextStyle style = Style(48.0f);
    style.gradient = true;
    style.gradientTop = {1.0f, 1.0f, 0.0f, 1.0f};
    style.gradientBottom = {1.0f, 0.0f, 0.0f, 1.0f};
    auto layout = Engine().Layout("H<color=#0000ff>H</color>", style);
    TextQuads quads = Engine().BuildQuads(*layout, style);
    ASSERT_EQ(quads.quads.size(), 2u);
    const GlyphQuad& graded = quads.quads[0];
    // Corner 0 is at the bottom and corners 1 and 2 are at the top, where green is stronger.
    EXPECT_GT(graded.colors[1].g, graded.colors[0].g);  // top is yellower than bottom
    EXPECT_EQ(graded.colors[1], graded.colors[2]);
    // A colour tag replaces the gradient, so the second letter is plain blue.
    EXPECT_EQ(quads.quads[1].colors[0], glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST(TextEngine, RasterScaleKeepsQuadsInDesignPixels) {
    TextStyle style = Style(40.0f);
    auto layout = Engine().Layout("Scale", style);
    // The scale changes only how finely glyphs are rasterised. The bounds must agree to within a
    // pixel, or text would change its size on a sharper screen.
    glm::vec4 one = Engine().BuildQuads(*layout, style, -1, 1.0f).bounds;
    glm::vec4 two = Engine().BuildQuads(*layout, style, -1, 2.0f).bounds;
    EXPECT_NEAR(one.x, two.x, 1.0f);
    EXPECT_NEAR(one.z, two.z, 1.0f);
    EXPECT_NEAR(one.w, two.w, 1.0f);
}

}  // namespace
}  // namespace vr
