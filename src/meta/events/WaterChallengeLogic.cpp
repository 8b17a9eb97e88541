#include "meta/events/WaterChallengeLogic.h"

#include "app/player/PlayerData.h"
#include "core/CDNMgr.h"
#include "core/TimeU.h"
#include "meta/events/WaterChallegeData.h"
#include "services/OpenMgr.h"
#include "services/SafeCheckU.h"

namespace vr {

namespace {

bool PastLevel(int32_t level) { return PlayerData::Instance().MaxUnlockLevelId() > level; }

bool Downloaded() { return CDNMgr::IsDownloadFinish(HDModuleType::WaterChallenge); }

}  // namespace

bool WaterChallengeLogic::IsModuleOpen() {
    const WaterChallegeData& water = WaterChallegeData::Instance();
    const int64_t now = TimeU::Now();
    // The record's own windows first: with no season or round there is nothing more to ask.
    return now > 0 && water.startTime <= now && now < water.endTime && water.roundStartTime <= now &&
           now < water.roundEndTime && OpenMgr::IsWaterChallengeOpen() && PastLevel(kOpenAboveLevel) && Downloaded();
}

bool WaterChallengeLogic::IsReady() {
    return SafeCheckU::IsSafeCheckPass_LocalTime() && OpenMgr::IsWaterChallengeOpen() && PastLevel(kOpenAboveLevel) &&
           Downloaded();
}

bool WaterChallengeLogic::IsNeedAutoShowAlert() { return WaterChallegeData::Instance().autoShowAlertCount < 1; }

void WaterChallengeLogic::RefreshLogic(int64_t now) {
    if (now <= 0 || !OpenMgr::IsWaterChallengeOpen()) return;
    WaterChallegeData::Instance().RefreshData(now);
    if (Downloaded()) {
        hadInit = true;
        CheckStatus();
    } else if (PastLevel(kDownloadAboveLevel)) {
        CDNMgr::Instance().AddDownloadTask(HDModuleType::WaterChallenge);
    }
}

void WaterChallengeLogic::CheckStatus() {
    WaterChallegeData& water = WaterChallegeData::Instance();
    if (water.gameCoolOverTime <= 0 || TimeU::Now() < water.gameCoolOverTime) return;
    water.gameCoolOverTime = 0;
    water.autoShowAlertCount = 0;
}

void WaterChallengeLogic::DoSomeThingAfterLoad() {
    WaterChallegeData& water = WaterChallegeData::Instance();
    if (water.status != WaterChallegeData::kRunning || !water.inGame) return;
    const bool levelStillOpen = water.currentStageId >= WaterChallegeData::kStageCount ||
                                water.isNeedShowResult != WaterChallegeData::kShowLoss;
    if (IsModuleOpen() && levelStillOpen) return;
    if (water.currentStageId >= WaterChallegeData::kStageCount) return;
    // The game stopped in the middle of a level of the run: it is lost, and the cool-down runs from now.
    water.isNeedShowResult = WaterChallegeData::kShowLoss;
    water.EnterCD();
}

}  // namespace vr
