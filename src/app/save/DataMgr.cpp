/*
 * Brings the whole save into memory, and does so again after a failed write. LoadAll_FromLocal
 * first creates and stores a new player if the marker key is absent, then reads everything back
 * from the store, so new and returning players take the same path. The profile comes first, the
 * registered blocks next and the after-load repairs last, when all of them are current.
 */
#include "app/save/DataMgr.h"

#include "app/items/ItemData.h"
#include "app/player/AccountU.h"
#include "app/player/PlayerData.h"
#include "app/save/BaseData.h"
#include "app/save/DataBlocks.h"
#include "app/save/PrefsU.h"
#include "app/save/SaveState.h"
#include "app/save/ServerData.h"
#include "debug/DebugData.h"
#include "debug/VideoMakeData.h"
#include "engine/base/Log.h"
#include "meta/events/CupRankData.h"
#include "meta/events/WaterChallengeLogic.h"

namespace vr {

std::vector<std::string> DataMgr::BlockKeys() {
    std::vector<std::string> keys;
    for (const auto& block : DataBlocks()) keys.push_back(block.key);
    return keys;
}

bool DataMgr::LoadAll_FromLocal() {
    bool newPlayer = false;
    if (!PrefsU::HasKey("LocalData")) {
        ServerData::SetAccountId(AccountU::GenAccountId());
        CreateNewPlayer();
        // Written after the new player's values, so a creation cut short before this line is done
        // again at the next load.
        PrefsU::SetInt("LocalData", 1);
        newPlayer = true;
    }
    PlayerData::LoadData();
    for (const auto& block : DataBlocks()) block.load();
    DoAfterLoad();
    // The mirrors now hold what was just loaded, not what a cloud answer or an earlier load left in them.
    if (SaveState::Current().isInit) ServerData::LoadData_FromLocal();
    SaveState::Current().isLoadDataFinish = true;
    return newPlayer;
}

void DataMgr::CreateNewPlayer() {
    PlayerData::CreateData_NewPlayer();
    auto debug = std::make_shared<DebugData>();
    DebugData::SetInstance(debug);
    debug->InitDefaultData();
    debug->SaveData();
    auto video = std::make_shared<VideoMakeData>();
    VideoMakeData::SetInstance(video);
    video->InitDefaultData();
    video->SaveData();
    auto items = std::make_shared<ItemData>();
    ItemData::SetInstance(items);
    items->InitDefaultData();
    items->SaveData();
}

void DataMgr::DoAfterLoad() {
    PlayerData::Instance().DoAfterLoad();
    WaterChallengeLogic::Instance().DoSomeThingAfterLoad();
    CupRankData::Instance().DoSomeThingAfterLoad();
}

bool DataMgr::SaveAll_ToLocal() {
    // Before a load Instance() would hand out blank default blocks, and saving those would
    // overwrite the stored ones.
    if (!IsLoadDataFinish()) return true;
    Log::Info("SaveAll_ToLocal");
    SaveBatch batch;
    for (const auto& block : DataBlocks())
        if (block.InBulkSave()) block.save();
    return batch.Commit();
}

void DataMgr::ReloadFromStore() {
    auto& s = SaveState::Current();
    constexpr size_t kKeptLoads = 8;
    // The old objects stay owned in the replaced list because callers may still hold references
    // from Instance(). With a profile and 30 blocks, 31 objects, the list is trimmed once it
    // exceeds 8 * 31 = 248: the oldest 31 go before the new 31 are added.
    std::vector<std::shared_ptr<void>> before{s.player};
    for (const auto& [type, block] : s.blocks) before.push_back(block);
    if (s.replaced.size() > kKeptLoads * before.size())
        s.replaced.erase(s.replaced.begin(), s.replaced.begin() + static_cast<std::ptrdiff_t>(before.size()));
    s.replaced.insert(s.replaced.end(), before.begin(), before.end());
    // Reads answered from these caches could still return values of the undone change, so they are
    // emptied before the load.
    s.hasKeyDic.clear();
    s.catchIntDic.clear();
    s.catchFloatDic.clear();
    s.catchStringDic.clear();
    LoadAll_FromLocal();
}

bool DataMgr::IsLoadDataFinish() { return SaveState::Current().isLoadDataFinish; }

}  // namespace vr
