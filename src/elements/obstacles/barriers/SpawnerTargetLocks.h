// What the three throwers (top hat, bedside table, pizza spawner) keep and share: the cells each kind has claimed for
// what it is about to throw, so that a second thrower of the kind leaves them alone until the first has landed
// there; how many pieces the kind has thrown, against its goal; and how a release picks its target cells.
//
// Throwers count what they have thrown, not what the goal still misses: a goal of 10 pink jewels of which 8 came from
// matches still lets bedside tables throw 10.
#pragma once
#include "core/ElementTypes.h"

#include <vector>

namespace vr {

struct TopHatU {
    // The flower goal and the thrown piece.
    static constexpr LevelCollectType kGoal = LevelCollectType::TopHatFlower;
    static constexpr FlexElementType kThrown = FlexElementType::MagicFlower;

    // The cell is held by a top hat.
    static bool IsTargetTileLock(int tileIndex);
    // Claims each listed cell not claimed yet.
    static void LockTargetAreaTile(const std::vector<int>& areaIndexList);
    static void UnLockTargetTile(int tileIndex);
    // How many more flowers top hats may throw: 999 without the goal, 0 once it is met or thrown for.
    static int NeedCollectCount();
    // The flowers thrown so far, and withCount more, cover the goal. Never without the goal: a level without it
    // never finishes its top hats.
    static bool IsEnoughToCollect(int withCount);
    // A release's targets: chosen, counted, claimed and locked for the coming pieces (the top hat raises the lock
    // of what stands there itself, as it throws). Empty when nothing is to be thrown.
    static std::vector<int> GetGenList(int genJewelCount);
    // Every top hat on the board finishes, from the last cell back to the first.
    static void SetAllTopHatEnough();
    // The level editor's marks of the cells the kind aims at: all shown or all hidden, and made again from the edited
    // level's areas, one under each area's cell. Nothing outside the editor.
    static void SetTargetAreaEnable_Edit(bool enable);
    static void UpdateTargetArea_Edit();
};

struct BedTableU {
    // The cell is held by a bedside table.
    static bool IsTargetTileLock(int tileIndex);
    static void LockTargetAreaTile(const std::vector<int>& areaIndexList);
    static void UnLockTargetTile(int tileIndex);
    // The goal of the thrown colour, as NeedCollectCount of the top hat.
    static int NeedCollectCount(ElementColorType colorType);
    // True without that goal or once it is met; else thrown + withCount covers it.
    static bool IsEnoughToCollect(ElementColorType colorType, int withCount);
    // As the top hat's, leaving out the cells that hold a piece of the thrown colour and raising the lock of the
    // element standing on each target.
    static std::vector<int> GetGenList(ElementColorType colorType, int genJewelCount);
    // Every bedside table of the colour on the board closes, from the last cell back to the first.
    static void SetAllBedsideTableState(ElementColorType colorType);
    // The level editor's marks of the cells the kind aims at: all shown or all hidden, and made again from the edited
    // level's areas, one under each area's cell. Nothing outside the editor.
    static void SetTargetAreaEnable_Edit(bool enable);
    static void UpdateTargetArea_Edit();
};

struct PizzaSpawnU {
    static constexpr LevelCollectType kGoal = LevelCollectType::Pizza;
    static constexpr FlexElementType kThrown = FlexElementType::Pizza2;

    // The cell is held by a pizza spawner.
    static bool IsTargetTileLock(int tileIndex);
    static void LockTargetAreaTile(const std::vector<int>& areaIndexList);
    static void UnLockTargetTile(int tileIndex);
    static int NeedCollectCount();
    // True without the goal given or once it is met; else thrown + withCount covers it.
    static bool IsEnoughToCollect(LevelCollectType collectType, int withCount);
    // As the bedside table's, keeping only cells that are free or hold a coloured piece.
    static std::vector<int> GetGenList(int genJewelCount);
    // Every pizza spawner on the board that is not opening closes, from the last cell back to the first.
    static void SetAllPizzaSpawnState();
    // The level editor's marks of the cells the kind aims at: all shown or all hidden, and made again from the edited
    // level's areas, one under each area's cell. Nothing outside the editor.
    static void SetTargetAreaEnable_Edit(bool enable);
    static void UpdateTargetArea_Edit();
};

}  // namespace vr
