/*
 * Works out fall times and speeds under constant acceleration with a speed cap, and remembers them
 * per birth slot in two shared static tables. FallTime applies GetTime to a number of cells with
 * the live tuning, and the slot getters fill the tables on first use. A filled slot keeps the
 * tuning it was computed with until ClearCatch empties the tables.
 */
#include "play/BirthU.h"

#include "core/MotionTuning.h"
#include "core/QMC.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vr {
namespace {

// Slot -> value; NaN marks a slot not computed yet. Room for a dozen slots to start with, grown as streams need.
struct BirthCache {
    std::vector<float> BirthDurationDic;
    std::vector<float> BirthSpeedDic;
};

BirthCache& Cache() {
    static BirthCache cache;
    return cache;
}

// The pointer lasts only until a later call grows the same table. Both callers rule out a negative
// index first, so neither meets the null.
float* Slot(std::vector<float>& values, int birthIndex) {
    if (birthIndex < 0) return nullptr;
    const auto at = static_cast<size_t>(birthIndex);
    if (values.size() <= at) values.resize(std::max<size_t>(at + 1, 12), NAN);
    return &values[at];
}

float FallTime(float cells) {
    return BirthU::GetTime(MotionTuning::Live().kDropSpeedInit, MotionTuning::Live().kDropSpeedMax,
                           MotionTuning::Live().kDropSpeedAccInit, QMC::kTileSizeY * cells);
}

}  // namespace

float BirthU::GetTime(float v0, float vMax, float g, float s) {
    if (std::fabs(g) < 1) return s / vMax;
    if (std::fabs(vMax) < 1) return 0;
    if (v0 >= vMax) return s / vMax;
    const float tAcc = (vMax - v0) / g;
    const float sAcc = (v0 + vMax) / 2 * tAcc;
    // Beyond sAcc the rest runs at vMax: v0 2, vMax 10, g 4 give tAcc 2 and sAcc 12, so s 20 takes
    // 2 + 8 / 10 = 2.8.
    if (s >= sAcc) return tAcc + (s - sAcc) / vMax;
    // The root of s = v0 t + g t^2 / 2.
    const float b = 2 * v0 / g;
    return (std::sqrt(b * b + 4 * 2 * s / g) - b) / 2;
}

float BirthU::GetFadeInTime(int birthIndex) {
    birthIndex = std::max(birthIndex, 0);
    float* cached = Slot(Cache().BirthDurationDic, birthIndex);
    if (std::isnan(*cached)) {
        const auto cells = static_cast<float>(birthIndex);
        *cached = FallTime(cells + 1) - FallTime(cells);
    }
    return *cached;
}

float BirthU::GetNextBirthDuretion(int birthIndex) {
    return GetFadeInTime(birthIndex) + MotionTuning::Live().kDropIntervalDuration;
}

float BirthU::GetBirthSpeed(int birthIndex) {
    if (birthIndex <= 0) return MotionTuning::Live().kDropSpeedInit;
    float* cached = Slot(Cache().BirthSpeedDic, birthIndex);
    // FallTime goes on growing once the top speed is reached, hence the cap.
    if (std::isnan(*cached))
        *cached = std::min(MotionTuning::Live().kDropSpeedMax,
                           MotionTuning::Live().kDropSpeedInit +
                               MotionTuning::Live().kDropSpeedAccInit * FallTime(static_cast<float>(birthIndex)));
    return *cached;
}

void BirthU::ClearCatch() {
    Cache().BirthDurationDic.clear();
    Cache().BirthSpeedDic.clear();
}

}  // namespace vr
