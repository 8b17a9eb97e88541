// Game time as the frame loop sees it: scaled time (pauses and slow motion), unscaled time, and the frame count.
#pragma once
#include <cstdint>

namespace vr {

struct FrameClock {
    double time = 0;          // scaled seconds since the world began
    double unscaledTime = 0;  // real seconds of frames, whatever the time scale
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frame = 0;
    // A long stall (a breakpoint, a slow load) counts as at most this much game time.
    static constexpr float kMaximumDelta = 1.0f / 3.0f;

    void Advance(float realDelta) {
        if (realDelta < 0) realDelta = 0;
        if (realDelta > kMaximumDelta) realDelta = kMaximumDelta;
        unscaledDeltaTime = realDelta;
        deltaTime = realDelta * timeScale;
        unscaledTime += realDelta;
        time += deltaTime;
        ++frame;
    }
};

// A wait of n "fixed frames" is n/60 s of game time.
constexpr float FixedFramesToSeconds(int frames) { return static_cast<float>(frames) / 60.0f; }

}  // namespace vr
