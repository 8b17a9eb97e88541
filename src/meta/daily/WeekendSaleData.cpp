#include "meta/daily/WeekendSaleData.h"

namespace vr {

VR_DATA_BLOCK(WeekendSaleData)

}  // namespace vr
