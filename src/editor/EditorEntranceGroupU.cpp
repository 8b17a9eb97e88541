/*
 * Keeps the edited level's entrance groups in step with the marks on the grid. ShowGroupIdMark
 * rebuilds LEMgr's dictionary of groups from the level's two kinds of entries, and the two lookups
 * read that dictionary, so they know only what was gathered or put there before. The add and
 * remove calls work on the level's entries instead, which may hold the very same list as the
 * dictionary. New spawn-weight entries are filled from EntranceDefaultConfigU's kinds.
 */
#include "editor/EditorEntranceGroupU.h"

#include "board/level/LevelConfig.h"
#include "board/spawn/ElementGenU.h"
#include "core/AssetQueue.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "editor/panels/EntranceDefaultConfigU.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace vr {
namespace {

bool Holds(const std::vector<int>& tiles, int tile) {
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

// The entry's own list of entrances, shared: a change through the group is a change of the entry.
template <typename Entry>
std::shared_ptr<std::vector<int>> SharedList(const std::shared_ptr<Entry>& entry) {
    // The pointer leads to the list but shares ownership of the whole entry, so the entry stays
    // alive while a group holds its list, even after the level has dropped it.
    return std::shared_ptr<std::vector<int>>(entry, &entry->tileIndexList);
}

// Takes over the given list and adds one config for each special kind, then one for each main
// kind, so the specials come first in the entry.
std::shared_ptr<EntranceCustomChanceConfig> DefaultChances(std::vector<int> tiles) {
    auto entry = std::make_shared<EntranceCustomChanceConfig>();
    entry->tileIndexList = std::move(tiles);
    for (SpecialElementType special : EntranceDefaultConfigU::GetSpecialTypeList())
        entry->entranceConfigList.push_back(EntranceConfigU::getEntranceConfig(special));
    for (FlexElementType kind : EntranceDefaultConfigU::GetFlexTypeList())
        entry->entranceConfigList.push_back(EntranceConfigU::getEntranceConfig(kind));
    return entry;
}

}  // namespace

void EditorEntranceGroupU::ShowGroupIdMark() {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    LevelConfig& level = *editor->levelConfig;
    editor->entranceGroupIdDic.Clear();
    // Only keys above the base are groups: 100003 is group 3, while an entry stored under a single
    // tile's index is passed over.
    for (const auto& [key, entry] : level.entranceCustomPresetConfigDic)
        if (key > kGroupKeyBase && entry) editor->entranceGroupIdDic.Add(key, SharedList(entry));
    for (const auto& [key, entry] : level.entranceCustomChanceConfigDic)
        if (key > kGroupKeyBase && entry) editor->entranceGroupIdDic.Add(key, SharedList(entry));
    // Marks are drawn only after both passes, from the gathered dictionary. A tile with no cell on
    // the present grid stays in its group but gets no mark.
    for (const auto& [key, tiles] : editor->entranceGroupIdDic)
        for (int tile : *tiles)
            if (auto* cell = editor->mapGridItemDic.Find(tile); cell && cell->Get())
                DrawGroupMark(*cell->Get(), key - kGroupKeyBase);
}

// Searches every group's list in the dictionary's order. 0 cannot be mistaken for a group, since
// group keys lie above 100000.
int EditorEntranceGroupU::GetEntranceGroudId(int tileIndex) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor) return 0;
    for (const auto& [key, tiles] : editor->entranceGroupIdDic)
        if (tiles && Holds(*tiles, tileIndex)) return key;
    return 0;
}

// Hands out the shared list itself, not a copy: what a caller changes in it changes the group, and
// the level entry too where they share it.
std::shared_ptr<std::vector<int>> EditorEntranceGroupU::GetEntranceGroud(int groupKey) {
    LEMgr* editor = LEMgr::Instance();
    auto* tiles = editor ? editor->entranceGroupIdDic.Find(groupKey) : nullptr;
    return tiles ? *tiles : nullptr;
}

