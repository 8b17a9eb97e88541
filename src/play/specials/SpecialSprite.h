// The base of the specials: rockets, bombs, planes and colour balls. A special is a main-layer piece like any
// other until it fires: a landed hit, a tap, or a swap with another special sets it off, once.
#pragma once
#include "elements/main/FlexSprite.h"

namespace vr {

class SpecialSprite : public FlexSprite {
    VR_COMPONENT(SpecialSprite, FlexSprite)
public:
    SpecialElementType specialType = SpecialElementType::None;
    VR_FIELDS(specialType)

public:
    // Fires the special; a second call does nothing. With isAtk the ground of its cell is hit too.
    virtual void ActiveSpecial(bool IsCreateCarpet, bool isAtk);
    // The special's reaction to being swapped.
    virtual void OtherActiveSpecial() {}
};

}  // namespace vr
