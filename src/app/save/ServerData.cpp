/*
 * Moves the player's save between the device and a cloud document through two ordered maps of
 * typed mirrors, one for player fields and one for the support command. RegisterData has to fill
 * the maps before a transfer, because a key without a mirror is skipped. A download is
 * range-checked, then replaces the mirrors' values; writing them to the device is a separate call.
 * An upload stamps the sync time and device fields, builds JSON objects from the mirrors and hands
 * them to CloudMgr. Regular uploads need an account id and the load-success flag; the forced ones
 * do not pass that gate.
 */
#include "app/save/ServerData.h"

#include "app/DeviceU.h"
#include "app/player/AccountU.h"
#include "app/player/PlayerData.h"
#include "app/save/DataBlocks.h"
#include "app/save/PrefsU.h"
#include "app/save/SaveState.h"
#include "app/save/ServerValue.h"
#include "app/text/LangMgr.h"
#include "core/CoreState.h"
#include "core/TimeU.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "services/CloudMgr.h"

#include <array>
#include <exception>
#include <optional>

namespace vr {

namespace {

SaveState& S() { return SaveState::Current(); }

constexpr const char* kCustomCmd = "A_CustomCMD";

constexpr std::array kLastDeviceKeys = {"D_LastDeviceName",     "D_LastDeviceModel",      "D_LastDeviceOS",
                                        "D_LastDeviceStore",    "D_LastDeviceScreen",     "D_LastDeviceCountry",
                                        "D_LastDeviceLanguage", "D_LastDeviceAppLanguage"};

using Maker = std::shared_ptr<ServerValue_Base> (*)(const std::string&);

// The mirror is made only once the type has picked a map, so a type that is neither Player nor GM
// registers nothing.
void Register(const std::string& key, FBDBModuleType type, Maker make) {
    auto& s = S();
    if (type == FBDBModuleType::Player)
        s.dataSyncDic_Player.Set(key, make(key));
    else if (type == FBDBModuleType::GM)
        s.dataSyncDic_GM.Set(key, make(key));
}

// Looks in the player map first, so a key present in both would resolve to the player's mirror.
// The returned pointer is borrowed from the map and is null for an unregistered key.
ServerValue_Base* Find(const std::string& key) {
    auto& s = S();
    if (auto* found = s.dataSyncDic_Player.Find(key)) return found->get();
    if (auto* found = s.dataSyncDic_GM.Find(key)) return found->get();
    return nullptr;
}

Json MapOf(const ServerData::Mirrors& mirrors) {
    Json map = Json::Object();
    for (const auto& [key, mirror] : mirrors) map.Set(key, mirror->GetForCloud());
    return map;
}

// The screen in pixels as "{0}x{1}"; empty with no engine (tests of the save alone).
std::string ScreenText() {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return {};
    glm::ivec2 size = engine->ScreenSize();
    return fmt::format("{}x{}", size.x, size.y);
}

// The game's language as the language tables name it.
std::string AppLanguageName() { return EnumName(LangMgr::CurrentLangType()); }

// AccountId() creates and stores an id when there is none, so even this check can write to the
// device. The flag holds uploads back until the cloud copy has been settled, since an earlier one
// could overwrite progress the device has not seen.
bool CanSave() { return !ServerData::AccountId().empty() && S().isLoadFromCloudSuccess; }

// The counts and level ids a save holds, none below zero; the levels at most one past the last.
struct Bounded {
    const char* key;
    bool isLevel;
};
// Each key here must also be registered as a player mirror: OutOfRange reads the document through
// that mirror and passes over a key that has none.
constexpr std::array kBounded = {
    Bounded{"A_ChapterId", false},
    Bounded{"A_MaxLevelId", true},
    Bounded{"A_MaxLevelIdTryCount", false},
    Bounded{"B_LifeCount", false},
    Bounded{"B_CoinCount", false},
    Bounded{"B_StarCount", false},
    Bounded{"E_LastPlayLevelId", true},
    Bounded{"F_Item_MaxLevelId_PickItemUnlockReward", true},
    Bounded{"F_Item_MaxLevelId_CheckLevelItem", true},
    Bounded{"F_Item_MaxLevelId_CheckStartItem", true},
    Bounded{"F_Item_HadPickFreeStarItem", false},
};
// Times that record something that has happened; end times of grants may lie ahead and are not among them.
constexpr std::array kRecordedTimes = {"C_FireLastSyncTime", "F_FirstOpenTime", "F_LastOpenTime",
                                       "F_LifeRecoverStartTime"};

}  // namespace

std::string ServerData::AccountId() {
    // An empty stored id counts as missing. The generated one is stored before it is returned, so
    // later calls give the same id.
    auto id = PrefsU::GetString("AccountId");
    if (!id.empty()) return id;
    id = AccountU::GenAccountId();
    PrefsU::SetString("AccountId", id);
    return id;
}

void ServerData::SetAccountId(const std::string& accountId) { PrefsU::SetString("AccountId", accountId); }

void ServerData::RegData_Str(const std::string& key, FBDBModuleType type) { Register(key, type, MakeServerValue_Str); }
void ServerData::RegData_Int(const std::string& key, FBDBModuleType type) { Register(key, type, MakeServerValue_Int); }
void ServerData::RegData_Long(const std::string& key, FBDBModuleType type) {
    Register(key, type, MakeServerValue_Long);
}
void ServerData::RegData_Bool(const std::string& key, FBDBModuleType type) {
    Register(key, type, MakeServerValue_Bool);
}
void ServerData::RegData_Float(const std::string& key, FBDBModuleType type) {
    Register(key, type, MakeServerValue_Float);
}
void ServerData::RegData_Date(const std::string& key, FBDBModuleType type) {
    Register(key, type, MakeServerValue_Date);
}

void ServerData::RegisterData() {
    auto& s = S();
    if (s.isInit) return;
    // The flag belongs to the SaveState, so a repeated call does nothing while a newly installed
    // state gets its own set of mirrors.
    s.isInit = true;
    // Called for its effect: the id exists on the device before the mirrors are made.
    AccountId();
    constexpr auto P = FBDBModuleType::Player;
    for (const char* key : {"A_AccountId", "A_AccountShowId", "A_AccountSocialTypeId", "A_AppVersion"}) {
        // The show id is the one number among these four keys; the others are text.
        if (std::string_view(key) == "A_AccountShowId")
            RegData_Long(key, P);
        else
            RegData_Str(key, P);
    }
    for (const char* key :
         {"A_ChapterId", "A_MaxLevelId", "A_MaxLevelIdTryCount", "B_LifeCount", "B_CoinCount", "B_StarCount"})
        RegData_Int(key, P);
    RegData_Date("C_FireLastSyncTime", P);
    RegData_Date("F_FirstOpenTime", P);
    RegData_Str("F_FirstOpenHour", P);
    RegData_Int("E_LastPlayLevelId", P);
    RegData_Float("C_IapTotalUSD2", P);
    RegData_Bool("C_RemoveAdByIap", P);
    RegData_Date("C_RemoveAdByGMEndTime", P);
    RegData_Str("F_NickName", P);
    RegData_Int("F_HeadIconId", P);
    RegData_Int("F_HeadBorderId", P);
    RegData_Str("F_FirstOpenClientVersionStr", P);
    RegData_Date("F_LastOpenTime", P);
    for (const char* key : kLastDeviceKeys) RegData_Str(key, P);
    RegData_Date("F_LifeEndlessEndTime", P);
    RegData_Date("F_LifeRecoverStartTime", P);
    for (const char* key : {"F_Item_MaxLevelId_PickItemUnlockReward", "F_Item_MaxLevelId_CheckLevelItem",
                            "F_Item_MaxLevelId_CheckStartItem", "F_Item_HadPickFreeStarItem"})
        RegData_Int(key, P);
    // The blocks that travel with the account, as their JSON text.
    for (const auto& block : DataBlocks())
        if (block.InCloud()) RegData_Str(block.key, P);
    // Being in the GM map keeps the command out of LoadData_FromLocal, SaveData_ToLocal and
    // CopySaves, which walk only the player map.
    RegData_Str(kCustomCmd, FBDBModuleType::GM);
}

void ServerData::SetFireData(const std::string& key, JsonValue value) {
    // Without this check a value arriving while no save is installed would make Find throw through
    // Current().
    if (!SaveState::HasCurrent()) return;
    if (auto* mirror = Find(key)) mirror->SetByCloud(value);
}

Json ServerData::GetFireData(const std::string& key) {
    if (auto* mirror = Find(key)) return mirror->GetForCloud();
    // An unregistered key gives an empty Json, so callers read the result with a fallback, as
    // SaveStartup does with value_or(0) for the level.
    return Json();
}

bool ServerData::IsLoadFromCloudSuccess() { return S().isLoadFromCloudSuccess; }

void ServerData::SetLoadFromCloudSuccess(bool allowed) { S().isLoadFromCloudSuccess = allowed; }

void ServerData::UpdateDBSyncTime() {
    PlayerData::Instance().SetFireLastSyncTime(TimeU::Now());
    // Entry i goes to kLastDeviceKeys[i], so both lists must keep the same order. A list that is
    // too short still compiles and leaves its last values empty.
    const std::array<std::string, kLastDeviceKeys.size()> values = {DeviceU::GetName_Device(),
                                                                    DeviceU::GetName_Model(),
                                                                    EnumName(DeviceU::GetOSType()),
                                                                    EnumName(DeviceU::GetStoreType()),
                                                                    ScreenText(),
                                                                    DeviceU::GetCountryCode(),
                                                                    DeviceU::GetLanguageStr(),
                                                                    AppLanguageName()};
    for (size_t i = 0; i < values.size(); ++i)
        if (auto* mirror = Find(kLastDeviceKeys[i])) mirror->SetByCloud(Json(values[i]));
}

Json ServerData::BuildPlayerMap() { return MapOf(S().dataSyncDic_Player); }

void ServerData::SaveData_Player_ToCloud() {
    if (!CanSave()) return;
    UpdateDBSyncTime();
    // Built after the stamp, so the map carries the device fields that were just set.
    Json playerMap = BuildPlayerMap();
    Json gmMap = Json::Object();
    // Three cases: "0" means nothing is pending and gmMap stays empty; empty text sends
    // A_CustomCMD as "0" along with the player map; other text, say "7", goes to
    // SaveData_GM_ToCloud and gmMap stays empty.
    if (auto* cmd = S().dataSyncDic_GM.Find(kCustomCmd); cmd && (*cmd)->GetForCloud().Text() != "0") {
        // A command still pending at a regular save is cleared in the document; a queue never read starts empty.
        const std::string pending = (*cmd)->GetForCloud().Text();
        (*cmd)->SetByCloud(Json("0"));
        // The mirror already holds "0" here, so the next save does not hand the same command over
        // again; the branches work from the text copied beforehand.
        if (pending.empty())
            gmMap = MapOf(S().dataSyncDic_GM);
        else
            SaveData_GM_ToCloud(pending);
    }
    if (playerMap.Size() > 0) CloudMgr::SaveToServer(AccountId(), playerMap, gmMap, nullptr);
    CloudMgr::RetryCommandTake();
}

void ServerData::SaveData_GM_ToCloud(const std::string& command) {
    if (!CanSave()) return;
    UpdateDBSyncTime();
    CloudMgr::TakeRunCommand(AccountId(), command);
}

std::string ServerData::OutOfRange(JsonValue map) {
    // An empty result means the map is acceptable, so something that is not an object raises no
    // objection here.
    if (!map.IsObject()) return {};
    // Read as the mirrors read them, so that a count sent as text is bounded too; values the mirrors cannot take
    // are the reader's to refuse.
    auto read = [&](const std::string& key) -> std::optional<Json> {
        JsonValue value = map[key];
        const auto* mirror = S().dataSyncDic_Player.Find(key);
        if (!value.Exists() || !mirror) return std::nullopt;
        // The trial conversion runs on a copy, because SetByCloud on the registered mirror would
        // change the live value before the document has been accepted.
        auto copy = (*mirror)->Copy();
        try {
            copy->SetByCloud(value);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        return copy->GetForCloud();
    };
    for (const Bounded& bounded : kBounded) {
        const auto value = read(bounded.key);
        // A missing or unreadable field counts as 0, which passes both bounds.
        const int64_t number = value ? value->Int().value_or(0) : 0;
        if (number < 0) return fmt::format("{} is {}, below zero", bounded.key, number);
        // One past the last level is allowed: if the last level were 100, 101 would pass and 102
        // would be refused.
        if (bounded.isLevel && number > PlayerData::kLastLevelId + 1)
            return fmt::format("{} is {}, past the last level {}", bounded.key, number, PlayerData::kLastLevelId);
    }
    // The slack tolerates clocks that differ between devices; only a time later than now plus
    // kFutureSlackMs is refused.
    const int64_t latest = TimeU::Now() + kFutureSlackMs;
    for (const char* key : kRecordedTimes) {
        const auto value = read(key);
        const std::string text = value ? value->Text() : std::string();
        // A time that is absent or empty has nothing to compare and is not an error.
        if (text.empty()) continue;
        if (TimeU::FromIsoDate(text, "the cloud field " + std::string(key)) > latest)
            return fmt::format("{} is {}, far in the future", key, text);
    }
    return {};
}

void ServerData::LoadData_FromCloud(std::function<void(bool, bool)> complete) {
    CloudMgr::LoadFromServer(AccountId(), [complete = std::move(complete)](bool ok, const Json& map) {
        // The two flags given to complete are success and data: a failed request reports false,
        // false; an empty or refused document true, false; one loaded into the mirrors true, true.
        bool hasData = ok && map.Size() > 0;
        if (hasData) {
            // The check comes before LoadData_FromDic, so a refused document leaves the mirrors as
            // they were.
            if (std::string refused = OutOfRange(map); !refused.empty()) {
                // The device's save stands, and the next cloud save puts it in the document's place.
                Log::Warn("the cloud copy is refused: {}; the device keeps its own save", refused);
                complete(true, false);
                return;
            }
            try {
                LoadData_FromDic(map);
            } catch (const std::exception& error) {
                // A document that cannot be read is not settled: the mirrors go back to the device's values, and the
                // launch goes on with the local save once its wait ends.
                Log::Error("The cloud copy cannot be read: {}", error.what());
                LoadData_FromLocal();
                return;
            }
        }
        complete(ok, hasData);
    });
}

void ServerData::LoadData_FromDic(JsonValue map) {
    auto& s = S();
    // Clearing first keeps a field that the document lacks from surviving with the device's value
    // and passing for cloud data. Members of the document without a mirror are ignored.
    for (auto& [key, mirror] : s.dataSyncDic_Player) mirror->Clear();
    for (auto& [key, mirror] : s.dataSyncDic_GM) mirror->Clear();
    map.ForEachMember([&](std::string_view key, JsonValue value) {
        if (auto* mirror = Find(std::string(key))) mirror->SetByCloud(value);
    });
}

void ServerData::LoadData_FromLocal() {
    for (auto& [key, mirror] : S().dataSyncDic_Player) mirror->LoadFromLocal();
}

void ServerData::SaveData_ToLocal() {
    // The mirrors write themselves one by one, which is why SaveStartup calls this inside a
    // SaveBatch and then reloads the loaded data from the device.
    for (auto& [key, mirror] : S().dataSyncDic_Player) mirror->SaveToLocal();
}

ServerData::Mirrors ServerData::CopySaves() {
    Mirrors copies;
    // Copying just the map would share the mirror objects through their pointers, and a change to
    // one would show in the registry.
    for (const auto& [key, mirror] : S().dataSyncDic_Player) copies.Set(key, mirror->Copy());
    return copies;
}

void ServerData::ForceUse_LocalReplaceServer(std::function<void(bool)> complete) {
    // The device's values first, then the stamp, so that the pushed document carries this device's fields.
    LoadData_FromLocal();
    UpdateDBSyncTime();
    Json playerMap = BuildPlayerMap();
    Json gmMap = MapOf(S().dataSyncDic_GM);
    if (playerMap.Size() > 0 || gmMap.Size() > 0)
        CloudMgr::SaveToServer(AccountId(), playerMap, gmMap, std::move(complete));
}

void ServerData::ForceUse_LocalReplaceServer(const std::string& newAccountId, int64_t newAccountShowId,
                                             const std::string& socialTypeId, std::function<void(bool)> complete) {
    // An empty id names no document to write to, so the caller is told of the failure and nothing
    // is sent.
    if (newAccountId.empty()) {
        Log::Error("ForceUse_LocalReplaceServer bindAccountId:{}", newAccountId);
        if (complete) complete(false);
        return;
    }
    UpdateDBSyncTime();
    Json playerMap = Json::Object();
    try {
        for (const auto& [key, mirror] : S().dataSyncDic_Player) {
            // Working on copies lets the map take the device's values while the registered mirrors
            // keep theirs.
            auto copy = mirror->Copy();
            // The stamped last-device fields are kept as stamped; the rest as the device holds them.
            if (!key.starts_with("D_")) copy->LoadFromLocal();
            playerMap.Set(key, copy->GetForCloud());
        }
        // These come after the loop because it has already put in the device's own account fields,
        // which the new ones must replace. Only the outgoing map changes: the id that AccountId()
        // returns stays the same until SetAccountId is called.
        playerMap.Set("A_AccountId", Json(newAccountId));
        playerMap.Set("A_AccountShowId", Json(newAccountShowId));
        playerMap.Set("A_AccountSocialTypeId", Json(socialTypeId));
    } catch (const std::exception& error) {
        Log::Error("ForceUse_LocalReplaceServer 4 ex:{}", error.what());
        if (complete) complete(false);
        return;
    }
    // The document is filed under the new id, matching the A_AccountId inside it, and complete is
    // handed on to CloudMgr.
    CloudMgr::SaveToServer(newAccountId, playerMap, MapOf(S().dataSyncDic_GM), std::move(complete));
}

void ServerData::DeletAccount(const std::string& accountId) { CloudMgr::DelteToServer(accountId); }

}  // namespace vr
