// The water challenge's record: the season and the day's round, the run of seven stages with its opponents and its
// survivors curve, the cool-down after a lost run, and whether the day's pot share waits or was collected.
#pragma once
#include "app/save/BaseData.h"
#include "core/ActivityGuideStep.h"
#include "meta/events/Robot.h"
#include "meta/events/WaterChallengeOpenType.h"
#include "services/SeasonRecord.h"

#include <cstdint>
#include <vector>

namespace vr {

struct WaterChallegeData : BaseData<WaterChallegeData>, SeasonRecord {
    static constexpr const char* kKey = "R_WaterChallengeData2";
    // No run (not joined, cooling down, or the day's run is over), a run going on (stage 7 reached included).
    static constexpr int32_t kNoRun = 0, kRunning = 1;
    // The result the main screen still has to show.
    static constexpr int32_t kShowNothing = 0, kShowStageWon = 1, kShowLoss = 2;
    static constexpr int32_t kStageCount = 7;
    static constexpr int32_t kPlayerCount = 100;
    static constexpr int32_t kRobotCount = 30;
    // The pot the survivors of the last stage share.
    static constexpr int32_t kPotCoins = 10000;
    static constexpr int64_t kCoolDownMs = int64_t{30} * 60'000;

    // 0 lets the join window pop up by itself again.
    int32_t autoShowAlertCount = 0;
    int64_t roundStartTime = 0;
    // The next midnight at UTC-8 after the round began.
    int64_t roundEndTime = 0;
    ActivityGuideStep guideStep = ActivityGuideStep::ActivityGuideStep_None;
    int64_t lastDayRefreshTime = 0;
    int32_t status = kNoRun;
    bool isHadRewardToPick = false;
    bool isHadPickReward = false;
    bool isTodayHadSucess = false;
    int32_t isNeedShowResult = kShowNothing;
    // The end of the cool-down after a lost run; 0 when none.
    int64_t gameCoolOverTime = 0;
    // Stages cleared in this run, 0 to 7.
    int32_t currentStageId = 0;
    // Kept for the saves that hold it; nothing writes it.
    int64_t lastWaterChallengeEndTime = -1;
    // Players standing after each stage: index 0 is 100, index 7 the target.
    std::vector<int32_t> _waterChallengeStepWinPlayerCountList{};
    std::vector<Robot> robotList{};
    // The survivors after the last stage, 1 to 19.
    int32_t targetPlayerCount = 0;
    // How often a damaged survivors curve was rebuilt.
    int32_t errorTimes = 0;
    // A level of the run is being played: it counts as lost until it is won.
    bool inGame = false;
    // How the main window was last asked to open.
    WaterChallengeOpenType alertOpenType = WaterChallengeOpenType::None;

    // Repairs a damaged curve, takes the season from the online configuration and starts a new day's round.
    void RefreshData(int64_t now);
    // A new season: the run and the day are cleared; the guide's progress stays.
    void ResetData(int64_t now);
    // A new day's round, with no run yet. Opponents, curve, target and cool-down stay.
    void DayRefresh(int64_t now);
    // The player joins: new opponents, target and curve, stage 0, saved.
    void StartNewRound();
    void StartNewRoundAndRandomChange();
    // Builds the survivors curve down to the current target.
    void resetWinPlayerCount();
    // A won level of the run: the next stage, saved. With needShowResult the main screen shows the step.
    void LevelSuccess(bool needShowResult);
    // A lost level ends the run (stages 0 to 6 only) and starts the cool-down.
    void LevelFail(bool needShowResult);
    // The day's round ended before the run did.
    void FailAndEndThisRound();
    void EnterCD();
    bool IsInGameCoolingStatus() const;
    // Whether the join button may start a run now: none is going on and no cool-down runs.
    bool CanJoin() const;
    // Grants the pot share once, saved with the marks that it was collected.
    void PickReward();
    // The share of the pot for n survivors of the last stage, rounded up; 0 for no survivors.
    static int32_t ShareOfPot(int32_t survivors);
    // The players standing after stage `step`; -1 for a stage the curve does not hold.
    int32_t GetWaterChallengeStepWinPlayerCountList(int32_t step) const;
    std::vector<int32_t> waterChallengeHeadIconList() const;
    std::vector<int32_t> GetWaterChallengeHeadBorderList() const;
    bool isGuideFinished() const { return static_cast<int32_t>(guideStep) > 2; }

    VR_SAVED_FIELDS(openNo, startTime, endTime, autoShowAlertCount, roundStartTime, roundEndTime, guideStep,
                    lastDayRefreshTime, status, isHadRewardToPick, isHadPickReward, isTodayHadSucess, isNeedShowResult,
                    gameCoolOverTime, currentStageId, lastWaterChallengeEndTime, _waterChallengeStepWinPlayerCountList,
                    robotList, targetPlayerCount, errorTimes, inGame, alertOpenType)
};

}  // namespace vr
