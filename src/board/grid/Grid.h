// Marks a node of a board template with the tile it stands for; the template sets the index and nothing reads it
// at run time.
#pragma once
#include "engine/scene/Component.h"

namespace vr {

class Grid : public Component {
    VR_COMPONENT(Grid, Component)
public:
    int tileIndex = 0;
    VR_FIELDS(tileIndex)
};

}  // namespace vr
