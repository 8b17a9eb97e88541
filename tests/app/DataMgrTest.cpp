/*
 * Checks how DataMgr loads and saves the blocks in the local store: for a new player, with a
 * damaged or missing block, and on a second load. Tests change a block through its shared
 * instance, save it and call Reload, so that what they read next comes from the store and not from
 * memory.
 */
#include "SaveFixture.h"

#include "app/items/ItemData.h"
#include "app/save/DataMgr.h"
#include "app/save/PrefsU.h"
#include "app/save/ServerData.h"
#include "meta/dress/DressData.h"
#include "meta/merge/MergeData.h"
#include "support/TestLog.h"

namespace vr {
namespace {

class DataMgrTest : public test::SaveFixture {
protected:
    // Gives true when the load made a new player, and false when a save was already there.
    bool Load() {
        ServerData::RegisterData();
        return DataMgr::LoadAll_FromLocal();
    }
    void Reload() {
        Restart();
        Load();
    }
};

TEST_F(DataMgrTest, AnEmptyStoreMakesANewPlayerWithEveryBlockStored) {
    EXPECT_TRUE(Load());
    EXPECT_EQ(PrefsU::GetInt("LocalData"), 1);
    EXPECT_FALSE(ServerData::AccountId().empty());
    for (const auto& key : DataMgr::BlockKeys()) EXPECT_TRUE(PrefsU::HasKey(key)) << key;
    Restart();
    EXPECT_FALSE(Load());
}

TEST_F(DataMgrTest, ABrokenBlockResetsOnlyItselfWithOneError) {
    Load();
    DressData::Instance().finishedStepIdList = {101, 102};
    DressData::Instance().SaveData();
    ItemData::Instance().GetItemInfo(23).itemCount = 2;
    ItemData::Instance().SaveData();
    // Written straight to the store after the saves above, since a later SaveData would replace
    // the cut-off text with valid JSON.
    store->SetText("K_DressData", R"({"finishedStepIdList":[101,)");
    test::ExpectLoggedErrors({"K_DressData"});
    Reload();
    EXPECT_TRUE(DressData::Instance().finishedStepIdList.empty());
    EXPECT_EQ(PrefsU::GetString("K_DressData").front(), '{');
    EXPECT_EQ(ItemData::Instance().GetItemInfo(23).itemCount, 2);
    int errors = 0;
    for (const auto& line : test::LoggedMessages()) errors += line.find("K_DressData") != std::string::npos;
    EXPECT_EQ(errors, 1);
    // The stored default reads cleanly next time.
    Reload();
}

TEST_F(DataMgrTest, ABlockWithANumberTooLargeResetsOnlyItself) {
    Load();
    ItemData::Instance().GetItemInfo(23).itemCount = 2;
    ItemData::Instance().SaveData();
    // Well-formed JSON, but 1E400 is beyond the range of a double, so this tests the value and not
    // the syntax.
    store->SetText("K_DressData", R"({"finishedStepIdList":[1E400]})");
    test::ExpectLoggedErrors({"K_DressData"});
    Reload();
    EXPECT_TRUE(DressData::Instance().finishedStepIdList.empty());
    EXPECT_EQ(ItemData::Instance().GetItemInfo(23).itemCount, 2);
}

TEST_F(DataMgrTest, AMissingBlockIsMadeWhileTheOthersKeepTheirContent) {
    Load();
    ItemData::Instance().GetItemInfo(11).itemCount = 4;
    ItemData::Instance().SaveData();
    store->Remove("R_MergeData");
    Restart();
    // One missing block does not make the player new.
    EXPECT_FALSE(Load());
    EXPECT_TRUE(PrefsU::HasKey("R_MergeData"));
    EXPECT_EQ(ItemData::Instance().GetItemInfo(11).itemCount, 4);
}

TEST_F(DataMgrTest, TheBulkSaveWritesNothingBeforeTheFirstLoad) {
    DataMgr::SaveAll_ToLocal();
    EXPECT_TRUE(store->Keys().empty());
}

TEST_F(DataMgrTest, TheBulkSaveStoresWhatChangedInMemory) {
    Load();
    // Changed without a save of its own, so the bulk save is what has to store it.
    MergeData::Instance().MergeItemNum = 12;
    DataMgr::SaveAll_ToLocal();
    Reload();
    EXPECT_EQ(MergeData::Instance().MergeItemNum, 12);
}

TEST_F(DataMgrTest, ASecondLoadReplacesEveryBlockObject) {
    Load();
    auto old = ItemData::InstancePtr();
    old->GetItemInfo(21).itemCount = 9;  // never saved
    EXPECT_FALSE(DataMgr::LoadAll_FromLocal());
    // The load makes new objects, so a pointer kept from before it no longer leads to the current
    // data.
    EXPECT_NE(ItemData::InstancePtr(), old);
    EXPECT_EQ(ItemData::Instance().GetItemInfo(21).itemCount, 0);
}

}  // namespace
}  // namespace vr
