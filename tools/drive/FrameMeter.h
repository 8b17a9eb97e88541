// What the bench learns from the frames a driver session runs: how long each took, the most draw calls one needed,
// and what drawing a frame whole costs against its floor: the same quads drawn with the plain program (and, beside it,
// against as many bare squares reading one white texel, filling as many pixels). One frame in so many is built whole
// and its calls counted, and of those one in so many is also drawn and timed; the others run as the driver runs them,
// and they alone make the update and speed figures.
#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <utility>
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
        // Medians over the sampled frames: the frame built and drawn whole; its floor, the frame's own triangles drawn
        // with the plain program and their pictures; and its white floor, as many squares filling as many pixels and
        // reading one white texel unfiltered.
        double frameMs = 0;
        double floorMs = 0;
        double whiteFloorMs = 0;
        double simSpeed = 0;
        // Game seconds per second of the main thread's own CPU time: the speed that a busy machine's other work does
        // not move.
        double simSpeedCpu = 0;
        // What the frame with the most draw calls showed, as named with Showing; empty if nothing was named.
        std::string drawCallsMaxIn;
        // The real time spent drawing the drawn frames and their floors: the meter's own cost, which no screen has
        // when nobody measures it.
        double drawingSeconds = 0;
        // The main thread's CPU time in that drawing.
        double drawingCpuSeconds = 0;
    };

    // The CPU time that the calling thread has used since it started.
    static double ThreadCpuSeconds();

    // Counts the calls of one frame in `countEvery`, and draws one of `drawEvery` counted frames.
    FrameMeter(DriveSession& session, int countEvery, int drawEvery);
    // Called by the session around each frame; `seconds` is the real time the frame took.
    void BeforeFrame();
    void AfterFrame(double seconds);
    // Names what the frames from now on show (a window's address), so that the figures can say where the most draw
    // calls were.
    void Showing(std::string what) { showing_ = std::move(what); }
    // The figures so far; `wallSeconds` is the real time of the whole stretch, of which the sampled frames are taken
    // out.
    Figures Result(double wallSeconds) const;

private:
    // Draws `quads` squares reading the white texel with no look, as many pixels in all as `pixels`, and answers the
    // seconds taken. The renderer's last frame is this one after it.
    double DrawBareQuads(int quads, double pixels, glm::ivec2 target);

    DriveSession& session_;
    int countEvery_;
    int drawEvery_;
    int64_t frames_ = 0;
    int64_t counted_ = 0;
    bool sampling_ = false;
    std::vector<double> updates_;
    std::vector<double> drawnFrames_;
    std::vector<double> floors_;
    std::vector<double> whiteFloors_;
    int drawCallsMax_ = 0;
    int quadsMax_ = 0;
    std::string showing_;
    std::string drawCallsMaxIn_;
    double sampledSeconds_ = 0;
    double drawingSeconds_ = 0;
    double drawingCpuSeconds_ = 0;
    double cpuAtFrameStart_ = 0;
    double runningCpuSeconds_ = 0;
    std::vector<glm::vec2> positions_;
    std::vector<glm::vec2> uvs_;
    std::vector<uint32_t> indices_;
};

}  // namespace vr
