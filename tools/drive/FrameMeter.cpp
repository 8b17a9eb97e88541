/*
 * Times each frame of a driver session and boils the timings down to the bench's figures.
 * BeforeFrame and AfterFrame must be called as a pair around a frame, since the first leaves the
 * sampling choice and a CPU reading for the second. Unsampled frames feed the update and speed
 * figures; sampled ones are kept apart, and some of them are drawn and set against two floors.
 * Result only reads what has gathered, so it may be asked again as the run goes on.
 */
#include "FrameMeter.h"

#include "DriveSession.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace vr {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The value below which the given share of the samples lie.
double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    // Nearest rank, counted from zero: the median of 5 samples is at ceil(2.5) - 1 = 2, the third
    // smallest; of 4 it is at 1, the lower of the middle two.
    const auto at = static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1;
    const auto nth = samples.begin() + static_cast<std::ptrdiff_t>(std::min(at, samples.size() - 1));
    std::nth_element(samples.begin(), nth, samples.end());
    return *nth;
}

}  // namespace

// Time spent asleep or waiting is not in it, and two readings can be subtracted only when one
// thread took both.
double FrameMeter::ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Both intervals are raised to at least 1 because they divide in a remainder later. The session is
// held by reference, so it must outlive the meter.
FrameMeter::FrameMeter(DriveSession& session, int countEvery, int drawEvery)
    : session_(session), countEvery_(std::max(countEvery, 1)), drawEvery_(std::max(drawEvery, 1)) {}

void FrameMeter::BeforeFrame() {
    Renderer& renderer = session_.GetApp().GetEngine().GetRenderer();
    // The frame about to run is not in frames_ yet: with countEvery_ at 10, the tenth frame is the
    // first sampled.
    sampling_ = renderer.HasGpu() && (frames_ + 1) % countEvery_ == 0;
    if (sampling_) renderer.KeepNextFrame();
    // Read last, so that the preparation above stays out of the frame's CPU time.
    cpuAtFrameStart_ = ThreadCpuSeconds();
}

void FrameMeter::AfterFrame(double seconds) {
    ++frames_;
    Renderer& renderer = session_.GetApp().GetEngine().GetRenderer();
    const FrameStats stats = renderer.LastFrame();
    if (stats.drawCalls > drawCallsMax_) {
        drawCallsMax_ = stats.drawCalls;
        drawCallsMaxIn_ = showing_;
    }
    quadsMax_ = std::max(quadsMax_, stats.quads);
    const bool sampled = std::exchange(sampling_, false);
    if (!sampled) {
        updates_.push_back(seconds);
        runningCpuSeconds_ += ThreadCpuSeconds() - cpuAtFrameStart_;
        return;
    }
    // A counted frame was built whole, which the others are not: it makes no update or speed figure.
    const auto start = Clock::now();
    const double cpuAtStart = ThreadCpuSeconds();
    // With drawEvery_ at 3, the first, fourth and seventh counted frames are drawn.
    if (counted_++ % drawEvery_ != 0 || !renderer.DrawLastFrame()) {
        sampledSeconds_ += seconds;
        return;
    }
    drawnFrames_.push_back(seconds + SecondsSince(start));
    // The floor draws what the frame left in the renderer, so it goes before the white floor's own frame.
    const double pixels = renderer.CoveredPixels();
    const auto floorStart = Clock::now();
    // A negative answer adds no sample, so floors_ can be shorter than whiteFloors_.
    if (renderer.DrawLastFrameFloor() >= 0) floors_.push_back(SecondsSince(floorStart));
    whiteFloors_.push_back(DrawBareQuads(stats.quads, pixels, renderer.TargetSize()));
    drawingSeconds_ += SecondsSince(start);
    drawingCpuSeconds_ += ThreadCpuSeconds() - cpuAtStart;
    // Unlike drawingSeconds_, this includes the frame itself, as Result takes the whole of it out
    // of the wall time.
    sampledSeconds_ += seconds + SecondsSince(start);
}

double FrameMeter::DrawBareQuads(int quads, double pixels, glm::ivec2 target) {
    Renderer& renderer = session_.GetApp().GetEngine().GetRenderer();
    // Squares of one size laid in rows across the screen, starting again at the bottom when they reach the top.
    const float side = quads > 0 ? static_cast<float>(std::sqrt(pixels / quads)) : 0.0f;
    positions_.clear();
    uvs_.clear();
    indices_.clear();
    if (side >= 1.0f) {
        const int columns = std::max(1, static_cast<int>(static_cast<float>(target.x) / side));
        const int rows = std::max(1, static_cast<int>(static_cast<float>(target.y) / side));
        for (int q = 0; q < quads; ++q) {
            // 100 quads over 1,000,000 pixels have side 100; a 1080 by 1920 target then holds 10
            // columns and 19 rows, so quad 10 begins the second row and quad 190 is back at the
            // bottom.
            const glm::vec2 at{static_cast<float>(q % columns) * side, static_cast<float>(q / columns % rows) * side};
            const auto base = static_cast<uint32_t>(positions_.size());
            for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(side, 0), glm::vec2(side, side), glm::vec2(0, side)}) {
                positions_.push_back(at + corner);
                uvs_.push_back(corner / side);
            }
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
        }
    }
    // Started after the mesh is laid out, so that building it is not timed.
    const auto start = Clock::now();
    renderer.KeepNextFrame();
    renderer.BeginFrame(target, {0.0f, 0.0f, 0.0f, 1.0f});
    renderer.Draw(
        MeshDraw{.texture = renderer.WhiteTexture(), .positions = positions_, .uvs = uvs_, .indices = indices_});
    renderer.EndFrame();
    renderer.DrawLastFrame();
    return SecondsSince(start);
}

FrameMeter::Figures FrameMeter::Result(double wallSeconds) const {
    Figures figures;
    figures.frames = frames_;
    figures.updateP99Ms = Percentile(updates_, 0.99) * 1000.0;
    figures.drawCallsMax = drawCallsMax_;
    figures.drawCallsMaxIn = drawCallsMaxIn_;
    figures.drawingSeconds = drawingSeconds_;
    figures.drawingCpuSeconds = drawingCpuSeconds_;
    figures.quadsMax = quadsMax_;
    figures.frameMs = Percentile(drawnFrames_, 0.5) * 1000.0;
    figures.floorMs = Percentile(floors_, 0.5) * 1000.0;
    figures.whiteFloorMs = Percentile(whiteFloors_, 0.5) * 1000.0;
    // At 60 frames a second, 600 updates are 10 game seconds; 3 wall seconds less 1 sampled leave
    // 2, a speed of 5.
    const double running = wallSeconds - sampledSeconds_;
    const double gameSeconds = static_cast<double>(updates_.size()) * DriveSession::FrameSeconds();
    figures.simSpeed = running > 0 ? gameSeconds / running : 0;
    figures.simSpeedCpu = runningCpuSeconds_ > 0 ? gameSeconds / runningCpuSeconds_ : 0;
    return figures;
}

}  // namespace vr
