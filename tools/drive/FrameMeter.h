// What the bench learns from the frames a driver session runs: how long each took, the most draw calls one needed,
// and, for one frame in so many, what drawing it whole costs against the same number of quads, filling as many
// pixels, drawn bare. A sampled frame is built whole and drawn; the others run as the driver runs them, batched and
// counted only, and they alone make the update and speed figures.
#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace vr {

class DriveSession;

class FrameMeter {
public:
    struct Figures {
        int64_t frames = 0;
        double updateP99Ms = 0;
        int drawCallsMax = 0;
        int quadsMax = 0;
        // Medians over the sampled frames: the frame built and drawn whole, and its bare floor.
        double frameMs = 0;
        double floorMs = 0;
        double simSpeed = 0;
        // Game seconds per second of the main thread's own CPU time: the speed that a busy machine's other work does
        // not move.
        double simSpeedCpu = 0;
    };

    FrameMeter(DriveSession& session, int drawEvery);
    // Called by the session around each frame; `seconds` is the real time the frame took.
    void BeforeFrame();
    void AfterFrame(double seconds);
    // The figures so far; `wallSeconds` is the real time of the whole stretch, of which the sampled frames are taken
    // out.
    Figures Result(double wallSeconds) const;

private:
    // Draws `quads` untextured quads with no look, as many pixels in all as `pixels`, and answers the seconds taken.
    double DrawBareQuads(int quads, double pixels, glm::ivec2 target);

    DriveSession& session_;
    int drawEvery_;
    int64_t frames_ = 0;
    bool sampling_ = false;
    std::vector<double> updates_;
    std::vector<double> drawnFrames_;
    std::vector<double> floors_;
    int drawCallsMax_ = 0;
    int quadsMax_ = 0;
    double sampledSeconds_ = 0;
    double cpuAtFrameStart_ = 0;
    double runningCpuSeconds_ = 0;
    std::vector<glm::vec2> positions_;
    std::vector<glm::vec2> uvs_;
    std::vector<uint32_t> indices_;
};

}  // namespace vr
