#include "meta/daily/NewbieSaleData.h"

namespace vr {

VR_DATA_BLOCK(NewbieSaleData)

}  // namespace vr
