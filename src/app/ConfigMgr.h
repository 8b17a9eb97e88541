// The configuration manager: the one way to a level's configuration, read from its level file once a run and then
// kept, and the place where the features rebuild their configurations once the design tables have all been read.
#pragma once
#include "engine/scene/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class LevelConfig;
struct ElementGuideVo;

class ConfigMgr {
public:
    // Receives the level, or null when its file is missing or unreadable.
    using LevelCallback = std::function<void(std::shared_ptr<LevelConfig>)>;

    static ConfigMgr& Instance();

    // Empties the level cache and has every feature reload its configuration, in the fixed order of
    // FeatureConfigOrder(). Run once the design tables are read, at start-up and after a restart.
    static void Init();

    // Answers inside the call for a cached level (also one cached as missing), in a later frame otherwise.
    // forceReload drops the cached entry first.
    void GetLevelConfig(int32_t levelId, LevelCallback callback, bool forceReload = false);
    // The cached level; null when it is not cached or was cached as missing.
    std::shared_ptr<LevelConfig> GetLevelConfig_FromCache(int32_t levelId) const;
    bool IsCached(int32_t levelId) const { return levelConfigDic.contains(levelId); }
    // Waits frame by frame until the level has been answered; the caller then reads it from the cache.
    static Routine GetLevelConfig_YieldReturn(int32_t levelId, bool forceReload);
    // The player's highest unlocked level, or level 1 for a player who has unlocked none.
    void GetMaxUnlockLevelConfig(LevelCallback callback, bool forceReload = false);

    // True unless the player is in the second group of the level-layout test and the level has a second layout.
    static bool IsNeedUseLevelConfigGroup0(int32_t levelId);
    static bool UsesFirstLayout(int32_t layoutGroup, int32_t levelId);
    // The level file's path: "Configs/Level/N", or "Configs/Level_B/N" for the second layout.
    static std::string LevelPath(int32_t levelId);
    // The second layout's element introduction for the level, as an ordinary introduction row; null when none.
    static std::shared_ptr<ElementGuideVo> ChangeElementGuide_BVoToElementGuideVo(int32_t levelId);

    // The features whose configurations Init rebuilds, in the order it rebuilds them.
    static const std::vector<std::string_view>& FeatureConfigOrder();

    // Level id -> level; a null entry is a level whose file was missing or unreadable.
    std::map<int32_t, std::shared_ptr<LevelConfig>> levelConfigDic;

private:
    void GetLevelConfigByPath(const std::string& path, int32_t levelId, const LevelCallback& callback);
};

// A feature's configuration registers its reload under its name in FeatureConfigOrder(), once, at static
// initialisation, through VR_FEATURE_CONFIG; Init logs a name outside that list, which would never be reloaded.
bool RegisterFeatureConfig(std::string_view name, std::function<void()> reload);

#define VR_FEATURE_CONFIG(Class)                                          \
    [[maybe_unused]] static const bool kFeatureConfigRegistered_##Class = \
        ::vr::RegisterFeatureConfig(#Class, [] { Class::Instance().ReloadConfig(); });

}  // namespace vr
