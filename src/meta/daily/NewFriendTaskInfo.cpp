#include "meta/daily/NewFriendTaskInfo.h"

#include "engine/base/Log.h"

namespace vr {

VR_REGISTER_COMPONENT(NewFriendTaskInfo)

void NewFriendTaskInfo::Init(LevelDifficultyType) { Unbuilt(); }

void NewFriendTaskInfo::ShowNormal() { Unbuilt(); }

void NewFriendTaskInfo::ShowLevelSuccess() { Unbuilt(); }

}  // namespace vr
