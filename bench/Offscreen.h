// The hidden window and renderer that the drawing benchmarks draw into.
#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace benchmark {
class State;
}

namespace vr::bench {

// Opens an offscreen window of `size` and a renderer on it; false, with the reason on stderr, when there is no
// OpenGL ES context, and then both are left empty.
bool OpenOffscreen(glm::ivec2 size, std::unique_ptr<Window>& window, std::unique_ptr<Renderer>& renderer);

// Reports the last frame's draw calls and quads, and fails the benchmark when 400 sprites and 30 labels took more
// than the 10 draw calls they are allowed.
void ReportSpritesAndLabelsFrame(benchmark::State& state, const FrameStats& stats);

}  // namespace vr::bench
