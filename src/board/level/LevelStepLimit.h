// The moves a level may be played in, wherever they come from: its file, or a change the online configuration
// makes to it. The move counter shows three digits, and a level begun with no move is lost before it is played.
#pragma once

namespace vr {

inline constexpr int kMinStepLimit = 1;
inline constexpr int kMaxStepLimit = 999;

}  // namespace vr
