// The small records a level is made of: the two records of every cell, the goals, and the spawn rules of the
// entrances. They are plain data shared between the level, the board and the editor through shared_ptr.
#pragma once
#include "core/ElementTypes.h"
#include "core/QMC.h"
#include "engine/base/Enum.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace vr {

class ElementSprite;
class SurroundSprite;

// One cell's tile: whether there is a cell, whether it spawns, and how pieces fall through it.
struct TileConfig {
    int tileIndex = 0;
    TileType tileType = TileType::Normal;
    // The direction pieces move in when they arrive in the cell, and when they leave it.
    DirectionType moveFromDirection = DirectionType::Down;
    DirectionType moveToDirection = DirectionType::Down;

    // Empty tiles are bare; a type the game does not know logs an error and counts as bare.
    bool IsBareTile() const;
    // The neighbour in a direction measured against the fall (relative Up is where pieces come from, relative Down
    // where they go); -1 when the fall directions give none. The neighbour is not checked against the board.
    int GetIndexByRelativeDirection(DirectionType direction) const;
};

struct TileConfigU {
    // The editor's direction choice: Down, Left and Right as they are, anything else Up.
    static DirectionType getTileDirection(int editType);
};

// One cell's contents, a kind per layer. Numbers with no member travel unchanged.
struct ElementConfig {
    int tileIndex = 0;
    FlexElementType flexType = FlexElementType::None;
    SpecialElementType specialType = SpecialElementType::None;
    BarrierElementType barrierType = BarrierElementType::None;
    LargeElementType largeType = LargeElementType::None;
    GroundType groundType = GroundType::None;
    CoverType coverType = CoverType::None;
    SurroundType surroundType = SurroundType::None;
    SkyType skyType = SkyType::None;
    AppendType appendType = AppendType::None;
    int BubbleMachineGenBubbleCount = QMC::BubbleMachineGenBubbleDefaultCount;
    // Values of the editor's item dialogs; not stored in the level file.
    int collectCount = 0;
    FlexElementType dyeBottleType = FlexElementType::None;
    int dyeBottleCount = 0;
    bool editIsBiCreate = false;

    bool IsFlexType() const { return flexType != FlexElementType::None; }
    bool IsSpecialElementType() const { return specialType != SpecialElementType::None; }
    // Random (1) is the editor's placeholder, not a barrier.
    bool IsBarrierElementType() const {
        return barrierType != BarrierElementType::None && barrierType != BarrierElementType::Random;
    }
    bool IsLargeElementType() const { return largeType != LargeElementType::None; }

    // A new record of a random jewel, the editor's fill for new boards.
    static std::shared_ptr<ElementConfig> createRandomFlex(int tileIndex);
};

VR_ENUM(LevelTargetType, int32_t, None = 0, Collect = 1, Clear = 2, Spread = 3)

// One goal. collectAddCount grows during a play (new blankets, flower floors); it is not stored.
struct LevelTarget {
    LevelTargetType targetType = LevelTargetType::None;
    LevelCollectType collectType = LevelCollectType::None;
    int collectCount = 0;
    int collectAddCount = 0;
    // Set whenever collectAddCount is added to; nothing clears it.
    bool chenged = false;

    int RealCollectCount() const { return collectCount + collectAddCount; }
};

// The goals of a level, in the order they are shown. After a read the list holds at least four, the missing ones
// empty.
struct LevelTargetConfig {
    std::vector<std::shared_ptr<LevelTarget>> levelTargetList;

    void setLevelCollectTypeCount(LevelCollectType type, int count);
    // The first such goal's real count; 0 when there is none.
    int getLevelCollectTypeCount(LevelCollectType type) const;
    bool containLevelCollectType(LevelCollectType type) const;
    void addCollectTypeCount(LevelCollectType type, int addCount);
    void ResetAllCollectTypeCount();
    // The editor's recount of area goals (blanket, carpet, cloud, flower floor) from the edited board.
    void dynamicRefresh_glassOrCarpet_collectCount();
};

// One weighted spawn choice: a main-layer kind, or a special when flexType is None. Weight 0 is not offered.
struct EntranceGenConfig {
    FlexElementType flexType = FlexElementType::None;
    SpecialElementType specialType = SpecialElementType::None;
    int32_t weights = 0;

    bool operator==(const EntranceGenConfig&) const = default;
};

// Spawn weights of one entrance or entrance group.
struct EntranceCustomChanceConfig {
    std::vector<int> tileIndexList;
    std::vector<EntranceGenConfig> entranceConfigList;
};

// One step of a scripted drop: count drops of one kind, each bound in an ice cube when surroundType is set.
struct PresetElementConfig {
    FlexElementType flexType = FlexElementType::None;
    SpecialElementType specialType = SpecialElementType::None;
    int32_t count = 0;
    SurroundType surroundType = SurroundType::None;

    bool operator==(const PresetElementConfig&) const = default;
};

// Scripted drops of one entrance or group: the script, and during a play the drops still to come, one entry per
// drop in the three parallel lists.
struct EntranceCustomPresetConfig {
    std::vector<int> tileIndexList;
    std::vector<PresetElementConfig> presetElementConfigList;
    std::vector<FlexElementType> flexTypeDynamicList;
    std::vector<SpecialElementType> sepcialTypeDynamicList;
    std::vector<SurroundType> surroundTypeDynamicList;

    void AddPresetElement(FlexElementType flexType, SpecialElementType specialType, int count,
                          SurroundType surroundType);
    void RemovePresetElement(int index);
    // Rebuilds the drops still to come from the script, at the start of a play.
    void ResetEntrancePresetDynamicConfig();
    // The next drop's piece from the level's pools, counted by count control; then its ice cube, if it has one.
    // Called one after the other for each drop, so that the three lists stay in step.
    ElementSprite* CreateElementSprite_ByEntrance_Preset();
    SurroundSprite* CreateSurroundSprite_ByEntrance_Preset();
    // The kinds of the next drop, taken off the lists: its piece (a random colour drawn for the random kinds) and
    // its ice cube.
    EntranceGenConfig TakeNextPiece();
    SurroundType TakeNextSurround();
};

// A count-control group: the kinds startFlexType .. startFlexType + subTypeCount - 1 with limits (0: none).
struct CountControlConfig {
    FlexElementType startFlexType = FlexElementType::None;
    int32_t subTypeCount = 0;
    int32_t maxGenCount = 0;
    int32_t maxExistCount = 0;
    int32_t minExistCount = 0;

    bool CheckHasType(FlexElementType flexType) const;
    bool operator==(const CountControlConfig&) const = default;
};

// One moving-tile path: the cells a tile travels, its start cell first (x the column, y the row).
struct MoveGridValue {
    bool loop = false;
    bool timeMove = false;
    float interValTime = 0;
    float moveTime = 0;
    int32_t stepCount = 0;
    std::vector<glm::vec2> path;
};

}  // namespace vr
