#include "core/RandomU.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace vr {
namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

struct CoinKey {
    int32_t value = 0;
};

Random& Shared() { return CoreState::Current().SharedRandom(); }

}  // namespace

int32_t& RandomU::Coin_Random_Key() { return CoreState::Current().Store<CoinKey>().value; }

bool RandomU::RandomBool() { return Shared().Unit() < 0.5; }

int32_t RandomU::RandomInt(int32_t end) {
    if (end < -1 || end >= kIntMax) throw std::out_of_range(fmt::format("RandomInt: end {} out of range", end));
    return Shared().Range(0, end + 1);
}

int32_t RandomU::RandomInt() { return Shared().Range(0, kIntMax); }

int32_t RandomU::RandomInt(int32_t start, int32_t end) {
    if (end < static_cast<int64_t>(start) - 1 || end >= kIntMax)
        throw std::out_of_range(fmt::format("RandomInt: range {}..{} out of range", start, end));
    return Shared().Range(start, end + 1);
}

int64_t RandomU::RandomLong(int64_t end) { return static_cast<int64_t>(Shared().Unit() * static_cast<double>(end)); }

float RandomU::RandomFloat(float start, float end) {
    double u = Shared().Unit();
    return static_cast<float>(start + u * (static_cast<double>(end) - start));
}

std::vector<int32_t> RandomU::GetIndexRandomNum(int32_t minValue, int32_t maxValue) {
    // A generator of its own for this call, seeded from the shared one so that a seeded game stays repeatable.
    Random rng(Shared().Next());
    auto count = static_cast<size_t>(std::llabs(static_cast<int64_t>(maxValue) - minValue));
    std::vector<int32_t> work(count, 0);
    if (minValue < maxValue)
        for (size_t i = 0; i < count; ++i) work[i] = minValue + static_cast<int32_t>(i);
    std::vector<int32_t> result(count);
    for (size_t i = 0; i < count; ++i) {
        size_t last = count - 1 - i;
        auto idx = static_cast<size_t>(rng.Range(0, static_cast<int32_t>(last + 1)));
        result[i] = work[idx];
        work[idx] = work[last];
    }
    return result;
}

FixSeedRandom::FixSeedRandom(int32_t seed) : state_(static_cast<uint64_t>(static_cast<int64_t>(seed))) {}

double FixSeedRandom::NextDouble() {
    // SplitMix64: simple, well mixed, and fixed here for good.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

int64_t FixSeedRandom::RandomLong(int64_t start, int64_t end) {
    // The offset is truncated on its own and then added in whole numbers, so no rounding of a large start can
    // carry into it.
    double u = NextDouble();
    return start + static_cast<int64_t>(u * static_cast<double>(end - start));
}

}  // namespace vr
