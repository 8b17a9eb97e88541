/*
 * Checks the layers that keep settings and data blocks as keys in the store: how defaults,
 * numbers, texts and JSON blocks are written and read back. Most tests write through one layer and
 * read through another, or restart in between, so that a value held only in memory cannot pass for
 * a stored one. Damaged or older data has to end in usable values.
 */
#include "SaveFixture.h"

#include "app/save/DBU.h"
#include "app/save/PrefsDB.h"
#include "app/save/PrefsU.h"
#include "app/save/ServerData.h"
#include "support/TestLog.h"

namespace vr {
namespace {

using PrefsTest = test::SaveFixture;

// The initialisers matter: they are what a block holds when its key is missing or unreadable, or
// when a stored text lacks the field.
struct SampleBlock {
    int32_t count = 5;
    std::string name = "fresh";
    VR_SAVED_FIELDS(count, name)
};

TEST_F(PrefsTest, AReadDefaultSticksUntilWrittenAndDeletingForgetsTheKey) {
    EXPECT_EQ(PrefsU::GetInt("k", 1), 1);
    // The first default, 1, is remembered and wins over the 0 given here, though the key still
    // does not count as present. Deleting the key drops the remembered value too, so the last read
    // takes its own 3.
    EXPECT_EQ(PrefsU::GetInt("k", 0), 1);
    EXPECT_FALSE(PrefsU::HasKey("k"));
    PrefsU::SetInt("k", 7);
    EXPECT_EQ(PrefsU::GetInt("k", 0), 7);
    EXPECT_TRUE(PrefsU::HasKey("k"));
    Restart();
    EXPECT_EQ(PrefsU::GetInt("k", 0), 7);
    PrefsU::DeleteKey("k");
    EXPECT_FALSE(PrefsU::HasKey("k"));
    EXPECT_EQ(PrefsU::GetInt("k", 3), 3);
}

TEST_F(PrefsTest, SaveEncodingsReadBackAsTheirKinds) {
    PrefsU::SetInt("two", 2);
    // A stored 2 is true for DBU and false for PrefsU, so the two readers cannot be swapped for
    // one another.
    EXPECT_FALSE(PrefsU::GetBool("two"));
    EXPECT_TRUE(DBU::GetBool("two"));
    struct Case {
        const char* stored;
        int64_t expected;
    };
    // Longs are kept as text, and a text that is empty or no number reads as 0 instead of failing.
    for (auto [stored, expected] : {Case{"", 0}, Case{"abc", 0}, Case{"-5", -5}, Case{"1742198400000", kStart}}) {
        DBU::SetStr("long", stored);
        EXPECT_EQ(DBU::GetLong("long"), expected) << stored;
    }
    DBU::SetFloat("float", 12.25f);
    Restart();
    EXPECT_FLOAT_EQ(DBU::GetFloat("float"), 12.25f);
}

TEST_F(PrefsTest, ALongWriteReachesItsCloudMirrorAsTheStoredText) {
    ServerData::RegisterData();
    DBU::SetLong("A_AccountShowId", -5);
    EXPECT_EQ(PrefsU::GetString("A_AccountShowId"), "-5");
    EXPECT_EQ(ServerData::GetFireData("A_AccountShowId").Int(), -5);
    EXPECT_TRUE(ServerData::GetFireData("NotRegistered").IsNull());
}

TEST_F(PrefsTest, AMissingBlockIsMadeAndStoredWithoutAnError) {
    auto block = DBU::GetData<SampleBlock>("Z_Sample");
    EXPECT_EQ(block->count, 5);
    // Reading alone has written the fresh block.
    EXPECT_EQ(PrefsU::GetString("Z_Sample"), R"({"count":5,"name":"fresh"})");
}

TEST_F(PrefsTest, AnUnreadableBlockIsLoggedOnceAndReplaced) {
    // One text is broken JSON, the other is well formed but holds a word where a number belongs.
    // Both lead to a whole fresh block and to one logged line each, hence the 2 below.
    for (const char* text : {"{", R"({"count":"many"})"}) {
        test::ExpectLoggedErrors({"Z_Sample"});
        PrefsU::SetString("Z_Sample", text);
        auto block = DBU::GetData<SampleBlock>("Z_Sample");
        EXPECT_EQ(block->count, 5) << text;
        EXPECT_EQ(PrefsU::GetString("Z_Sample"), R"({"count":5,"name":"fresh"})");
    }
    int errors = 0;
    for (const auto& line : test::LoggedMessages()) errors += line.find("Z_Sample") != std::string::npos;
    EXPECT_EQ(errors, 2);
}

TEST_F(PrefsTest, AnOlderBlockKeepsTheConstructorValueOfANewField) {
    // The stored text has a field the block no longer knows, which is ignored, and lacks name,
    // which keeps its initialiser.
    PrefsU::SetString("Z_Sample", R"({"count":9,"gone":1})");
    auto block = DBU::GetData<SampleBlock>("Z_Sample");
    EXPECT_EQ(block->count, 9);
    EXPECT_EQ(block->name, "fresh");
}

TEST_F(PrefsTest, SettingsAreWrittenUnlessKnownToBeStored) {
    // Before the first read the held value is only a guess: a false or an empty list must still reach the store.
    store->SetInt("kIsSoundOn", 1);
    store->SetText("kHDDownloadFinishList_Module", "Merge");
    PrefsDB::SetIsSoundOn(false);
    PrefsDB::SetHDDownloadFinishList_Module("");
    // The 0 must create the key even though an unread setting might already hold 0.
    PrefsDB::SetForcePerformLevel(0);
    Restart();
    EXPECT_FALSE(PrefsDB::IsSoundOn());
    EXPECT_EQ(PrefsDB::HDDownloadFinishList_Module(), "");
    EXPECT_TRUE(PrefsU::HasKey("kForcePerformLevel"));
    EXPECT_EQ(PrefsDB::ForcePerformLevel(), 0);
}

TEST_F(PrefsTest, InitSwitchesEverythingOnOnceAndKeepsThePlayersChoiceAfter) {
    PrefsDB::Init();
    EXPECT_TRUE(PrefsDB::IsBGMOn() && PrefsDB::IsSoundOn() && PrefsDB::IsTipOn() && PrefsDB::IsVibrateOn());
    PrefsDB::SetIsBGMOn(false);
    Restart();
    // The second Init finds the earlier choice stored and must not switch the music on again.
    PrefsDB::Init();
    EXPECT_FALSE(PrefsDB::IsBGMOn());
    EXPECT_TRUE(PrefsDB::IsSoundOn());
}

}  // namespace
}  // namespace vr
