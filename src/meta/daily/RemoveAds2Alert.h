// The remove-ads offer, as the main screen opens it.
#pragma once
#include "core/AssetQueue.h"

#include <string_view>

namespace vr {

struct RemoveAds2Alert {
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/RemoveAds/RemoveAds2Alert";
    static AssetQueuePtr PreLoad();
};

}  // namespace vr
