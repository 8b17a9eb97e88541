#include "app/ConfigMgr.h"

#include "app/player/PlayerData.h"
#include "app/tables/BoardTables.h"
#include "board/level/FileDBU.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "core/TimeU.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "services/ABMgr.h"

#include <algorithm>
#include <array>
#include <exception>

namespace vr {

namespace {

constexpr std::string_view kLayoutAFolder = "Configs/Level/";
constexpr std::string_view kLayoutBFolder = "Configs/Level_B/";
constexpr std::string_view kDefaultLevelPath = "Configs/Level/LevelDefault";
constexpr int32_t kLayoutBGroup = 1;
// The levels that have a second layout for the level-layout test.
constexpr std::array<int32_t, 25> kLayoutBLevels = {1,  4,  7,  12, 39, 45, 49, 56, 62, 65, 79, 81, 83,
                                                    84, 86, 88, 89, 91, 92, 94, 95, 97, 98, 99, 100};

std::map<std::string, std::function<void()>, std::less<>>& FeatureConfigs() {
    static std::map<std::string, std::function<void()>, std::less<>> configs;
    return configs;
}

void LogStrayFeatureConfigs() {
    const auto& order = ConfigMgr::FeatureConfigOrder();
    for (const auto& [name, reload] : FeatureConfigs())
        if (std::find(order.begin(), order.end(), name) == order.end())
            Log::Error("the configuration {} has no place in the reload order and is never reloaded", name);
}

}  // namespace

bool RegisterFeatureConfig(std::string_view name, std::function<void()> reload) {
    return FeatureConfigs().emplace(std::string(name), std::move(reload)).second;
}

const std::vector<std::string_view>& ConfigMgr::FeatureConfigOrder() {
    static const std::vector<std::string_view> order = {
        "DemoConfig",       "GuideConfig", "CommonConfig",      "IapConfig",           "DressConfig",
        "StoryConfig",      "SpinConfig",  "SignConfig",        "StageRewardConfig",   "WaterChallengeConfig",
        "BattlePassConfig", "MergeConfig", "LevelRewardConfig", "NewFriendTaskConfig", "CupRankConfig"};
    return order;
}

ConfigMgr& ConfigMgr::Instance() { return CoreState::Current().Store<ConfigMgr>(); }

void ConfigMgr::Init() {
    int64_t started = TimeU::Now();
    Instance().levelConfigDic.clear();
    LogStrayFeatureConfigs();
    // A feature of a later step that is not in the game yet has no configuration to rebuild.
    for (std::string_view name : FeatureConfigOrder()) {
        auto found = FeatureConfigs().find(name);
        if (found != FeatureConfigs().end()) found->second();
    }
    Log::Info("ConfigMgr Init cost time: {}", TimeU::GetPassTime(started));
}

bool ConfigMgr::UsesFirstLayout(int32_t layoutGroup, int32_t levelId) {
    if (layoutGroup != kLayoutBGroup) return true;
    return std::find(kLayoutBLevels.begin(), kLayoutBLevels.end(), levelId) == kLayoutBLevels.end();
}

bool ConfigMgr::IsNeedUseLevelConfigGroup0(int32_t levelId) {
    return UsesFirstLayout(ABMgr::GetLevelTest_01Group(), levelId);
}

std::string ConfigMgr::LevelPath(int32_t levelId) {
    std::string_view folder = IsNeedUseLevelConfigGroup0(levelId) ? kLayoutAFolder : kLayoutBFolder;
    return std::string(folder) + std::to_string(levelId);
}

void ConfigMgr::GetLevelConfig(int32_t levelId, LevelCallback callback, bool forceReload) {
    if (forceReload) {
        levelConfigDic.erase(levelId);
    } else if (auto cached = levelConfigDic.find(levelId); cached != levelConfigDic.end()) {
        callback(cached->second);
        return;
    }
    // The cache is reached through Instance() at the answer: an Init in between may have replaced its entries, and
    // the answer still belongs in the cache of the running game.
    GetLevelConfigByPath(LevelPath(levelId), levelId, [levelId, callback = std::move(callback)](auto level) {
        Instance().levelConfigDic[levelId] = level;
        callback(std::move(level));
    });
}

std::shared_ptr<LevelConfig> ConfigMgr::GetLevelConfig_FromCache(int32_t levelId) const {
    auto cached = levelConfigDic.find(levelId);
    return cached == levelConfigDic.end() ? nullptr : cached->second;
}

Routine ConfigMgr::GetLevelConfig_YieldReturn(int32_t levelId, bool forceReload) {
    auto answered = std::make_shared<bool>(false);
    Instance().GetLevelConfig(
        levelId, [answered](const auto&) { *answered = true; }, forceReload);
    while (!*answered) co_await NextFrame();
}

void ConfigMgr::GetMaxUnlockLevelConfig(LevelCallback callback, bool forceReload) {
    int32_t levelId = PlayerData::Instance().MaxUnlockLevelId();
    GetLevelConfig(levelId == 0 ? 1 : levelId, std::move(callback), forceReload);
}

void ConfigMgr::GetLevelConfigByPath(const std::string& path, int32_t levelId, const LevelCallback& callback) {
    std::string readPath = path;
    bool standIn = false;
    const LevelFileEnv& env = FileDBU::Env();
    if (env.devMode && env.assets) {
        auto saved = FileDBU::SavedFile(path);
        bool savedExists = saved && (env.files ? env.files->Exists(*saved) : RealFileSystem().Exists(*saved));
        if (!savedExists && !env.assets->Exists(FileDBU::PackagedAddress(path))) {
            Log::Warn("there is no level file {}; the default level stands in for it", path);
            readPath = kDefaultLevelPath;
            standIn = true;
        }
    }
    // Only the read is guarded: once the answer is on its way, an error in the caller's own callback is the
    // caller's, and answering again with none would call it twice and cache a level that was read as missing.
    auto answered = std::make_shared<bool>(false);
    auto answer = [levelId, readPath, callback, answered](LevelDocumentRead read) {
        *answered = true;
        if (!read.document) {
            if (!read.error.empty()) Log::Error("the level file {} cannot be read: {}", readPath, read.error);
            callback(nullptr);
            return;
        }
        callback(LevelConfig::TryLoadLevelConfig(*read.document, levelId, readPath));
    };
    try {
        // The stand-in answers inside the call, as a release build answers at once that there is no such level: a
        // developer build must keep the release build's frames (the main screen opens when the highest level's
        // configuration comes, which for a player past the last level file is the stand-in).
        if (standIn)
            answer(FileDBU::LoadJson_From_File_Now(readPath));
        else
            FileDBU::LoadJson_From_File_Async(readPath, answer);
    } catch (const std::exception& error) {
        if (*answered) throw;
        Log::Error("关卡配置读取错误：{} {}: {}", levelId, readPath, error.what());
        callback(nullptr);
    }
}

std::shared_ptr<ElementGuideVo> ConfigMgr::ChangeElementGuide_BVoToElementGuideVo(int32_t levelId) {
    auto row = ElementGuide_BExcel::Instance().getVo(std::to_string(levelId));
    if (!row) return nullptr;
    return std::make_shared<ElementGuideVo>(static_cast<const ElementGuideVo&>(*row));
}

}  // namespace vr
