#include "play/flow/BombWavesControll.h"

#include "engine/base/Log.h"

namespace vr {

// Until the ripple is drawn, a blast shows none.
void BombWavesControll::ShowWaves(glm::vec3, float, float, float, float) { Unbuilt(); }

}  // namespace vr
