/*
 * Keeps the saved state of a daily elimination run: its stage, its robots, the curve of survivors
 * per stage, the reward marks and the cooldown. RefreshData opens seasons and days, and
 * StartNewRound draws a target number of survivors and builds the curve down to it. Level results
 * then move the stage on or end the run with a cooldown. After the last stage PickReward pays a
 * share of the pot that depends on the curve's last count. The state changes save themselves, so
 * callers need no save of their own.
 */
#include "meta/events/WaterChallegeData.h"

#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "core/RandomU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "meta/events/WaterChallengeConfig.h"
#include "services/EventMgr.h"
#include "services/SafeCheckU.h"

#include <cmath>

namespace vr {

VR_DATA_BLOCK(WaterChallegeData, 21, Cloud)

namespace {

// The event name is sent exactly as spelled here; changing a letter would file the events under
// another name.
constexpr std::string_view kEvent = "WaterChanllege";
constexpr std::string_view kRewardSource = "WaterChallenge";
constexpr int32_t kCoinItemId = 2;
// One count for the start, before any stage, and one after each stage.
constexpr int32_t kCurveLength = WaterChallegeData::kStageCount + 1;
// The run can be lost while currentStageId is at most this; at kStageCount all stages are won and
// a failure no longer counts.
constexpr int32_t kLastLosableStage = WaterChallegeData::kStageCount - 1;
// A robot of the run lives one day; only its name and picture are shown.
constexpr int32_t kRobotProfile = 1;
constexpr int64_t kRobotLifeMs = 86'400'000;
// Below this level a small target (a big share) is drawn again, up to this many times.
constexpr int32_t kSmallTargetLevel = 99;
constexpr int32_t kSmallTarget = 7;
constexpr int32_t kTargetRedraws = 20;

}  // namespace

// The order matters: the curve is repaired even without a valid time, then the season is taken,
// and only then may a new day start, so a season's reset comes before the day check.
void WaterChallegeData::RefreshData(int64_t now) {
    if (static_cast<int32_t>(_waterChallengeStepWinPlayerCountList.size()) > kCurveLength) {
        const size_t before = _waterChallengeStepWinPlayerCountList.size();
        ++errorTimes;
        // The rebuild uses the stored target but fresh draws: the first and last counts stay as
        // they should be for this run, while those in between change.
        resetWinPlayerCount();
        EventMgr::FibEvent(
            std::string(kEvent), "k2",
            fmt::format("currentCount_{},PlayerId_{},nowCount_{}，times_{}", before, PlayerData::Instance().AccountId(),
                        _waterChallengeStepWinPlayerCountList.size(), errorTimes));
        Log::Error("WaterChallenge: a survivors curve of {} counts was rebuilt ({} times so far)", before, errorTimes);
        SaveData();
    }
    if (now < 1) return;
    TakeSeason(
        SeasonWindow::Online(ModuleType::WaterChallenge), now, [this, now] { ResetData(now); }, SeasonStart::Excluded);
    // An untrusted clock starts no day: it could be wound to a fresh round at will.
    if (!SafeCheckU::IsSafeCheckPass_LocalTime()) return;
    // A stamp later than now means the clock went back; it falls to 0, the value ResetData uses
    // for no day yet.
    if (now < lastDayRefreshTime) lastDayRefreshTime = 0;
    // A run whose result is still to be shown keeps its day until the main screen has shown it.
    const bool resultWaits = status == kRunning && isNeedShowResult >= kShowStageWon;
    // A running run with no result to show is not spared: DayRefresh ends it.
    if (TimeUE::isNeedRefreshDay(lastDayRefreshTime, now, TimeUE::kRefreshOrigin) && !resultWaits) DayRefresh(now);
}

void WaterChallegeData::ResetData(int64_t) {
    autoShowAlertCount = 0;
    currentStageId = 0;
    gameCoolOverTime = 0;
    isNeedShowResult = kShowNothing;
    roundStartTime = 0;
    roundEndTime = 0;
    lastDayRefreshTime = 0;
    status = kNoRun;
    inGame = false;
    isHadRewardToPick = false;
    isHadPickReward = false;
    isTodayHadSucess = false;
    _waterChallengeStepWinPlayerCountList.clear();
    robotList.clear();
    targetPlayerCount = 0;
    SaveData();
}

// Leaves gameCoolOverTime alone, so a cooldown begun before the change of day still blocks joining
// afterwards. The old robots and curve also stay until StartNewRound replaces them.
void WaterChallegeData::DayRefresh(int64_t now) {
    lastDayRefreshTime = now;
    roundStartTime = now;
    roundEndTime = TimeUE::getNextRefreshTimeDay(TimeU::Now(), TimeUE::kRefreshOrigin);
    currentStageId = 0;
    isNeedShowResult = kShowNothing;
    status = kNoRun;
    inGame = false;
    isHadRewardToPick = false;
    isHadPickReward = false;
    isTodayHadSucess = false;
    SaveData();
}

// Does not ask CanJoin itself; calling it during a run throws that run away, and calling it during
// a cooldown ends the cooldown.
void WaterChallegeData::StartNewRound() {
    StartNewRoundAndRandomChange();
    currentStageId = 0;
    inGame = false;
    isHadRewardToPick = false;
    isHadPickReward = false;
    isTodayHadSucess = false;
    isNeedShowResult = kShowNothing;
    status = kRunning;
    gameCoolOverTime = 0;
    SaveData();
}

void WaterChallegeData::StartNewRoundAndRandomChange() {
    robotList.clear();
    for (int32_t i = 0; i < kRobotCount; ++i)
        if (std::optional<Robot> robot = RobotMgr::CreateRobot(kRobotProfile, kRobotLifeMs))
            robotList.push_back(std::move(*robot));
    RandomMaker<int32_t>& picker = WaterChallengeConfig::Instance().targetPlayerCountRandomMaker;
    int32_t target = picker.randomKey();
    // Up to level 99 a target of 7 or less is drawn again, at most 20 times, after which a small
    // one stands: at level 40 a 5 is redrawn, at level 100 it is kept.
    if (PlayerData::Instance().MaxUnlockLevelId() <= kSmallTargetLevel)
        for (int32_t i = 0; i < kTargetRedraws && target <= kSmallTarget; ++i) target = picker.randomKey();
    targetPlayerCount = target;
    // Has to come after the target is stored, because the curve is built towards it.
    resetWinPlayerCount();
}

// Each stage shrinks the distance to the target by a divisor between 1.2 and 2.2. With 100
// standing, a target of 10 and r = 5 the divisor is 1.7, so 90 / 1.7 + 10 = 62.9, rounded up to
// 63. The target itself is appended as the last count, which makes the length kCurveLength.
void WaterChallegeData::resetWinPlayerCount() {
    std::vector<int32_t>& curve = _waterChallengeStepWinPlayerCountList;
    curve.clear();
    curve.push_back(kPlayerCount);
    const auto target = static_cast<float>(targetPlayerCount);
    for (int32_t stage = 1; stage <= kLastLosableStage; ++stage) {
        const auto standing = static_cast<float>(curve.back());
        const float r = RandomU::RandomFloat(0, 10);
        // Single precision, in this order: the same draws give the same curve on every device.
        const float divisor = r / 10.0f - 0.8f + 2.0f;
        const float above = standing - target;
        const float count = above / divisor + target;
        curve.push_back(static_cast<int32_t>(std::ceil(count)));
    }
    curve.push_back(targetPlayerCount);
}

void WaterChallegeData::LevelSuccess(bool needShowResult) {
    if (status != kRunning) return;
    inGame = false;
    isNeedShowResult = needShowResult ? kShowStageWon : kShowNothing;
    // The stage stops at kStageCount, and the status stays running after the last win. A further
    // win would set the reward mark again, but isHadPickReward still stops a second payment.
    if (currentStageId <= kLastLosableStage) ++currentStageId;
    if (currentStageId == kStageCount) isHadRewardToPick = true;
    SaveData();
}

void WaterChallegeData::LevelFail(bool needShowResult) {
    // Repeats the check of EnterCD because the result mark is set first and must not change when
    // the failure does not count.
    if (status != kRunning || currentStageId > kLastLosableStage) return;
    isNeedShowResult = needShowResult ? kShowLoss : kShowNothing;
    EnterCD();
}

void WaterChallegeData::FailAndEndThisRound() {
    if (status != kRunning || currentStageId > kLastLosableStage) return;
    isNeedShowResult = kShowLoss;
    EnterCD();
}

// Ends the run but keeps currentStageId, so the stage reached can still be read; its save also
// stores the result mark set by the callers.
void WaterChallegeData::EnterCD() {
    if (status != kRunning || currentStageId > kLastLosableStage) return;
    EventMgr::FibEvent(std::string(kEvent), "total", "Cooling");
    inGame = false;
    status = kNoRun;
    gameCoolOverTime = TimeU::Now() + kCoolDownMs;
    SaveData();
}

// An expired time is not cleared; the comparison alone ends the cooldown.
bool WaterChallegeData::IsInGameCoolingStatus() const {
    return status == kNoRun && gameCoolOverTime > 0 && TimeU::Now() < gameCoolOverTime;
}

bool WaterChallegeData::CanJoin() const { return status == kNoRun && !IsInGameCoolingStatus(); }

// Rounds up: a pot of 100 among 7 would give 14.3 and pay 15. Fewer than one survivor gives 0
// instead of a division by zero.
int32_t WaterChallegeData::ShareOfPot(int32_t survivors) {
    if (survivors < 1) return 0;
    const float share = static_cast<float>(kPotCoins) / static_cast<float>(survivors);
    return static_cast<int32_t>(std::ceil(share));
}

void WaterChallegeData::PickReward() {
    if (!isHadRewardToPick || isHadPickReward) return;
    isHadRewardToPick = false;
    isHadPickReward = true;
    isTodayHadSucess = true;
    const int32_t survivors = GetWaterChallengeStepWinPlayerCountList(kStageCount);
    // Catches a count of 0 as well as the -1 returned when the curve has no entry for the last
    // stage.
    if (survivors < 1) {
        Log::Error("WaterChallenge: the last stage has no survivors count ({}); no share is paid", survivors);
        return;
    }
    // The marks and the coins are one change: a kill pays the share once or not at all.
    SaveBatch batch;
    RewardU::PickReward(kCoinItemId, ShareOfPot(survivors), kRewardSource);
    EventMgr::FibEvent(std::string(kEvent), "k1", fmt::format("BigReward_{}", survivors));
    SaveData();
    (void)batch.Commit();
}

int32_t WaterChallegeData::GetWaterChallengeStepWinPlayerCountList(int32_t step) const {
    if (step < 0 || step >= static_cast<int32_t>(_waterChallengeStepWinPlayerCountList.size())) return -1;
    return _waterChallengeStepWinPlayerCountList[static_cast<size_t>(step)];
}

// One entry per robot in the order of robotList, the same order as the border list, so the two can
// be paired by index.
std::vector<int32_t> WaterChallegeData::waterChallengeHeadIconList() const {
    std::vector<int32_t> list;
    list.reserve(robotList.size());
    for (const Robot& robot : robotList) list.push_back(robot.avatar);
    return list;
}

std::vector<int32_t> WaterChallegeData::GetWaterChallengeHeadBorderList() const {
    std::vector<int32_t> list;
    list.reserve(robotList.size());
    for (const Robot& robot : robotList) list.push_back(robot.avatarFrame);
    return list;
}

}  // namespace vr
