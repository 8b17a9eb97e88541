/*
 * Feeds short tables, as text and as bytes, to the table readers and checks the rows kept, the
 * keys they are found by and the errors logged for damaged input. Two sample tables cover the
 * shared rules: text rows are lines of cells parted by ^, binary rows follow a row count. Real
 * game tables then show the same rules on their own columns. Tests that provoke errors name them
 * to the log helper before reading.
 */
#include "app/tables/BaseExcel.h"
#include "app/tables/BoardTables.h"
#include "app/tables/MetaTables.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// Integer, text, integer, integer: the smallest table that shows every cell rule.
struct SampleVo {
    int32_t Id = 0;
    std::string Label;
    int32_t Count = 0;
    int32_t Extra = 0;
    // The order in this list is the order of the cells in a line: in 5^abc^^7 the third cell, left
    // empty, is Count and the fourth is Extra.
    VR_TABLE_COLUMNS(SampleVo, Id, Label, Count, Extra)
};

class SampleExcel : public KeyedExcel<SampleVo> {
public:
    // Error reports carry this name, so the expected messages below depend on its spelling.
    std::string_view Name() const override { return "SampleExcel"; }
    Row getVo(const std::string& key) const { return Find(key); }
};

struct SampleBinaryVo {
    int32_t Id = 0;
    std::string Text;
    VR_TABLE_COLUMNS(SampleBinaryVo, Id, Text)
};

class SampleBinaryExcel : public KeyedExcel<SampleBinaryVo, TableForm::Binary> {
public:
    std::string_view Name() const override { return "SampleBinaryExcel"; }
};

// Builds a binary table: the count, then an id and a length-prefixed text for each row. The count
// is written as given and not taken from the rows, so a test can claim more or fewer than there
// are.
std::string Binary(int32_t count, const std::vector<std::pair<int32_t, std::string>>& rows) {
    BinaryWriter writer;
    writer.WriteInt32(count);
    for (const auto& [id, text] : rows) {
        writer.WriteInt32(id);
        writer.WriteString(text);
    }
    return writer.bytes;
}

TEST(TextTable, CellsFillColumnsInOrderAndEmptyNumbersAreZero) {
    SampleExcel table;
    // The second line has two cells more than the columns, which are dropped without an error. In
    // the last one the blanks and the carriage return around 4 must not spoil the number.
    table.Read(std::string_view("5^abc^^7\n007^x^1^2^ignored^cells\r\n9^^-3^ 4 \r"));
    ASSERT_EQ(table.Count(), 3u);
    auto first = table.getVo("5");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Label, "abc");
    EXPECT_EQ(first->Count, 0);
    EXPECT_EQ(first->Extra, 7);
    // A number key is stored by its decimal text.
    EXPECT_TRUE(table.getVo("7"));
    EXPECT_FALSE(table.getVo("007"));
    EXPECT_EQ(table.getVo("9")->Extra, 4);
    // File order.
    std::vector<std::string> keys;
    for (const auto& [key, row] : table.items) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"5", "7", "9"}));
}

TEST(TextTable, FirstBadLineEndsTheTableAndNamesRowColumnAndCell) {
    struct Case {
        std::string text;
        size_t rowsKept;
        std::string report;
    };
    // Rows and columns are counted from 0, so 1.5 in the second line's third cell is row 1, col 2.
    // Rows before the bad line stay and those after it are not read, even when well formed. The
    // empty line fails at col 1, not col 0: its one cell is an empty number, which is zero, and
    // the text after it is missing.
    std::vector<Case> cases{
        {"1^a^2^3\n2^b^1.5^3\n3^c^4^5", 1, "ParseErro, file:SampleExcel, row:1,col:2, str:1.5"},
        {"1^a^2^3\n2^b^12a^3", 1, "ParseErro, file:SampleExcel, row:1,col:2, str:12a"},
        // An empty line inside the text is a row of one cell.
        {"1^a^2^3\n\n3^c^4^5", 1, "ParseErro, file:SampleExcel, row:1,col:1, str:"},
        {"1^a^2", 0, "ParseErro, file:SampleExcel, row:0,col:3, str:"},
        // A repeated key: the column is the number of columns.
        {"1^a^2^3\n2^b^2^3\n1^c^2^3\n4^d^2^3", 2, "ParseErro, file:SampleExcel, row:2,col:4, str:"},
    };
    std::vector<std::string> reports;
    for (const auto& c : cases) reports.push_back(c.report);
    reports.push_back("SampleExcel: the ");  // each report is followed by its reason
    test::ExpectLoggedErrors(reports);
    for (const auto& c : cases) {
        SampleExcel table;
        table.Read(std::string_view(c.text));
        EXPECT_EQ(table.Count(), c.rowsKept) << c.text;
        auto logged = test::LoggedMessages();
        // The search goes over all messages logged so far, so each case needs a report of its own;
        // otherwise an earlier case's message could satisfy it.
        EXPECT_NE(std::find_if(logged.begin(), logged.end(),
                               [&](const std::string& m) { return m.find(c.report) != std::string::npos; }),
                  logged.end())
            << c.text;
    }
}

