/*
 * Checks the step that turns written table and language sources into the bytes the game's readers
 * take. Each test hands TableSource a source string and the file name to use in messages, then
 * looks at the compiled bytes or at the list of errors. The sources are built in place, so no test
 * here needs a fixture or files on disk.
 */
#include "app/tables/BaseExcel.h"
#include "app/tables/MetaTables.h"
#include "app/tables/TableSource.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// A streak table's source: its header, then these lines.
std::string Streaks(const char* lines) { return fmt::format("Id^Type^Props\n{}", lines); }

TEST(TableSource, CommentsAndBlankLinesGoAndTheHeaderIsChecked) {
    auto compiled = TableSource::CompileTable("WinningStreak",
                                              "# streak boosters\n\nId^Type^Props\n  # one win\n1^0^21_1\r\n2^0^22_1\n",
                                              "WinningStreak.table");
    ASSERT_TRUE(compiled.Ok()) << compiled.errors.front();
    // Only the two rows are left: the indented comment goes like the one at the margin, and the
    // first row's \r\n has become a plain \n.
    EXPECT_EQ(compiled.bytes, "1^0^21_1\n2^0^22_1\n");
}

TEST(TableSource, ErrorsNameTheSourceLine) {
    struct Case {
        std::string table;
        std::string source;
        std::string error;
    };
    std::vector<Case> cases{
        {"WinningStreak", "# c\nId^Type^Prop\n1^0^x\n",
         "WinningStreak.table:2: the header row should be Id^Type^Props"},
        {"WinningStreak", "# c\n", "WinningStreak.table:1: the header row should be"},
        {"WinningStreak", Streaks("1^0^x\n# gap\n\n2^1.5^y\n"), "WinningStreak.table:5:"},
        {"WinningStreak", Streaks("1^0^x\n1^0^y\n"), "WinningStreak.table:3:"},
        {"WinningStreak", Streaks("1^0\n"), "WinningStreak.table:2:"},
        {"Nothing", "Id\n1\n", "Nothing.table:0: 'Nothing' is no table of the game"},
    };
    for (const auto& c : cases) {
        auto compiled = TableSource::CompileTable(c.table, c.source, c.table + ".table");
        ASSERT_FALSE(compiled.Ok()) << c.source;
        // Searching back from position 0 can match only at the very start, so this is a prefix
        // check and the message may say more after it.
        EXPECT_EQ(compiled.errors.front().rfind(c.error, 0), 0u) << compiled.errors.front();
    }
    // The reason comes along: the key, or the column that did not parse.
    auto duplicate = TableSource::CompileTable("WinningStreak", Streaks("1^0^x\n1^0^y\n"), "w");
    EXPECT_NE(duplicate.errors.front().find("the key 1 is already in the table"), std::string::npos);
    auto number = TableSource::CompileTable("WinningStreak", Streaks("1^x^y\n"), "w");
    EXPECT_NE(number.errors.front().find("column Type"), std::string::npos);
}

TEST(TableSource, BinaryTablesCompileToWhatTheBinaryReaderReads) {
    std::string source =
        "Id^DressStep1^DressStep2^DressStep3^DressStep4^DressStep5^DressStep6^DressStep7^DressStep8"
        "^DressStep9^DressStep10^DressStep11^DressStep12^DressStep13^DressStep14^DressStep15"
        "^CostStar^DressSpecialOpt^UnlockOrder\n"
        "7^1011^2011^^^^^^^^^^^^^^1_2^0_0^1_2\n";
    auto compiled = TableSource::CompileTable("Demo_bytes", source, "Demo_bytes.table");
    ASSERT_TRUE(compiled.Ok());
    Demo_bytesExcel demo;
    BinaryReader reader(compiled.bytes);
    demo.Read(reader);
    ASSERT_EQ(demo.Count(), 1u);
    // A column from the start and the very last one are read back: an empty column lost between
    // them would shift what UnlockOrder gets.
    EXPECT_EQ((*demo.items.Find("7"))->DressStep2, "2011");
    EXPECT_EQ((*demo.items.Find("7"))->UnlockOrder, "1_2");
}

TEST(TableSource, LanguagesNeedAnIdAndEachIdOnce) {
    // A text may hold an equals sign of its own, or be empty.
    auto good = TableSource::CompileLanguage("# English\n1 = a = b\n2 =\n", "EN.lang");
    ASSERT_TRUE(good.Ok());
    auto bad = TableSource::CompileLanguage("1 = a\nno text here\n1 = again\n = empty id\n", "EN.lang");
    ASSERT_EQ(bad.errors.size(), 3u);
    EXPECT_EQ(bad.errors[0], "EN.lang:2: a text line reads \"id = text\"");
    EXPECT_EQ(bad.errors[1], "EN.lang:3: the text id 1 is already given");
    EXPECT_EQ(bad.errors[2].rfind("EN.lang:4:", 0), 0u);
}

}  // namespace
}  // namespace vr
