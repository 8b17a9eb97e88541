/*
 * Opens the window and renderer pair that the drawing benchmarks use, and turns a frame's
 * statistics into benchmark counters checked against a draw call limit.
 */
#include "Offscreen.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace vr::bench {

bool OpenOffscreen(glm::ivec2 size, std::unique_ptr<Window>& window, std::unique_ptr<Renderer>& renderer) {
    WindowOptions options;
    options.size = size;
    options.offscreen = true;
    WindowResult result = Window::Open(options);
    if (!result.window) {
        std::fprintf(stderr, "%s\n", result.error.c_str());
        return false;
    }
    window = std::move(result.window);
    // The renderer gets a plain pointer and no ownership, so callers keep the window alive for as
    // long as the renderer.
    renderer = std::make_unique<Renderer>(window.get());
    return true;
}

void ReportSpritesAndLabelsFrame(benchmark::State& state, const FrameStats& stats) {
    constexpr int kMaxDrawCalls = 10;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    state.counters["effect_draws"] = stats.effectDraws;
    if (stats.drawCalls > kMaxDrawCalls) state.SkipWithError("more than 10 draw calls for 400 sprites and 30 labels");
}

}  // namespace vr::bench
