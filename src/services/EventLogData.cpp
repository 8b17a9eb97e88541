#include "services/EventLogData.h"

namespace vr {

VR_DATA_BLOCK(EventLogData, 2, Device)

}  // namespace vr
