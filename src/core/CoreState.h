// The state behind the foundation's static helpers (the event bus, the shared random sources, the server clock, the
// pooled collections and shared pickers), held in one object that the app makes and destroys with a game, so that a
// game can be killed and started again in one process. The helpers reach it through Current().
#pragma once
#include "engine/base/Clock.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class Engine;

// The server-corrected clock's two values and the device's local zone.
struct ServerClockState {
    int64_t serverTime = -1;               // epoch ms the time server answered; below 1 means none
    double realTimeWhenGetServerTime = 0;  // monotonic seconds at the answer
    int64_t localOffsetMs = 0;             // the device's zone, east of UTC
    // Developer builds run on the device's clock even once the server has answered, so that a tester can move the
    // device's clock to reach the next day; release builds follow the server. Tests set it to try either.
    bool deviceClockOnly = VELVETROW_DEV != 0;
};

class CoreState {
public:
    // The clocks must outlive the state.
    CoreState(const MonotonicClock& monotonic, const WallClock& wall, uint64_t seed);
    ~CoreState();
    CoreState(const CoreState&) = delete;
    CoreState& operator=(const CoreState&) = delete;

    // The installed state; with none installed, a process-wide fallback on a manual clock and seed 1, for tests
    // that use the helpers without an app.
    // Inline: the helpers ask for it many thousands of times a frame.
    static CoreState& Current() {
        if (installed_) [[likely]]
            return *installed_;
        return FallbackState();
    }
    static void Install(CoreState* state);
    static void DropFallback();

    const MonotonicClock& Monotonic() const { return monotonic_; }
    const WallClock& Wall() const { return wall_; }
    // The generator behind RandomU.
    Random& SharedRandom() { return sharedRandom_; }
    // The general source that weighted pickers draw from.
    Random& GlobalRandom() { return globalRandom_; }
    ServerClockState& ServerClock() { return serverClock_; }
    // The player's settings: hosts and codes of outside services ("timeServer"...). None is built in; a missing
    // setting leaves its service off, and the game whole offline.
    std::string Setting(std::string_view name) const;
    // A setting that has a value of ours when the player's settings give none (the maker's addresses).
    std::string SettingOr(std::string_view name, std::string_view otherwise) const;
    void SetSetting(std::string name, std::string value) { settings_[std::move(name)] = std::move(value); }
    // The engine the game runs on, for helpers that reach the scene, the screen or assets; null in plain tests.
    Engine* GetEngine() const { return engine_; }
    void SetEngine(Engine* engine) { engine_ = engine; }

    // One object of type T per state, made on first use: the event bus, the per-type stores of pools and the shared
    // pickers.
    // Helpers ask for their store many times a frame, so the look-up is two loads and a test: a type's number is a
    // plain variable (0, whose slot stays empty, until its first store is made) and its slot holds the store itself.
    template <typename T>
    T& Store() {
        if (void* store = slots_[storeNumber_<T>.load(std::memory_order_relaxed)]) [[likely]]
            return *static_cast<T*>(store);
        return MakeStore<T>();
    }

private:
    friend class ScopedCoreState;

    [[gnu::noinline]] static CoreState& FallbackState();
    static inline CoreState* installed_ = nullptr;

    // Apart from Store, so that the look-up that every call makes stays a few instructions with nothing to save.
    template <typename T>
    [[gnu::noinline]] T& MakeStore() {
        const size_t number = NumberOf(storeNumber_<T>);
        // Made before its slot is taken: a store's constructor may ask for other stores.
        std::shared_ptr<void> made = std::make_shared<T>();
        slots_[number] = made.get();
        storesMade_.push_back({number, std::move(made)});
        return *static_cast<T*>(slots_[number]);
    }
    // The type's number, given it now if it has none.
    static size_t NumberOf(std::atomic<size_t>& number);

    const MonotonicClock& monotonic_;
    const WallClock& wall_;
    Random sharedRandom_;
    Random globalRandom_;
    ServerClockState serverClock_;
    Engine* engine_ = nullptr;
    std::map<std::string, std::string, std::less<>> settings_;
    // Store numbers, one per type that has had a store in any state; 0 is none.
    template <typename T>
    static inline std::atomic<size_t> storeNumber_{0};
    static constexpr size_t kMaxStores = 512;
    // Each store by its type's number, null where the type has none here.
    std::array<void*, kMaxStores> slots_{};
    // The stores in the order they were made; they go in the reverse of it.
    struct MadeStore {
        size_t number;
        std::shared_ptr<void> store;
    };
    std::vector<MadeStore> storesMade_;
};

// Installs a state for a scope and puts back the one before.
class ScopedCoreState {
public:
    explicit ScopedCoreState(CoreState& state);
    ~ScopedCoreState();
    ScopedCoreState(const ScopedCoreState&) = delete;
    ScopedCoreState& operator=(const ScopedCoreState&) = delete;

private:
    CoreState* previous_;
};

}  // namespace vr
