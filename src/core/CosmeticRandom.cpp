#include "core/CosmeticRandom.h"

namespace vr {
namespace {

// Keeps the cosmetic sequence apart from the game's two, which take the seed as it is and with their own salt.
constexpr uint64_t kCosmeticSeedSalt = 0xD1B54A32D192ED03ull;

struct CosmeticSource {
    Random random;
};

}  // namespace

Random& CosmeticRandom::Source() { return CoreState::Current().Store<CosmeticSource>().random; }

void CosmeticRandom::Seed(CoreState& state, uint64_t gameSeed) {
    state.Store<CosmeticSource>().random.Seed(gameSeed ^ kCosmeticSeedSalt);
}

int32_t CosmeticRandom::Int(int32_t start, int32_t end) {
    if (end <= start) return start;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(end) - start) + 1;
    return static_cast<int32_t>(start + static_cast<int64_t>(Source().Next() % span));
}

float CosmeticRandom::Float(float start, float end) {
    const double u = Source().Unit();
    return static_cast<float>(start + u * (static_cast<double>(end) - start));
}

}  // namespace vr
