// The new-player tasks' window, as the main screen opens it.
#pragma once
#include "core/AssetQueue.h"

#include <string_view>

namespace vr {

struct NewFriendTaskAlert {
    static constexpr std::string_view kPath = "Prefabs_remote/UI/NewFriendTask/NewFriendTaskAlert";
    static AssetQueuePtr PreLoad();
};

}  // namespace vr
