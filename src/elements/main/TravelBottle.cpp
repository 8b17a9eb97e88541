/*
 * Replays the jump clip after each base redraw of the bottle.
 */
#include "elements/main/TravelBottle.h"

namespace vr {

VR_REGISTER_COMPONENT(TravelBottle)
VR_REGISTER_COMPONENT(Gold)

void TravelBottle::UpdateElementSprite() {
    Super::UpdateElementSprite();
    PlayAnimation("Jump");
}

}  // namespace vr
