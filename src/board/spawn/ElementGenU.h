// What an entrance spawns next: count control first (a group forced while too few of it are on the board, barred
// while too many exist or were made), then a weighted draw over the entrance's list in which the rest of 100 goes
// to a random base colour and a colour the entrance has just produced several times in a row is damped.
#pragma once
#include "board/level/LevelRecords.h"

#include <optional>
#include <vector>

namespace vr {

struct CountControlCounter;

struct ElementGenU {
    // The choice to produce at the entrance; may update the entrance's run record.
    static EntranceGenConfig randomEntranceGenConfig(const std::vector<EntranceGenConfig>& entranceGenConfigList,
                                                     int entranceElementIndex);
    // The choice count control forces, if a group is below its minimum and the list offers it.
    static std::optional<EntranceGenConfig> getCountLimit_ForcedGenEntranceConfig(
        const std::vector<EntranceGenConfig>& genConfigList);
    // Appends one choice for every kind count control bars.
    static void getCountLimit_SkipGenList(std::vector<EntranceGenConfig>& skipGenList);
    // The weighted choice over the entries not skipped.
    static EntranceGenConfig getRandomGenEntranceConfig(const std::vector<EntranceGenConfig>& entranceGenConfigList,
                                                        const std::vector<EntranceGenConfig>& skipGenList,
                                                        int entranceElementIndex);
    // The list has an entry whose main-layer kind lies in the counter's group.
    static bool CheckHasConfig(const CountControlCounter& counter, const std::vector<EntranceGenConfig>& genConfigList);
    // The list holds an entry of the same main-layer kind and the same special.
    static bool checkListIfContain(const EntranceGenConfig& entranceConfig,
                                   const std::vector<EntranceGenConfig>& entranceGenConfigList);

    // A weight damped for a run: halved, rounding up, once for every repeat past the second.
    static int DampWeight(int weight, int run);
};

// Colour draws by the level's base colour weights, damped by the entrance's runs.
struct ElementTypeU {
    // A jewel colour 1..5; an entrance index below 0 draws plainly, with no damping and no record.
    static FlexElementType randomBaseColorType_available(int entranceElementIndex);
    // A puzzle kind 10..14, drawn the same way.
    static FlexElementType randomPuzzleColorType_available(int entranceElementIndex);
};

// Builders of spawn choices.
struct EntranceConfigU {
    static EntranceGenConfig getEntranceConfig(FlexElementType flexType);
    static EntranceGenConfig getEntranceConfig(SpecialElementType specialType);
    // One kind of the group, drawn uniformly among those the list offers.
    static EntranceGenConfig getGenConfig_ForceGen(const CountControlConfig& config,
                                                   const std::vector<EntranceGenConfig>& genConfigList);
    // Appends a choice for every kind of the group, in ascending order.
    static void getGenConfigList_SkipGen(const CountControlConfig& config,
                                         std::vector<EntranceGenConfig>& genConfigList);
    static EntranceGenConfig randomBaseColorEntranceConfig_available(int entranceElementIndex);
};

}  // namespace vr
