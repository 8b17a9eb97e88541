#include "meta/merge/MergeData.h"

namespace vr {

VR_DATA_BLOCK(MergeData)

}  // namespace vr
