/*
 * Writes counts and diagnostic reports as documents under the log collection, dropping a call made
 * before CloudMgr has started with success. A count is two writes to one document, a merge that
 * stamps the day and an increment at the store, and neither waits for the other's outcome.
 */
#include "services/FireLogU.h"

#include "app/DeviceU.h"
#include "app/player/PlayerData.h"
#include "core/AddressU.h"
#include "core/PlatformU.h"
#include "core/TimeU.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "services/CloudMgr.h"

namespace vr {
namespace {

bool Ready() {
    if (CloudMgr::isInitSuccess()) return true;
    Log::Info("Fire DB: Fail, init not finish");
    return false;
}

std::string StatisPath(const std::string& under) { return CloudMgr::DBLogPath() + "/2501_Statis/" + under; }

std::string Today() { return TimeU::getStr_YMD_Short(TimeU::Now()); }

// Adds one to `field` of the document and stamps its day.
void Count(const std::string& path, const std::string& field, Json stamp) {
    stamp.Set("LogDate", Json(Today()));
    CloudMgr::CommonSave(path, stamp);
    CloudMgr::CommonIncrement(path, field, 1);
}

void CountStoreDay(const std::string& statistic) {
    if (!Ready()) return;
    // The day names the document and the store type names the field, so one document holds a day's
    // counts of the different stores side by side.
    Count(StatisPath(statistic + "/" + Today()), EnumName(DeviceU::GetStoreType()), Json::Object());
}

}  // namespace

void FireLogU::Log_DayAdd() { CountStoreDay("DayAdd2"); }

void FireLogU::Log_DayAlive() { CountStoreDay("DayAlive"); }

void FireLogU::Log_LevelUnlock(int32_t levelId) {
    if (!Ready()) return;
    const std::string level = std::to_string(levelId);
    Json stamp = Json::Object();
    stamp.Set("LevelId", Json(level));
    // Level 12 adds one under "All/12" and one under the player's first version, which keeps a
    // player in the same group after an update.
    for (const std::string& version : {std::string("All"), PlayerData::Instance().FirstOpenClientVersionStr()})
        Count(StatisPath(fmt::format("LevelUnlock2/version/{}/{}", version, level)), "PlayerCount", stamp);
}

void FireLogU::Log_DebugLog(const std::string& logName, const std::string& logStr) {
    if (!Ready()) return;
    Json fields = Json::Object();
    fields.Set("Log", Json(logStr));
    // The fresh id after the date gives each report its own document; under a shared id the merge
    // would overwrite the earlier "Log".
    CloudMgr::CommonSave(
        CloudMgr::DBLogPath() + "/2501_DebugLog/" + logName + "/" + TimeU::GetEasyDate() + "_" + GuidU::GenGuidShort(),
        fields);
}

// The loader reports the loads that failed on players' devices.
VR_ANSWER(AddressU::diagnosticLog, &FireLogU::Log_DebugLog)

}  // namespace vr
