// What the refill pass found the last time it walked the board, kept so that the next pass on an unchanged board
// can repeat it instead of walking the board again: whether the board was busy, how many random draws its diagonal
// tries made, the empty cells whose passing pieces it asked about, and until when its clock tests answer the same.
//
// The findings hold while TileMgr::Revision stands still (nothing the pass reads has changed), the game clock has
// not gone back, and no clock test has reached the time at which it would answer otherwise. A pass that changed
// anything itself (a piece set off, a birth, a flag it rewrote), or met a case that a repeat cannot reproduce,
// leaves no findings, and the pass after walks the board again.
//
// Between walks it also keeps, cell by cell, where the last walk found a resting piece boxed in by taken cells, so that
// a walk on a board that changed in a few places tests again only the pieces near the changes (see CellChanges).
#pragma once
#include "core/CoreState.h"
#include "core/QMC.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vr {

class Tile;

class FallPlan {
public:
    // The level's plan. Inline: the fall asks for it at every diagonal try.
    static FallPlan& Current() { return CoreState::Current().Store<FallPlan>(); }

    // --- Recording a pass ---------------------------------------------------------------------------------------
    // A walk of the board at `now`; the boxed pieces kept from earlier walks are let go when the clock has gone back
    // or the drop interval has changed since the last.
    void Begin(float now, float dropInterval);
    bool Recording() const { return recording_; }
    // A clock test that answers otherwise once the clock reaches `time`.
    void ChangesAt(float time);
    // A clock test that answers otherwise once the clock passes `time`.
    void ChangesAfter(float time);
    void CountDraw() { ++draws_; }
    // An empty cell whose passing pieces decide, live, whether the board is busy.
    void AddGuestCell(Tile* tile) { guestCells_.push_back(tile); }
    // The pass met something that only a walk can do again.
    void Spoil() { spoiled_ = true; }
    // busy: the pass's answer from everything but the guest cells.
    void End(bool busy);

    // --- Boxed pieces, by the cell's compact index -----------------------------------------------------------------
    // The cells that a boxed finding read (the cell itself, its portal's exit and the cells it falls to, straight and
    // diagonal), by compact index; the cell's own index stands in for a neighbour it does not have. The board's
    // links do not change during a level, so the walk that finds a piece boxed in works them out once for the
    // walks after it.
    using BoxedReads = std::array<uint8_t, 5>;
    // The walk found the cell's piece boxed in while TileMgr::Revision stood at `revision`.
    void KeepBoxed(size_t cell, uint64_t revision, const BoxedReads& reads) {
        boxedAt_[cell] = revision + 1;
        boxedReads_[cell] = reads;
    }
    void ForgetBoxed(size_t cell) { boxedAt_[cell] = 0; }
    // Whether a walk found the cell's piece boxed in, at which revision, and which cells it read.
    bool FoundBoxed(size_t cell) const { return boxedAt_[cell] != 0; }
    uint64_t BoxedAt(size_t cell) const { return boxedAt_[cell] - 1; }
    const BoxedReads& ReadsOfBoxed(size_t cell) const { return boxedReads_[cell]; }

    // --- Repeating it -------------------------------------------------------------------------------------------
    bool Holds(float now) const;
    // The recorded answer, with the guest cells asked again through hasGuest; no draws.
    bool Answer(bool (*hasGuest)(const Tile&)) const;
    // Makes the pass's draws again and gives its answer.
    bool Repeat(bool (*hasGuest)(const Tile&)) const;

private:
    bool recording_ = false;
    bool spoiled_ = false;
    bool valid_ = false;
    bool busy_ = false;
    uint64_t revision_ = 0;
    float recordedAt_ = 0;
    // The first time at which a clock test of the pass answers otherwise.
    float changesAt_ = 0;
    int draws_ = 0;
    std::vector<Tile*> guestCells_;
    // The revision plus one at which each cell's piece was found boxed in, 0 for none; and the clock and drop
    // interval of the last walk.
    std::array<uint64_t, QMC::kTileCount> boxedAt_{};
    std::array<BoxedReads, QMC::kTileCount> boxedReads_{};
    float walkedAt_ = 0;
    float walkedInterval_ = 0;
};

}  // namespace vr
