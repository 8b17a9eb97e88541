/*
 * Registers the append component and the one board kind, HolidayCollect.
 */
#include "elements/layers/AppendSprite.h"

#include "core/BoardKinds.h"

namespace vr {

VR_REGISTER_COMPONENT(AppendSprite)

VR_BOARD_KIND(AppendType::HolidayCollect, AppendType::HolidayCollect)

}  // namespace vr
