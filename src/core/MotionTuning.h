// The fall and landing values that pieces move by, as the developer's tuning panels may have changed them while the
// game runs: each game starts from the built-in values of QMC. Falls read them while pieces move; a piece takes its
// landing values when it is made.
#pragma once
#include "core/CoreState.h"
#include "core/QMC.h"

namespace vr {

struct MotionTuning {
    float kDropSpeedInit = QMC::kDropSpeedInit;
    float kDropSpeedMax = QMC::kDropSpeedMax;
    float kDropSpeedAccInit = QMC::kDropSpeedAccInit;
    float kDropIntervalDuration = QMC::kDropIntervalDuration;
    float minPosOff = QMC::minPosOff;
    float maxPosOff = QMC::maxPosOff;
    float minPosOffT = QMC::minPosOffT;
    float maxPosOffT = QMC::maxPosOffT;
    float minRotOff = QMC::minRotOff;
    float maxRotOff = QMC::maxRotOff;
    float minRotOffT = QMC::minRotOffT;
    float maxRotOffT = QMC::maxRotOffT;

    // The current game's values; inline, as every falling piece reads them each frame.
    static MotionTuning& Live() { return CoreState::Current().Store<MotionTuning>(); }
};

}  // namespace vr
