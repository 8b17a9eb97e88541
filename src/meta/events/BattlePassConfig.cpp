/*
 * Turns the design table into the pass's track and bank figures in one pass over rows keyed "1" up
 * to the row count. Level rows are copied in key order, the bank row sets the step figures, and
 * rows of another type are skipped.
 */
#include "meta/events/BattlePassConfig.h"

#include "app/ConfigMgr.h"
#include "app/items/RewardConfig.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"

#include <string>

namespace vr {

VR_FEATURE_CONFIG(BattlePassConfig)

namespace {

constexpr int32_t kLevelRow = 1;
constexpr int32_t kBankRow = 2;

}  // namespace

BattlePassConfig& BattlePassConfig::Instance() { return CoreState::Current().Store<BattlePassConfig>(); }

void BattlePassConfig::ReloadConfig() {
    const BattlePassExcel& table = BattlePassExcel::Instance();
    // Returning before the clear keeps the levels of an earlier load.
    if (table.Count() == 0) return;
    // Clearing invalidates pointers and references into the old rows.
    battlePassRewards.clear();
    bpLastTargetNum = 0;
    bpLastCoinNum = 0;
    bpBonusTargetNum = 0;
    for (size_t k = 1; k <= table.Count(); ++k) {
        const auto* found = table.items.Find(std::to_string(k));
        if (!found || !*found) {
            // Claim keys and the windows count rows by their place: a gap would shift every later row.
            Log::Error("BattlePass: no row {} of {}; the pass stops before it", k, table.Count());
            break;
        }
        const BattlePassVo& row = **found;
        if (row.Tyep == kBankRow) {
            const RewardConfigSet paid = RewardConfigSet::Create(row.PaidReward);
            bpLastTargetNum = row.GoalNumber;
            // Only the first paid reward counts as the step's coins.
            bpLastCoinNum = paid.rewardConfigList.empty() ? 0 : paid.rewardConfigList.front().rewardCount;
            if (bpLastTargetNum <= 0 || bpLastCoinNum <= 0) {
                Log::Error("BattlePass: the bank row {} needs positive points and coins per step ({} and {})", k,
                           bpLastTargetNum, bpLastCoinNum);
                // No bank then: the points past the last level are kept and never fill it.
                bpLastTargetNum = 0;
                bpLastCoinNum = 0;
            }
            // Whole steps, rounded down before multiplying: 300 coins per 20 points gives 5000 /
            // 300 = 16 steps, so 320 points.
            bpBonusTargetNum = bpLastCoinNum > 0 ? BP_BONUS_COIN_COUNT / bpLastCoinNum * bpLastTargetNum : 0;
        } else if (row.Tyep == kLevelRow) {
            // A bad goal is only logged; the row still joins, keeping later indices in place.
            if (row.GoalNumber <= 0) Log::Error("BattlePass: level row {} has goal {}", k, row.GoalNumber);
            battlePassRewards.push_back(row);
        }
    }
    // Counts the ticket row too.
    bpNormalMaxLevel = static_cast<int32_t>(battlePassRewards.size());
}

}  // namespace vr
