// The level the game is on (the one played, else the one edited), and the tests section writers use to leave out
// records that would do nothing.
#pragma once
#include "board/level/LevelConfig.h"

#include <memory>
#include <string>
#include <string_view>

namespace vr {

struct LevelConfigU {
    static std::shared_ptr<LevelConfig> GetCurrentLevelConfig();
    static std::shared_ptr<ElementConfig> GetElementConfig(int tileIndex);
    static std::shared_ptr<SpecialBoxConfig> GetClockworkConfig(int tileIndex);
    // " (FILE)" for the end of an error about a level's content: the file being read, else the file of the current
    // level; empty when there is neither.
    static std::string FileNote();
    // While it lives, the level file being read on this thread, which FileNote names.
    class Reading {
    public:
        explicit Reading(std::string_view file);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        std::string_view previous_;
    };

    // Some choice has a weight above 0.
    static bool CheckValidEntranceChanceConfig(const EntranceCustomChanceConfig& config);
    // The script is not empty.
    static bool CheckValidEntrancePresetConfig(const EntranceCustomPresetConfig& config);
    // Some choice has a weight above 0.
    static bool CheckValidSnowConfig(const SnowConfig& config);
};

}  // namespace vr
