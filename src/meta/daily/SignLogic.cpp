#include "meta/daily/SignLogic.h"

#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "engine/base/Log.h"
#include "meta/daily/SignData.h"
#include "services/OpenMgr.h"

namespace vr {

void SignLogic::RefreshLogic(int64_t now) {
    if (now < 1) return;
    SignData::Instance().RefreshData(now);
    hadInit = true;
}

void SignLogic::Init() { hadInit = true; }

bool SignLogic::IsModuleOpen() {
    return OpenMgr::IsDailySignOpen() && PlayerData::Instance().MaxUnlockLevelId() > kOpenAboveLevel;
}

bool SignLogic::IsCanSign() { return SignData::Instance().todaySignCount == 0; }

bool SignLogic::IsNeedAutoShowAlert() { return IsCanSign(); }

namespace {

// A day still to sign always finds its cycle short of its last day, as the day refresh closes a full one. A
// count outside that comes from a damaged or hand-edited record: it would never come back into its cycle, or only
// after days that pay nothing, so the cycle starts again.
void StartDamagedCycleAgain(int32_t& count, int32_t days, const char* cycle) {
    if (count >= 0 && count < days) return;
    Log::Error("The sign-in record's {} count {} is outside its cycle of {}; the cycle starts again", cycle, count,
               days);
    count = 0;
}

}  // namespace

void SignLogic::DaySign(int64_t) {
    SignData& data = SignData::Instance();
    if (data.todaySignCount != 0) return;
    StartDamagedCycleAgain(data.weekSignCount, SignConfig::kWeekDays, "week");
    StartDamagedCycleAgain(data.monthSignCount, SignConfig::kMonthDays, "month");
    data.todaySignCount = 1;
    ++data.totalSignCount;
    ++data.weekSignCount;
    ++data.monthSignCount;
    data.SaveData();
}

std::optional<SignEarned> SignLogic::SignToday(int64_t now) {
    if (!IsCanSign()) return std::nullopt;
    const int32_t monthBefore = SignData::Instance().monthSignCount;
    SaveBatch batch;
    DaySign(now);
    const SignData& data = SignData::Instance();
    const SignConfig& config = SignConfig::Instance();
    SignEarned earned;
    earned.weekDay = data.weekSignCount;
    earned.monthDay = data.monthSignCount;
    earned.dayRewards = config.GetWeekRewardConfigSetByDay(data.weekSignCount);
    if (data.monthSignCount > monthBefore)
        earned.monthRewards = config.GetMonthRewardConfigSetByDay(data.monthSignCount);
    if (earned.dayRewards) RewardU::PickReward(*earned.dayRewards, kRewardSource);
    if (earned.monthRewards) RewardU::PickReward(*earned.monthRewards, kRewardSource);
    if (!batch.Commit()) return std::nullopt;
    return earned;
}

}  // namespace vr
