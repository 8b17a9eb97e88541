#include "app/modules/StatisData.h"

namespace vr {

VR_DATA_BLOCK(StatisData)

}  // namespace vr
