/*
 * Pins the text helpers: strict number parsing, number formatting, name cutting by display width,
 * splitting and the shared builder. The functions are called directly with literal inputs, mostly
 * edge cases, and nothing has to be set up first. The Try functions report a failure as an empty
 * optional, while the plain ones replace it with a default value.
 */
#include "core/StrU.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(StrU, IntegersParseStrictly) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // Blanks around the number and one sign are accepted; anything else beside the digits gives no
    // value. 2147483648 is one past the 32-bit maximum and is refused, not wrapped.
    const Case cases[] = {{"42", 42},         {" 42 ", 42},
                          {"+7", 7},          {"-7", -7},
                          {"12a", {}},        {"1.5", {}},
                          {"1,000", {}},      {"", {}},
                          {"-", {}},          {"2147483647", 2147483647},
                          {"2147483648", {}}, {"-2147483648", INT32_MIN},
                          {"--1", {}},        {"\t9\n", 9}};
    for (const auto& c : cases) EXPECT_EQ(StrU::TryParseInt(c.text), c.value) << c.text;
    EXPECT_EQ(StrU::ToInt_DV("", 7), 7);
    // A failed parse gives 0 here, the same as the text "0"; use TryParseInt where the difference
    // matters.
    EXPECT_EQ(StrU::ToInt("x"), 0);
    EXPECT_EQ(StrU::ToLong("1742198400000"), 1742198400000);
    // The lowest value has no positive counterpart in 64 bits, so a parser that reads the digits
    // first and negates later would overflow.
    EXPECT_EQ(StrU::ToLong("-9223372036854775808"), INT64_MIN);
}

TEST(StrU, FloatsParseInvariantly) {
    EXPECT_FLOAT_EQ(StrU::ToFloat("1.5e2"), 150.0f);
    EXPECT_FLOAT_EQ(StrU::ToFloat(" -0.25 "), -0.25f);
    EXPECT_FLOAT_EQ(StrU::ToFloat(".5"), 0.5f);
    EXPECT_FLOAT_EQ(StrU::ToFloat("+3"), 3.0f);
    for (const char* bad : {"1,5", "inf", "nan", "", "1.5x", "+-1", "1 000"})
        EXPECT_FALSE(StrU::TryParseFloat(bad)) << bad;
}

TEST(StrU, NumberTexts) {
    EXPECT_EQ(StrU::ToString_Better(5), "5");
    // Asked twice, so that a repeated request is seen to give the same text.
    EXPECT_EQ(StrU::ToString_Better(5), "5");
    EXPECT_EQ(StrU::ToString_Better(-1024), "-1024");
    EXPECT_EQ(StrU::ToString_Better(123456), "123456");
    EXPECT_EQ(StrU::ToString_Better(int64_t{961}), "961");
    EXPECT_EQ(StrU::ToString_Better(int64_t{-960}), "-960");
    EXPECT_EQ(StrU::ToString_Better(1.5f), "1.5");
    EXPECT_EQ(StrU::ToString_Better(0.25f), "0.25");
    EXPECT_EQ(StrU::ToString_Better(12.0f), "12");
    EXPECT_EQ(StrU::ToString_FixSize(7, 3), "007");
    // The width counts digits only, with the sign in front of them, and longer numbers are never
    // cut.
    EXPECT_EQ(StrU::ToString_FixSize(-7, 3), "-007");
    EXPECT_EQ(StrU::ToString_FixSize(1234, 2), "1234");
    EXPECT_EQ(StrU::ToString_FixSize2(5), "05");
    EXPECT_EQ(StrU::ToString_FixSize2(85), "85");
    EXPECT_EQ(StrU::ToString_FixSize2(123), "123");
    EXPECT_EQ(StrU::ToString_FixSize2(-5), "-05");
    EXPECT_EQ(StrU::ToString_MaxDot5(1.5f), "1.5");
    EXPECT_EQ(StrU::ToString_MaxDot5(2.0f), "2");
    // Rounds at the fifth decimal and does not truncate: 0.123456 becomes 0.12346.
    EXPECT_EQ(StrU::ToString_MaxDot5(0.123456f), "0.12346");
    // Rounds to zero, and the minus sign must go with it.
    EXPECT_EQ(StrU::ToString_MaxDot5(-0.000001f), "0");
    EXPECT_EQ(StrU::ToString_MaxDot8(0.000123456789), "0.00012346");
    EXPECT_EQ(NumberU::GetHumenReadStr(999), "999");
    EXPECT_EQ(NumberU::GetHumenReadStr(1000), "1 000");
    EXPECT_EQ(NumberU::GetHumenReadStr(1234567), "1 234 567");
    // The negative number stays ungrouped, unlike 1000 above.
    EXPECT_EQ(NumberU::GetHumenReadStr(-5000), "-5000");
}

