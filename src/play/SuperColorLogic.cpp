/*
 * Switches the saved SuperColorData record on and off by season, unlocked level and downloaded
 * content, and repairs its win counts. RefreshLogic passes the time to the record, asks for
 * content, clears the per-level fields once and ends in CheckStatus, which starts, ends or mends
 * the record. RepairBeforeRetry makes similar mends while the module is open. Nothing here sets
 * the active state; it is only tested and ended.
 */
#include "play/SuperColorLogic.h"

#include "app/player/PlayerData.h"
#include "core/CDNMgr.h"
#include "core/TimeU.h"
#include "play/SuperColorData.h"
#include "services/OpenMgr.h"

namespace vr {
namespace {

// The content is fetched ahead of the levels that use it, and the feature opens past level 1402.
constexpr int32_t kStatusDownloadLevel = 1397;
constexpr int32_t kRefreshDownloadLevel = 1402;
constexpr int32_t kOpenLevel = 1403;
constexpr int32_t kActive = 2;
constexpr int32_t kFilling = 1;

bool HasContent() { return CDNMgr::IsDownloadFinish(HDModuleType::SuperColor); }

void RequestContent() { CDNMgr::Instance().AddDownloadTask(HDModuleType::SuperColor); }

int32_t MaxLevel() { return PlayerData::Instance().MaxUnlockLevelId(); }

// Filling from an empty bar with nothing set aside.
void StartFilling(SuperColorData& data) {
    data.SuperColorState = kFilling;
    data.SuperColorWinStreakCount = 0;
    // Both -1 and the 0 left after wins are given back fail the tests for a record of 1 or more,
    // so neither gives anything back.
    data.SuperColorRecordWinStreakCount = -1;
    data.SaveData();
}

}  // namespace

void SuperColorLogic::RefreshLogic(int64_t now) {
    if (now <= 0 || !OpenMgr::IsSuperColorOpen()) return;
    SuperColorData::Instance().RefreshData(now);
    if (!HasContent() && MaxLevel() >= kRefreshDownloadLevel) RequestContent();
    // Once only, so that later refreshes keep what the last level left in these fields.
    if (!hadInit) Init();
    CheckStatus();
}

void SuperColorLogic::Init() {
    lastSuperColorState = 0;
    lastSuperColorNum = 0;
    superColorAddNum = 0;
    hadInit = true;
}

void SuperColorLogic::CheckStatus() {
    // Without the content the record is left as it stands, so even a season that has ended is
    // closed only by a check after the download.
    if (!HasContent()) {
        if (MaxLevel() >= kStatusDownloadLevel) RequestContent();
        return;
    }
    SuperColorData& data = SuperColorData::Instance();
    const bool open = IsModuleOpen();
    if (data.status == 0) {
        // The bar starts once a season, and starting it marks the record as started, so that later checks mend it
        // rather than empty it again.
        if (open) {
            data.status = 1;
            StartFilling(data);
            Log::Info("SuperColor: the bar starts");
        } else if (data.SuperColorState != 0) {
            // The test on the state keeps a record already off from being saved again at each
            // check.
            data.SuperColorState = 0;
            data.SuperColorWinStreakCount = -1;
            data.SuperColorRecordWinStreakCount = -1;
            data.SaveData();
        }
        return;
    }
    if (!open) {
        // The season is over: the record goes back to not started, switched off.
        data.status = 0;
        data.SuperColorState = 0;
        data.SuperColorWinStreakCount = -1;
        data.SuperColorRecordWinStreakCount = -1;
        data.SaveData();
        Log::Info("SuperColor: the season is over");
        return;
    }
    // Copies, because the log line of the give-back prints the record after the field has been set
    // to 0.
    const int32_t bar = data.SuperColorWinStreakCount;
    const int32_t record = data.SuperColorRecordWinStreakCount;
    if (data.SuperColorState == kActive && bar == 0) {
        StartFilling(data);
        Log::Info("SuperColor: a level started while active was not won; the bar starts again");
    } else if (data.SuperColorState == kActive && bar >= 1 && bar <= kFullBar - 1 && record <= kFullBar - 1) {
        // A bar of 4 with a record of 3 ends here, since neither reaches 10; a bar of 4 with a
        // record of 10 stays active.
        Log::Error("SuperColor: active with a bar of {} and a record of {}; the bar starts again", bar, record);
        StartFilling(data);
    } else if (data.SuperColorState != kActive && bar == 0 && record >= 1) {
        // With 6 wins set aside, the bar goes from 0 to 6 and the record to 0, so the next check
        // finds nothing more to give back.
        data.SuperColorWinStreakCount = record;
        data.SuperColorRecordWinStreakCount = 0;
        data.SaveData();
        Log::Info("SuperColor: a level left without a result gives its {} wins back", record);
    }
    if (data.SuperColorState == 0) {
        StartFilling(data);
        Log::Info("SuperColor: the bar starts again");
    }
}

bool SuperColorLogic::IsModuleOpen() const {
    if (!OpenMgr::IsSuperColorOpen() || MaxLevel() < kOpenLevel || !HasContent()) return false;
    const int64_t now = TimeU::Now();
    const SuperColorData& data = SuperColorData::Instance();
    // Both ends are exclusive, and the clock is read here rather than taken from RefreshLogic.
    return now >= 1 && data.startTime < now && now < data.endTime;
}

// A flag rather than a sum: a second call still leaves 1.
void SuperColorLogic::AddSuperColorActivityItems() { superColorAddNum = 1; }

void SuperColorLogic::RepairBeforeRetry() {
    if (!HasContent() || !IsModuleOpen()) return;
    SuperColorData& data = SuperColorData::Instance();
    const int32_t bar = data.SuperColorWinStreakCount;
    const int32_t record = data.SuperColorRecordWinStreakCount;
    if (data.SuperColorState == kFilling && bar == 0 && record >= 1) {
        data.SuperColorWinStreakCount = record;
        data.SuperColorRecordWinStreakCount = 0;
        data.SaveData();
        Log::Info("SuperColor: the retry gets its {} wins back", record);
    } else if (data.SuperColorState == kActive &&
               (bar == 0 || (bar >= 1 && bar <= kFullBar - 1 && record <= kFullBar - 1))) {
        // An empty bar ends the active state whatever the record holds, even 10; a bar of 10 keeps
        // it.
        StartFilling(data);
        Log::Info("SuperColor: the retry of a lost level ends the active state");
    }
}

}  // namespace vr
