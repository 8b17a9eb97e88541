// The loader by address over a temporary folder, or over the data and assets that ship with the game, for the tests
// of tables, texts and fonts.
#pragma once
#include "core/LoaderFixture.h"
#include "engine/Engine.h"

#include <filesystem>

namespace vr::test {

struct TableFixture : LoaderFixture {
    // Starts the loader on the temporary folder, after the files are written.
    void Start() { StartOn({dir.path()}); }
    // Starts it on what the build compiled and the source assets, as the game finds them.
    void StartShipped() { StartOn(Engine::AssetRootsBeside(std::filesystem::canonical("/proc/self/exe"))); }
    // A number of frames, each a tenth of a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
};

}  // namespace vr::test
