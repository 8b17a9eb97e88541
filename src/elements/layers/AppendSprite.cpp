#include "elements/layers/AppendSprite.h"

namespace vr {

VR_REGISTER_COMPONENT(AppendSprite)

}  // namespace vr
