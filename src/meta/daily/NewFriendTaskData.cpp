#include "meta/daily/NewFriendTaskData.h"

namespace vr {

VR_DATA_BLOCK(NewFriendTaskData)

}  // namespace vr
