// The window that tells a player short of stars how to win more: play the next level.
#pragma once
#include "core/AssetQueue.h"
#include "ui/BaseAlert.h"

#include <string_view>

namespace vr {

class GetStarAlert : public BaseAlert {
    VR_COMPONENT(GetStarAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Tips/GetStarAlert";
    // Loads the icon of the first outfit before the window opens.
    static AssetQueuePtr PreLoad();
    // Preloads and opens the window with its open animation and a dim of its own.
    static void Open();
};

}  // namespace vr
