// The level editor's tools for the obstacles that stand on several cells. Each kind keeps its records in the edited
// level, marks the cells they cover, and draws one preview per record over the grid from the element's own
// template. A click places the square kinds and the two-cell candy; a drag lays the straight kinds, the punch box
// and the train; any cell of an element removes the whole element.
#pragma once
#include "core/ElementTypes.h"
#include "editor/EditorTypes.h"
#include "elements/obstacles/LargeConfigs.h"

namespace vr {

// Milk-basket crates.
struct BottleBoxU {
    static void UpdateSprite_Edit();
    static void Add(int tileIndex);
    static void Remove(int tileIndex);
};

// Cake bombs.
struct CakeBombU {
    static void UpdateSprite_Edit();
    static void Add(int tileIndex);
    static void Remove(int tileIndex);
};

// Safes; the palette's choice 0 to 4 picks the strength.
struct SafeBoxU {
    static void UpdateSprite_Edit();
    static void Add(int tileIndex, EditThirdSafeBoxType editType);
    static void Remove(int tileIndex);
};

// Big candies, and the cells the packs they throw may not land on.
struct BigCandyU {
    static void UpdateSprite_Edit();
    static void Add(int tileIndex, EditThirdBigGummyType candyType);
    static void UpdateTargetArea_Edit();
    static void SetTargetAreaEnable_Edit(bool enable);
    // The big candy that covers the tile leaves the level; its cells become random jewels.
    static void Remove(int tileIndex);
};

// Two-cell gummy packs: the clicked cell and the one below it, or the one to its right.
struct MidCandyU {
    static void UpdateSprite_Edit();
    static void Add(int tileIndex, EditThirdMidCandyType candyType);
    static void Remove(int tileIndex);
};

// Neon lights, three cells square; two of them may not share a cell.
struct NeonLightU {
    static void UpdateSprite_Edit();
    static void Add(int tileIndex, NeonLightCircleColorType colorType, ElementColorType startColorType);
    // The candidate shares no cell with a stored neon light; otherwise says so and answers false.
    static bool CheckIsCanAdd(const NeonLightConfig& config);
    static void Remove(int tileIndex);
};

// Stone columns.
struct StoneColumnU {
    static void UpdateSprite_Edit();
    static void Add_Edit(int startIndex, int endIndex);
    static void Remove_Edit(int tileIndex);
};

// Tape measures.
struct TapeMeasure2U {
    static void UpdateSprite_Edit();
    static void Add_Edit(int startIndex, int endIndex);
    static void Remove_Edit(int tileIndex);
};

// Ice crushers; one may not start where a candy-cane column starts.
struct IceCrusherU {
    static void UpdateSprite_Edit();
    static void Add_Edit(int startIndex, int endIndex);
    static void Remove_Edit(int tileIndex);
};

// Shooting booths.
struct ShootingTargetBoxU {
    static void UpdateSprite_Edit();
    static void Add(int tileIndex);
    static void Remove(int tileIndex);
};

// Candy-cane columns (the palette's tape measure).
struct ColumnU {
    static void UpdateSprite_Edit();
    static void Add_Edit(int startIndex, int endIndex);
    static void Remove_Edit(int tileIndex);
};

// Balloon boxes (oil boxes), in the colour scheme chosen.
struct BalloonBoxU {
    static void UpdateSprite_Edit();
    static void Add(int tileIndex, BallonBoxColorType colorType);
    static void Remove(int tileIndex);
};

// Gopher boxes.
struct GopherBoxU {
    static void UpdateSprite_Edit();
    static void Add(int tileIndex);
    static void Remove(int tileIndex);
};

// Snowmen (cat boxes); the record keeps the strength chosen, the cells are marked with the strongest.
struct CatBoxU {
    static void UpdateSprite_Edit();
    static void Add(int tileIndex, EditThirdSnowManType editType);
    static void Remove(int tileIndex);
};

// Exploding umbrellas of four or six charges.
struct ExplodeUmbrellaU {
    static void UpdateSprite_Edit();
    static void Add(int tileIndex, LargeElementType umbrellaType);
    static void Remove(int tileIndex);
};

// Punch boxes: the drag's start cell and its neighbour towards the drag's end, collecting one jewel colour.
struct PunchBoxU {
    static void UpdateSprite_Edit();
    static void Add_Edit(int startIndex, int endIndex, LevelCollectType collectType);
    static void Remove(int tileIndex);
};

// Incubators, and the cells their penguins land on.
struct IncubatorU {
    static void UpdateSprite_Edit();
    static void Add(int tileIndex);
    static void UpdateTargetArea_Edit();
    static void SetTargetAreaEnable_Edit(bool enable);
    // The incubator that covers the tile leaves the level; its cells become random jewels.
    static void Remove(int tileIndex);
};

// Trains along their rails: a drag lays a run, a drag from the train's end cell adds one straight on or turned.
struct TrainU {
    static void UpdateSprite_Edit();
    static void Add_Edit(int startIndex, int endIndex);
    static void Remove_Edit(int tileIndex);
};

// Every kind at once, on one tile.
struct LargeElementsU {
    // The delete tool: the first element of each kind that covers the tile goes.
    static void RemoveOver(int tileIndex);
    // A tile made a hole: every element that covers it goes, so that none stands on a hole.
    static void RemoveAllOver(int tileIndex);
};

}  // namespace vr
