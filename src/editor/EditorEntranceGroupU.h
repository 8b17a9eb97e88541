// The entrance groups of the edited level: entrances that share one spawn rule, each cell marked with its group's
// number. A group's entries in the level are keyed by its number plus 100000; the editor's manager keeps each
// group's list of entrances, the very list its level entries hold where they have one.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace vr {

struct EntranceCustomChanceConfig;
class LEGridItem;

struct EditorEntranceGroupU {
    // Keys above this name a group; the number shown is the key less it.
    static constexpr int kGroupKeyBase = 100000;
    static constexpr std::string_view kMarkTemplate = "Prefabs/LevelEditor/EntranceGroup";

    // Gathers the groups from the level's scripted drops, then its spawn weights, and marks every member's cell.
    static void ShowGroupIdMark();
    // The key of the first group holding the tile; 0 for none.
    static int GetEntranceGroudId(int tileIndex);
    // The group's list of entrances; none for an unknown key.
    static std::shared_ptr<std::vector<int>> GetEntranceGroud(int groupKey);
    // Adds the tile to the group's scripted drops and spawn weights, where the level has them.
    static void AddToLevelConfig(int groupKey, int tileIndex);
    // Takes the tile out of the group's scripted drops and spawn weights; an entry left with no entrance goes.
    static void RemoveFromLevelConfig(int groupKey, int tileIndex);
    // A new spawn-weight entry of every special and every main kind at weight 0, stored in the edited level under
    // the tile, or under the group's key with a copy of its list.
    static std::shared_ptr<EntranceCustomChanceConfig> AddCustomEnterConfig(int tileIndex);
    static std::shared_ptr<EntranceCustomChanceConfig> AddCustomEnterGroupConfig(int groupKey,
                                                                                 const std::vector<int>& tiles);
    // Puts the group's number on the cell.
    static void DrawGroupMark(LEGridItem& cell, int groupNumber);
};

}  // namespace vr
