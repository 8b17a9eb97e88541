#include "meta/events/WaterChallengeConfig.h"

#include "app/ConfigMgr.h"
#include "core/AddressU.h"
#include "core/CDNU.h"
#include "core/CoreState.h"
#include "core/PathU.h"

namespace vr {

VR_FEATURE_CONFIG(WaterChallengeConfig)

WaterChallengeConfig& WaterChallengeConfig::Instance() { return CoreState::Current().Store<WaterChallengeConfig>(); }

void WaterChallengeConfig::ReloadConfig() {
    constexpr int32_t kLastRising = 10, kLastTarget = 19;
    targetPlayerCountRandomMaker.Clear();
    for (int32_t count = 1; count <= kLastRising; ++count) targetPlayerCountRandomMaker.addKeyWeight(count, count);
    for (int32_t count = kLastRising + 1; count <= kLastTarget; ++count)
        targetPlayerCountRandomMaker.addKeyWeight(count, 2 * kLastRising - count);
    resList = {"WaterChallengeBigBG", "WaterChallengeImgBg", "WaterChallengeIcon1", "WaterChallengeIcon2",
               "WaterChallengeIcon3", "WaterChallengeIcon4", "WaterChallengeImgBg4"};
    prefebList = {"WaterChallengeAlert", "WaterChallengeJoinAlert", "WaterChallengeEntranceEffect"};
    for (int i = 0; i <= 6; ++i) prefebList.push_back("BridgePierSpine" + std::to_string(i));
    for (const char* name :
         {"BoxingGloveSpine_Left1", "BoxingGloveSpine_Right5", "ChainHammerSpine_Left3", "ChainHammerSpine_Right6"})
        prefebList.emplace_back(name);
}

namespace {

// The module downloads the configuration's pictures and templates that the game knows, in the device's size.
std::vector<std::string> ModuleArt() {
    const WaterChallengeConfig& config = WaterChallengeConfig::Instance();
    std::vector<std::string> list;
    for (const auto& name : config.resList) {
        std::string path = PathU::GetWaterChallengeUIResPath(name);
        if (AssetU::IsAssetExist(path)) list.push_back(std::move(path));
    }
    for (const auto& name : config.prefebList) {
        std::string path = PathU::GetWaterChallengePrefebPath(name, true);
        if (AssetU::IsAssetExist(path)) list.push_back(std::move(path));
    }
    return list;
}

}  // namespace

VR_ANSWER(CDNU::moduleAssets, HDModuleType::WaterChallenge, &ModuleArt)

}  // namespace vr