TEST(TextTable, ReadingAgainKeepsOnlyTheNewRowsAndATrailingBreakAddsNone) {
    SampleExcel table;
    table.Read(std::string_view("1^a^1^1\n2^b^2^2\n"));
    EXPECT_EQ(table.Count(), 2u);
    table.Read(std::string_view("3^c^3^3\n"));
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_TRUE(table.getVo("3"));
    // An empty text is no row at all, unlike an empty line between two rows, which is read as one
    // and fails.
    table.Read(std::string_view(""));
    EXPECT_EQ(table.Count(), 0u);
}

TEST(TextTable, FloatsUseThePointOnEveryDeviceAndSkipGroupCommas) {
    GuideExcel guide;
    std::string row = "1^1^0^1^^1^1^0^1^1^1,250.5^-2.5e1^1^0.25^^0^0^3000002^0^1^1^Target^^0^^0";
    guide.Read(std::string_view(row));
    ASSERT_EQ(guide.items.size(), 1u);
    EXPECT_FLOAT_EQ(guide.items[0]->ArrowX, 1250.5f);
    EXPECT_FLOAT_EQ(guide.items[0]->ArrowY, -25.0f);
    EXPECT_FLOAT_EQ(guide.items[0]->TipX, 0.25f);
    EXPECT_FLOAT_EQ(guide.items[0]->TipY, 0.0f);

    // Whatever the device's language, a comma is never the decimal point.
    std::string comma = "1^1^0^1^^1^1^0^1^1^1,5^0^1^0^0^0^0^x^0^1^1^T^^0^^0";
    // Commas are dropped wherever they stand, not just before groups of three digits: 1,5 reads as
    // 15.
    guide.Read(std::string_view(comma));
    EXPECT_FLOAT_EQ(guide.items[0]->ArrowX, 15.0f);
}

TEST(TextTable, GuideKeepsEveryRowInFileOrderWithoutKeys) {
    GuideExcel guide;
    // Both rows begin with 7. In a keyed table the second would end the reading as a repeated key;
    // here both stay and are reached by position.
    guide.Read(
        std::string_view("7^1^0^1^0^1^5^0^1^1^0^0^1^0^0^0^0^a^0^1^1^T^^0^^0\n"
                         "7^1^0^1^0^1^5^0^1^1^0^0^1^0^0^0^0^b^0^1^1^T^^0^^0\n"));
    ASSERT_EQ(guide.items.size(), 2u);
    EXPECT_EQ(guide.items[1]->TipLanguage, "b");
}

TEST(TextTable, LookupsByNumberAndMissingKeys) {
    ItemExcel items;
    items.Read(std::string_view("2^1^n^d^Icon_Coin^0^0^0^0^0^0"));
    EXPECT_EQ(items.getVo(2)->ItemIcon, "Icon_Coin");
    EXPECT_FALSE(items.getVo(3));
    WinningStreakExcel streak;
    streak.Read(std::string_view("1^0^21_1\n2^0^21_1|22_1\n3^0^21_1|22_1|23_1"));
    // The reader leaves lists inside a cell alone: the bars are still there, and splitting them is
    // up to the caller.
    EXPECT_EQ(streak.getVo(3)->Props, "21_1|22_1|23_1");
    ElementGuide_BExcel guideB;
    guideB.Read(std::string_view("12^2006012^2007012^2008012^2009012^0"));
    EXPECT_TRUE(guideB.getVo("12"));
    EXPECT_FALSE(guideB.getVo("13"));
    // The second variant's rows copy straight into the first's.
    ElementGuideVo copy = *guideB.getVo("12");
    EXPECT_EQ(copy.ElementUnlock, 2007012);
}

TEST(BinaryTable, ReadsRowsAndKeepsTheFirstOfARepeatedId) {
    test::ExpectLoggedErrors({"the key 1 is already in the table"});
    SampleBinaryExcel table;
    // Unlike in a text table, a repeated id does not end the reading. The second row is logged and
    // dropped, but its text must still be read through, or the row with id 2 would start at the
    // wrong byte.
    std::string bytes = Binary(3, {{1, "one"}, {1, "again"}, {2, std::string(300, 'x')}});
    BinaryReader reader(bytes);
    table.Read(reader);
    ASSERT_EQ(table.Count(), 2u);
    EXPECT_EQ((*table.items.Find("1"))->Text, "one");
    EXPECT_EQ((*table.items.Find("2"))->Text.size(), 300u);  // a length of two LEB128 bytes
}

