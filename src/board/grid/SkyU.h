// The sky layer of a cell by kind: clouds, blinds, picnic cloths and puzzle maps. The cloud, blinds and picnic-cloth
// functions act only on an existing, non-bare cell; a puzzle map also lies over bare cells of its area.
#pragma once
#include "core/ElementTypes.h"

namespace vr {

class Cloud;
class Blinds;
class TableCloth;
class PuzzleMap;
class LevelConfig;

struct SkyU {
    static bool IsCloud(int tileIndex);
    static Cloud* GetCloud(int tileIndex);
    // Clouds laid out by the level, and clouds made during play.
    static void AddCloud(int tileIndex, Cloud* cottonCandy);
    static void AddCloudByRuntime(int tileIndex, Cloud* conttonCandy);
    static void RemoveCloud(int tileIndex);
    static void AddBlinds(int tileIndex, Blinds* blinds);
    static void RemoveBlinds(int tileIndex);
    static TableCloth* GetPicnicCloth(int tileIndex);
    static void AddPicnicCloth(int tileIndex, TableCloth* picnicCloth);
    static void RemovePicnicCloth(int tileIndex);
    // Bare cells included.
    static PuzzleMap* GetPuzzleMap(int tileIndex);
    static void AddPuzzleMap(int tileIndex, PuzzleMap* puzzleMap);
    // Only on a non-bare cell.
    static void RemovePuzzleMap(int tileIndex);

    // The hammer may strike the cell: it exists, is not bare or locked, and no picnic cloth or puzzle map is over it.
    static bool IsTileLockCanUseHammer(int tileIndex);
    // Redraws every puzzle map of the level, once the board is built.
    static void refreshPuzzleMapAfterInit(const LevelConfig& levelConfig);
    // The puzzle piece shape that fits the cell's place in the map's area (the middle piece for a cell alone in it);
    // None without a map or outside its area.
    static LevelCollectType getPuzzleMapCollectType(const PuzzleMap* puzzleMap, int fillTargetIndex);
};

}  // namespace vr
