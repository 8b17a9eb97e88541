// An idle frame of a big scene: 5,000 nodes, most with components that have no per-frame work, some that do; and the
// same count of the engine's own pieces as screens hold them (boxes, pictures, labels, buttons, toggles, a layout, a
// scroll list, sprites, stopped clip players and finished effects) with the tween system running and nothing moving.
// Reports the time of one frame's update and the allocations it makes (which should be none).
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/Tweens.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"

#include <benchmark/benchmark.h>

#include "Allocations.h"

namespace {

using vr::bench::AllocationCount;

class IdlePiece : public vr::Component {
    VR_COMPONENT(IdlePiece, vr::Component)
};

class Ticker : public vr::Component {
    VR_COMPONENT(Ticker, vr::Component)
public:
    float t = 0;

protected:
    void Update(float dt) override { t += dt; }
};

void BM_IdleFrame5000Nodes(benchmark::State& state) {
    vr::World world;
    vr::Node& root = world.CreateNode("Board");
    for (int i = 0; i < 5000; ++i) {
        vr::Node& n = root.AddChild("piece");
        n.Add<IdlePiece>();
        if (i % 50 == 0) n.Add<Ticker>();
    }
    world.Tick(1.0f / 60);  // starts
    int64_t before = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        world.Tick(1.0f / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_IdleFrame5000Nodes)->Unit(benchmark::kMicrosecond);

vr::Node& Box(vr::Node& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    vr::Node& n = parent.AddChild(name);
    auto& rect = n.Add<vr::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return n;
}

void BM_IdleFrame5000EngineNodes(benchmark::State& state) {
    vr::World world;
    vr::Tweens tweens(world);
    vr::EventSystem events(world);
    vr::Input input;
    vr::Node& canvas = world.CreateNode("Canvas");
    canvas.Add<vr::Canvas>();
    int nodes = 1;
    // A window's worth of boxes, pictures and labels, many times over: 2,400 nodes.
    for (int w = 0; w < 40; ++w) {
        vr::Node& window = Box(canvas, "Window", {0, 0}, {900, 1200});
        window.Add<vr::Image>().type = vr::ImageType::Sliced;
        ++nodes;
        for (int i = 0; i < 20; ++i) {
            vr::Node& cell = Box(window, "Cell", {float(i % 4) * 200 - 300, float(i / 4) * 200 - 400}, {180, 180});
            cell.Add<vr::Image>();
            vr::Node& text = Box(cell, "Text", {0, -60}, {170, 50});
            text.Add<vr::Label>().SetText(i % 2 ? "Level 12" : "+250");
            nodes += 2;
        }
        for (int b = 0; b < 9; ++b) {
            vr::Node& button = Box(window, "Button", {float(b) * 90 - 400, -540}, {80, 80});
            button.Add<vr::Image>();
            if (b < 6)
                button.Add<vr::Button>();
            else
                button.Add<vr::Toggle>();
            ++nodes;
        }
        for (int b = 0; b < 9; ++b) {
            vr::Node& label = Box(window, "Caption", {float(b) * 90 - 400, 560}, {80, 40});
            label.Add<vr::Label>().SetText("Go");
            ++nodes;
        }
        ++nodes;
    }
    // A laid-out row and a scroll list of 300 cells: 350 nodes.
    vr::Node& row = Box(canvas, "Row", {0, 800}, {1000, 100});
    row.Add<vr::HorizontalLayoutGroup>().spacing = -10;
    for (int i = 0; i < 48; ++i) Box(row, "Slot", {0, 0}, {40, 80}).Add<vr::Image>();
    vr::Node& scroll = Box(canvas, "Scroll View", {0, 0}, {900, 1000});
    scroll.Add<vr::Image>();
    vr::Node& viewport = Box(scroll, "Viewport", {0, 0}, {900, 1000});
    vr::Node& content = Box(viewport, "Content", {0, 0}, {900, 30000});
    scroll.Add<vr::ScrollView>();
    for (int i = 0; i < 298; ++i) Box(content, "Cell", {0, float(i) * -100}, {880, 90}).Add<vr::Image>();
    nodes += 49 + 301;
    // The board and effects in the world: sprites, stopped clip players, finished effects.
    vr::Node& board = world.CreateNode("Board");
    ++nodes;
    for (; nodes < 5000; ++nodes) {
        vr::Node& piece = board.AddChild("Piece");
        piece.Add<vr::SpriteRenderer>();
        if (nodes % 40 == 0) piece.Add<vr::ClipPlayer>();
        if (nodes % 40 == 20) piece.Add<vr::ParticleEmitter>().Stop(true);  // a finished effect
    }
    for (int i = 0; i < 5; ++i) {  // starts, first layouts, first measures
        events.Process(input);
        world.Tick(1.0f / 60);
        input.EndFrame();
    }
    int64_t before = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        events.Process(input);
        world.Tick(1.0f / 60);
        input.EndFrame();
        ++frames;
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_IdleFrame5000EngineNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
