#include "play/specials/ColorBombline.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(ColorBombline)

void ColorBombline::ShowLight(FlexElementType, float, bool) { Unbuilt(); }

}  // namespace vr
