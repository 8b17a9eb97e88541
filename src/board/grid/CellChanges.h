// Where the board's changes happened, on the count of TileMgr::Revision: the last change to each cell, and the last
// change that named no cell. The refill pass keeps what it found of a resting piece boxed in by taken cells while
// neither its cell nor the cells it would fall to have changed since, so that a frame in which a few columns move
// tests again only the cells near them. The match scan after one that found the board quiet looks only near the cells
// named since.
//
// A change to one cell (its locks, resident or drop time, or the pieces on their way into, through or towards it)
// names the cell; a change to an element (its motion, swap flag, locks, hit points or end) names the cell whose main
// element it is, and the end of a falling piece names the whole board. Any other change (to a layer, to an element on
// several cells, to anything the refill reads of more than one cell) is TileMgr::NoteChange, which names the whole
// board.
#pragma once
#include "board/grid/Tile.h"
#include "core/QMC.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace vr {

class ElementSprite;

struct CellChanges {
    // By compact index (row * 9 + column).
    std::array<uint64_t, QMC::kTileCount> cellAt{};
    uint64_t boardAt = 0;
    // How many changes have named the whole board. It only grows, where the revision that boardAt takes goes back
    // after a move test.
    uint64_t boardCount = 0;
    // The cells named, in the order named, the last kNamedKept of them, and how many have been named: a reader that
    // has fallen further behind than that takes every cell for changed.
    static constexpr size_t kNamedKept = 256;
    std::array<uint8_t, kNamedKept> named{};
    uint64_t namedCount = 0;

    void Name(size_t cell, uint64_t revision) {
        cellAt[cell] = revision;
        named[namedCount++ % kNamedKept] = static_cast<uint8_t>(cell);
    }

    // The changes of the running game's board.
    static const CellChanges& Current();

    static size_t Compact(const Tile& tile) {
        return static_cast<size_t>(tile.row) * QMC::kColMax + static_cast<size_t>(tile.col);
    }
    // Nothing that named the whole board has changed since the count stood at `revision`.
    bool BoardUnchangedSince(uint64_t revision) const { return boardAt <= revision; }
    // The cell has not changed since then; a missing cell never changes.
    bool CellUnchangedSince(const Tile* tile, uint64_t revision) const {
        return !tile || cellAt[Compact(*tile)] <= revision;
    }
};

// A change to what the refill reads of this one cell: TileMgr::NoteChange, naming the cell.
void NoteCellChange(const Tile& tile);
// A change to what the refill reads of an element. It names the element's cell when the element is that cell's main
// element; a plain piece that is a guest (taken off its cell, or given back to its pool) names none, as no cell's
// findings read it; anything else (a layer, a piece on several cells, a piece not yet put on its cell) names the
// whole board. Developer builds check that no other cell holds the element.
void NoteElementChange(const ElementSprite& element);

}  // namespace vr
