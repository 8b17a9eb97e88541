/*
 * Keeps the streak count in step with whether the feature is open, and turns it into the boosters
 * a level starts with. RefreshLogic updates the season window first, because CheckStatus judges
 * the count by it. SetWinningStreakRewards reads that count and fills the list in LevelSceneMgr,
 * which the board build checks once the board is placed.
 */
#include "play/WinningStreakLogic.h"

#include "app/items/RewardConfig.h"
#include "app/player/PlayerData.h"
#include "app/tables/BoardTables.h"
#include "core/TimeU.h"
#include "play/WinningStreakData.h"
#include "play/flow/LevelSceneMgr.h"
#include "services/OpenMgr.h"

#include <algorithm>

namespace vr {
namespace {

constexpr int32_t kOpenLevel = 31;
// The boosters a stage may give: rocket, bomb, colour ball, plane.
constexpr int32_t kFirstBooster = 21;
constexpr int32_t kLastBooster = 24;

bool IsStreakBooster(const RewardConfig& reward) {
    return reward.itemId >= kFirstBooster && reward.itemId <= kLastBooster && reward.rewardCount > 0;
}

}  // namespace

void WinningStreakLogic::RefreshLogic(int64_t now) {
    if (now < 1) return;
    WinningStreakData::Instance().RefreshData(now);
    hadInit = true;
    CheckStatus();
}

void WinningStreakLogic::Init() { hadInit = true; }

void WinningStreakLogic::CheckStatus() {
    WinningStreakData& data = WinningStreakData::Instance();
    const bool open = IsModuleOpen();
    // A count of 0 or more is kept while open, so repeated checks do not disturb a running streak.
    if (open && data.WinningStreakCount < 0) {
        data.WinningStreakCount = 0;
        data.SaveData();
    } else if (!open && data.WinningStreakCount != -1) {
        data.WinningStreakCount = -1;
        data.SaveData();
    }
}

bool WinningStreakLogic::IsModuleOpen() const {
    if (!OpenMgr::IsWinningStreakOpen() || PlayerData::Instance().MaxUnlockLevelId() < kOpenLevel) return false;
    const int64_t now = TimeU::Now();
    const WinningStreakData& data = WinningStreakData::Instance();
    // The start is inclusive here, while RefreshData adopts a new season only after its start.
    return now >= 1 && data.startTime <= now && now < data.endTime;
}

void WinningStreakLogic::SetWinningStreakRewards() {
    std::vector<RewardConfig>& rewards = LevelSceneMgr::winningStreakRewards();
    // Cleared before the early returns, so that the last level's boosters cannot carry over.
    rewards.clear();
    const int32_t count = WinningStreakData::Instance().WinningStreakCount;
    if (count < 1) return;
    // A count of 5 uses the row of stage 3.
    const int32_t stage = std::min(count, kMaxStage);
    const auto row = WinningStreakExcel::Instance().getVo(stage);
    if (!row) {
        Log::Error("WinningStreak: no row for stage {}; the level starts without its boosters", stage);
        return;
    }
    std::vector<RewardConfig> boosters;
    for (const RewardConfig& reward : RewardConfigSet::Create(row->Props).rewardConfigList) {
        if (IsStreakBooster(reward))
            boosters.push_back(reward);
        else
            Log::Error("WinningStreak: stage {} names item {}, which is no streak booster", stage, reward.itemId);
    }
    // A reward of two rockets is two boosters, each with its own slot in the box.
    int32_t n = 0;
    for (const RewardConfig& reward : boosters) n += reward.rewardCount;
    // A total out of range is only logged; too few boosters are still given, and too many are cut
    // below.
    if (n < kMinBoosters || n > kMaxBoosters)
        Log::Error("WinningStreak: stage {} gives {} boosters, not {} to {}", stage, n, kMinBoosters, kMaxBoosters);
    // The box has slots for no more than the most boosters: the first ones in the row are kept.
    int32_t room = kMaxBoosters;
    for (RewardConfig& reward : boosters) {
        // Rewards of 3, 2 and 1 become 3, 1 and 0 as the room falls from 4 to 1 to 0; the emptied
        // one is then erased.
        reward.rewardCount = std::min(reward.rewardCount, room);
        room -= reward.rewardCount;
    }
    std::erase_if(boosters, [](const RewardConfig& reward) { return reward.rewardCount < 1; });
    rewards = std::move(boosters);
}

}  // namespace vr
