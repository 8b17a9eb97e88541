// What a won level pays by its difficulty, and the price ladder of the moves bought when a level runs out of them.
// Both tables are the game's own numbers, rebuilt by ReloadConfig once the design tables are loaded.
#pragma once
#include "core/ElementTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace vr {

struct LevelRewardVo {
    vr::LevelDifficultyType LevelDifficultyType = vr::LevelDifficultyType::Normal;
    std::string Description;
    int32_t BaseCoins = 0;
    int32_t Stars = 0;
    bool IsDouble = false;
    // The multiplier of the activity points a level brings.
    int32_t Multiply = 1;
};

// One rung of the out-of-moves ladder: the Count-th continue of a level.
struct BuyStepVo {
    int32_t Count = 0;
    int32_t Steps = 0;
    int32_t Price = 0;
    // Boosters given with the moves: "id_count", several joined by "|"; empty for none.
    std::string Prize;
    std::string Icon;
};

class LevelRewardConfig {
public:
    static LevelRewardConfig& Instance();

    std::map<LevelDifficultyType, std::shared_ptr<LevelRewardVo>> levelRewardItems;
    // Keyed by Count written in decimal, "1" upward.
    std::map<std::string, std::shared_ptr<BuyStepVo>> buyStepItems;

    void ReloadConfig();
    // Null when the difficulty has no row.
    std::shared_ptr<LevelRewardVo> GetLevelRewardVo(LevelDifficultyType type) const;
};

}  // namespace vr
