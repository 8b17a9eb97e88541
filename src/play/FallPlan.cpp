#include "play/FallPlan.h"

#include "board/grid/TileMgr.h"
#include "core/CoreState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vr {

void FallPlan::Begin(float now, float dropInterval) {
    if (now < walkedAt_ || dropInterval != walkedInterval_) boxedAt_.fill(0);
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

void FallPlan::ChangesAt(float time) { changesAt_ = std::min(changesAt_, time); }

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
    Random& random = CoreState::Current().SharedRandom();
    for (int draw = 0; draw < draws_; ++draw) random.Next();
    return Answer(hasGuest);
}

}  // namespace vr
