// A sound recipe: the short commented text from which every sound and music track is synthesised. The build renders
// each recipe under assets/ to a WAV file; the engine can render one in memory the same way.
//
//     # a soft click
//     layer
//     wave sine
//     pitch 1200
//     sweep 800 0.03
//     env 0.002 0.04 0 0.02
//
// docs/content.md describes every key.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

enum class Waveform : int32_t { Sine, Triangle, Square, Saw, Noise };

// One struck note of a sequence: a chord of pitches (none for a rest) lasting some beats.
struct RecipeNote {
    std::vector<double> pitchesHz;
    double beats = 1;
};

// Attack, decay and release in seconds; sustain is a level from 0 to 1.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0;
    double release = 0.05;
};

struct Biquad {
    double cutoffHz = 0;  // 0: off
    double q = 0.7071;
};

struct SoundLayer {
    Waveform wave = Waveform::Sine;
    std::optional<double> pitchHz;  // a lone note, when there are no notes
    std::optional<double> sweepToHz;
    double sweepSeconds = 0;
    double vibratoHz = 0;
    double vibratoSemitones = 0;
    double duty = 0.5;
    Envelope envelope;
    std::optional<double> holdSeconds;  // a lone note's time before release; attack + decay when unset
    double startSeconds = 0;
    Biquad lowpass;
    Biquad highpass;
    double echoSeconds = 0;
    double echoFeedback = 0;
    double gainDb = 0;
    double legato = 0.9;
    std::vector<RecipeNote> notes;
    int32_t repeat = 1;
    int32_t line = 0;  // where the layer begins, for messages
};

struct SoundRecipe {
    double tempo = 120;
    double peakDb = -3;
    std::optional<double> lengthSeconds;
    std::optional<double> loopBeats;
    uint32_t seed = 1;
    std::vector<SoundLayer> layers;

    bool IsLoop() const { return loopBeats.has_value(); }
    double SecondsPerBeat() const { return 60.0 / tempo; }
};

struct RecipeError {
    int32_t line = 0;
    std::string message;
};

struct RecipeParse {
    SoundRecipe recipe;
    std::vector<RecipeError> errors;

    explicit operator bool() const { return errors.empty(); }
    // "file:line: message" for each error, a line each.
    std::string Describe(std::string_view fileName) const;
};

RecipeParse ParseSoundRecipe(std::string_view text);

// A pitch in Hz from a note name ("A4" is 440, "C#5", "Eb3") or a plain number.
std::optional<double> ParsePitch(std::string_view text);

}  // namespace vr
