// The water challenge's design data: how many players may survive the last stage, and the pictures and templates
// its downloaded module holds.
#pragma once
#include "core/RandomU.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vr {

class WaterChallengeConfig {
public:
    static WaterChallengeConfig& Instance();
    // Fills the target picker and the module's name lists, once at start-up.
    void ReloadConfig();

    // The survivors of the last stage: 1 to 10 with weight equal to the count, then 11 to 19 with weights 9 down
    // to 1, so that a middling pot share is the likeliest.
    RandomMaker<int32_t> targetPlayerCountRandomMaker;

    std::vector<std::string> resList;
    std::vector<std::string> prefebList;
};

}  // namespace vr
