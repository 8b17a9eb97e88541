// Every sound the game ships, rendered from its recipe as the build renders it: none reaches full scale, a sound that
// plays once starts and ends in silence, and a loop comes round from its last sample to its first by no more than
// nine in ten of its own steps from one sample to the next, so that music plays on without a click at the seam.
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace vr {
namespace {

namespace fs = std::filesystem;

// A peak at or above this is heard as clipping on a phone's speaker: -1 dB of full scale.
constexpr int kLoudest = 29204;

// The step from one sample to the next that nine in ten of the sound's steps stay within.
int UsualStep(const std::vector<int16_t>& samples) {
    std::vector<int> steps;
    steps.reserve(samples.size());
    for (size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    if (steps.empty()) return 0;
    auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 9 / 10);
    std::nth_element(steps.begin(), at, steps.end());
    return *at;
}

TEST(ShippedSounds, NoneClipsOneShotsEndInSilenceAndLoopsMeetThemselves) {
    const fs::path assets = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    int recipes = 0;
    int loops = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".sound") continue;
        const std::string name = entry.path().lexically_relative(assets).string();
        SCOPED_TRACE(name);
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const RecipeParse parsed = ParseSoundRecipe(text.str());
        ASSERT_TRUE(parsed) << parsed.Describe(name);
        const RenderedSound sound = RenderSound(parsed.recipe);
        ASSERT_FALSE(sound.samples.empty());
        ++recipes;
        const auto [low, high] = std::ranges::minmax(sound.samples);
        EXPECT_LT(std::max(-static_cast<int>(low), static_cast<int>(high)), kLoudest) << "clips";
        if (sound.loop) {
            ++loops;
            EXPECT_LE(std::abs(sound.samples.back() - sound.samples.front()), UsualStep(sound.samples))
                << "clicks where the loop comes round";
        } else {
            EXPECT_EQ(sound.samples.front(), 0) << "starts with a click";
            EXPECT_EQ(sound.samples.back(), 0) << "ends with a click";
        }
    }
    EXPECT_GT(recipes, 100) << "the recipes were not found beside the tests";
    EXPECT_GT(loops, 0);
}

}  // namespace
}  // namespace vr
