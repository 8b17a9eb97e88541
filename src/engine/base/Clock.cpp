/*
 * Reads the standard library's steady and system clocks in whole milliseconds, and expands one
 * seed into the random generator's four state words.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace vr {

int64_t SystemMonotonicClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemWallClock::NowEpochMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix also advances seed, so the four words differ, even from seed 0; an all-zero state
    // would yield zeros forever.
    for (auto& s : s_) s = SplitMix(seed);
}

}  // namespace vr
