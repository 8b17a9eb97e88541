// The development build's window for editing the player's state by hand, opened from the settings window.
#pragma once
#include <string_view>

namespace vr {

class MainDebug_DataAlert {
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Debug/MainDebugDataAlert";
    // Opens the window on the main screen's canvas, with no open animation and no dim.
    static void Open();
};

}  // namespace vr
