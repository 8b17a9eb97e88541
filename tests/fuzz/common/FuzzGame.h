// A game's state without the engine, fresh for each input: the core state on a fixed clock and the save over a
// device store of its own. The store file lives for the whole run (in /dev/shm when there is one, as a disk store is
// slow to fuzz); each input starts it empty.
#pragma once
#include "app/save/SaveState.h"
#include "core/CoreState.h"
#include "engine/base/Clock.h"
#include "engine/storage/KeyValueStore.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <filesystem>
#include <memory>
#include <string>

namespace vr::fuzz {

// Folders of a run are named "velvetrow-fuzz-PID...". A fuzzer ends the processes it forks without their exit, so
// their folders stay behind; each new run clears those whose process is gone.
inline constexpr std::string_view kFolderPrefix = "velvetrow-fuzz-";
inline std::filesystem::path RunFolder(std::string_view what) {
    std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(base, ignored)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(kFolderPrefix)) continue;
        pid_t pid = static_cast<pid_t>(std::atoi(name.c_str() + kFolderPrefix.size()));
        if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path(), ignored);
    }
    return base / (std::string(kFolderPrefix) + std::to_string(getpid()) + "-" + std::string(what));
}

// The core state alone, for readers that need the clock or a per-game store but no save.
class FuzzCore {
public:
    FuzzCore() : clock_(1'742'198'400'000), core_(clock_, clock_, 1) { CoreState::Install(&core_); }
    ~FuzzCore() { CoreState::Install(nullptr); }
    FuzzCore(const FuzzCore&) = delete;
    FuzzCore& operator=(const FuzzCore&) = delete;

private:
    ManualClock clock_;
    CoreState core_;
};

class FuzzGame {
public:
    // Monday 17 March 2025 16:00 UTC+8, a day boundary of the game's calendar.
    static constexpr int64_t kStart = 1'742'198'400'000;

    FuzzGame() : clock_(kStart) {
        core_ = std::make_unique<CoreState>(clock_, clock_, 1);
        CoreState::Install(core_.get());
        KeyValueStore& store = SharedStore();
        store.RemoveAll();
        save_ = std::make_unique<SaveState>(store);
        SaveState::Install(save_.get());
    }
    ~FuzzGame() {
        SaveState::Install(nullptr);
        save_.reset();
        CoreState::Install(nullptr);
        core_.reset();
    }
    FuzzGame(const FuzzGame&) = delete;
    FuzzGame& operator=(const FuzzGame&) = delete;

    KeyValueStore& Store() { return SharedStore(); }
    ManualClock& Clock() { return clock_; }
    // Drops everything held in memory and opens the same store again, as a restart of the game would.
    void Restart() {
        SaveState::Install(nullptr);
        save_ = std::make_unique<SaveState>(SharedStore());
        SaveState::Install(save_.get());
    }

private:
    // The folder goes when the run ends, after the store that lives in it.
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static KeyValueStore& SharedStore() {
        static const Folder folder{[] {
            auto made = RunFolder("save");
            std::filesystem::create_directories(made);
            return made;
        }()};
        static const std::unique_ptr<KeyValueStore> store = KeyValueStore::Open((folder.path / "save.db").string());
        return *store;
    }

    ManualClock clock_;
    std::unique_ptr<CoreState> core_;
    std::unique_ptr<SaveState> save_;
};

}  // namespace vr::fuzz
