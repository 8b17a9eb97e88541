// The loader by address over a temporary folder, or over the data and assets that ship with the game, for the tests
// of tables, texts and fonts.
#pragma once
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace vr::test {

struct TableFixture : testing::Test {
    TempFolder dir;
    ManualClock clock;
    CoreState core{clock, clock, 7};
    ScopedCoreState installed{core};
    World world;
    std::unique_ptr<AssetStore> assets;
    std::unique_ptr<Templates> templates;
    std::unique_ptr<Tweens> tweens;

    // Starts the loader on the temporary folder, after the files are written.
    void Start() { StartOn({dir.path()}); }
    // Starts it on what the build compiled and the source assets, as the game finds them.
    void StartShipped() { StartOn(Engine::AssetRootsBeside(std::filesystem::canonical("/proc/self/exe"))); }
    void StartOn(std::vector<std::filesystem::path> roots) {
        assets = std::make_unique<AssetStore>(std::move(roots));
        templates = std::make_unique<Templates>(world, *assets);
        tweens = std::make_unique<Tweens>(world);
        AddressU::Install(assets.get(), templates.get(), &world, tweens.get());
        AddressU::InitAddressCatalog();
        world.CreateNode("AddressDelayUnloadMgr", &world.PersistentRoot()).Add<AddressDelayUnloadMgr>();
    }
    void TearDown() override {
        world.ClearScene();
        tweens.reset();
        templates.reset();
    }
    void Write(const std::string& rel, const std::string& bytes) {
        auto path = std::filesystem::path(dir.path()) / rel;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void Frame(float dt = 0.1f) {
        assets->Tick();
        world.Tick(dt);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
};

}  // namespace vr::test
