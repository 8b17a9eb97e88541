/*
 * Parses the text of a recipe line by line, noting an error with its line number for a bad line
 * and going on, so one pass can report several. ParseSoundRecipe splits a line into words, looks
 * the first up in kKeys, checks the number of values and whether the key may stand there, then
 * calls its handler. The handler writes into the recipe or into the layer opened last, refusing
 * values outside the ranges given in the table. A layer is checked as a whole once the next one
 * begins or the text ends. The recipe is filled in even when there are errors, so callers must
 * test the result before rendering it.
 */
#include "engine/audio/SoundRecipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <span>

namespace vr {
namespace {

constexpr double kMinHz = 20;
constexpr double kMaxHz = 20000;
constexpr double kMaxSeconds = 120;

using Args = std::span<const std::string_view>;
// Each handler answers an error message, or empty when the line was good.
using Handler = std::string (*)(SoundRecipe&, SoundLayer*, Args);

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" is caught by comparing where it ended. It also reads "inf" and "nan", which would pass or
// confuse the range checks, hence isfinite.
std::optional<double> Number(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Reads args[i] into out when it lies in [low, high]; answers the error otherwise.
std::string Read(Args args, size_t i, double low, double high, double& out) {
    // The index is not checked here. It is good because ParseSoundRecipe has compared the number
    // of values with the key's minArgs before calling the handler.
    auto value = Number(args[i]);
    if (!value) return fmt::format("'{}' is not a number", args[i]);
    if (*value < low || *value > high) return fmt::format("{} is outside {} to {}", args[i], low, high);
    out = *value;
    return {};
}

// Sets the optional only when the value is good. After an error it stays as it was, so a bad
// 'loop' line does not turn the sound into a loop.
std::string ReadOptional(Args args, double low, double high, std::optional<double>& out) {
    double value = 0;
    auto error = Read(args, 0, low, high, value);
    if (error.empty()) out = value;
    return error;
}

std::string ReadPitch(std::string_view text, double& out) {
    auto hz = ParsePitch(text);
    if (!hz) return fmt::format("'{}' is neither a note name nor a frequency", text);
    // Note names are held to the range too: "C0" is about 16.35 Hz and is refused, while "E0" at
    // about 20.6 Hz passes.
    if (*hz < kMinHz || *hz > kMaxHz) return fmt::format("{} is outside the audible range", text);
    out = *hz;
    return {};
}

std::string ReadFilter(Args args, Biquad& filter) {
    // The lowest cutoff that can be written is kMinHz, so a filter is off only when its key is
    // left out. The q is optional and keeps its default; its lower bound of 0.1 matters because
    // the synth divides by it.
    if (auto error = Read(args, 0, kMinHz, kMaxHz, filter.cutoffHz); !error.empty()) return error;
    if (args.size() > 1) return Read(args, 1, 0.1, 20, filter.q);
    return {};
}

// "C5", "E5/0.5", "C4+E4+G4/2", "-" or "-/2" (a rest).
std::string ReadNote(std::string_view token, RecipeNote& note) {
    auto slash = token.find('/');
    if (slash != std::string_view::npos) {
        // The length is cut off before the chord is split, so it belongs to the whole chord:
        // "C4+E4+G4/2" gives three pitches and 2 beats, not a long G4.
        auto beats = Number(token.substr(slash + 1));
        if (!beats || *beats <= 0 || *beats > 64) return fmt::format("'{}' needs a length in beats above 0", token);
        note.beats = *beats;
        token = token.substr(0, slash);
    }
    // Tested after the length is taken, so "-/2" is a rest of 2 beats. No pitches is what marks a
    // rest for the synth.
    if (token == "-") return {};
    while (!token.empty()) {
        auto plus = token.find('+');
        double hz = 0;
        if (auto error = ReadPitch(token.substr(0, plus), hz); !error.empty()) return error;
        note.pitchesHz.push_back(hz);
        token = plus == std::string_view::npos ? std::string_view{} : token.substr(plus + 1);
    }
    // Reached when nothing stands before the slash, as in "/2"; without this it would pass for a
    // rest.
    if (note.pitchesHz.empty()) return "a note with no pitch";
    return {};
}

constexpr std::array<std::pair<std::string_view, Waveform>, 5> kWaves{{{"sine", Waveform::Sine},
                                                                       {"triangle", Waveform::Triangle},
                                                                       {"square", Waveform::Square},
                                                                       {"saw", Waveform::Saw},
                                                                       {"noise", Waveform::Noise}}};

// One row of the key table. The handler may index its values up to minArgs without checking, but
// must test the size before reading an optional one. Its layer pointer is null when inLayer is
// false, so only handlers of layer keys may use it.
struct Key {
    std::string_view name;
    size_t minArgs;
    size_t maxArgs;
    bool inLayer;
    Handler handler;
};

constexpr size_t kMany = 1000;

// The ranges are also what keeps the synth's arithmetic sound: tempo and sweep time are divisors
// and must stay above 0, and echo feedback stays below 1 so that echoes die away. Widen one only
// after looking at its use there. A key given twice overwrites its earlier value, except 'notes',
// which adds to it.
const Key kKeys[] = {
    {"tempo", 1, 1, false, [](SoundRecipe& r, SoundLayer*, Args a) { return Read(a, 0, 20, 2000, r.tempo); }},
    {"peak", 1, 1, false, [](SoundRecipe& r, SoundLayer*, Args a) { return Read(a, 0, -40, -0.1, r.peakDb); }},
    {"length", 1, 1, false,
     [](SoundRecipe& r, SoundLayer*, Args a) { return ReadOptional(a, 0.01, kMaxSeconds, r.lengthSeconds); }},
    {"loop", 1, 1, false, [](SoundRecipe& r, SoundLayer*, Args a) { return ReadOptional(a, 1, 1024, r.loopBeats); }},
    {"seed", 1, 1, false,
     [](SoundRecipe& r, SoundLayer*, Args a) {
         // Read as a double and cut to a whole number. The limit of 4e9 lies just under the
         // largest uint32_t, 4294967295, so the cast cannot overflow.
         double seed = 0;
         auto error = Read(a, 0, 0, 4e9, seed);
         r.seed = static_cast<uint32_t>(seed);
         return error;
     }},
    {"wave", 1, 1, true,
     [](SoundRecipe&, SoundLayer* l, Args a) -> std::string {
         for (auto [name, wave] : kWaves) {
             if (a[0] == name) {
                 l->wave = wave;
                 return {};
             }
         }
         return fmt::format("unknown wave '{}' (sine, triangle, square, saw or noise)", a[0]);
     }},
    {"pitch", 1, 1, true,
     [](SoundRecipe&, SoundLayer* l, Args a) {
         // The pitch is set even when the text is bad, to 0. The layer then counts as having one,
         // and CheckLayer does not add a second complaint about a missing pitch.
         double hz = 0;
         auto error = ReadPitch(a[0], hz);
         l->pitchHz = hz;
         return error;
     }},
    {"sweep", 2, 2, true,
     [](SoundRecipe&, SoundLayer* l, Args a) {
         double hz = 0;
         if (auto error = ReadPitch(a[0], hz); !error.empty()) return error;
         l->sweepToHz = hz;
         return Read(a, 1, 0.001, kMaxSeconds, l->sweepSeconds);
     }},
    {"vibrato", 2, 2, true,
     [](SoundRecipe&, SoundLayer* l, Args a) {
         if (auto error = Read(a, 0, 0, 50, l->vibratoHz); !error.empty()) return error;
         return Read(a, 1, 0, 12, l->vibratoSemitones);
     }},
    {"duty", 1, 1, true, [](SoundRecipe&, SoundLayer* l, Args a) { return Read(a, 0, 0.05, 0.95, l->duty); }},
    {"env", 4, 4, true,
     [](SoundRecipe&, SoundLayer* l, Args a) {
         auto& e = l->envelope;
         std::string error = Read(a, 0, 0, kMaxSeconds, e.attack);
         if (error.empty()) error = Read(a, 1, 0, kMaxSeconds, e.decay);
         if (error.empty()) error = Read(a, 2, 0, 1, e.sustain);
         if (error.empty()) error = Read(a, 3, 0, kMaxSeconds, e.release);
         return error;
     }},
    {"hold", 1, 1, true,
     [](SoundRecipe&, SoundLayer* l, Args a) { return ReadOptional(a, 0, kMaxSeconds, l->holdSeconds); }},
    {"start", 1, 1, true,
     [](SoundRecipe&, SoundLayer* l, Args a) { return Read(a, 0, 0, kMaxSeconds, l->startSeconds); }},
    {"lowpass", 1, 2, true, [](SoundRecipe&, SoundLayer* l, Args a) { return ReadFilter(a, l->lowpass); }},
    {"highpass", 1, 2, true, [](SoundRecipe&, SoundLayer* l, Args a) { return ReadFilter(a, l->highpass); }},
    {"echo", 2, 2, true,
     [](SoundRecipe&, SoundLayer* l, Args a) {
         if (auto error = Read(a, 0, 0.01, 2, l->echoSeconds); !error.empty()) return error;
         return Read(a, 1, 0, 0.9, l->echoFeedback);
     }},
    {"gain", 1, 1, true, [](SoundRecipe&, SoundLayer* l, Args a) { return Read(a, 0, -60, 24, l->gainDb); }},
    {"legato", 1, 1, true, [](SoundRecipe&, SoundLayer* l, Args a) { return Read(a, 0, 0.05, 1, l->legato); }},
    {"notes", 1, kMany, true,
     [](SoundRecipe&, SoundLayer* l, Args a) -> std::string {
         // Notes are appended, so a long tune can run over several 'notes' lines. A bad token ends
         // the line with its error, and the notes before it stay.
         for (auto token : a) {
             RecipeNote note;
             if (auto error = ReadNote(token, note); !error.empty()) return error;
             l->notes.push_back(std::move(note));
         }
         return {};
     }},
    {"repeat", 1, 1, true,
     [](SoundRecipe&, SoundLayer* l, Args a) {
         // A fraction is dropped, so 2.9 plays the notes twice.
         double times = 0;
         auto error = Read(a, 0, 1, 256, times);
         l->repeat = static_cast<int32_t>(times);
         return error;
     }},
};

// A comment runs from a '#' that starts a word to the end of the line; the '#' of "C#5" is a sharp.
std::string_view WithoutComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    }
    return line;
}

// The words are views into the line and live no longer than the recipe's text. A '\r' counts as a
// blank, so files with Windows line ends parse the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t begin = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Blanks at the end of a line leave i equal to begin; the test keeps them from making an
        // empty word.
        if (i > begin) words.push_back(line.substr(begin, i - begin));
    }
    return words;
}

