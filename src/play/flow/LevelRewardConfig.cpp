#include "play/flow/LevelRewardConfig.h"

#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {

LevelRewardConfig& LevelRewardConfig::Instance() { return CoreState::Current().Store<LevelRewardConfig>(); }

void LevelRewardConfig::ReloadConfig() { Unbuilt(); }

std::shared_ptr<LevelRewardVo> LevelRewardConfig::GetLevelRewardVo(LevelDifficultyType type) const {
    auto it = levelRewardItems.find(type);
    return it == levelRewardItems.end() ? nullptr : it->second;
}

}  // namespace vr
