// The clocks and the random source, injected so that a test or the driver can run the game on virtual time with a
// fixed seed. Game time (scaled, per frame) lives in FrameClock in the scene folder.
#pragma once
#include <atomic>
#include <cstdint>

namespace vr {

// Milliseconds that only ever grow, unaffected by the device clock (time-outs, downloads, server time).
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual int64_t NowMs() const = 0;
};

// The device's calendar clock, in epoch milliseconds; the player may move it.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t NowEpochMs() const = 0;
};

class SystemMonotonicClock final : public MonotonicClock {
public:
    int64_t NowMs() const override;
};

class SystemWallClock final : public WallClock {
public:
    int64_t NowEpochMs() const override;
};

// A clock that moves only when told: tests and the driver's virtual time. Safe to read from any thread (the HTTP
// worker measures time-outs on it).
class ManualClock final : public MonotonicClock, public WallClock {
public:
    explicit ManualClock(int64_t startEpochMs = 1'767'225'600'000) : epochMs_(startEpochMs) {}
    int64_t NowMs() const override { return monoMs_.load(); }
    int64_t NowEpochMs() const override { return epochMs_.load(); }
    void Advance(int64_t ms) {
        monoMs_ += ms;
        epochMs_ += ms;
    }
    // Moves only the calendar, as a player changing the device's date would.
    void SetEpochMs(int64_t ms) { epochMs_ = ms; }

private:
    std::atomic<int64_t> monoMs_{0};
    std::atomic<int64_t> epochMs_;
};

// A small, fast, seedable generator (xoshiro256**). One seed gives one sequence on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // An integer in [low, high); low when high <= low.
    int32_t Range(int32_t low, int32_t high);
    // A float in [low, high].
    float Range(float low, float high);
    // In [0, 1).
    double Unit();

private:
    uint64_t s_[4]{};
};

}  // namespace vr