// Checks that need the whole layer: what it plays must be said once, one way.
std::string CheckLayer(const SoundLayer& layer) {
    // Noise has no pitch to hear, so such a layer may do without both 'pitch' and 'notes'.
    bool tonal = layer.wave != Waveform::Noise;
    if (!layer.notes.empty() && (layer.pitchHz || layer.sweepToHz)) return "a layer has either notes or a pitch";
    if (layer.notes.empty() && tonal && !layer.pitchHz) return "the layer needs a 'pitch' or 'notes'";
    if (layer.sweepToHz && !layer.pitchHz) return "'sweep' needs a 'pitch' to start from";
    // A sequence of rests alone would give the synth no events and an entirely silent layer.
    bool anyNote = std::any_of(layer.notes.begin(), layer.notes.end(), [](auto& n) { return !n.pitchesHz.empty(); });
    if (!layer.notes.empty() && !anyNote) return "the notes are all rests";
    return {};
}

}  // namespace

// Plain numbers are tried first, and cannot be mistaken for note names, which start with a capital
// letter. The range is not checked here but in ReadPitch.
std::optional<double> ParsePitch(std::string_view text) {
    if (auto hz = Number(text)) return hz;
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    int semitone = kSemitoneOfLetter[text[0] - 'A'];
    size_t i = 1;
    // Only one sharp or flat is read. The semitone may leave 0 to 11, which the sum below carries
    // into the next octave: "Cb4" is -1 + 60 = 59, the same as "B3".
    if (text[i] == '#')
        semitone += 1, ++i;
    else if (text[i] == 'b')
        semitone -= 1, ++i;
    int octave = 0;
    // For "C#" there is nothing left to read, which from_chars reports as an error, so a name
    // without an octave is refused.
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), octave);
    if (ec != std::errc() || end != text.data() + text.size() || octave < 0 || octave > 9) return std::nullopt;
    // MIDI numbering, where A4 is 69 and each 12 steps double the frequency. "Eb3" has semitone 4
    // - 1 = 3, so (3 + 1) * 12 + 3 = 51, and 440 * 2^(-18/12) is about 155.6 Hz.
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

