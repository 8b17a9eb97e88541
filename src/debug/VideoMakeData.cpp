#include "debug/VideoMakeData.h"

#include "core/ScreenU.h"
#include "debug/DebugMgr.h"

namespace vr {

VR_DATA_BLOCK(VideoMakeData, 5, DeviceOwnSave)

// A developer build draws the board at the video tools' scale.
VR_ANSWER(ScreenU::debugBoardScale,
          [] { return DebugMgr::IsDevMode() ? VideoMakeData::Instance().chessBoardScale : 100; })

}  // namespace vr
