#include "services/EventLogData.h"

namespace vr {

VR_DATA_BLOCK(EventLogData)

}  // namespace vr
