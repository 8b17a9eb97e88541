#include "meta/daily/StageRewardItemPanel.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(StageRewardItemPanel)

void StageRewardItemPanel::Init() { Unbuilt(); }

void StageRewardItemPanel::ShowCollectAni(int, int) { Unbuilt(); }

void StageRewardItemPanel::Hide() { GetNode().SetActive(false); }

}  // namespace vr
