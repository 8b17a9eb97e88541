/*
 * Checks the registered save blocks against the local store and the cloud document: their text
 * survives a load and a save, those marked for the cloud are the ones sent, and their keys and
 * order hold. The fixture's first load fills the store with default texts. The round-trip test
 * changes those texts, then follows them from the store into memory, back to the store and up to
 * the cloud. A written-out list separately pins the keys that existing saves depend on.
 */
#include "SaveFixture.h"

#include "app/save/DataBlocks.h"
#include "app/save/DataMgr.h"
#include "app/save/PrefsU.h"
#include "app/save/ServerData.h"
#include "engine/base/Json.h"
#include "services/CloudMgr.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace vr {
namespace {

// Every check here walks the registry, so a block added later is covered without naming it.
class DataBlocksTest : public test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        UseCloud();
        ServerData::RegisterData();
        // On an empty store this load creates the blocks and stores them, which gives the tests a
        // text to change for each key.
        DataMgr::LoadAll_FromLocal();
    }
    // The account's document as the cloud holds it now.
    Json Document() {
        // Settled twice: first so that pending writes reach the document, then, after Get, so that
        // the callback has filled the local variable before it is read and goes out of scope.
        SettleCloud();
        std::optional<Json> held;
        cloud->Get(CloudMgr::DBDataPath(), ServerData::AccountId(), [&](bool, std::optional<Json> doc) { held = doc; });
        SettleCloud();
        return held ? *held : Json();
    }
};

// The block's text with its first plain member changed, and that member's name; the text as it is when the block
// has no such member.
std::pair<Json, std::string> ChangeOneMember(const std::string& text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed) << text;
    Json block = parsed ? *parsed.value : Json::Object();
    // Arrays, objects and nulls are passed over, and the new value keeps its type so that the
    // block can still load it. An integer 5 becomes 12, a fraction 0.25 becomes 0.75, and the text
    // ab becomes ab7.
    for (const auto& name : block.Keys()) {
        JsonValue v = block[name];
        if (v.IsBool()) {
            block.Set(name, Json(!*v.Bool()));
        } else if (v.IsInteger()) {
            block.Set(name, Json(*v.Int() + 7));
        } else if (v.IsNumber()) {
            block.Set(name, Json(*v.Number() + 0.5));
        } else if (v.IsString()) {
            block.Set(name, Json(*v.String() + "7"));
        } else {
            continue;
        }
        return {block, name};
    }
    // The empty name tells the caller that nothing was changed, so this block does not count as
    // proof of a load.
    return {block, {}};
}

// Parsed values are compared rather than raw text, so differences in spacing do not matter.
Json Stored(const KeyValueStore& store, const std::string& key) {
    auto parsed = Json::Parse(store.GetText(key));
    return parsed ? *parsed.value : Json();
}

TEST_F(DataBlocksTest, EveryBlockIsSavedLoadedBackAndSentWhenItTravels) {
    std::map<std::string, Json> changed;
    size_t withMember = 0;
    for (const auto& block : DataBlocks()) {
        auto [text, member] = ChangeOneMember(store->GetText(block.key));
        withMember += !member.empty();
        PrefsU::SetString(block.key, text.Dump());
        block.load();
        changed[block.key] = text;
    }
    EXPECT_GT(withMember, DataBlocks().size() / 2);  // most blocks prove the load by a changed value

    // The bulk save stores every block but those that only their own code saves.
    for (const auto& block : DataBlocks()) store->Remove(block.key);
    // The blocks were just removed from the store, so a key found after this call was written by
    // it and is not left over.
    DataMgr::SaveAll_ToLocal();
    for (const auto& block : DataBlocks()) {
        EXPECT_EQ(store->Has(block.key), block.InBulkSave()) << block.key;
        // Saved through its own function here, so that the comparison below covers these blocks
        // too.
        if (!block.InBulkSave()) block.save();
        EXPECT_EQ(Stored(*store, block.key), changed[block.key]) << block.key;
    }

    ServerData::SetLoadFromCloudSuccess(true);
    ServerData::SaveData_Player_ToCloud();
    Json player = Document()["Player"];
    for (const auto& block : DataBlocks()) {
        // Checked both ways: a block that stays local must be absent from the document, just as a
        // travelling one must be present.
        ASSERT_EQ(player.Has(block.key), block.InCloud()) << block.key;
        if (!block.InCloud()) continue;
        // A block travels as JSON text inside a string member, so it has to be parsed a second
        // time.
        auto sent = Json::Parse(player[block.key].String().value_or(""));
        ASSERT_TRUE(sent) << block.key;
        EXPECT_EQ(*sent.value, changed[block.key]) << block.key;
    }
}

