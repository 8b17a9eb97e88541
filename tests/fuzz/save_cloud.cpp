// The account's cloud document as a launch reads it. The document can come from another install or be written by
// anyone who holds the account, so nothing in it is trusted. The input is the document's text; the device holds a
// new player's save. As at launch: the document fills the cloud mirrors, and when its level is ahead it replaces the
// device's save, and play grants rewards over it. A document that cannot be read must leave the device's save as it
// was; one that can must leave a save that loads again the same way.
#include "app/items/RewardConfig.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "engine/base/Json.h"
#include "fuzz/common/SaveCheck.h"
#include "services/CloudMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    vr::fuzz::FuzzGame game;
    vr::fuzz::LoadSave();
    auto device = vr::fuzz::Entries(game.Store());

    auto parsed = vr::Json::Parse(vr::fuzz::AsText(data, size));
    if (!parsed || !parsed.value->IsObject()) return 0;  // the store reads a damaged document as an empty one
    vr::Json map = vr::CloudMgr::FlatMapOf(*parsed.value);
    if (map.Size() == 0) return 0;
    try {
        vr::ServerData::LoadData_FromDic(map);
    } catch (const std::exception&) {
        vr::ServerData::LoadData_FromLocal();
        if (vr::fuzz::Entries(game.Store()) != device)
            vr::fuzz::Fail("an unreadable cloud copy changed the device's save");
        return 0;
    }
    int32_t cloudLevel = vr::ServerData::GetFireData("A_MaxLevelId").Int().value_or(0);
    if (vr::PlayerData::Instance().MaxUnlockLevelId() < cloudLevel) {
        vr::SaveBatch batch;
        vr::ServerData::SaveData_ToLocal();
        vr::DataMgr::LoadAll_FromLocal();
        if (!batch.Commit() && vr::fuzz::Entries(game.Store()) != device)
            vr::fuzz::Fail("a cloud copy that could not be written changed the device's save");
    } else {
        vr::ServerData::LoadData_FromLocal();
        if (vr::fuzz::Entries(game.Store()) != device)
            vr::fuzz::Fail("a cloud copy that lost changed the device's save");
    }
    // Play goes on over whatever was taken: a level's rewards land on it, timed ones too.
    vr::RewardU::PickReward(vr::RewardConfigSet::Create("2_100|23_1|1_0_1800|31_0_900|21_0_60"), "LevelSuccess");
    vr::PlayerData::Instance().LifeCount();
    vr::fuzz::ExpectStableReload(game);
    return 0;
}
