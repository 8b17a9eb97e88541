#include "core/CoreState.h"

#include "core/CosmeticRandom.h"

#include <stdexcept>

namespace vr {
namespace {

struct Fallback {
    ManualClock clock;
    CoreState state{clock, clock, 1};
};

std::unique_ptr<Fallback>& FallbackSlot() {
    static std::unique_ptr<Fallback> fallback;
    return fallback;
}

// Keeps the pickers' source apart from RandomU's, so that one feature's draws do not shift another's.
constexpr uint64_t kGlobalSeedSalt = 0x9E3779B97F4A7C15ull;

}  // namespace

CoreState::CoreState(const MonotonicClock& monotonic, const WallClock& wall, uint64_t seed)
    : monotonic_(monotonic), wall_(wall), sharedRandom_(seed), globalRandom_(seed ^ kGlobalSeedSalt) {
    CosmeticRandom::Seed(*this, seed);
}

CoreState::~CoreState() {
    if (installed_ == this) installed_ = nullptr;
    // Newest first, as statics go. A store's slot is empty while it goes, so that one that asks for itself on its way
    // out is made again, and goes too.
    while (!storesMade_.empty()) {
        MadeStore last = std::move(storesMade_.back());
        storesMade_.pop_back();
        slots_[last.number] = nullptr;
        last.store.reset();
    }
}

size_t CoreState::NumberOf(std::atomic<size_t>& number) {
    static std::atomic<size_t> next{1};
    size_t given = number.load(std::memory_order_relaxed);
    if (given != 0) return given;
    const size_t fresh = next.fetch_add(1, std::memory_order_relaxed);
    if (fresh >= kMaxStores) throw std::length_error("CoreState: more store types than kMaxStores");
    // Two threads that number one type at once keep the first number given.
    return number.compare_exchange_strong(given, fresh, std::memory_order_relaxed) ? fresh : given;
}

CoreState& CoreState::FallbackState() {
    auto& fallback = FallbackSlot();
    if (!fallback) fallback = std::make_unique<Fallback>();
    return fallback->state;
}

void CoreState::Install(CoreState* state) { installed_ = state; }

void CoreState::DropFallback() { FallbackSlot().reset(); }

ScopedCoreState::ScopedCoreState(CoreState& state) : previous_(CoreState::installed_) {
    CoreState::installed_ = &state;
}

ScopedCoreState::~ScopedCoreState() { CoreState::installed_ = previous_; }

std::string CoreState::Setting(std::string_view name) const {
    auto it = settings_.find(name);
    return it == settings_.end() ? std::string() : it->second;
}

std::string CoreState::SettingOr(std::string_view name, std::string_view otherwise) const {
    std::string value = Setting(name);
    return value.empty() ? std::string(otherwise) : value;
}

}  // namespace vr
