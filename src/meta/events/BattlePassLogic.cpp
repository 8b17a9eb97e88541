#include "meta/events/BattlePassLogic.h"

#include "engine/base/Log.h"
#include "meta/events/BattlePassData.h"

namespace vr {

bool BattlePassLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

void BattlePassLogic::CheckBattlePassActivity() { Unbuilt(); }

void BattlePassLogic::ResetBattlePassActivity(bool isEnterLevel) {
    levelBpNum = 0;
    if (!isEnterLevel) return;
    const BattlePassData& pass = BattlePassData::Instance();
    lastBattlePassLv = pass.BattlePassLv;
    lastBattlePassNum = pass.BattlePassNum;
}

void BattlePassLogic::AddBattlePassActivityItems(int32_t) { Unbuilt(); }

int32_t BattlePassLogic::GetBattlePassUnClaimBonus() {
    Unbuilt();
    return 0;
}

std::string BattlePassLogic::GetBattlePassUnClaimRewards() {
    Unbuilt();
    return {};
}

int32_t BattlePassLogic::GetBattlePassUnClaimRewardsCount(int32_t) {
    Unbuilt();
    return 0;
}

void BattlePassLogic::FibUnClaimRewardsEvents() { Unbuilt(); }

void BattlePassLogic::ShowBattlePassFinished(int32_t, const std::optional<RewardConfigSet>&) { Unbuilt(); }

void BattlePassLogic::ResetLastBattlePass() { Unbuilt(); }

}  // namespace vr
