// A whole game, headless on virtual time, in a fresh data folder: for tests of game code that needs the engine.
#pragma once
#include "app/App.h"
#include "backends/LocalCloudStore.h"
#include "engine/Engine.h"
#include "support/TempFolder.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace vr::test {

// The sanitiser build runs the game several times slower, and a machine running the suite on every core slower
// still: a wait's limit in real time grows with it, so that a window that takes its usual frames to open is not
// taken for one that never opens.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kRealTimeStretch = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kRealTimeStretch = 4;
#else
inline constexpr int kRealTimeStretch = 1;
#endif
#else
inline constexpr int kRealTimeStretch = 1;
#endif

class TestApp {
public:
    // dataDir opens a game on another test's folder, as a restart of it; empty uses a fresh one. cloudFile shares
    // one local cloud store between games, as two installs on one cloud. firstScene opens as the game opens its launch.
    explicit TestApp(glm::ivec2 size = {1080, 1920}, std::vector<std::pair<std::string, std::string>> settings = {},
                     std::string dataDir = {}, std::string cloudFile = {}, std::string firstScene = {}) {
        AppOptions options;
        options.program = std::filesystem::read_symlink("/proc/self/exe");  // the assets sit beside the tests
        options.dataDir = dataDir.empty() ? folder_.path() : dataDir;
        options.headless = true;
        options.size = size;
        options.seed = 1;
        options.firstScene = std::move(firstScene);  // each test opens what it needs
        options.settings = std::move(settings);
        options.cloudFile = std::move(cloudFile);
        std::string error;
        app_ = App::Create(options, error);
        if (!app_) throw std::runtime_error(error);
    }

    App& Get() { return *app_; }
    Engine& GetEngine() { return app_->GetEngine(); }
    const TempFolder& Folder() const { return folder_; }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) app_->Frame(1.0f / 60.0f);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Frames until done() holds, for at most `limit` of real time (answers from other threads); false on time-out.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        auto end = std::chrono::steady_clock::now() + limit * kRealTimeStretch;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The same, but game time never runs ahead of real time: for waits on outside answers whose time-outs run on the
    // game's clock, so that a slow machine does not time an answer out that is on its way.
    bool FramesUntilInRealTime(const std::function<bool()>& done,
                               std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        auto start = std::chrono::steady_clock::now();
        auto end = start + limit * kRealTimeStretch;
        for (int frame = 1; !done(); ++frame) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1);
            std::this_thread::sleep_until(start + std::chrono::microseconds(frame * 1'000'000 / 60));
        }
        return true;
    }

    // One document of the game's cloud store, framing until the store answers; nothing when it is missing.
    std::optional<Json> CloudDoc(const std::string& collection, const std::string& id) {
        bool done = false;
        std::optional<Json> held;
        app_->Cloud().Get(collection, id, [&](bool, std::optional<Json> doc) {
            held = std::move(doc);
            done = true;
        });
        if (!FramesUntil([&] { return done; })) throw std::runtime_error("the cloud store did not answer");
        return held;
    }

private:
    TempFolder folder_;
    std::unique_ptr<App> app_;
};

}  // namespace vr::test
