// An idle frame of a big scene: 5,000 nodes, most with components that have no per-frame work, some that do.
// Reports the time of one World::Tick and the allocations it makes (which should be none).
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counting every allocation: the replacement new and delete pair malloc and free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<int64_t> gAllocations{0};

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
    int64_t before = gAllocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        world.Tick(1.0f / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_IdleFrame5000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
