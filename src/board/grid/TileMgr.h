// The board of the running level: its 99 cells built from the level, three ways to reach them (by compact index, by
// tile index and in drop order), their neighbour and portal links, and the tests that falling and refilling ask of a
// path of cells. There is one board at a time; play builds it when a level's board is constructed and the level
// controller drops it when the level scene ends.
#pragma once
#include "board/grid/TileU.h"
#include "core/CoreState.h"
#include "core/ElementTypes.h"
#include "core/QMC.h"
#include "engine/base/OrderedMap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vr {

class Tile;
class ComponentKind;
class LevelLogic;
class LevelConfig;
class ElementSprite;
class GroundSprite;
class SurroundSprite;
class CoverSprite;
class SkySprite;
class ChainLock;

// The board's cells by compact index, in a store of their own so that GetTile can read them inline.
struct TileMgrCells {
    std::vector<Tile*> list;
    // The same cells in a row of fixed length, all none while no board is built, so that GetTile tests no length.
    std::array<Tile*, QMC::kTileCount> at{};
};

struct TileMgr {
    // The cells by compact index (row * 9 + column); empty while no board is built.
    static const std::vector<Tile*>& TileList() { return CoreState::Current().Store<TileMgrCells>().list; }
    // The cells by tile index.
    static OrderedMap<int, Tile*>& TileDic();
    // The cells column by column from the left, each column from the bottom row up: the refill's order.
    static std::vector<Tile*>& TileDropList();
    // The level controller the board was built for, and its level.
    static LevelLogic* levelLogic();
    static std::shared_ptr<LevelConfig> levelConfig();

    // Builds the board of the level controller's level.
    static void Init();
    static void Destroy();

    // A count of the changes to what the refill pass reads of the board: the cells' locks, layers, residents, drop
    // times, births and fall bookkeeping, and their elements' motion, swaps, locks, hit points and ends. Whoever
    // writes one of these calls NoteChange, so that the pass can keep its last findings while the count stands.
    static uint64_t Revision();
    static void NoteChange();
    // For a trial that has put back everything it changed since the count stood at `revision`.
    static void RestoreRevision(uint64_t revision);

    // None for an index without cell. The board's cells are exactly the indices row * kMapRowScale + col inside the
    // 11 x 9 rectangle, and the compact list holds each of them: reading it by row and column answers as the index
    // map does, without a hash per call. Inline: the refill pass asks thousands of times a frame. The index is read
    // unsigned, so that a negative one lands past the last row and unsigned division needs no sign fix-up.
    static Tile* GetTile(int tileIndex) {
        const auto index = static_cast<unsigned>(tileIndex);
        const unsigned row = index / TileU::kMapRowScale;
        const unsigned col = index % TileU::kMapRowScale;
        if (row >= QMC::kRowMax || col >= QMC::kColMax) return nullptr;
        return CoreState::Current().Store<TileMgrCells>().at[row * QMC::kColMax + col];
    }
    // The neighbour link in one of the eight directions; none for any other value.
    static Tile* GetTile_ByDirection(const Tile* tile, DirectionType directionType);
    // The neighbour in a direction measured against the cell's fall directions.
    static Tile* GetTile_ByRelativeDirection_WithoutPortal(const Tile* tile, DirectionType directionType);
    // The same, except that Up from a portal exit is its entry and Down from a portal entry is its exit.
    static Tile* GetTile_ByRelativeDirection_WithPortal(const Tile* tile, DirectionType directionType);
    // The cell's main element; an element standing on several cells learns through which one it was reached.
    static ElementSprite* GetElementSprite(int tileIndex);
    static ElementSprite* GetElementSprite(int row, int col);

    // Layers by tile index; false or none without a cell.
    static bool IsSkyed(int tileIndex);
    static bool IsCovered(int tileIndex);
    static bool IsSurround(int tileIndex);
    static bool IsGround(int tileIndex);
    static bool IsSCS(int tileIndex);
    // A live sky that stops falling pieces (anything but a cloud) on an existing cell.
    static bool IsSkyed_CanNotDrop(int tileIndex);
    static SkySprite* GetSky(int tileIndex);
    static CoverSprite* GetCover(int tileIndex);
    static SurroundSprite* GetSurround(int tileIndex);
    static GroundSprite* GetGround(int tileIndex);
    // The setters need an index that has a cell.
    static void AddSurround(int tileIndex, SurroundSprite* surround);
    static void RemoveSurround(int tileIndex);
    static void AddChainLock(int tileIndex, ChainLock* chainLock);
    // Clears the cover only when it is a chain lock.
    static void RemoveChainLock(int tileIndex);
    static bool IsGroundAttackable(int tileIndex);

    // Pieces leaving tile1 arrive in tile2 travelling the same way.
    static bool CheckMoveDirection(const Tile* tile1, const Tile* tile2);
    // A piece coming from fromTile may move into tile.
    static bool IsCanBeFill(const Tile* fromTile, const Tile* tile);
    // A diagonal fill: only where no entrance up the cell's own fall path can still feed it.
    static bool IsCanBeObliqueFill(const Tile* fromTile, const Tile* tile);
    // An entrance up the fall path of tile can still send pieces down to it.
    static bool CheckDeepUpEnterCanGen(const Tile* tile);
    // The entrance's stream of births is over: its next piece is born as the first of a new one.
    static void EndBirthRun(Tile& tile);
    // Keeps the latest drop time of an existing, non-bare cell.
    static void SetDropTime(int tileIndex, float time);

    // The cells of a rectangle around a centre over which an effect lays ground; rowScope is the extent along a
    // row (columns), colScope along a column (rows).
    static std::vector<int> GetScopeListToGenGround(int conterElementIndex, int rowScope, int colScope);
    // Some existing, non-bare cell holds a main element of kind T or of a kind derived from it.
    template <typename T>
    static bool IsHaveElementTypeInMap() {
        return IsHaveElementKindInMap(T::StaticKind());
    }
    static bool IsHaveElementKindInMap(const ComponentKind& kind);
};

}  // namespace vr
