// The battle pass's rules: whether a season is running, its season check, and the points collected in the level
// being played.
#pragma once
#include "app/items/RewardConfig.h"
#include "app/modules/BaseLogic.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vr {

class BattlePassLogic : public BaseLogic<BattlePassLogic> {
    VR_COMPONENT(BattlePassLogic, BaseLogic<BattlePassLogic>)
public:
    bool IsModuleOpen();
    // Refreshes the season for the current time and fetches the pass's module when it is missing.
    void CheckBattlePassActivity();
    // Forgets the points of the level being played; entering a level also remembers the pass level and points it
    // starts from, for the result window to count up from.
    void ResetBattlePassActivity(bool isEnterLevel);
    // A won level's points, times multiplier (twice as many in the double time).
    void AddBattlePassActivityItems(int32_t multiplier);

    // Coins and the reward text of the rows of a finished season that were not claimed, and how many rows a level
    // can claim now.
    int32_t GetBattlePassUnClaimBonus();
    std::string GetBattlePassUnClaimRewards();
    int32_t GetBattlePassUnClaimRewardsCount(int32_t level);
    void FibUnClaimRewardsEvents();
    // Opens the season-finished window with what was granted.
    void ShowBattlePassFinished(int32_t coins, const std::optional<RewardConfigSet>& rewards);
    // Forgets the finished season.
    void ResetLastBattlePass();
    // Never: the pass window opens only from its button.
    bool IsNeedAutoShowAlert() { return false; }

    // The player holds this season's ticket.
    bool isBpTicketActivated = false;
    // Battle-pass points collected in the current level.
    int32_t levelBpNum = 0;
    // The pass level and points before the last level; the level of a finished season still to settle (-1 none).
    int32_t lastBattlePassLv = 0;
    int32_t lastBattlePassNum = 0;
    int32_t preBattlePassLv = -1;
};

}  // namespace vr