TEST(StrU, EmptinessTests) {
    EXPECT_TRUE(StrU::IsNullOrEmptyOrZero("0"));
    // Only the single character "0" counts as zero; the text is not parsed.
    EXPECT_FALSE(StrU::IsNullOrEmptyOrZero("00"));
    EXPECT_FALSE(StrU::IsNullOrEmptyOrZero(" "));
    EXPECT_TRUE(StrU::IsNotNullOrEmpty(" "));
}

// Narrow characters count one and wide ones two. In the malformed case, "ab" and the bad byte need
// 2 + 2 = 4, more than the 3 allowed. Its literal is split after the escape because c and d are
// hex digits and would be read as part of it.
TEST(StrU, NameCutKeepsWholeCharacters) {
    EXPECT_EQ(StrU::Substring_MaxSize("Abcdef", 12), "Abcdef");
    EXPECT_EQ(StrU::Substring_MaxSize("AbcdefghijklmN", 12), "Abcdefghijkl");
    // Seven wide characters: six fit.
    EXPECT_EQ(StrU::Substring_MaxSize("一二三四五六七", 12), "一二三四五六");
    // é is Latin-1 and narrow, though two bytes.
    EXPECT_EQ(StrU::Substring_MaxSize("éééééééééééééé", 12), "éééééééééééé");
    // A character beyond the basic plane counts four and is never cut in half: 4 + 4 + 4 fits, a fourth does not,
    // and a width of 13 leaves no room for half of it.
    EXPECT_EQ(StrU::Substring_MaxSize("😀😀😀😀", 12), "😀😀😀");
    // Three faces use 12 of the 15, and a fourth would need 16.
    EXPECT_EQ(StrU::Substring_MaxSize("😀😀😀😀", 15), "😀😀😀");
    EXPECT_EQ(StrU::Substring_MaxSize("ab😀", 5), "ab");
    // A malformed byte counts as one wide character of its own.
    EXPECT_EQ(StrU::Substring_MaxSize("ab\xff"
                                      "cd",
                                      3),
              "ab");
    EXPECT_EQ(StrU::Substring_MaxSize("", 12), "");
}

TEST(StrU, Splits) {
    // The word "null" is treated like empty text and gives no pieces, whereas Split_ToStrList
    // turns empty text into one empty piece.
    EXPECT_TRUE(StrU::Split_Safe("null", ',').empty());
    EXPECT_TRUE(StrU::Split_Safe("", ',').empty());
    EXPECT_EQ(StrU::Split_Safe("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    // A piece that is no number becomes 0 and keeps its place, so positions still match the text.
    // With a default given, as in "4||", the empty last piece becomes -1 instead.
    EXPECT_EQ(StrU::Split_ToIntList("1_x_3", "_"), (std::vector<int32_t>{1, 0, 3}));
    EXPECT_EQ(StrU::Split_ToIntList("", "_"), (std::vector<int32_t>{0}));
    EXPECT_EQ(StrU::Split_ToIntList("4||", "||", -1), (std::vector<int32_t>{4, -1}));
    EXPECT_EQ(StrU::Split_ToStrList("", "|"), (std::vector<std::string>{""}));
    EXPECT_EQ(StrU::Split_ToStrList("2_100|1_0_1800|", "|"), (std::vector<std::string>{"2_100", "1_0_1800", ""}));
}

TEST(BuilderU, GivesAnEmptiedBuilder) {
    // Text left by one call is gone at the next, so a caller must be done with its text before the
    // builder is asked for again.
    BuilderU::GetStrBuilder() += "Assets/";
    EXPECT_TRUE(BuilderU::GetStrBuilder().empty());
}

}  // namespace
}  // namespace vr
