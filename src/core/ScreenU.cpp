/*
 * Scales the engine's screen size to a width of 1080 and works out the layout measures from the
 * resulting height, then hands screenshots to the engine. The two pad scales and the notch are
 * kept in a per-game cache, so later calls repeat the first result. A debug height above 0 stands
 * in for the measured one wherever DebugHeight or EffectiveHeight is asked. ResetPadScale is the
 * way to refresh both scales after such an input changes; it leaves the notch alone.
 */
#include "core/ScreenU.h"

#include "core/BoardFit.h"
#include "core/CoreState.h"
#include "core/PlatformU.h"
#include "core/QMC.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"

#include <filesystem>

namespace vr {
namespace {

// The cached scales and notch, per game.
struct ScreenCache {
    // The -1 marks a value not worked out yet. The scales test for above 0, but the notch tests
    // for 0 or more, since 0 is a real answer for it.
    float cachePadMapScale = -1;
    float cachePadActivityScale = -1;
    int cacheNotchHeight = -1;
};

ScreenCache& Cache() { return CoreState::Current().Store<ScreenCache>(); }

glm::ivec2 ScreenPixels() {
    Engine* engine = CoreState::Current().GetEngine();
    // Without an engine the size is the design frame itself, which gives a design height of 1920.
    return engine ? engine->ScreenSize() : glm::ivec2(1080, 1920);
}

int DebugHeight() { return ScreenU::debugScreenHeight.Ask(0); }
bool Banner() { return ScreenU::bannerLayout.Ask(false); }

}  // namespace

int ScreenU::DesignSize_Height() {
    glm::ivec2 s = ScreenPixels();
    if (s.x == 0) return 0;
    // The product is taken in 64 bits so that it cannot overflow an int. A 1440 x 3200 screen
    // gives 3200 * 1080 / 1440 = 2400.
    return static_cast<int>(static_cast<int64_t>(s.y) * 1080 / s.x);
}

int ScreenU::EffectiveHeight() {
    int debug = DebugHeight();
    return debug > 0 ? debug : DesignSize_Height();
}

float ScreenU::GetCameraSizeY() {
    int debug = DebugHeight();
    // One camera unit is 100 design pixels: 1920 gives 19.2, and anything shorter than kScreenHMin
    // stays at 17.28.
    if (debug > 0) return static_cast<float>(std::max(kScreenHMin, debug)) * 0.01f;
    int h = DesignSize_Height();
    return h >= kScreenHMin ? static_cast<float>(h) * 0.01f : static_cast<float>(kScreenHMin) * 0.01f;
}

bool ScreenU::IsPadDevice() { return EffectiveHeight() < 1919; }

bool ScreenU::IsScreenHeightBetween(int lessHeight, int biggerHeight) {
    int debug = DebugHeight();
    if (debug > 0) return debug <= lessHeight || debug >= biggerHeight - 1;
    int h = DesignSize_Height();
    return h <= lessHeight || h >= biggerHeight;
}

// Clamps outside the range and runs straight inside it, so minH must be below maxH. With 0.92, 1,
// 1920 and 2000, a height of 1960 gives 0.96.
float ScreenU::GetPadAutoScale(float low, float high, float minH, float maxH) {
    auto h = static_cast<float>(EffectiveHeight());
    if (h < minH) return low;
    if (h > maxH) return high;
    return low + (high - low) * (h - minH) / (maxH - minH);
}

float ScreenU::GetPadMapScale(bool force) {
    auto& c = Cache();
    if (c.cachePadMapScale <= 0 || force) {
        float low = Banner() ? 0.82f : 0.86f;
        c.cachePadMapScale = GetPadAutoScale(low, 1, 1728, 1919);
        // The percentage defaults to 100, which leaves the scale as it is.
        c.cachePadMapScale *= static_cast<float>(debugBoardScale.Ask(100)) / 100.0f;
        c.cachePadMapScale *= BoardFit::Share();
    }
    return c.cachePadMapScale;
}

float ScreenU::PadScaledTileSizeX() { return QMC::kTileSizeX * GetPadMapScale(false); }
float ScreenU::PadScaledTileSizeY() { return QMC::kTileSizeY * GetPadMapScale(false); }

float ScreenU::GetPadMainLeftRightHubScale(bool force) {
    auto& c = Cache();
    if (c.cachePadActivityScale > 0 && !force) return c.cachePadActivityScale;
    if (!adsReady.Ask(false)) return 0.92f;  // not cached: asked again once the ad manager stands
    float scale;
    if (Banner()) {
        // Two ramps meet at 0.96: 1728 to 1920 climbs from 0.92, and 1920 to 2100 climbs on to 1,
        // so 2010 gives 0.98. At 1728 or less the scale steps down to 0.86.
        int h = DesignSize_Height();
        if (h > 2100)
            scale = 1;
        else if (h > 1920)
            scale = GetPadAutoScale(0.96f, 1, 1920, 2100);
        else if (h > 1728)
            scale = GetPadAutoScale(0.92f, 0.96f, 1728, 1920);
        else
            scale = 0.86f;
    } else {
        scale = GetPadAutoScale(0.92f, 1, 1920, 2000);
    }
    c.cachePadActivityScale = scale;
    return scale;
}

void ScreenU::ResetPadScale() {
    GetPadMapScale(true);
    GetPadMainLeftRightHubScale(true);
}

float ScreenU::GetFloatByDSHeight(float value1440, float value1920, float value2400) {
    if (std::abs(value2400 - kNoValue) < 0.01f) value2400 = value1920;
    int h = DesignSize_Height();
    if (h > 2399) return value2400;
    // The divisors are the widths of the bands, 2400 - 1919 = 481 and 1919 - 1440 = 479, so both
    // lines give value1920 at 1919 and meet without a step.
    if (h > 1918) return value1920 + (value2400 - value1920) * static_cast<float>(h - 1919) / 481.0f;
    if (h > 1440) return value1440 + (value1920 - value1440) * static_cast<float>(h - 1440) / 479.0f;
    return value1440;
}

int ScreenU::GetNotchHeight() {
    auto& c = Cache();
    if (c.cacheNotchHeight >= 0) return c.cacheNotchHeight;
    // Stored before the checks below, so that an early return also counts as the answer and later
    // calls give 0 at once.
    c.cacheNotchHeight = 0;
    int debug = DebugHeight();
    if (debug >= 1 && debug <= 1918) return 0;
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return 0;
    glm::ivec2 screen = engine->ScreenSize();
    glm::ivec4 safe = engine->SafeArea();
    // The game is built as the phone build: its inset rules are those of that platform.
    if (safe.w >= screen.y || screen.x <= 0) return 0;
    auto inset =
        static_cast<int>(static_cast<float>(screen.y - safe.y - safe.w) * 1080.0f / static_cast<float>(screen.x));
    // Only 70 percent of the inset is kept. On a 1440 x 3200 screen with a safe area 3080 high
    // starting at 0, the inset is 120 * 1080 / 1440 = 90 and the result 63.
    c.cacheNotchHeight = static_cast<int>(static_cast<float>(inset) * 0.7f);
    return c.cacheNotchHeight;
}

int ScreenU::GetIosBottomLineHeight() { return 0; }

void ScreenshotU::Capture(const std::string& fileName) { Capture_("Screenshot/" + fileName); }

void ScreenshotU::Capture_(const std::string& filePath) {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return;
    // The name comes from a tool's input: it may not reach outside the data folder.
    auto file = SafeJoin(engine->DataFolder().string(), filePath, SubFolders::Allowed);
    if (!file) {
        Log::Error("screenshot name '{}' leaves the data folder", filePath);
        return;
    }
    // The folder has to exist before the engine writes the file at the end of the frame.
    DirU::CreateDir_ByFilePath(*file);
    engine->CaptureScreenAtEndOfFrame(*file);
}

}  // namespace vr
