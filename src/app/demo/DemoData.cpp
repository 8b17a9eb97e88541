#include "app/demo/DemoData.h"

namespace vr {

VR_DATA_BLOCK(DemoData)

}  // namespace vr
