// A world, an asset store over a temporary folder and the loader by address installed on them, with its delayed
// release manager; for the tests of loading, queues and pools.
#pragma once
#include "app/DeviceU.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace vr::test {

// Makes the device measure as the tier: the figures each tier's rule looks at.
inline void SetTier(CoreState& state, PerformLevel tier) {
    bool small = tier == PerformLevel::SuperLow;
    state.SetSetting("device.screenWidth", small ? "500" : tier == PerformLevel::Low ? "700" : "1080");
    state.SetSetting("device.memoryMB", tier == PerformLevel::Mid ? "3000" : "8000");
    state.SetSetting("device.cpuMHz", "3000");
    state.SetSetting("device.cpuCount", "8");
    state.SetSetting("device.gpuMB", "2048");
}

struct LoaderFixture : testing::Test {
    TempFolder dir;
    ManualClock clock;
    CoreState core{clock, clock, 7};
    ScopedCoreState installed{core};
    World world;
    std::unique_ptr<AssetStore> assets;
    std::unique_ptr<Templates> templates;
    std::unique_ptr<Tweens> tweens;
    Ref<AddressDelayUnloadMgr> unloadMgr;

    // Writes the files, then starts the loader: the catalogue is read once, as at start-up.
    void Start(PerformLevel tier = PerformLevel::High) {
        SetTier(core, tier);
        ASSERT_EQ(DeviceU::GetPerformLevel(), tier);
        StartOn({dir.path()});
    }
    // Starts the loader on these asset roots, whatever the device measures.
    void StartOn(std::vector<std::filesystem::path> roots) {
        assets = std::make_unique<AssetStore>(std::move(roots));
        templates = std::make_unique<Templates>(world, *assets);
        tweens = std::make_unique<Tweens>(world);
        AddressU::Install(assets.get(), templates.get(), &world, tweens.get());
        AddressU::InitAddressCatalog();
        unloadMgr = &world.CreateNode("AddressDelayUnloadMgr", &world.PersistentRoot()).Add<AddressDelayUnloadMgr>();
    }
    void TearDown() override {
        world.ClearScene();
        tweens.reset();
        templates.reset();
    }
    void Write(const std::string& rel, const std::string& text) {
        auto path = std::filesystem::path(dir.path()) / rel;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // One frame as the engine runs it: loads asked for earlier finish, then the world ticks.
    void Frame(float dt = 0.1f) {
        assets->Tick();
        world.Tick(dt);
    }
    void Frames(float seconds, float dt = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) Frame(dt);
    }
};

}  // namespace vr::test