void EditorEntranceGroupU::AddToLevelConfig(int groupKey, int tileIndex) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    LevelConfig& level = *editor->levelConfig;
    // The test before each push matters because an entry's list may be the group's own: if the
    // tile was already added through the group, a plain push would list it twice.
    if (auto preset = level.GetEntrance_CustomPresetConfig_ByGroupId(groupKey))
        if (!Holds(preset->tileIndexList, tileIndex)) preset->tileIndexList.push_back(tileIndex);
    if (auto chances = level.GetEntrance_CustomChanceConfig_ByGroupId(groupKey))
        if (!Holds(chances->tileIndexList, tileIndex)) chances->tileIndexList.push_back(tileIndex);
}

// The scripted-drop entry may share its list with the group, which has already let the tile go: an entry with no
// entrance left is dropped whether or not it still held the tile, so that no empty entry stays in the level.
void EditorEntranceGroupU::RemoveFromLevelConfig(int groupKey, int tileIndex) {
    LEMgr* editor = LEMgr::Instance();
    if (!editor || !editor->levelConfig) return;
    LevelConfig& level = *editor->levelConfig;
    if (auto preset = level.GetEntrance_CustomPresetConfig_ByGroupId(groupKey)) {
        std::erase(preset->tileIndexList, tileIndex);
        if (preset->tileIndexList.empty()) level.RemoveEntance_CustomPresetConfig_ByGroupId(groupKey);
    }
    // Handled apart from the scripted drops, as a group may have either entry, both or neither,
    // and one can run empty while the other still holds tiles.
    if (auto chances = level.GetEntrance_CustomChanceConfig_ByGroupId(groupKey)) {
        std::erase(chances->tileIndexList, tileIndex);
        if (chances->tileIndexList.empty()) level.RemoveEntrance_CustomChanceConfig_ByGroupId(groupKey);
    }
}

// The caller gets a filled entry even when no level is being edited, but it is then stored nowhere
// and changes to it are lost to the level.
std::shared_ptr<EntranceCustomChanceConfig> EditorEntranceGroupU::AddCustomEnterConfig(int tileIndex) {
    LEMgr* editor = LEMgr::Instance();
    auto entry = DefaultChances({tileIndex});
    if (!editor || !editor->levelConfig) return entry;
    // An empty entry left under the tile gives way to the new one.
    editor->levelConfig->entranceCustomChanceConfigDic.Remove(tileIndex);
    editor->levelConfig->AddEntrance_CustomChanceConfigByElementIndex(tileIndex, entry);
    return entry;
}

std::shared_ptr<EntranceCustomChanceConfig> EditorEntranceGroupU::AddCustomEnterGroupConfig(
    int groupKey, const std::vector<int>& tiles) {
    LEMgr* editor = LEMgr::Instance();
    // The entry gets its own copy of the tiles, so later changes to the caller's list do not reach
    // it; AddToLevelConfig and RemoveFromLevelConfig carry them over.
    auto entry = DefaultChances(tiles);
    if (editor && editor->levelConfig) editor->levelConfig->AddEntrance_CustomChanceConfigByGroupId(groupKey, entry);
    return entry;
}

// Expects the number to show, not the key: 3 for the key 100003. The label is written when the
// mark arrives; a cell without a holder is left unmarked.
void EditorEntranceGroupU::DrawGroupMark(LEGridItem& cell, int groupNumber) {
    LEMgr* editor = LEMgr::Instance();
    Node* holder = cell.entranceGroupTrans.Get();
    if (!editor || !holder) return;
    AssetUEx::Instantiate(*editor, kMarkTemplate, holder,
                          InstanceCallback([groupNumber](const std::string&, Node* mark) {
                              if (!mark) return;
                              if (Node* text = mark->Find("Label"))
                                  if (auto* label = text->Get<Label>()) label->SetText(std::to_string(groupNumber));
                          }));
}

}  // namespace vr
