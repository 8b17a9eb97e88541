// The page that shows the piece just made on the merge board: its picture, its name and a tap to go on, which hands
// the picture back to the board to fly to the level bar.
#pragma once
#include "engine/scene/Callback.h"
#include "ui/BaseAlert.h"

#include <cstdint>

namespace vr {

class MergeNewItem : public BaseAlert {
    VR_COMPONENT(MergeNewItem, BaseAlert)
public:
    // Whether the game has the page; without it the board goes on at once.
    static bool IsShipped();

    void SetData(int32_t maxLevel, OwnedCallback<Node*> closeCallback);
};

}  // namespace vr