// A table of no rows is a table; a count below none is a damaged file, told as one that does not parse is.
TEST(BinaryTable, ZeroOrNegativeCountsGiveAnEmptyTableAndANegativeOneIsReported) {
    test::ExpectLoggedErrors({"SampleBinaryExcel: the row count is -5, less than none"});
    for (int32_t count : {0, -5}) {
        const size_t before = test::LoggedMessages().size();
        SampleBinaryExcel table;
        // One whole row follows the count in both rounds, so an empty table shows that the count
        // alone decides whether rows are read.
        std::string bytes = Binary(count, {{1, "one"}});
        BinaryReader reader(bytes);
        table.Read(reader);
        EXPECT_EQ(table.Count(), 0u);
        EXPECT_EQ(test::LoggedMessages().size(), before + (count < 0 ? 1 : 0)) << count;
    }
}

TEST(BinaryTable, ACountOrLengthPastTheDataIsReportedOnceAndStops) {
    test::ExpectLoggedErrors({"claims 1000000 rows", "the data ends inside row 1 of", "the data ends inside row 0 of",
                              "the data ends before the row count"});
    // A count far past the data, as a corrupt file claims: one report for the count, one where the data ends.
    {
        SampleBinaryExcel table;
        // Row 0 is whole and is kept. Row 1 claims three bytes of text but has two after the cut,
        // so it is dropped and the reading ends there.
        std::string bytes = Binary(1000000, {{1, "one"}, {2, "two"}});
        bytes.pop_back();  // cut inside the last text
        BinaryReader reader(bytes);
        table.Read(reader);
        EXPECT_EQ(table.Count(), 1u);
        int errors = 0;
        for (const auto& m : test::LoggedMessages()) errors += m.find("SampleBinaryExcel") != std::string::npos;
        // One message for the claimed count and one for the cut row; the other 999,998 claimed
        // rows must not add a message each.
        EXPECT_EQ(errors, 2);
    }
    // A text length that claims more than is left.
    {
        BinaryWriter writer;
        // The first 1 is the row count, the second the row's id. The length is pushed by hand
        // because WriteString would write the true one. The id reads well, yet the row is not kept
        // without its text.
        writer.WriteInt32(1);
        writer.WriteInt32(1);
        writer.bytes.push_back(static_cast<char>(0x7f));  // 127 bytes claimed, 2 present
        writer.bytes += "ab";
        SampleBinaryExcel table;
        BinaryReader reader(writer.bytes);
        table.Read(reader);
        EXPECT_EQ(table.Count(), 0u);
    }
    // No count at all.
    {
        SampleBinaryExcel table;
        // The length is given because the second byte is zero, where a plain C string would end.
        // Two bytes are too few for the four of the count.
        BinaryReader reader(std::string_view("\x01\x00", 2));
        table.Read(reader);
        EXPECT_EQ(table.Count(), 0u);
    }
}

TEST(MetaTables, RowsReadWithTheirColumns) {
    StoryExcel story;
    story.Read(std::string_view("1101^1^4001101^Bg_Boutique^1^Role_Mia^\n1102^3^4001102^^0^^"));
    // A closing ^ still makes a last, empty cell, so both lines have seven. Empty text cells are
    // no error.
    ASSERT_EQ(story.Count(), 2u);
    EXPECT_EQ((*story.items.Find("1101"))->RolePicId, "Role_Mia");
    IapProductExcel products;
    products.Read(std::string_view("CoinPack1^2010001^coins_1^coins_1^1^1.99^0^0^0^0^2_1000^^^^"));
    // The key column here is text, so the row is found by the cell as written.
    EXPECT_FLOAT_EQ((*products.items.Find("CoinPack1"))->PriceUSD, 1.99f);
    DressStepExcel dress;
    // The two literals join into one line of the table, with no break between them.
    dress.Read(
        std::string_view("1^1001_2001^1_2_3_4^1_1_2_2^0_0_0_300-1^0_0_0_0^2_200^1002^^2002-2003-2004^3002"
                         "^4002^^^^^^^^^^^"));
    EXPECT_EQ((*dress.items.Find("1"))->DressStep3, "2002-2003-2004");
}

}  // namespace
}  // namespace vr
