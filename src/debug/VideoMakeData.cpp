/*
 * Answers what the level screen shows while video is recorded, letting the saved switches count
 * only in developer mode and giving the normal screen otherwise.
 */
#include "debug/VideoMakeData.h"

#include "core/ScreenU.h"
#include "debug/DebugMgr.h"

namespace vr {

VR_DATA_BLOCK(VideoMakeData, 5, DeviceOwnSave)

// A developer build draws the board at the video tools' scale.
VR_ANSWER(ScreenU::debugBoardScale,
          [] { return DebugMgr::IsDevMode() ? VideoMakeData::Instance().chessBoardScale : 100; })

bool VideoMakeData::ShowsTopUI() { return !DebugMgr::IsDevMode() || Instance().showTopUI; }
bool VideoMakeData::ShowsBottomUI() { return !DebugMgr::IsDevMode() || Instance().showBottomUI; }
bool VideoMakeData::ShowsTapContinue() { return !DebugMgr::IsDevMode() || Instance().showTapContinue; }

std::optional<glm::vec4> VideoMakeData::PlainBackground() {
    if (!DebugMgr::IsDevMode()) return std::nullopt;
    // Reached only in developer mode, so a saved colour has no effect elsewhere; 0 or an unlisted
    // number keeps the level's own background.
    switch (Instance().gameBgColor) {
        case 1:
            return glm::vec4(0, 0, 0, 1);
        case 2:
            return glm::vec4(0, 1, 0, 1);
        default:
            return std::nullopt;
    }
}

}  // namespace vr
