#include "app/TableFixture.h"
#include "app/tables/BoardTables.h"
#include "app/tables/ExcelFiles.h"
#include "app/tables/MetaTables.h"
#include "support/TestLog.h"

#include <cctype>

namespace vr {
namespace {

struct ExcelFilesTest : test::TableFixture {
    // Loads every table and runs frames until the loader says it is done.
    bool LoadAll() {
        bool done = false;
        ExcelFiles::LoadAll(OwnedCallback<>([&done] { done = true; }));
        for (int frame = 0; !done && frame < 5; ++frame) Frame();
        return done;
    }
};

TEST_F(ExcelFilesTest, RegistryHoldsEveryTableOnceInLoadOrder) {
    ExcelFiles::Init();
    ExcelFiles::Init();
    std::vector<std::string> names;
    for (const auto& [name, entry] : ExcelFiles::files()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"DressItem", "DressStep", "Element", "ElementGuide", "ElementGuide_B",
                                               "Guide", "IapProduct", "Item", "Language", "Story", "DecorationChapter",
                                               "DecorationTask", "Demo_bytes", "EndlessGift", "MergeItem",
                                               "ActivityLayout", "BattlePass", "StageReward", "WinningStreak"}));
    EXPECT_EQ(&ExcelFiles::files().Find("Item")->Reader(), &ItemExcel::Instance());
}

TEST_F(ExcelFilesTest, MissingTablesAreLoggedLeftEmptyAndCountedDone) {
    Write("tables/Item.txt", "1^1^n^d^Icon_Life^2^900^5^0^0^0\n2^1^n^d^Icon_Coin^0^0^0^0^0^0\n");
    BinaryWriter demo;
    demo.WriteInt32(1);
    demo.WriteInt32(4);
    for (int field = 0; field < 18; ++field) demo.WriteString(field == 17 ? "1_2" : "");
    Write("tables/Demo_bytes.bytes", demo.bytes);
    Start();
    // Rows left from an earlier read must not survive their table going missing.
    StoryExcel::Instance().Read(std::string_view("1101^1^t^^0^^"));

    test::ExpectLoggedErrors({"is missing", "Exists path:tables/"});
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(ItemExcel::Instance().Count(), 2u);
    EXPECT_EQ((*Demo_bytesExcel::Instance().items.Find("4"))->UnlockOrder, "1_2");
    EXPECT_EQ(StoryExcel::Instance().Count(), 0u);
    EXPECT_EQ(ElementExcel::Instance().Count(), 0u);
    int missing = 0;
    for (const auto& message : test::LoggedMessages()) missing += message.find("is missing") != std::string::npos;
    EXPECT_EQ(missing, 16);  // every table but the two written and the language table
    // Each asset is released once read, a few seconds later.
    Frames(40);
    EXPECT_FALSE(AddressU::IsCached(ExcelFiles::AddressOf("Item")));
}

TEST_F(ExcelFilesTest, AllCachedOrUnknownFinishesInsideTheCall) {
    test::ExpectLoggedErrors({"is missing", "Exists path:tables/"});
    Start();
    bool done = false;
    ExcelFiles::LoadAll(OwnedCallback<>([&done] { done = true; }));
    EXPECT_TRUE(done);
}

// The tables that ship with the game load without a single error and hold what the game needs now.
TEST_F(ExcelFilesTest, ShippedTablesLoadCleanly) {
    StartShipped();
    ASSERT_TRUE(LoadAll());
    for (int32_t id : {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24, 25, 31, 32, 33, 34, 41})
        EXPECT_TRUE(ItemExcel::Instance().getVo(id)) << "item " << id;
    for (int32_t streak : {1, 2, 3}) EXPECT_TRUE(WinningStreakExcel::Instance().getVo(streak));
    // The battle pass and the weekly collection are read by "1", "2"... up to their row count.
    auto gapless = [](const auto& items) {
        for (size_t i = 1; i <= items.Size(); ++i)
            if (!items.Find(std::to_string(i))) return false;
        return items.Size() > 0;
    };
    EXPECT_TRUE(gapless(BattlePassExcel::Instance().items));
    EXPECT_TRUE(gapless(StageRewardExcel::Instance().items));
    for (const auto& [id, row] : DressStepExcel::Instance().items) EXPECT_GE(row->Id, 1);
    EXPECT_GE(DressStepExcel::Instance().Count(), 1u);
    EXPECT_GE(ElementExcel::Instance().Count(), 5u);
    EXPECT_FALSE(GuideExcel::Instance().items.empty());
}

// An element worn down finds the row of its new hit points by putting that number in place of its full hit points
// in its id, so an id of a kind with several levels ends in its hit points and every lower level has its row.
// Elements over several tiles keep their one row.
TEST_F(ExcelFilesTest, WornElementsFindTheRowOfEachLowerLevel) {
    StartShipped();
    ASSERT_TRUE(LoadAll());
    constexpr int32_t kMultiTile = 4;
    const auto& rows = ElementExcel::Instance().items;
    int levelled = 0;
    for (const auto& [id, row] : rows) {
        if (row->Hp <= 1 || row->Type == kMultiTile) continue;
        const std::string full = std::to_string(row->Hp);
        ASSERT_TRUE(id.ends_with(full) && (id.size() == full.size() || !std::isdigit(id[id.size() - full.size() - 1])))
            << id << " has " << full << " hit points";
        const std::string stem = id.substr(0, id.size() - full.size());
        for (int32_t hp = 1; hp < row->Hp; ++hp) {
            auto lower = rows.Find(stem + std::to_string(hp));
            ASSERT_TRUE(lower) << id << " at " << hp;
            EXPECT_EQ((*lower)->Hp, hp) << stem << hp;
        }
        ++levelled;
    }
    EXPECT_GT(levelled, 10);
    // The colour boxes name their rows by colour and hit points, and the goal hints find the kinds they show by name.
    for (const char* colour : {"Blue", "Green", "Pink", "Red", "Yellow"})
        EXPECT_TRUE(rows.Find(std::string("ColorBox_") + colour + "_3")) << colour;
    for (const char* shown : {"Jewel_Red", "Jewel_Pink", "Penguin", "Rozuz1", "Biscuit1", "Locket", "Nut1", "BearBox1",
                              "OwlStatue1", "MilkBasket1", "ColorBox_Blue_1", "WoodBox1", "BowTie1", "Safe1"})
        EXPECT_TRUE(rows.Find(shown)) << shown;
}

}  // namespace
}  // namespace vr
