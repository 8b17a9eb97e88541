// Draws that change only how the game looks or sounds: an idle's phase, the heroine's blink, the music, sparkles,
// fireworks, which hint or remark is shown. They come from a generator of their own, because they happen on timers
// and frames that a build, a device or a player's pace may move, and they must never shift the draws that decide the
// board, the rewards or the opponents (RandomU and the pickers). It is seeded from the game's seed, so a seeded run
// still repeats itself.
#pragma once
#include "core/RandomU.h"

#include <cstdint>
#include <vector>

namespace vr {

struct CosmeticRandom {
    static Random& Source();
    // Called as a game's state is made, with the seed of its other generators.
    static void Seed(CoreState& state, uint64_t gameSeed);

    // start..end, both included; end below start gives start.
    static int32_t Int(int32_t start, int32_t end);
    // start..end.
    static float Float(float start, float end);

    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        RandomU::Shuffle(list, Source());
    }
};

}  // namespace vr
