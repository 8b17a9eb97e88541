#include "meta/daily/StageRewardBar.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(StageRewardBar)

void StageRewardBar::SetData() { Unbuilt(); }

void StageRewardBar::ShowAddNums(Node*, const OwnedCallback<>& callback) {
    Unbuilt();
    callback();
}

void StageRewardBar::SetEndAni() { Unbuilt(); }

}  // namespace vr
