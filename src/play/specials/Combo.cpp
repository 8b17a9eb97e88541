#include "play/specials/Combo.h"

#include "engine/base/Log.h"

namespace vr {

void Combo::ActiveSpecial(bool, int) { Unbuilt(); }

}  // namespace vr
