/*
 * Checks how markup becomes shown text with spans of style, and how UTF-8 byte offsets map to the
 * UTF-16 units in which a layout counts its characters.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(RichText, TagsAreRemovedAndUnknownTextStays) {
    struct Case {
        const char* markup;
        const char* shown;
        size_t spans;
    };
    const Case cases[] = {
        {"plain", "plain", 0},
        {"<b>bold</b> rest", "bold rest", 1},
        {"a<color=#ff0000>b</color>c", "abc", 1},
        {"<size=40><color=#00ff0080>x</color>y</size>", "xy", 2},
        {"<font=TH>ไทย</font>", "ไทย", 1},
        {"<font=\"Noto Sans\">n</font>", "n", 1},
        {"I <3 you, a < b > c", "I <3 you, a < b > c", 0},
        {"<color=red>x</color>", "<color=red>x", 0},  // not a colour: shown, and the closing tag has nothing to close
        {"<size=0>x", "<size=0>x", 0},
        {"<unknown>x</unknown>", "<unknown>x</unknown>", 0},
        {"open <b>never closed", "open never closed", 1},
    };
    for (const Case& c : cases) {
        RichText rich = RichText::Parse(c.markup);
        EXPECT_EQ(rich.text, c.shown) << c.markup;
        // Only styled text gets a span, one for each set of open tags: "x" under size and colour,
        // then "y" under size alone, make two.
        EXPECT_EQ(rich.spans.size(), c.spans) << c.markup;
    }
}

TEST(RichText, SpansCarryNestedValues) {
    RichText rich = RichText::Parse("<size=40>a<color=#11223344>b<b>c</b></color>d</size>");
    ASSERT_EQ(rich.text, "abcd");
    // One span a letter, since each stands under different tags; "d" keeps the size after the
    // colour has closed.
    ASSERT_EQ(rich.spans.size(), 4u);
    EXPECT_EQ(rich.spans[0].size, 40.0f);
    EXPECT_FALSE(rich.spans[0].color);
    ASSERT_TRUE(rich.spans[1].color);
    EXPECT_NEAR(rich.spans[1].color->r, 0x11 / 255.0f, 1e-6);
    EXPECT_NEAR(rich.spans[1].color->a, 0x44 / 255.0f, 1e-6);
    EXPECT_TRUE(rich.spans[2].bold);
    EXPECT_TRUE(rich.spans[2].color);
    EXPECT_EQ(rich.spans[3].begin, 3u);
    EXPECT_FALSE(rich.spans[3].color);
    EXPECT_EQ(rich.spans[3].size, 40.0f);
}

TEST(RichText, Utf16Units) {
    EXPECT_EQ(Utf16Length("abc"), 3);
    EXPECT_EQ(Utf16Length("Việt"), 4);
    // The literal is split because a hex escape would take the "b" as another digit.
    EXPECT_EQ(Utf16Length("a\xF0\x9F\x98\x80"
                          "b"),
              4);  // a surrogate pair counts two
    auto index = Utf16IndexOfBytes(
        "a\xE4\xBD\xA0"
        "b");  // a, a three-byte character, b
    // Five bytes give six entries: the last is the length, so an end offset can be looked up too.
    EXPECT_EQ(index, (std::vector<int32_t>{0, 1, 1, 1, 2, 3}));
}

}  // namespace
}  // namespace vr
