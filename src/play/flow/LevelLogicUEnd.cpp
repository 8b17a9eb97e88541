// The end of a level that is over: a win records the progress, the statistics, the win counts of the features
// that ride on wins and what the activities gain, and starts the bonus phase; a loss with no move left opens the
// out-of-moves banner. The last check hands the rewards over once the bonus phase is done.
#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/modules/StatisData.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "board/level/LevelConfig.h"
#include "core/CDNMgr.h"
#include "core/ObserverMgr.h"
#include "debug/LevelTestMgr.h"
#include "engine/base/Log.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/WaterChallengeLogic.h"
#include "play/SuperColorData.h"
#include "play/WinningStreakData.h"
#include "play/WinningStreakLogic.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/flow/LevelWinActivities.h"
#include "play/flow/windows/GiveUpAlert.h"
#include "services/ABMgr.h"
#include "services/EventMgr.h"
#include "services/FireLogU.h"
#include "services/ads/ADMgr.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <string>

namespace vr {
namespace {

// The streak never counts past its last stage.
constexpr int32_t kStreakTop = 3;
// The super colour's bar is full at ten wins.
constexpr int32_t kSuperColorFull = 10;
// The water challenge's last stage that a won level still advances.
constexpr int32_t kWaterChallengeLastStage = 6;

void SendLevelTestEvent(std::string_view key, int32_t value) {
    const int32_t group = ABMgr::GetLevelTest_01Group_ForEvent();
    if (group == 0) EventMgr::FibEvent("QM_LevelAB_Normal3_A", std::string(key), std::to_string(value));
    if (group == 1) EventMgr::FibEvent("QM_LevelAB_Normal3_B", std::string(key), std::to_string(value));
}

void RecordProgress(int32_t levelId) {
    PlayerData& player = PlayerData::Instance();
    if (levelId != player.MaxUnlockLevelId()) {
        GameMgr::unlockedNextLevelId() = false;
        return;
    }
    player.SetMaxUnlockLevelId(levelId + 1);
    GameMgr::unlockedNextLevelId() = true;
    GameMgr::autoStartLevelId() = player.MaxUnlockLevelId();
    GameMgr::isNeedAutoStartLevel() = true;
    FireLogU::Log_LevelUnlock(player.MaxUnlockLevelId());
}

void RecordWinningStreak() {
    if (!WinningStreakLogic::Instance().IsModuleOpen()) return;
    WinningStreakData& streak = WinningStreakData::Instance();
    const int32_t pre = streak.WinningStreakPreCount;
    if (pre <= kStreakTop - 1) {
        streak.WinningStreakCount = pre + 1;
    } else {
        streak.WinningStreakPreCount = kStreakTop;
        streak.WinningStreakCount = kStreakTop;
    }
    streak.SaveData();
}

// The bar was set aside when the level started; a win puts it back one higher, and the win that fills it turns
// the super colour on. A state of its own is left alone.
void RecordSuperColor() {
    if (!CDNMgr::IsDownloadFinish(HDModuleType::SuperColor)) return;
    SuperColorData& data = SuperColorData::Instance();
    const int32_t next = data.SuperColorRecordWinStreakCount + 1;
    if (data.SuperColorState == 2) {
        data.SuperColorWinStreakCount = std::max(next, kSuperColorFull);
    } else if (data.SuperColorState == 1) {
        data.SuperColorWinStreakCount = std::min(next, kSuperColorFull);
        if (next >= kSuperColorFull) data.SuperColorState = 2;
    } else {
        return;
    }
    data.SaveData();
}

void RecordWaterChallenge() {
    WaterChallegeData& water = WaterChallegeData::Instance();
    WaterChallengeLogic& logic = WaterChallengeLogic::Instance();
    if (!logic.IsReady() || water.status != 1 || water.currentStageId > kWaterChallengeLastStage) return;
    if (logic.IsModuleOpen())
        water.LevelSuccess(true);
    else
        water.FailAndEndThisRound();
}

void WinLevel(LevelLogic& logic) {
    // The win is one change: its records, the unlock, the stars and what the result will pay.
    SaveBatch batch;
    StatisData& statis = StatisData::Instance();
    ++statis.totalLevelSuccessCount;
    ++statis.todayLevelSuccessCount;
    statis.SaveData();
    const int32_t levelId = logic.levelConfig ? logic.levelConfig->levelId : 0;
    EventMgr::FibEvent("LevelNormal8", "success", std::to_string(levelId));
    SendLevelTestEvent("success", PlayerData::Instance().MaxUnlockLevelId());
    RecordProgress(levelId);
    RecordWinningStreak();
    RecordSuperColor();
    RecordWaterChallenge();
    // A level that the developers' tester played keeps only its own moves for the bonus.
    LevelTestMgr::TakeBackSteps();
    logic.StartBonusTime();
    LevelWinActivities::RecordWin(logic.levelConfig ? logic.levelConfig->levelDifficultyType
                                                    : LevelDifficultyType::Normal);
    if (!batch.Commit()) Log::Warn("level {} was won but the win could not be saved", levelId);
}

void LogOpenGoals(const LevelLogic& logic) {
    std::string goals;
    if (logic.levelConfig)
        for (const auto& target : logic.levelConfig->levelTargetConfig->levelTargetList)
            if (target) {
                const int need = logic.levelConfig->levelTargetConfig->getLevelCollectTypeCount(target->collectType) -
                                 LevelTargetMgr::GetAlreadyCollectCount(target->collectType);
                goals += fmt::format(" {}:{}", EnumName(target->collectType), std::max(0, need));
            }
    Log::Info("CheckToEndGame: {} moves left, goals{}", LevelSceneMgr::getRemainStep_IncludeExtra(), goals);
}

void LoseLevel(LevelLogic& logic) {
    ObserverMgr::Notify_WithArray("LevelFailed");
    if (!DeviceU::IsLowDevice()) ADMgr::LoadITRV();
    AlertMgr* alerts = AlertMgr::Instance();
    if (alerts) alerts->CloseAllAlert("", false);
    LevelSceneUI* screen = LevelSceneUI::Instance();
    if (screen && logic.isOpenSetting) screen->OpenSettingButton();
    if (alerts) alerts->ShowAlert(std::string(LevelLogicU::kOutOfStepTipsPath), AlertOpenAnim::None, AlertDim::None);
    // One attempt counts one loss, however often it runs out of moves again after bought ones and whether it is
    // then given up or not.
    logic.isFailedOnce = true;
    LevelLeaveU::RecordLevelFail();
}

}  // namespace

bool LevelLogicU::CheckToEndGame() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return false;
    logic->isCheckingToEndGame = true;
    if (logic->overType == LevelGameOverType::Success) {
        WinLevel(*logic);
        return true;
    }
    if (LevelSceneMgr::getRemainStep_IncludeExtra() > 0) {
        LogOpenGoals(*logic);
        logic->isCheckingToEndGame = false;
        return false;
    }
    LoseLevel(*logic);
    return true;
}

void LevelLogicU::FinalCheckToEndGame() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || logic->isCheckingToFinalEndGame) return;
    logic->isCheckingToFinalEndGame = true;
    logic->FinalAwardSpecialCandies();
}

}  // namespace vr
