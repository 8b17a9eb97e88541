/*
 * Checks small static helpers for versions, curves, folders, identifiers, text formatting and
 * lookups with defaults. The tests do not depend on each other; the folder test alone writes to
 * disk, under a fresh name that it deletes at the end. The formatting tests also look at the log,
 * since unsupported values are reported there and not thrown.
 */
#include "core/DictionaryEx.h"
#include "core/PlatformU.h"
#include "core/StringFormat.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace vr {
namespace {

TEST(CrossU, VersionNumbers) {
    struct Case {
        const char* text;
        int value;
    };
    // Each part takes two decimal digits: 1.2.3 gives 1*10000 + 2*100 + 3 = 10203. Results stop at
    // 11199, so 1.12.0, which would be 11200, and 2.0.0 both give that; a part that is no number
    // counts as zero.
    for (auto c : {Case{"1.2.3", 10203}, Case{"1.10", 11000}, Case{"1.11.99", 11199}, Case{"1.12.0", 11199},
                   Case{"2.0.0", 11199}, Case{"1.x.5", 10005}, Case{"", 0}})
        EXPECT_EQ(CrossU::VersionNumber(c.text), c.value) << c.text;
    // 11102 is 1.11.2 in the same scheme, so a new client version needs a new number here.
    EXPECT_EQ(CrossU::GetClientVersionInt(), 11102);
}

TEST(BezierU, Points) {
    glm::vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{4, 0, 0}, p3{8, 8, 8};
    EXPECT_EQ(BezierU::CalculateCubicBezierPoint(0, p0, p1, p2), p0);
    EXPECT_EQ(BezierU::CalculateCubicBezierPoint(1, p0, p1, p2), p2);
    // The weights are halves and quarters, which floats hold exactly, so plain equality works; the
    // expected point is (1.5, 1, 0).
    EXPECT_EQ(BezierU::CalculateCubicBezierPoint(0.5f, p0, p1, p2), 0.25f * p0 + 0.5f * p1 + 0.25f * p2);
    EXPECT_EQ(BezierU::CalculateCubicBezierPoint(0.5f, p0, p1, p2, p3), (p0 + 3.0f * p1 + 3.0f * p2 + p3) / 8.0f);
    EXPECT_EQ(BezierU::CalculateLinePoint(1, p0, p2, 2), glm::vec3(2, 0, 0));
}

TEST(DirU, CreatesNestedFoldersOnce) {
    auto root = std::filesystem::temp_directory_path() / ("vr_dirs_" + GuidU::GenGuidShort());
    std::string nested = (root / "a" / "b").string();
    EXPECT_TRUE(DirU::CreateDir(nested));
    EXPECT_FALSE(DirU::CreateDir(nested));
    EXPECT_TRUE(DirU::CreateDir_ByFilePath((root / "c" / "shot.png").string()));
    EXPECT_TRUE(DirU::isDirExist((root / "c").string()));
    EXPECT_EQ(FileU::GetDirPath("shots/today/a.png"), "shots/today");
    EXPECT_EQ(FileU::GetDirPath("a.png"), "");
    std::filesystem::remove_all(root);
}

TEST(GuidU, FreshHexIdentifiers) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string id = GuidU::GenGuidShort();
        ASSERT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
        // The thirteenth digit is the version of a random UUID, written without hyphens.
        EXPECT_EQ(id[12], '4');
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(StringFormatNoBoxGC, Placeholders) {
    using F = StringFormatNoBoxGC;
    EXPECT_EQ(F::FormatNoBoxGC("...{0}%", 42), "...42%");
    EXPECT_EQ(F::FormatNoBoxGC("{0}", "text"), "text");
    EXPECT_EQ(F::FormatNoBoxGC("{0}-{5}", 1), "1-0");
    // Only a single digit between braces is a placeholder; two digits, a format suffix and an
    // unclosed brace are copied as they stand.
    EXPECT_EQ(F::FormatNoBoxGC("{{0}} {12} {0:N} {0", 7), "{7} {12} {0:N} {0");
    EXPECT_EQ(F::FormatNoBoxGC("{1}{0}", -0.25, int64_t{-9000000000}), "-9000000000-0.25");
    EXPECT_EQ(F::FormatNoBoxGC("{0}", 3.0), "3");
    // A float is written out with the exact value it holds, not shortened to 0.1.
    EXPECT_EQ(F::FormatNoBoxGC("{0}", 0.1f), "0.100000001490116119384765625");
    EXPECT_EQ(F::FormatNoBoxGC("{0}", 2.5), "2.5");
    test::ExpectLoggedErrors({"AppendNumber0to9 Error:12"});
    std::string s;
    F::AppendNumber0to9(s, 12);
    EXPECT_EQ(s, "");
}

TEST(StringFormatNoBoxGC, WarnsOfPlainKindsOnlyWhereTheyAreWritten) {
    using F = StringFormatNoBoxGC;
    auto warnings = [] {
        auto messages = test::LoggedMessages();
        return std::count_if(messages.begin(), messages.end(),
                             [](const std::string& m) { return m.find("AppendT Not Support") != std::string::npos; });
    };
    EXPECT_EQ(F::FormatNoBoxGC("{0} moves", 3, true, 'x'), "3 moves");
    EXPECT_EQ(warnings(), 0);
    EXPECT_EQ(F::FormatNoBoxGC("{1}{2}{1}", 3, true, 'x'), "TruexTrue");
    // Two uses of the bool and one of the char give three warnings, so a repeated placeholder
    // warns again.
    EXPECT_EQ(warnings(), 3);
    // The builder is reused: a long text and then a short one leave nothing of the first behind.
    EXPECT_EQ(F::FormatNoBoxGC("{0} and a long tail of words", 12345), "12345 and a long tail of words");
    EXPECT_EQ(F::FormatNoBoxGC("{0}", uint8_t{7}), "7");
}

TEST(DictionaryEx, DefaultsInsteadOfFailures) {
    std::vector<int> list{4, 5};
    EXPECT_EQ(DictionaryEx::Get(list, -1, 9), 9);
    EXPECT_EQ(DictionaryEx::Get(list, 2, 9), 9);
    EXPECT_EQ(DictionaryEx::Get(list, 1, 9), 5);
    EXPECT_EQ(DictionaryEx::Get<int>(nullptr, 0), 0);
    // Index 2 is just past the end, and Put ignores it instead of growing the list.
    DictionaryEx::Put(&list, 2, 7);
    EXPECT_EQ(list, (std::vector<int>{4, 5}));
    std::map<int, int> m{{1, 2}};
    EXPECT_EQ(DictionaryEx::Get(m, 1, 0), 2);
    EXPECT_EQ(DictionaryEx::Get(m, 3, -1), -1);
    DictionaryEx::AddIfNotContain(list, 5);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(DictionaryEx::RandomValue(std::vector<int>{6}), 6);
    EXPECT_EQ(DictionaryEx::RandomValue(std::vector<int>{}), 0);
}

}  // namespace
}  // namespace vr
