// The spawn sections of the level file: common weights, weights and scripted drops of single entrances or groups,
// and count-control groups; with the lookups that find an entrance's records.
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "board/level/LevelDocU.h"
#include "core/StrU.h"

#include <algorithm>

namespace vr {
namespace {

// Special kinds travel in a script as this plus their number; main-layer kinds stay far below it.
constexpr int kSpecialBase = 1000000;
// The same word marks a surround in both script forms: as the first half of an item in a string,
// and as a member name in an object.
constexpr std::string_view kSurroundItem = "surround";

// Turns the number of a script item into a step: 5 sets flexType 5, while 1000003 sets specialType
// 3. The other field keeps its default, and ScriptString relies on that to tell the two apart when
// it writes.
PresetElementConfig StepOfKind(int kind, int count) {
    PresetElementConfig step;
    if (kind >= kSpecialBase)
        step.specialType = static_cast<SpecialElementType>(kind - kSpecialBase);
    else
        step.flexType = static_cast<FlexElementType>(kind);
    step.count = count;
    return step;
}

// One script string: kind-count items, each optionally followed by a surround item for it.
void ReadScriptString(std::string_view text, std::vector<PresetElementConfig>& script) {
    // Tracks steps of this string only. The script may already hold steps from an earlier string,
    // and without the flag a leading surround would change the last of those.
    bool stepRead = false;
    for (const auto& item : LevelDocU::SplitItems(text)) {
        // An item without exactly two parts is dropped and reading goes on. A surround after a
        // dropped item then belongs to the step before it.
        if (item.size() != 2) continue;
        if (item[0] == kSurroundItem) {
            // A surround before any step of its string binds nothing.
            if (stepRead) script.back().surroundType = static_cast<SurroundType>(StrU::ToInt(item[1]));
            continue;
        }
        // "5-3_surround-2_7-1" gives two steps: kind 5 three times with surround 2, then kind 7
        // once without a surround.
        script.push_back(StepOfKind(StrU::ToInt(item[0]), StrU::ToInt(item[1])));
        stepRead = true;
    }
}

// The older form: one object per step, its kind as a member name holding the count.
void ReadScriptObject(JsonValue object, std::vector<PresetElementConfig>& script) {
    std::optional<PresetElementConfig> step;
    object.ForEachMember([&](std::string_view name, JsonValue value) {
        // Each member other than the surround replaces the step, so an object with several kinds
        // yields only the last of them.
        if (name != kSurroundItem) step = StepOfKind(StrU::ToInt(name), JsonU::ToInt(value));
    });
    // An object that names no kind adds no step, even if it has a surround.
    if (!step) return;
    // Read after the walk over the members, so it makes no difference whether the surround stands
    // before or after the kind.
    step->surroundType = static_cast<SurroundType>(JsonU::GetInt(object, kSurroundItem));
    script.push_back(*step);
}

std::vector<PresetElementConfig> ReadScript(JsonValue list) {
    std::vector<PresetElementConfig> script;
    // The preset loader passes its list in unchecked, so a missing or empty one ends here as an
    // empty script.
    if (!list.IsArray() || list.Size() == 0) return script;
    // The first entry decides the form for the whole list, and entries of another type are
    // skipped. Several strings or objects are joined into one script in list order.
    if (list[0].IsString()) {
        for (size_t i = 0; i < list.Size(); ++i)
            if (list[i].IsString()) ReadScriptString(JsonU::Text(list[i]), script);
    } else if (list[0].IsObject()) {
        for (size_t i = 0; i < list.Size(); ++i)
            if (list[i].IsObject()) ReadScriptObject(list[i], script);
    }
    return script;
}

std::string ScriptString(const std::vector<PresetElementConfig>& script) {
    std::string text;
    for (const auto& step : script) {
        // The main-layer kind goes first: the special kind is written only when flexType is None.
        // A step with both set would lose its special kind.
        int kind = step.flexType != FlexElementType::None ? static_cast<int>(step.flexType)
                                                          : kSpecialBase + static_cast<int>(step.specialType);
        if (!text.empty()) text += '_';
        // Kind 5 three times with surround 2, followed by special kind 4 once, gives
        // "5-3_surround-2_1000004-1".
        text += fmt::format("{}-{}", kind, step.count);
        // The surround has to follow its own step directly, since the reader binds it to the last
        // step read.
        if (step.surroundType != SurroundType::None)
            text += fmt::format("_{}-{}", kSurroundItem, static_cast<int>(step.surroundType));
    }
    return text;
}

// With strict set, an entry that is no number fails the load, as for scripted drops. Without it,
// as for weights, the entry becomes 0 and keeps its place in the list.
std::vector<int> ReadTileList(JsonValue array, std::string_view section, bool strict) {
    std::vector<int> tiles;
    for (size_t i = 0; i < array.Size(); ++i) {
        std::string text = JsonU::Text(array[i]);
        auto tile = StrU::TryParseInt(text);
        if (!tile && strict) LevelDocU::Fail(fmt::format("{}: entrance \"{}\" is not a tile index", section, text));
        tiles.push_back(tile.value_or(0));
    }
    return tiles;
}

// Searches the tile lists, because a map key may be a group number and says nothing certain about
// the tiles. If several records list the tile, the first in map order is returned; if none does,
// null.
template <typename Config>
std::shared_ptr<Config> FindByTile(const LevelConfig::Dic<Config>& dic, int tileIndex) {
    for (const auto& [key, config] : dic) {
        const auto& tiles = config->tileIndexList;
        if (std::find(tiles.begin(), tiles.end(), tileIndex) != tiles.end()) return config;
    }
    return nullptr;
}

}  // namespace

void LevelConfig::LoadConfig_EntranceChance(JsonValue document, LevelConfig& level) {
    // Cleared before the section is read, so a level without it ends up with no common weights,
    // not those of an earlier load.
    level.entranceCommonChanceConfigList.clear();
    LevelDocU::ForEachRecord(document, "entranceChanceConfigList", "entranceChanceConfigList", [&](JsonValue item) {
        level.entranceCommonChanceConfigList.push_back(LevelDocU::ReadChoice(item));
    });
}

void LevelConfig::SaveConfig_EntranceChance(JsonValue document) {
    if (entranceCommonChanceConfigList.empty()) return;
    LevelDocU::WriteOfferedChoices(JsonU::Add_Array(document, "entranceChanceConfigList"),
                                   entranceCommonChanceConfigList);
}

void LevelConfig::LoadConfig_CustomEntranceChance(JsonValue document, LevelConfig& level) {
    constexpr std::string_view kKey = "customEntranceChanceConfigDic";
    level.entranceCustomChanceConfigDic.Clear();
    LevelDocU::ForEachKeyValue(document, kKey, [&](int key, JsonValue value) {
        LevelDocU::RequireObject(value, kKey);
        JsonValue tiles = LevelDocU::ArrayOf(value, "entranceList");
        JsonValue choices = LevelDocU::ArrayOf(value, "entranceConfigList");
        // Both lists must be present here. The loader of scripted drops below is looser and
        // accepts a record without entrances.
        if (!tiles || !choices) LevelDocU::Fail(fmt::format("{}: record {} lacks its entrances or weights", kKey, key));
        auto config = std::make_shared<EntranceCustomChanceConfig>();
        config->tileIndexList = ReadTileList(tiles, kKey, false);
        config->entranceConfigList = LevelDocU::ReadChoices(choices, kKey);
        LevelDocU::AddUnique(level.entranceCustomChanceConfigDic, key, config, kKey);
    });
}

void LevelConfig::SaveConfig_CustomEntranceChance(JsonValue document) {
    if (entranceCustomChanceConfigDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, "customEntranceChanceConfigDic");
    for (const auto& [key, config] : entranceCustomChanceConfigDic) {
        // A record that fails the check is left out of the file but stays in the level. The array
        // has been added by then, so it is written empty if no record passes.
        if (!LevelConfigU::CheckValidEntranceChanceConfig(*config)) continue;
        Json value = Json::Object();
        value.Set("entranceList", LevelDocU::IntArray(config->tileIndexList));
        LevelDocU::WriteOfferedChoices(JsonU::Add_Array(value, "entranceConfigList"), config->entranceConfigList);
        LevelDocU::AppendKeyValue(array, key, value);
    }
}

void LevelConfig::LoadConfig_CustomEntrancePreset(JsonValue document, LevelConfig& level) {
    constexpr std::string_view kKey = "customEntrancePresetConfigDic";
    level.entranceCustomPresetConfigDic.Clear();
    LevelDocU::ForEachKeyValue(document, kKey, [&](int key, JsonValue value) {
        LevelDocU::RequireObject(value, kKey);
        auto config = std::make_shared<EntranceCustomPresetConfig>();
        // Without the list the record gets no tiles from the file, and it is then reached by its
        // group id, not through a tile.
        if (JsonValue tiles = LevelDocU::ArrayOf(value, "entranceList"))
            config->tileIndexList = ReadTileList(tiles, kKey, true);
        config->presetElementConfigList = ReadScript(LevelDocU::ArrayOf(value, "presetElementConfigList"));
        LevelDocU::AddUnique(level.entranceCustomPresetConfigDic, key, config, kKey);
    });
}

void LevelConfig::SaveConfig_CustomEntrancePreset(JsonValue document) {
    if (entranceCustomPresetConfigDic.Empty()) return;
    JsonValue array = JsonU::Add_Array(document, "customEntrancePresetConfigDic");
    for (const auto& [key, config] : entranceCustomPresetConfigDic) {
        if (!LevelConfigU::CheckValidEntrancePresetConfig(*config)) continue;
        Json value = Json::Object();
        value.Set("entranceList", LevelDocU::IntArray(config->tileIndexList));
        // A script is stored as one string inside an array, whichever form it was read from. The
        // array is needed because ReadScript accepts nothing else, and the string as first entry
        // selects the newer form. Saving therefore converts older scripts.
        JsonU::Add_Array(value, "presetElementConfigList").Append(Json(ScriptString(config->presetElementConfigList)));
        LevelDocU::AppendKeyValue(array, key, value);
    }
}

void LevelConfig::LoadConfig_CountControl(JsonValue document, LevelConfig& level) {
    level.countControlConfigList.clear();
    LevelDocU::ForEachRecord(document, "countControlConfigList", "countControlConfigList", [&](JsonValue item) {
        CountControlConfig group;
        // The sub type count has meaning only next to a kind, so it is ignored without "flexType".
        // The save leaves both out together in the same way.
        if (item.Has("flexType")) {
            group.startFlexType = static_cast<FlexElementType>(JsonU::GetInt(item, "flexType"));
            group.subTypeCount = JsonU::GetInt(item, "subTypeCount");
        }
        group.maxGenCount = JsonU::GetInt(item, "maxGenCount");
        group.maxExistCount = JsonU::GetInt(item, "maxExistCount");
        group.minExistCount = JsonU::GetInt(item, "minExistCount");
        level.countControlConfigList.push_back(group);
    });
}

// Changes the level while saving, so code that holds positions in countControlConfigList must not
// keep them across this call.
void LevelConfig::SaveConfig_CountControl(JsonValue document) {
    // A group that limits nothing is dropped from the level itself, not only from the file.
    std::erase_if(countControlConfigList, [](const CountControlConfig& g) {
        return g.maxGenCount == 0 && g.maxExistCount == 0 && g.minExistCount == 0;
    });
    // Tested after the removal, so a list made up only of groups without limits adds no section.
    if (countControlConfigList.empty()) return;
    JsonValue array = JsonU::Add_Array(document, "countControlConfigList");
    for (const auto& group : countControlConfigList) {
        JsonValue item = JsonU::Add_Object(array);
        if (group.startFlexType != FlexElementType::None) {
            JsonU::Put(item, "flexType", static_cast<int>(group.startFlexType));
            JsonU::Put(item, "subTypeCount", group.subTypeCount);
        }
        // Limits of 0 are left out one by one. At least one of the three is written for each
        // group, since the removal above took out those with none.
        if (group.maxGenCount != 0) JsonU::Put(item, "maxGenCount", group.maxGenCount);
        if (group.maxExistCount != 0) JsonU::Put(item, "maxExistCount", group.maxExistCount);
        if (group.minExistCount != 0) JsonU::Put(item, "minExistCount", group.minExistCount);
    }
}

// Finds the record whose tile list contains the tile, whatever key it is stored under. The lookup
// by group id goes by the key alone, so the two can give different records for the same number.
std::shared_ptr<EntranceCustomChanceConfig> LevelConfig::GetEntrance_CustomChanceConfig_ByElementIndex(
    int tileIndex) const {
    return FindByTile(entranceCustomChanceConfigDic, tileIndex);
}

std::shared_ptr<EntranceCustomChanceConfig> LevelConfig::GetEntrance_CustomChanceConfig_ByGroupId(int groupId) const {
    auto* config = entranceCustomChanceConfigDic.Find(groupId);
    return config ? *config : nullptr;
}

// Uses the tile as the key but does not add it to the record's tileIndexList. The caller must have
// put it there, or the lookup by element index will not find the record.
bool LevelConfig::AddEntrance_CustomChanceConfigByElementIndex(int tileIndex,
                                                               std::shared_ptr<EntranceCustomChanceConfig> config) {
    return entranceCustomChanceConfigDic.Add(tileIndex, std::move(config));
}

// Shares one map with the method above, so group 12 and tile 12 are the same key and cannot both
// have a record.
bool LevelConfig::AddEntrance_CustomChanceConfigByGroupId(int groupId,
                                                          std::shared_ptr<EntranceCustomChanceConfig> config) {
    return entranceCustomChanceConfigDic.Add(groupId, std::move(config));
}

// Removes the whole record that lists the tile, so the other tiles in its list lose their weights
// too.
void LevelConfig::RemoveEntrance_CustomChanceConfig_ByElementIndex(int tileIndex) {
    for (const auto& [key, config] : entranceCustomChanceConfigDic) {
        const auto& tiles = config->tileIndexList;
        if (std::find(tiles.begin(), tiles.end(), tileIndex) == tiles.end()) continue;
        // A record under a negative key stays in place, and the search still ends with it: later
        // records that list the tile are not tried.
        if (key >= 0) entranceCustomChanceConfigDic.Remove(key);
        // The walk has to stop here, because the removal changed the very map it runs over.
        return;
    }
}

void LevelConfig::RemoveEntrance_CustomChanceConfig_ByGroupId(int groupId) {
    entranceCustomChanceConfigDic.Remove(groupId);
}

// Searches the tile lists of the scripted drops, with the same rule for several matches as for
// weights.
std::shared_ptr<EntranceCustomPresetConfig> LevelConfig::GetEntrance_CustomPresetConfig_ByElementIndex(
    int tileIndex) const {
    return FindByTile(entranceCustomPresetConfigDic, tileIndex);
}

std::shared_ptr<EntranceCustomPresetConfig> LevelConfig::GetEntrance_CustomPresetConfig_ByGroupId(int groupId) const {
    auto* config = entranceCustomPresetConfigDic.Find(groupId);
    return config ? *config : nullptr;
}

bool LevelConfig::AddEntance_CustomPresetConfig_ByGroupId(int groupId,
                                                          std::shared_ptr<EntranceCustomPresetConfig> config) {
    return entranceCustomPresetConfigDic.Add(groupId, std::move(config));
}

// As with weights, the tile serves only as the key; the record's own tileIndexList decides whether
// a search by tile finds it.
bool LevelConfig::AddEntrance_CustomPresetConfigByElementIndex(int tileIndex,
                                                               std::shared_ptr<EntranceCustomPresetConfig> config) {
    return entranceCustomPresetConfigDic.Add(tileIndex, std::move(config));
}

void LevelConfig::RemoveEntance_CustomPresetConfig_ByGroupId(int groupId) {
    entranceCustomPresetConfigDic.Remove(groupId);
}

// Looks at flexTypeDynamicList, while the load fills presetElementConfigList. A script read from
// the file therefore does not count by itself; the dynamic list must hold something. A tile
// without a record gives false.
bool LevelConfig::IsEntrance_CustomPreset_Effective(int tileIndex) const {
    auto config = GetEntrance_CustomPresetConfig_ByElementIndex(tileIndex);
    return config && !config->flexTypeDynamicList.empty();
}

}  // namespace vr
