// The water challenge's stage window, opened after a level of a round is won or lost to show the run move on or
// end; its continue action is set by whoever opens it.
#pragma once
#include "core/AssetQueue.h"
#include "engine/base/Enum.h"

#include <functional>

namespace vr {

VR_ENUM(WaterChallengeOpenType, int32_t, Normal = 0, WinStepAnim = 2, LoseAnim = 3, TimeOutLose = 4)

struct WaterChallendeAlert {
    // What the window's continue does.
    static std::function<void()>& staticCallback();
    static AssetQueuePtr Preload(WaterChallengeOpenType type);
    // Preloads and opens the window with its open type, without open animation, over a dim.
    static void Open(WaterChallengeOpenType type);
};

}  // namespace vr
