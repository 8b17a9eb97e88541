#include "app/save/DataMgr.h"

#include "app/items/ItemData.h"
#include "app/player/AccountU.h"
#include "app/player/PlayerData.h"
#include "app/save/BaseData.h"
#include "app/save/PrefsU.h"
#include "app/save/SaveState.h"
#include "app/save/ServerData.h"
#include "debug/DebugData.h"
#include "debug/VideoMakeData.h"
#include "engine/base/Log.h"
#include "meta/events/CupRankData.h"
#include "meta/events/WaterChallengeLogic.h"

#include <map>

namespace vr {

namespace {

std::map<std::string, DataBlockEntry>& Registry() {
    static std::map<std::string, DataBlockEntry> registry;
    return registry;
}

const std::vector<std::string> kLoadOrder = {
    "Z_ClientData",          "Z_EventLogData",      "L_DemoData",       "Z_DebugData",
    "Z_VideoMakeData",       "Z_ReleaseTestData",   "K_ModuleData",     "L_OnlineConfigMgr",
    "Z_RewardMgr",           "J_ItemData",          "J_IapData",        "J_AdData",
    "S_RemoveAdSaleData",    "L_GuideData",         "L_StatisData",     "K_DressData",
    "K_StoryData",           "L_SpinData",          "L_SignData",       "L_RateData",
    "R_WaterChallengeData2", "R_SuperColorData",    "R_MergeData",      "R_BattlePassData",
    "R_CollectionData",      "R_WinningStreakData", "S_NewbieSaleData", "R_NewFriendTaskData",
    "R_CupRankData2",        "S_WeekendSaleData"};

// The bulk save leaves out the two blocks that only their own code saves (video making and release tests).
const std::vector<std::string> kSaveOrder = {"L_DemoData",
                                             "Z_DebugData",
                                             "K_ModuleData",
                                             "L_OnlineConfigMgr",
                                             "Z_RewardMgr",
                                             "J_ItemData",
                                             "J_IapData",
                                             "S_RemoveAdSaleData",
                                             "J_AdData",
                                             "L_GuideData",
                                             "L_StatisData",
                                             "K_DressData",
                                             "K_StoryData",
                                             "L_SpinData",
                                             "L_SignData",
                                             "L_RateData",
                                             "R_WaterChallengeData2",
                                             "R_SuperColorData",
                                             "R_MergeData",
                                             "R_BattlePassData",
                                             "R_CollectionData",
                                             "R_WinningStreakData",
                                             "S_NewbieSaleData",
                                             "S_WeekendSaleData",
                                             "Z_ClientData",
                                             "Z_EventLogData",
                                             "R_NewFriendTaskData",
                                             "R_CupRankData2"};

const DataBlockEntry* Entry(const std::string& key) {
    auto found = Registry().find(key);
    if (found != Registry().end()) return &found->second;
    Log::Error("No data block class is registered for {}", key);
    return nullptr;
}

}  // namespace

bool RegisterDataBlock(const std::string& key, DataBlockEntry entry) {
    return Registry().emplace(key, std::move(entry)).second;
}

const std::vector<std::string>& DataMgr::BlockKeys() { return kLoadOrder; }

bool DataMgr::LoadAll_FromLocal() {
    bool newPlayer = false;
    if (!PrefsU::HasKey("LocalData")) {
        ServerData::SetAccountId(AccountU::GenAccountId());
        CreateNewPlayer();
        PrefsU::SetInt("LocalData", 1);
        newPlayer = true;
    }
    PlayerData::LoadData();
    for (const auto& key : kLoadOrder)
        if (auto* entry = Entry(key)) entry->load();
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

void DataMgr::SaveAll_ToLocal() {
    if (!IsLoadDataFinish()) return;
    Log::Info("SaveAll_ToLocal");
    SaveBatch batch;
    for (const auto& key : kSaveOrder)
        if (auto* entry = Entry(key)) entry->save();
    batch.Commit();
}

bool DataMgr::IsLoadDataFinish() { return SaveState::Current().isLoadDataFinish; }

}  // namespace vr
