// What the level editor does to the edited level as a whole: a new level with the default contents, the editor grid
// built for it and its cells bound to tiles, whether a drag over the grid paints, and a kind written into every cell
// of an area. All of it works on the editor's manager.
#pragma once
#include "core/ElementTypes.h"

#include <memory>
#include <vector>

namespace vr {

class LEGridItem;
class LevelConfig;
class Node;
struct PointerEventData;

struct EditorU {
    // A level of the board size being edited, with empty cell slots; the caller keeps it.
    static std::shared_ptr<LevelConfig> CreateLevelConfig();
    // Fills the edited level with the defaults: one goal of 99 red jewels, the colour weights, Normal tiles falling
    // down, random jewels and an entrance atop every column.
    static void SetDefaultLevelConfig();
    static void SetDefaultLevelGoal();
    static void SetDefaultBaseColor();
    static void SetDefaultTileConfig();
    static void SetDefaultElementConfig();
    static void SetDefaultEntranceConfig();

    // Builds the grid for the board size, binds its cells to their tiles and marks the entrances, exits and magic
    // boxes.
    static void CreateMapGrid();
    static void InitMapGridItemDic();
    static void SetTileType();
    // Every cell draws itself from the edited level.
    static void InitGridItem();
    // The grid child of a cell: row by row over the board's own width, so that a board wider than 9 columns gives
    // every cell its own child.
    static int GridChildIndex(int row, int col, int mapCol);

    // The chosen tool paints by dragging.
    static bool CheckGridCanDrag();
    // The drag ended over a cell with a tile.
    static bool CheckEndDrag(const PointerEventData& event, Node* grid);
    // The grid cell the pointer is over: the cell's own square or a mark on it. None elsewhere.
    static LEGridItem* GridItemUnder(const PointerEventData& event);

    static void SetAreaLargeType(const std::vector<int>& tiles, LargeElementType type);
    static void SetSkyType(const std::vector<int>& tiles, SkyType type);
    static void SetAreaRandomType(const std::vector<int>& tiles);
};

}  // namespace vr
