// One cell of the running level's board: its place, its record in the level, the elements on its five layers, its
// neighbour and portal links, its fall directions, the locks that keep other actions off it while something happens
// there, and the bookkeeping of pieces falling into it. The grid makes and owns the cells; the elements belong to
// the level's pools, and a cell only refers to them.
//
// A layer is present when its reference is set, and live when the element it names still exists. The removal
// operations clear a reference when an element leaves, so the two differ only between an element's destruction and
// its removal from the cell.
#pragma once
#include "board/level/LevelRecords.h"
#include "core/ElementTypes.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <source_location>
#include <string>

namespace vr {

class ElementSprite;
class GroundSprite;
class SurroundSprite;
class CoverSprite;
class SkySprite;

class Tile {
public:
    Tile(int row, int col, int tileIndex, std::shared_ptr<TileConfig> tileConfig);
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    int tileIndex = 0;
    int row = 0;
    int col = 0;
    // The level's record of the cell, shared with the level.
    std::shared_ptr<TileConfig> tileConfig;

    // The five layers, top to bottom: sky, cover, surround, the main element, ground.
    Ref<ElementSprite> elementSprite;
    Ref<GroundSprite> groundSprite;
    Ref<SurroundSprite> surroundSprite;
    Ref<CoverSprite> coverSprite;
    Ref<SkySprite> skySprite;

    // Neighbours; none at the board's edge. They live as long as this cell.
    Tile* upTile = nullptr;
    Tile* downTile = nullptr;
    Tile* leftTile = nullptr;
    Tile* rightTile = nullptr;
    Tile* leftUpTile = nullptr;
    Tile* rightUpTile = nullptr;
    Tile* leftDownTile = nullptr;
    Tile* rightDownTile = nullptr;

    bool isPortalEnter = false;
    bool isPortalExit = false;
    // On an entry, its exit; on an exit, its entry.
    Tile* portalExitTile = nullptr;
    Tile* portalEnterTile = nullptr;

    // The cell does not exist for play.
    bool isTileBare = false;
    // New pieces are born here (an entrance or a magic box).
    bool isTileEnter = false;
    bool isTileExit = false;
    // Pieces travel this way as they enter the cell, and as they leave it. Copied from the record once.
    DirectionType moveDirection1 = DirectionType::Down;
    DirectionType moveDirection2 = DirectionType::Down;

    bool lockedByElementGen = false;
    bool lockedByElementAttack = false;
    bool lockedByElementClear = false;
    bool lockedByElementCollect = false;
    bool lockedByOther = false;
    // Read by the refill; nothing sets it.
    bool lockDrop = false;

    // At an entrance: pieces born there in the current run.
    int birthQueueIndex = 0;
    // The element moving into the cell to stay, the one moving through it, and the one whose next target it is.
    Ref<ElementSprite> fillingElement;
    Ref<ElementSprite> passingElement;
    Ref<ElementSprite> AimingByElement;
    // Game time in seconds of the last drop into the cell; at an entrance, of the last birth and the pause before
    // the next one may start.
    float recordDropTime = 0;
    float recordCreatTime = 0;
    float nextCreatInterval = 0;

    // Developer builds: when the last lock was newly set (0 for none), and where each set lock was set, by the lock
    // type's name.
    float debug_locktime = 0;
    OrderedMap<std::string, std::string> lockTraceDict;

    // The sky, cover, surround or ground layer is live.
    bool IsSkyed() const { return skySprite.IsAlive(); }
    bool IsCovered() const { return coverSprite.IsAlive(); }
    bool IsSurround() const { return surroundSprite.IsAlive(); }
    bool IsGround() const { return groundSprite.IsAlive(); }
    // A sky, cover or surround is present.
    bool IsSCS() const;
    // A filling, passing or aiming element is live.
    bool IsInDroping() const;
    // The sky present is a picnic cloth or a puzzle map.
    bool IsInvincible() const;
    // Inline, as the refill pass asks it of every cell.
    bool IsStatus_Locked() const {
        return lockedByElementGen || lockedByElementAttack || lockedByElementClear || lockedByElementCollect ||
               lockedByOther;
    }
    bool IsStatus_Locked_Or_Skyed() const;
    // The layers let a piece fall into or through the cell: a cloud and an ice cube do, any other sky, cover or
    // surround does not. Most cells have none of them, and are answered inline.
    bool IsLayerEffect_CanDrop() const {
        return (!skySprite.IsSet() && !coverSprite.IsSet() && !surroundSprite.IsSet()) || LayersLetDrop();
    }
    // No sky, cover or surround present.
    bool IsLayerEffect_CanExch() const;
    bool IsStatus_CanBeAttack() const;
    bool IsStatus_CanBeAttack_NoSky() const;
    // A plain jewel that can be hit and has nothing over it: where thrown items and start boosters may land.
    bool isStatus_CanBeTargetForSpawn() const;
    // The main element can join a match of that colour.
    bool IsCanMatch_Status(int matchType) const;
    // The first set lock in the order ElementAttack, CreatElement, ElementCollect, ClearElement, Other.
    TileLockType GetTileLockType() const;

    // Sets the lock's flag; a value that names no lock changes nothing. Developer builds record where.
    void LockTile(TileLockType lockType, std::source_location where = std::source_location::current());
    // Clears the lock's flag and always reports a board change.
    void UnlockTile(TileLockType lockType);
    // Developer builds, every frame: reports a lock held for more than 10 s, with where each lock was set.
    void UpdateDebug();

private:
    bool* LockFlag(TileLockType lockType);
    // IsLayerEffect_CanDrop for a cell with a sky, cover or surround.
    bool LayersLetDrop() const;
};

// Tests that answer for a missing cell too.
struct TileEx {
    // A missing cell or one of type Empty.
    static bool IsNullOrBare(const Tile* tile) { return !tile || tile->isTileBare; }
    static bool IsInMap911(const Tile* tile);
    // The cell exists, is not bare, is not locked, and its layers let a piece fall.
    static bool IsStatus_CanDrop(const Tile* tile) {
        return tile && !tile->isTileBare && !tile->IsStatus_Locked() && tile->IsLayerEffect_CanDrop();
    }
    // The cell exists, is not bare, is not locked and has no sky, cover or surround.
    static bool IsStatus_CanExch(const Tile* tile);
};

}  // namespace vr
