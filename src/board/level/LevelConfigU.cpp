/*
 * Finds the level in use and answers questions about it, giving null or an empty text when there
 * is none. The element and clockwork lookups and the error note go through GetCurrentLevelConfig,
 * but a file name set by a live Reading takes precedence in the note.
 */
#include "board/level/LevelConfigU.h"

#include "editor/LEMgr.h"
#include "elements/DropConfigs.h"
#include "play/flow/LevelLogic.h"

#include <algorithm>

namespace vr {
namespace {

// An empty list gives false, and so do weights of 0 or below.
bool AnyOffered(const std::vector<EntranceGenConfig>& choices) {
    return std::any_of(choices.begin(), choices.end(), [](const EntranceGenConfig& c) { return c.weights > 0; });
}

}  // namespace

std::shared_ptr<LevelConfig> LevelConfigU::GetCurrentLevelConfig() {
    // A LevelLogic that exists but holds no level yet falls through to the editor.
    if (LevelLogic* logic = LevelLogic::Instance(); logic && logic->levelConfig) return logic->levelConfig;
    LEMgr* editor = LEMgr::Instance();
    return editor ? editor->levelConfig : nullptr;
}

namespace {
// A read takes no frames, so the file it reads is the thread's alone for as long as the read lasts.
thread_local std::string_view readingFile;
}  // namespace

// Keeps a view, not a copy, so the file name must outlive this object. Saving the previous name
// lets reads nest: when an inner one ends, even by an exception, the outer name is back.
LevelConfigU::Reading::Reading(std::string_view file) : previous_(readingFile) { readingFile = file; }

LevelConfigU::Reading::~Reading() { readingFile = previous_; }

std::string LevelConfigU::FileNote() {
    if (!readingFile.empty()) return " (" + std::string(readingFile) + ")";
    auto level = GetCurrentLevelConfig();
    return level && !level->file.empty() ? " (" + level->file + ")" : std::string();
}

std::shared_ptr<ElementConfig> LevelConfigU::GetElementConfig(int tileIndex) {
    auto level = GetCurrentLevelConfig();
    return level ? level->GetElementConfig(tileIndex) : nullptr;
}

std::shared_ptr<SpecialBoxConfig> LevelConfigU::GetClockworkConfig(int tileIndex) {
    auto level = GetCurrentLevelConfig();
    return level ? level->GetClockworkBoxConfig(tileIndex) : nullptr;
}

bool LevelConfigU::CheckValidEntranceChanceConfig(const EntranceCustomChanceConfig& config) {
    return AnyOffered(config.entranceConfigList);
}

bool LevelConfigU::CheckValidSnowConfig(const SnowConfig& config) { return AnyOffered(config.entranceConfigList); }

bool LevelConfigU::CheckValidEntrancePresetConfig(const EntranceCustomPresetConfig& config) {
    return !config.presetElementConfigList.empty();
}

}  // namespace vr
