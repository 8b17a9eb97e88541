// The records of the board elements that cover an area of cells: photos under glass, blinds, picnic cloths, puzzle
// maps and origami papers. The level file stores their corners; the constructors derive the covered cells.
#pragma once
#include "core/ElementTypes.h"

#include <vector>

namespace vr {

// A photo under glass paper. Its cells follow from its size, its direction and its top-left cell (the map key).
struct GlassPaperConfig {
    ZhaoPianType Type = ZhaoPianType::ZhaoPian1;
    // Horizontal or Vertical.
    DirectionType Direction = DirectionType::None;
};

// A strip of blinds, opened from its start cell towards its end cell.
struct BlindsConfig {
    int StartElementIndex = 0;
    int EndElementIndex = 0;
    DirectionType Direction = DirectionType::None;
    // From the start cell towards the end cell.
    std::vector<int> areaIndexList;

    BlindsConfig(int startElementIndex, int endElementIndex);
    bool Contain(int tileIndex) const;
};

// A picnic cloth over a rectangle; it collects pieces of one kind.
struct TableClothConfig {
    static constexpr int kDefaultCollectCount = 99;

    int StartElementIndex = 0;
    int EndElementIndex = 0;
    // Row by row.
    std::vector<int> areaIndexList;
    LevelCollectType collectType = LevelCollectType::None;
    int collectCount = kDefaultCollectCount;
    int collectPriority = 0;

    TableClothConfig(int startElementIndex, int endElementIndex);
    void SetCollectData(LevelCollectType type, int count, int priority);
    bool Contain(int tileIndex) const;
};

// A puzzle map: a picture over any set of cells, one goal piece per cell.
struct PuzzleMapConfig {
    static constexpr int kDefaultCollectPriority = 99;

    int StartElementIndex = 0;
    int EndElementIndex = 0;
    std::vector<int> areaIndexList;
    int collectCount = 0;
    int collectPriority = kDefaultCollectPriority;

    // The rectangle between the two cells, row by row.
    PuzzleMapConfig(int startElementIndex, int endElementIndex);
    // The given cells; start and end are the smallest and the largest row and column among them.
    explicit PuzzleMapConfig(std::vector<int> cells);
    bool Contain(int tileIndex) const;
};

// An origami paper over a 4 x 4 square, unfolded in an order set by its direction.
struct OrigamiConfig {
    int leftUpIndex = 0;
    DirectionType direction = DirectionType::None;
    // The 16 cells in unlock order; empty for a direction other than Up, Down, Left and Right.
    std::vector<int> areaIndexList;

    void Init(int leftUpIndex, DirectionType direction);
};

struct OrigamiU {
    static constexpr int kSide = 4;

    // The 16 cells of the square, row by row.
    static std::vector<int> GetAreaIndexList_NotUnlockOrder(int leftUpIndex);
    static std::vector<int> GetAreaIndexList_hasUnlockOrder(int leftUpIndex, DirectionType direction);
    // Rebuilds the editor's origami previews from the edited level.
    static void UpdateSprite_Edit();
};

}  // namespace vr
