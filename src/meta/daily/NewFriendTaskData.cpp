/*
 * Registers the tasks' record as a Cloud block of saved data.
 */
#include "meta/daily/NewFriendTaskData.h"

namespace vr {

VR_DATA_BLOCK(NewFriendTaskData, 28, Cloud)

}  // namespace vr
