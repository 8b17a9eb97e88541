// The screen in the game's design frame: layouts are made for 1080 design pixels across, so the design height H is
// the screen's height scaled to that width. From it come the camera's height, the board's scale on short
// (tablet-like) screens, the scale of the main screen's side columns, the notch, and values interpolated over H.
#pragma once
#include "core/Answer.h"

#include <glm/vec2.hpp>

#include <string>

namespace vr {

class ScreenU {
public:
    static inline const glm::vec2 DesignUISize{1080, 1920};
    static inline const glm::vec2 DesignBestSize{1080, 2400};
    // Above this design height a banner fits below the level's layout.
    static constexpr float ShowBannerSizeY = 2040;
    static constexpr int kScreenHMin = 1728;

    static int DesignSize_Width() { return 1080; }
    // (screen height x 1080) / screen width in integers; 0 for a zero width.
    static int DesignSize_Height();
    static float GetCameraSizeY();
    static bool IsPadDevice();
    // True outside the open band: H <= lessHeight or H >= biggerHeight.
    static bool IsScreenHeightBetween(int lessHeight, int biggerHeight);
    static float GetPadAutoScale(float low, float high, float minH, float maxH);
    static float GetPadMapScale(bool force = false);
    static float PadScaledTileSizeX();
    static float PadScaledTileSizeY();
    static float GetPadMainLeftRightHubScale(bool force = false);
    static void ResetPadScale();
    // A layout value by design height: value1440 at 1440 and below, value1920 at 1919, value2400 from 2400 up,
    // in straight lines between. Without a third value, value1920 stands in for it.
    static float GetFloatByDSHeight(float value1440, float value1920, float value2400 = kNoValue);
    // The top inset of the safe area in design pixels, worked out once a run.
    static int GetNotchHeight();
    static int GetIosBottomLineHeight();

    static constexpr float kNoValue = 888888;

    // What the metrics ask of the folders that know: whether the level's layout leaves room for a banner ad, and
    // whether the ad manager stands yet (the ads); the developer build's chosen design height, 0 or below for none,
    // and its board scale in percent (the debug tools).
    static inline constinit Answer<bool()> bannerLayout{};
    static inline constinit Answer<bool()> adsReady{};
    static inline constinit Answer<int()> debugScreenHeight{};
    static inline constinit Answer<int()> debugBoardScale{};

private:
    // The design height, or the developer build's chosen one.
    static int EffectiveHeight();
};

// Saves a capture of the screen into the data folder.
class ScreenshotU {
public:
    // Into "Screenshot/fileName" under the data folder.
    static void Capture(const std::string& fileName);
    static void Capture_(const std::string& filePath);
};

}  // namespace vr
