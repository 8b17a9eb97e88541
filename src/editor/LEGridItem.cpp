#include "editor/LEGridItem.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(LEGridItem)

void LEGridItem::SetGridNone() { Unbuilt(); }

}  // namespace vr
