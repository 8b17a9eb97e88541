#include "elements/obstacles/barriers/ShoeBoxU.h"

#include "engine/base/Log.h"

namespace vr {

// Until shoe boxes are built, none holds a bear.
void ShoeBoxU::SetBear() { Unbuilt(); }

}  // namespace vr
