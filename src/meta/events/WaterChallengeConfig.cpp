#include "meta/events/WaterChallengeConfig.h"

#include "app/ConfigMgr.h"
#include "core/CoreState.h"

namespace vr {

VR_FEATURE_CONFIG(WaterChallengeConfig)

WaterChallengeConfig& WaterChallengeConfig::Instance() { return CoreState::Current().Store<WaterChallengeConfig>(); }

void WaterChallengeConfig::ReloadConfig() {
    resList = {"WaterChallengeBigBG", "WaterChallengeImgBg", "WaterChallengeIcon1", "WaterChallengeIcon2",
               "WaterChallengeIcon3", "WaterChallengeIcon4", "WaterChallengeImgBg4"};
    prefebList = {"WaterChallengeAlert", "WaterChallengeJoinAlert", "WaterChallengeEntranceEffect"};
    for (int i = 0; i <= 6; ++i) prefebList.push_back("BridgePierSpine" + std::to_string(i));
    for (const char* name :
         {"BoxingGloveSpine_Left1", "BoxingGloveSpine_Right5", "ChainHammerSpine_Left3", "ChainHammerSpine_Right6"})
        prefebList.emplace_back(name);
}

}  // namespace vr
