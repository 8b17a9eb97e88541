// The switches for recording promotional video of levels, honoured in developer builds.
#pragma once
#include <cstdint>

namespace vr {

class VideoMakeData {
public:
    static VideoMakeData& Instance();

    bool videoMakeMode = false;
    bool flyPurpleJewel = false;
    int32_t gameBgColor = 0;
    bool showTopUI = true;
    bool showBottomUI = true;
    int32_t chessBoardScale = 100;  // board scale in percent
    bool showTapContinue = true;
};

}  // namespace vr
