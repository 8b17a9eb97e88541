// The weekly collection's layer on the level screen: the collected items fly to it from their cells and it counts
// them for the level.
#pragma once
#include "core/BaseMono.h"

namespace vr {

class StageRewardItemPanel : public BaseMono {
    VR_COMPONENT(StageRewardItemPanel, BaseMono)
public:
    // Shows the item the running collection gathers, at nought for the level.
    void Init();
    // num items fly from the cell into the layer.
    void ShowCollectAni(int tileIndex, int num);
    // The layer leaves the screen with the bars.
    void Hide();
};

}  // namespace vr
