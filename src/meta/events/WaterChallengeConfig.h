// The water challenge's design data: the pictures and templates its downloaded module holds.
#pragma once
#include <string>
#include <vector>

namespace vr {

class WaterChallengeConfig {
public:
    static WaterChallengeConfig& Instance();
    void ReloadConfig();

    std::vector<std::string> resList;
    std::vector<std::string> prefebList;
};

}  // namespace vr
