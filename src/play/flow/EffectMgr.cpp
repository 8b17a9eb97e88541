#include "play/flow/EffectMgr.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(EffectMgr)

bool EffectMgr::PlayAimTipEffect() {
    Unbuilt();
    return false;
}

void EffectMgr::StopAllAimTipEffect() { Unbuilt(); }

}  // namespace vr
