// The weekly collection's bar on the main screen: its stage, its countdown and the items of a level flying into it.
#pragma once
#include "core/BaseMono.h"
#include "engine/scene/Callback.h"

namespace vr {

class StageRewardBar : public BaseMono {
    VR_COMPONENT(StageRewardBar, BaseMono)
public:
    // Shows the stage, its kind and the round's countdown.
    void SetData();
    // Flies the object into the bar and counts up; the callback runs at the end.
    void ShowAddNums(Node* obj, const OwnedCallback<>& callback);
    void SetEndAni();
};

}  // namespace vr
