// The name by which the driver's gallery is asked to picture a template in the level editor's screen rather than in
// a level: a showcase's `level` answers it for the editor's parts.
#pragma once
#include <string_view>

namespace vr {

inline constexpr std::string_view kInLevelEditor = "LevelEditScene";

}  // namespace vr
