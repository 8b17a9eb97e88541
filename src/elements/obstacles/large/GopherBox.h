// The gopher box: a 2 x 2 obstacle whose gophers hide again, one life back, after a move in which it was not hit.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"

namespace vr {

class GopherBox : public LargeSprite {
    VR_COMPONENT(GopherBox, LargeSprite)
public:
    // After a move: a box that was not hit regains one life.
    void ChangeStatus_GopherBox();
};

}  // namespace vr
