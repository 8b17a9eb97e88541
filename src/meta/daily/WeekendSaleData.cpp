#include "meta/daily/WeekendSaleData.h"

namespace vr {

VR_DATA_BLOCK(WeekendSaleData, 30, Device)

}  // namespace vr
