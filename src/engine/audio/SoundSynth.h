// Turns a sound recipe into samples: mono, 44.1 kHz, 16 bits, normalised to the recipe's peak, and the same bytes on
// every run and machine that builds the same code.
#pragma once
#include "engine/audio/SoundRecipe.h"

#include <cstdint>
#include <vector>

namespace vr {

constexpr int32_t kSoundSampleRate = 44100;

struct RenderedSound {
    std::vector<int16_t> samples;
    bool loop = false;

    double Seconds() const { return static_cast<double>(samples.size()) / kSoundSampleRate; }
};

RenderedSound RenderSound(const SoundRecipe& recipe);

}  // namespace vr
