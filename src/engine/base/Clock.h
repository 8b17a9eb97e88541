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

// A small, fast, seedable generator (xoshiro256**). One seed gives one sequence on every machine. The draws are
// inline: the board's refill makes one for every resting piece each time it walks the board.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    [[gnu::always_inline]] uint64_t Next() {
        const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }
    // An integer in [low, high); low when high <= low.
    int32_t Range(int32_t low, int32_t high) {
        if (high <= low) return low;
        const auto span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
        return static_cast<int32_t>(low + static_cast<int64_t>(Next() % span));
    }
    // A float in [low, high].
    float Range(float low, float high) { return low + static_cast<float>(Unit()) * (high - low); }
    // In [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

private:
    static constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    uint64_t s_[4]{};
};

}  // namespace vr
