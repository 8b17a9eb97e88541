#include "core/QMC.h"

#include "core/CoreState.h"
#include "engine/anim/Curve.h"

namespace vr {
namespace {

// Each game has its own, so that a restart brings the built-in values back.
QMC::Tuning& TuningStorage() { return CoreState::Current().Store<QMC::Tuning>(); }

}  // namespace

const Curve& QMC::DropPosCurve() {
    static const Curve curve(
        {{0.0f, 0.0f, 6.0f, 6.0f}, {0.25f, 1.0f, 0.0f, 0.0f}, {0.75f, -0.2f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f, 1.0f}});
    return curve;
}

QMC::Tuning& QMC::Tune() { return TuningStorage(); }

void QMC::ResetTuning() { TuningStorage() = Tuning{}; }

std::string QMNet::kQMTimeServer() { return CoreState::Current().Setting("timeServer"); }

}  // namespace vr
