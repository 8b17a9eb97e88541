#include "meta/daily/NewFriendTaskLogic.h"

#include "engine/base/Log.h"

namespace vr {

void NewFriendTaskLogic::RefreshLogic(int64_t) { Unbuilt(); }

bool NewFriendTaskLogic::IsModuleOpen() {
    Unbuilt();
    return false;
}

}  // namespace vr
