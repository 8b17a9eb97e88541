// The level the game is on (the one played, else the one edited), and the tests section writers use to leave out
// records that would do nothing.
#pragma once
#include "board/level/LevelConfig.h"

#include <memory>

namespace vr {

struct LevelConfigU {
    static std::shared_ptr<LevelConfig> GetCurrentLevelConfig();
    static std::shared_ptr<ElementConfig> GetElementConfig(int tileIndex);
    static std::shared_ptr<SpecialBoxConfig> GetClockworkConfig(int tileIndex);

    // Some choice has a weight above 0.
    static bool CheckValidEntranceChanceConfig(const EntranceCustomChanceConfig& config);
    // The script is not empty.
    static bool CheckValidEntrancePresetConfig(const EntranceCustomPresetConfig& config);
    // Some choice has a weight above 0.
    static bool CheckValidSnowConfig(const SnowConfig& config);
};

}  // namespace vr