RecipeParse ParseSoundRecipe(std::string_view text) {
    RecipeParse out;
    auto& recipe = out.recipe;
    auto fail = [&](int32_t line, std::string message) { out.errors.push_back({line, std::move(message)}); };
    // Checks the layer that is ending, if there is one. The error carries the line where the layer
    // began, as what is missing has no line of its own.
    auto closeLayer = [&] {
        if (recipe.layers.empty()) return;
        auto& layer = recipe.layers.back();
        if (auto error = CheckLayer(layer); !error.empty()) fail(layer.line, error);
    };

    int32_t lineNumber = 0;
    size_t pos = 0;
    // The end is marked by pos going one past the size. That way a last line without a newline is
    // still read, and an empty text counts as one line.
    while (pos <= text.size()) {
        auto newline = text.find('\n', pos);
        auto line = text.substr(pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
        pos = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        ++lineNumber;
        line = WithoutComment(line);
        auto words = Words(line);
        if (words.empty()) continue;
        auto name = words[0];
        // There is at least one word here, so stepping past the name is valid; with no values the
        // span is simply empty.
        Args args(words.data() + 1, words.size() - 1);
        if (name == "layer") {
            closeLayer();
            // The layer is opened before stray words are reported, so the lines that follow have a
            // layer to go to and do not each fail as well.
            recipe.layers.emplace_back().line = lineNumber;
            if (!args.empty()) fail(lineNumber, "'layer' takes nothing after it");
            continue;
        }
        auto key = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const Key& k) { return k.name == name; });
        if (key == std::end(kKeys)) {
            fail(lineNumber, fmt::format("unknown key '{}'", name));
            continue;
        }
        if (args.size() < key->minArgs || args.size() > key->maxArgs) {
            fail(lineNumber, key->minArgs == key->maxArgs
                                 ? fmt::format("'{}' takes {} value(s)", name, key->minArgs)
                                 : fmt::format("'{}' takes {} to {} values", name, key->minArgs, key->maxArgs));
            continue;
        }
        // Fetched afresh for each line, because emplace_back may move the layers and leave an
        // older pointer dangling.
        SoundLayer* layer = recipe.layers.empty() ? nullptr : &recipe.layers.back();
        if (key->inLayer && !layer) {
            fail(lineNumber, fmt::format("'{}' belongs to a layer: write 'layer' first", name));
            continue;
        }
        if (!key->inLayer && layer) {
            fail(lineNumber, fmt::format("'{}' is about the whole sound: put it above the first layer", name));
            continue;
        }
        if (auto error = key->handler(recipe, layer, args); !error.empty()) fail(lineNumber, error);
    }
    closeLayer();
    // Said only when nothing else is wrong. A misspelt 'layer' has already been reported as an
    // unknown key, and this would merely repeat it.
    if (recipe.layers.empty() && out.errors.empty()) fail(lineNumber, "the recipe has no layer");
    return out;
}

std::string RecipeParse::Describe(std::string_view fileName) const {
    std::string text;
    for (const auto& e : errors) text += fmt::format("{}:{}: {}\n", fileName, e.line, e.message);
    return text;
}

}  // namespace vr
