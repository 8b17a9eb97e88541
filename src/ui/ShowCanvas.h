// The canvas of its own, over every window, on which the test driver shows a template alone or stands in for what
// the game shows it over. The screen canvas lies under the main screen and the dress-up room, which would hide it.
#pragma once
#include <string_view>

namespace vr {

class Canvas;
class World;

inline constexpr std::string_view kShowCanvasName = "Canvas_DriveShow";

// The canvas, made on first use.
Canvas& ShowCanvas(World& world);

}  // namespace vr
