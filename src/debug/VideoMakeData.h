// The switches for recording promotional video of levels, honoured in developer builds.
#pragma once
#include "app/save/BaseData.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>

namespace vr {

struct VideoMakeData : BaseData<VideoMakeData> {
    static constexpr const char* kKey = "Z_VideoMakeData";
    bool videoMakeMode = false;
    bool flyPurpleJewel = false;
    int32_t gameBgColor = 0;
    bool showTopUI = true;
    bool showBottomUI = true;
    int32_t chessBoardScale = 100;  // board scale in percent
    bool showTapContinue = true;
    VR_SAVED_FIELDS(videoMakeMode, flyPurpleJewel, gameBgColor, showTopUI, showBottomUI, chessBoardScale,
                    showTapContinue)

    // What the level screen shows in this build: a release build always shows its bars, its hint and its effects
    // over its own background.
    static bool ShowsTopUI();
    static bool ShowsBottomUI();
    static bool ShowsTapContinue();
    // The plain colour that stands in for the level's background, if any: 1 black, 2 green.
    static std::optional<glm::vec4> PlainBackground();
};

}  // namespace vr
