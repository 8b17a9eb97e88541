// A save on disk for one test, opened without the engine: the device store in a temporary folder, the core state on
// a manual clock, and optionally a local cloud store. Kill() drops everything held in memory as a killed process
// would, and Start() opens the same files again, with the clock going on where it was.
#pragma once
#include "app/save/DataMgr.h"
#include "app/save/SaveState.h"
#include "app/save/ServerData.h"
#include "backends/LocalCloudStore.h"
#include "core/CoreState.h"
#include "engine/base/Clock.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/storage/KeyValueStore.h"
#include "services/CloudMgr.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace vr::test {

class SaveFixture : public ::testing::Test {
protected:
    // Monday 17 March 2025 16:00 UTC+8, a day boundary of the game's calendar.
    static constexpr int64_t kStart = 1'742'198'400'000;
    static constexpr int64_t kMinute = 60'000;

    void SetUp() override { Start(); }
    void TearDown() override { Kill(); }

    void Start() {
        core = std::make_unique<CoreState>(clock, clock, 1);
        CoreState::Install(core.get());
        store = KeyValueStore::Open(folder / "save.db");
        save = std::make_unique<SaveState>(*store, cloud.get());
        SaveState::Install(save.get());
        CloudMgr::Init();
    }
    void Kill() {
        SaveState::Install(nullptr);
        save.reset();
        store.reset();
        CoreState::Install(nullptr);
        core.reset();
    }
    void Restart() {
        Kill();
        Start();
    }
    // A shared cloud file for this test; the save opened next uses it.
    void UseCloud() {
        cloud = std::make_unique<LocalCloudStore>(folder / "cloud.db", queue);
        Restart();
    }
    // Runs the answers the cloud store has handed to the main thread.
    void SettleCloud() {
        cloud->WaitIdle();
        queue.Drain();
    }
    void Advance(int64_t ms) { clock.Advance(ms); }

    TempFolder folder;
    ManualClock clock{kStart};
    MainThreadQueue queue;
    std::unique_ptr<LocalCloudStore> cloud;
    std::unique_ptr<CoreState> core;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<SaveState> save;
};

// The save as a launch leaves it: every saved block registered and loaded from the device. A test that needs its own
// tables or configuration after the load overrides Load() and calls this one first; Reload() is a restart of the game.
class GameDataFixture : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Load();
    }
    virtual void Load() {
        ServerData::RegisterData();
        DataMgr::LoadAll_FromLocal();
    }
    void Reload() {
        Restart();
        Load();
    }
};

}  // namespace vr::test