TEST_F(DataBlocksTest, OrdersAndKeysAreUniqueAndTheLoadsAndCloudFollowTheOrder) {
    std::set<int> orders;
    std::set<std::string> keys;
    for (const auto& block : DataBlocks()) {
        EXPECT_TRUE(orders.insert(block.order).second) << block.key << " shares its place " << block.order;
        EXPECT_TRUE(keys.insert(block.key).second) << block.key << " is registered twice";
    }
    // This comparison would let equal places pass; together with the uniqueness check above, the
    // order is strict.
    EXPECT_TRUE(std::is_sorted(DataBlocks().begin(), DataBlocks().end(),
                               [](const auto& a, const auto& b) { return a.order < b.order; }));
    std::vector<std::string> cloudOrder;
    for (const auto& block : DataBlocks())
        if (block.InCloud()) cloudOrder.push_back(block.key);
    std::vector<std::string> sentOrder;
    // Entries that are not registered blocks are left out, so that the two lists can be compared
    // directly.
    for (const auto& [key, mirror] : SaveState::Current().dataSyncDic_Player)
        if (keys.contains(key)) sentOrder.push_back(key);
    EXPECT_EQ(sentOrder, cloudOrder);
}

// Stored saves and cloud documents name these blocks: they keep their keys and their relative load order, and the
// ones that travel stay in the cloud document.
TEST_F(DataBlocksTest, TheBlocksOfStoredSavesKeepTheirKeysOrderAndCloud) {
    // The keys are spelled out instead of taken from the registry, so renaming a block there fails
    // here. The flag says whether the block travels.
    const std::vector<std::pair<std::string, bool>> stored = {
        {"Z_ClientData", false},       {"Z_EventLogData", false},     {"L_DemoData", true},
        {"Z_DebugData", false},        {"Z_VideoMakeData", false},    {"Z_ReleaseTestData", false},
        {"K_ModuleData", true},        {"L_OnlineConfigMgr", false},  {"Z_RewardMgr", false},
        {"J_ItemData", true},          {"J_IapData", true},           {"J_AdData", true},
        {"S_RemoveAdSaleData", true},  {"L_GuideData", true},         {"L_StatisData", true},
        {"K_DressData", true},         {"K_StoryData", true},         {"L_SpinData", true},
        {"L_SignData", true},          {"L_RateData", true},          {"R_WaterChallengeData2", true},
        {"R_SuperColorData", false},   {"R_MergeData", false},        {"R_BattlePassData", false},
        {"R_CollectionData", true},    {"R_WinningStreakData", true}, {"S_NewbieSaleData", true},
        {"R_NewFriendTaskData", true}, {"R_CupRankData2", true},      {"S_WeekendSaleData", false}};
    auto loaded = DataMgr::BlockKeys();
    auto at = loaded.begin();
    for (const auto& [key, inCloud] : stored) {
        // The search goes on from the last match, so new blocks may stand between these, but a
        // swap fails: with C loaded before A, looking for A and then C runs to the end.
        at = std::find(at, loaded.end(), key);
        ASSERT_NE(at, loaded.end()) << key << " is missing or out of its order";
        EXPECT_EQ(SaveState::Current().dataSyncDic_Player.Find(key) != nullptr, inCloud) << key;
    }
    // If one of these joined the bulk save, SaveAll_ToLocal would start writing it along with the
    // rest.
    for (const auto& owned : {"Z_VideoMakeData", "Z_ReleaseTestData"}) {
        auto block =
            std::find_if(DataBlocks().begin(), DataBlocks().end(), [&](const auto& b) { return b.key == owned; });
        ASSERT_NE(block, DataBlocks().end());
        EXPECT_FALSE(block->InBulkSave()) << owned;
    }
}

}  // namespace
}  // namespace vr
