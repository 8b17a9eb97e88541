// The ways the water challenge's main window can be asked to open: four still views of a run, the two animated
// results of a level, and a run lost because the day's round ended.
#pragma once
#include "engine/base/Enum.h"

#include <cstdint>

namespace vr {

VR_ENUM(WaterChallengeOpenType, int32_t, None = 0, StaticProcess = 1, WinStepAnim = 2, LoseAnim = 3, TimeOutLose = 4,
        StaticWin = 5, StaticLose = 6, StaticTimeOutLose = 7)

}  // namespace vr
