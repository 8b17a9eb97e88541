/*
 * Runs a spin from the draw to the saved result: Spin checks the day's limit, draws a slot, grants
 * its reward and updates the record in one batch. The sixth spin also records the final box as a
 * debt, which PayFinalBox pays separately.
 */
#include "meta/daily/SpinLogic.h"

#include "app/items/OwedRewards.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "core/TimeU.h"
#include "meta/daily/SpinConfig.h"
#include "meta/daily/SpinData.h"
#include "meta/daily/SpinU.h"

namespace vr {

void SpinLogic::RefreshLogic(int64_t now) {
    if (now < 1) return;
    SpinData::Instance().RefreshData(now);
    hadInit = true;
}

void SpinLogic::Init() { hadInit = true; }

bool SpinLogic::IsModuleOpen() { return PlayerData::Instance().MaxUnlockLevelId() >= 0; }

bool SpinLogic::IsNeedAutoShowAlert() { return SpinData::Instance().autoShowAlertCount == 0; }

// Changes the record in memory only; Spin saves it afterwards.
void SpinLogic::UpdateJackpotCount(bool isJackpot) {
    SpinData& d = SpinData::Instance();
    if (isJackpot) {
        ++d.totalJackpotCount;
        d.continueNoJackpotCount = 0;
    } else {
        ++d.continueNoJackpotCount;
    }
}

std::optional<int32_t> SpinLogic::Spin() {
    SpinData& d = SpinData::Instance();
    // A count of 5 still passes and becomes 6 below, which brings the final box; at 6 nothing is
    // drawn or granted.
    if (d.todayAdSpinCount >= SpinConfig::kDayMaxSpinCount) return std::nullopt;
    const SpinConfig& config = SpinConfig::Instance();
    const int32_t slot = SpinU::RandomItemId();
    const std::optional<RewardConfig> reward = config.GetRewardConfigById(slot);
    // Opened before the reward is granted, so reward, counters and box debt are committed
    // together.
    SaveBatch batch;
    if (reward) RewardU::PickReward(*reward, kRewardSource);
    UpdateJackpotCount(slot == SpinConfig::kJackpotSlot);
    ++d.todayAdSpinCount;
    d.lastDayRefreshTime = TimeU::Now();
    if (d.todayAdSpinCount == SpinConfig::kDayMaxSpinCount)
        OwedRewards::Owe(kFinalBoxDebt, config.finalBoxRewardConfigSet, kRewardSource);
    d.SaveData();
    if (!batch.Commit()) return std::nullopt;
    return slot;
}

bool SpinLogic::PayFinalBox() { return OwedRewards::Pay(kFinalBoxDebt); }

}  // namespace vr
