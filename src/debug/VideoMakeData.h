// The switches for recording promotional video of levels, honoured in developer builds.
#pragma once
#include "app/save/BaseData.h"

#include <cstdint>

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
};

}  // namespace vr
