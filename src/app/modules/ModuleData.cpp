#include "app/modules/ModuleData.h"

namespace vr {

VR_DATA_BLOCK(ModuleData, 7, Cloud)

}  // namespace vr
