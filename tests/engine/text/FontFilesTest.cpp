/*
 * Checks that font file pages can be dropped from memory and come back on demand without changing
 * the text. The test lays out a line in several scripts, measures the resident font bytes, lets
 * the pages go, measures again and repeats the layout. The measuring relies on Linux's /proc.
 */
#include "engine/text/FontFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/text/TextEngine.h"

namespace vr::test {
namespace {

// The bytes of font files that this process holds resident, as the system counts them.
size_t ResidentFontFileBytes() {
    std::ifstream smaps("/proc/self/smaps");
    size_t bytes = 0;
    bool font = false;
    std::string line;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first, second;
        fields >> first >> second;
        // A mapping's header line has an address range with a dash and four permission letters,
        // such as "r--p"; the lines after it describe that mapping until the next header.
        if (first.find('-') != std::string::npos && second.size() == 4) {
            std::string path;
            // The path is the last field, so the loop keeps the last one it reads.
            for (std::string skip; fields >> skip;) path = skip;
            font = path.ends_with(".ttc") || path.ends_with(".ttf") || path.ends_with(".otf");
        } else if (font && first == "Rss:") {
            // The system gives this figure in kilobytes.
            bytes += std::stoull(second) * 1024;
        }
    }
    return bytes;
}

TEST(FontFiles, PagesLetGoAreReadAgainAsTextNeedsThemAndGiveTheSameText) {
    TextEngine engine;
    TextStyle style;
    style.font = "JP";
    style.size = 40.0f;
    const std::string text = "日本語 简体中文 繁體中文 한국어 English";
    const auto first = engine.Layout(text, style);
    ASSERT_EQ(first->missingGlyphs, 0);
    const size_t held = ResidentFontFileBytes();
    ASSERT_GT(held, 1u << 20) << "the CJK faces are read in to lay the names out";

    EXPECT_GT(LetGoOfFontFilePages(), 0);
    EXPECT_LT(ResidentFontFileBytes(), held / 20);

    // Without this the second layout could come from the cache and never touch the font files.
    engine.ClearLayoutCache();
    const auto again = engine.Layout(text, style);
    EXPECT_GT(ResidentFontFileBytes(), 0u) << "read again as the text needs them";
    ASSERT_EQ(again->glyphs.size(), first->glyphs.size());
    for (size_t i = 0; i < first->glyphs.size(); ++i) {
        EXPECT_EQ(again->glyphs[i].glyph, first->glyphs[i].glyph) << i;
        EXPECT_EQ(again->glyphs[i].origin, first->glyphs[i].origin) << i;
    }
    EXPECT_EQ(again->size, first->size);
}

}  // namespace
}  // namespace vr::test
