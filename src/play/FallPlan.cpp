/*
 * Records what one walk of the board found and decides whether a later pass may replay it. Begin
 * opens a recording, the clock tests pull its expiry earlier, and End settles whether it counts;
 * Holds then has to be true before Repeat is used. Boxed findings live on across walks, with a
 * reverse index from each cell read to the findings that depend on it.
 */
#include "play/FallPlan.h"

#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/CoreState.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace vr {

void FallPlan::Begin(float now, float dropInterval) {
    // A boxed finding includes a passed rest test, which an earlier clock or another interval
    // could turn round.
    if (now < walkedAt_ || dropInterval != walkedInterval_) ForgetAllBoxed();
    walkedAt_ = now;
    walkedInterval_ = dropInterval;
    recording_ = true;
    spoiled_ = false;
    valid_ = false;
    revision_ = TileMgr::Revision();
    recordedAt_ = now;
    changesAt_ = std::numeric_limits<float>::infinity();
    draws_ = 0;
    guestCells_.clear();
}

void FallPlan::KeepBoxed(size_t cell, uint64_t revision, const BoxedReads& reads) {
    boxed_[cell] = true;
    boxedAt_[cell] = revision;
    for (const uint8_t read : reads) readers_[read].Set(cell);
}

void FallPlan::ForgetNamed(const CellChanges& changes) {
    // The names sit in a ring: with room for 8, 5 seen and 14 counted, entry 13 has overwritten
    // entry 5, so nothing less than forgetting everything will do.
    const uint64_t named = changes.namedCount - namedSeen_;
    if (changes.boardAt != boardSeen_ || named > CellChanges::kNamedKept) {
        ForgetAllBoxed();
    } else {
        for (uint64_t n = namedSeen_; n != changes.namedCount; ++n) {
            Cells& readers = readers_[changes.named[n % CellChanges::kNamedKept]];
            // Each turn takes the lowest set bit and clears it; bit 3 of word 1 is cell 67. A bit
            // left from a finding already dropped costs at most one needless retest.
            for (size_t w = 0; w < readers.words.size(); ++w)
                for (uint64_t bits = readers.words[w]; bits != 0; bits &= bits - 1)
                    boxed_[w * Cells::kBits + static_cast<size_t>(std::countr_zero(bits))] = false;
            readers = {};
        }
    }
    namedSeen_ = changes.namedCount;
    boardSeen_ = changes.boardAt;
}

const std::vector<FallPlan::WalkStep>& FallPlan::CellsToWalk(const CellChanges& changes) {
    // The empty test covers the first call, when both counters may still be 0.
    if (changes.boardAt == walkTakenAt_ && !walk_.empty()) return walk_;
    walk_.clear();
    for (Tile* tile : TileMgr::TileDropList())
        if (tile && !tile->isTileBare) walk_.push_back({tile, CellChanges::Compact(*tile)});
    walkTakenAt_ = changes.boardAt;
    return walk_;
}

void FallPlan::ForgetAllBoxed() {
    boxed_.fill(false);
    readers_.fill({});
}

void FallPlan::ChangesAt(float time) { changesAt_ = std::min(changesAt_, time); }

// Holds needs now < changesAt_, so the next float up keeps the findings good at exactly `time`.
void FallPlan::ChangesAfter(float time) { ChangesAt(std::nextafter(time, std::numeric_limits<float>::infinity())); }

void FallPlan::End(bool busy) {
    recording_ = false;
    busy_ = busy;
    valid_ = !spoiled_ && TileMgr::Revision() == revision_;
}

bool FallPlan::Holds(float now) const {
    return valid_ && !recording_ && TileMgr::Revision() == revision_ && now >= recordedAt_ && now < changesAt_;
}

bool FallPlan::Answer(bool (*hasGuest)(const Tile&)) const {
    return busy_ || std::ranges::any_of(guestCells_, [hasGuest](const Tile* tile) { return hasGuest(*tile); });
}

bool FallPlan::Repeat(bool (*hasGuest)(const Tile&)) const {
    // The draws of the pass's diagonal tries, whose sides a repeat does not need: each moves the generator on as
    // the Unit() of the try did, without making a number of it.
    SkipDraws(CoreState::Current().SharedRandom(), draws_);
    return Answer(hasGuest);
}

void FallPlan::SkipDraws(Random& random, int draws) {
    // On a copy that stays in registers.
    Random local = random;
    // Ten draws make two turns here and two single ones below.
    for (; draws >= 4; draws -= 4) {
        local.Next();
        local.Next();
        local.Next();
        local.Next();
    }
    for (; draws > 0; --draws) local.Next();
    random = local;
}

}  // namespace vr
