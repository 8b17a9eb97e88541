// The level picture tool's editor pictures: each level of a range laid out in the level editor, as a designer sees
// it, under "Screenshot/" and the level's number. Unlike the board pictures, this run changes no setting.
#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/shell/SceneMgr.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "debug/LevelScreenshot.h"
#include "engine/base/Log.h"
#include "services/ads/ADMgr.h"

#include <string>

namespace vr {
namespace {

// The editor's grid and its previews are drawn by then.
constexpr float kEditorSettleSeconds = 2.0f;
// What a device takes to write a picture.
constexpr float kDeviceWait = 0.2f;

}  // namespace

Routine LevelScreenshot::Capture_Range2(int32_t startLevelId, int32_t endLevelId) {
    for (int32_t level = startLevelId; level <= endLevelId; ++level) {
        const int64_t started = TimeU::Now();
        GameMgr::SetLastSelectLevelId(level);
        co_await NextFrame();
        if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::LevelEditScene);
        co_await NextFrame();
        ADMgr::HideBanner();
        co_await NextFrame();
        co_await Seconds(kEditorSettleSeconds);
        ScreenshotU::Capture(std::to_string(level) + ".png");
        if (DeviceU::IsRealDevice())
            co_await Seconds(kDeviceWait);
        else
            co_await NextFrame();
        Log::Info("Screenshot cost time: {}", TimeU::Now() - started);
    }
    Log::Info("关卡截图完毕!");
}

}  // namespace vr
