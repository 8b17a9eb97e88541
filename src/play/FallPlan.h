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
#include "board/grid/CellChanges.h"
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
    void CountDraws(int draws) { draws_ += draws; }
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
    // The walk found the cell's piece boxed in while TileMgr::Revision stood at `revision`. The finding holds until
    // one of the cells it read is named changed (ForgetChanged).
    void KeepBoxed(size_t cell, uint64_t revision, const BoxedReads& reads);
    void ForgetBoxed(size_t cell) { boxed_[cell] = false; }
    // Lets go of the findings that read a cell named changed since the last call, or of all of them once a change
    // named the whole board. The walk calls it as it starts and after each cell whose walk may have changed the
    // board, so that a finding it meets holds still: a cell is tested again only when a change reaches it.
    void ForgetChanged(const CellChanges& changes) {
        if (changes.namedCount != namedSeen_ || changes.boardAt != boardSeen_) ForgetNamed(changes);
    }
    // The cells a walk visits, in drop order: those of TileMgr::TileDropList that are not holes, with their compact
    // indices. Taken again from the list as a walk starts after a change that named the whole board (a new board
    // is one); a cell is a hole or not for as long as it stands.
    struct WalkStep {
        Tile* tile;
        size_t cell;
    };
    const std::vector<WalkStep>& CellsToWalk(const CellChanges& changes);
    // Whether a walk found the cell's piece boxed in, a finding that still holds, and at which revision it found it.
    bool FoundBoxed(size_t cell) const { return boxed_[cell]; }
    uint64_t BoxedAt(size_t cell) const { return boxedAt_[cell]; }

    // --- Repeating it -------------------------------------------------------------------------------------------
    bool Holds(float now) const;
    // The recorded answer, with the guest cells asked again through hasGuest; no draws.
    bool Answer(bool (*hasGuest)(const Tile&)) const;
    // Makes the pass's draws again and gives its answer.
    bool Repeat(bool (*hasGuest)(const Tile&)) const;

    // Moves the generator on by so many draws whose numbers nobody reads, as that many Next() calls would. The
    // boxed pieces make some hundred of them a frame, so they are made four to a turn of the loop.
    static void SkipDraws(Random& random, int draws);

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
    // A set of cells by compact index.
    struct Cells {
        static constexpr size_t kBits = 64;
        std::array<uint64_t, (QMC::kTileCount + kBits - 1) / kBits> words{};

        void Set(size_t cell) { words[cell / kBits] |= uint64_t{1} << (cell % kBits); }
    };
    void ForgetNamed(const CellChanges& changes);
    void ForgetAllBoxed();

    // The cells whose pieces were found boxed in, by findings that still hold (a flag a cell, which the walk reads
    // for every cell), and the revision of each finding; for each cell, the cells whose findings read it (some of
    // them since let go of); and how far the changes had come when they were last looked at.
    std::array<bool, QMC::kTileCount> boxed_{};
    std::array<uint64_t, QMC::kTileCount> boxedAt_{};
    std::array<Cells, QMC::kTileCount> readers_{};
    uint64_t namedSeen_ = 0;
    uint64_t boardSeen_ = 0;
    std::vector<WalkStep> walk_;
    uint64_t walkTakenAt_ = 0;
    // The clock and drop interval of the last walk.
    float walkedAt_ = 0;
    float walkedInterval_ = 0;
};

}  // namespace vr
