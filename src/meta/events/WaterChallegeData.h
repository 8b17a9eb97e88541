// The water challenge's record.
#pragma once
#include <vector>
#include "app/save/BaseData.h"

#include <cstdint>

namespace vr {

struct WaterChallegeData : BaseData<WaterChallegeData> {
    static constexpr const char* kKey = "R_WaterChallengeData2";
    // The stage reached.
    int32_t currentStageId = 0;
    // The round's state.
    int32_t status = 0;
    bool inGame = false;
    int32_t isNeedShowResult = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int64_t roundStartTime = 0;
    int64_t roundEndTime = 0;
    int64_t lastWaterChallengeEndTime = -1;
    std::vector<int32_t> waterChallengeStepWinPlayerCountList{};
    // The end of the cool-down after a lost round.
    int64_t gameCoolOverTime = 0;
    bool isHadRewardToPick = false;
    bool isHadPickReward = false;
    bool isTodayHadSucess = false;
    int32_t autoShowAlertCount = 0;
    // Grants the round's prize once and marks the day won.
    void PickReward();
    bool IsInGameCoolingStatus() const;
    // The daily reset, now.
    void DayRefresh(int64_t now);
    // A level of the round was lost (or its time ran out).
    void LevelFail(bool save);
    // A won level of the run: the next stage, saved.
    void LevelSuccess(bool save);
    // The round is given up: its cool-down starts.
    void FailAndEndThisRound();
    VR_SAVED_FIELDS(currentStageId, status, inGame, isNeedShowResult, startTime, endTime, roundStartTime, roundEndTime,
                    lastWaterChallengeEndTime, waterChallengeStepWinPlayerCountList, gameCoolOverTime,
                    isHadRewardToPick, isHadPickReward, isTodayHadSucess, autoShowAlertCount)
};

}  // namespace vr
