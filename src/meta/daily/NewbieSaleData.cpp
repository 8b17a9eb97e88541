/*
 * Defines the offer's record as a data block marked Cloud.
 */
#include "meta/daily/NewbieSaleData.h"

namespace vr {

VR_DATA_BLOCK(NewbieSaleData, 27, Cloud)

}  // namespace vr
