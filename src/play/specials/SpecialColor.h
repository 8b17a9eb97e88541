// The colour ball: it clears every piece of one colour on the board.
#pragma once
#include "play/specials/SpecialSprite.h"

#include <vector>

namespace vr {

class SpecialColor : public SpecialSprite {
    VR_COMPONENT(SpecialColor, SpecialSprite)
public:
    // The colours colour balls are clearing at this moment; emptied as each level starts.
    static std::vector<FlexElementType>& matchTypes();
};

}  // namespace vr
