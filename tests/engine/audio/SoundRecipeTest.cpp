/*
 * Follows a sound from recipe text to a WAV file. The text is parsed into a recipe or a list of
 * errors with line numbers, the recipe is rendered to 16-bit samples, and samples are wrapped in a
 * header that is read back. One chime recipe feeds both the parser and the renderer tests, so an
 * edit to it changes expected numbers in several places. Rendered sound is judged by its peak,
 * length and edge samples, not against stored audio.
 */
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vr {
namespace {

constexpr std::string_view kChime = R"(# a chime
tempo 240
peak -3
layer
wave triangle
notes E6/0.5 G#6+B6/0.5 - E7/2   # a chord and a rest
env 0.002 0.2 0.2 0.3
echo 0.09 0.4
layer
wave noise
start 0.01
highpass 4000
env 0.001 0.02 0 0.01
gain -12
)";

// Gives the peak relative to full scale, 32767: a peak of 23197 comes out at about -3 dB. Silence
// gives minus infinity.
double PeakDb(const RenderedSound& s) {
    int peak = 0;
    for (int16_t v : s.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return 20 * std::log10(peak / 32767.0);
}

TEST(SoundRecipe, ErrorsNameTheirLine) {
    struct Case {
        std::string_view text;
        int32_t line;
        std::string_view says;
    };
    const Case cases[] = {
        {"layer\nwave sinus\npitch 440", 2, "unknown wave"},
        {"layer\nwave sine\npitch 440\nbogus 1", 4, "unknown key 'bogus'"},
        {"layer\nwave sine\npitch 440\nenv 0.1 0.1 0.5", 4, "'env' takes 4"},
        {"layer\nwave sine\npitch H4", 3, "neither a note name"},
        {"layer\nwave sine\npitch 5", 3, "audible range"},
        {"layer\nwave sine\npitch 440\nenv 0.1 0.1 1.5 0.1", 4, "outside 0 to 1"},
        {"layer\nwave sine\nnotes C4 D4/x", 3, "length in beats"},
        {"layer\nwave sine\npitch 440\ngain loud", 4, "not a number"},
        {"# first\n\nwave sine", 3, "write 'layer' first"},
        {"layer\nwave sine\npitch 440\ntempo 100", 4, "above the first layer"},
        {"\n\nlayer\nwave sine\n\nlayer\nwave noise", 3, "needs a 'pitch' or 'notes'"},
        {"layer\nwave sine\npitch 440\nnotes C4", 1, "either notes or a pitch"},
        {"layer\nwave noise\nsweep 200 0.1", 1, "needs a 'pitch'"},
        {"tempo 90\n", 2, "no layer"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseSoundRecipe(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_EQ(parsed.errors[0].line, c.line) << c.text;
        EXPECT_NE(parsed.errors[0].message.find(c.says), std::string::npos)
            << c.text << " -> " << parsed.errors[0].message;
    }
    auto several = ParseSoundRecipe("layer\nwave x\npitch 440\nfoo\n");
    EXPECT_EQ(several.Describe("a.sound"),
              "a.sound:2: unknown wave 'x' (sine, triangle, square, saw or noise)\n"
              "a.sound:4: unknown key 'foo'\n");
}

TEST(SoundRecipe, ReadsNotesChordsAndPitchNames) {
    auto parsed = ParseSoundRecipe(kChime);
    ASSERT_TRUE(parsed) << parsed.Describe("chime");
    const auto& r = parsed.recipe;
    EXPECT_EQ(r.tempo, 240);
    ASSERT_EQ(r.layers.size(), 2u);
    const auto& notes = r.layers[0].notes;
    // Spaces part the notes, '+' joins a chord, a lone '-' is a rest and '/' gives the beats. The
    // '#' in G#6 is a sharp, while the one after the notes starts a remark.
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[1].pitchesHz.size(), 2u);
    EXPECT_TRUE(notes[2].pitchesHz.empty());
    EXPECT_EQ(notes[3].beats, 2);
    EXPECT_EQ(r.layers[1].line, 9);
    EXPECT_DOUBLE_EQ(*ParsePitch("A4"), 440);
    // C4 lies nine semitones below A4: 440 * 2^(-9/12) is about 261.626.
    EXPECT_NEAR(*ParsePitch("C4"), 261.626, 0.001);
    EXPECT_DOUBLE_EQ(*ParsePitch("C#5"), *ParsePitch("Db5"));
    EXPECT_DOUBLE_EQ(*ParsePitch("123.5"), 123.5);
}

TEST(SoundSynth, SameRecipeSameSamplesAtThePeakWithQuietEdges) {
    auto recipe = ParseSoundRecipe(kChime).recipe;
    auto first = RenderSound(recipe);
    auto second = RenderSound(recipe);
    // The chime has a noise layer, so equal samples also show that its noise is repeatable for one
    // seed.
    EXPECT_EQ(first.samples, second.samples);
    EXPECT_NEAR(PeakDb(first), -3, 0.01);
    ASSERT_GT(first.samples.size(), 100u);
    EXPECT_EQ(first.samples.front(), 0);
    EXPECT_EQ(first.samples.back(), 0);
    // The last note is let go at 0.95 s (4 beats at 240, held for 0.9 of its 2), rings for 0.3 s, then its echo
    // takes 8 repeats of 0.09 s to fall to a thousandth.
    EXPECT_NEAR(first.Seconds(), 0.95 + 0.3 + 8 * 0.09, 0.03);

    recipe.seed = 2;
    EXPECT_NE(RenderSound(recipe).samples, first.samples);
    recipe.peakDb = -12;
    EXPECT_NEAR(PeakDb(RenderSound(recipe)), -12, 0.01);
}

TEST(SoundSynth, LengthCutsAndLoopsWrapTheirTail) {
    // The key goes in front so that it stands above the first layer. It cuts a sound of about 1.97
    // s to half a second, and the cut must still end on a zero sample.
    auto cut = ParseSoundRecipe(fmt::format("length 0.5\n{}", kChime));
    ASSERT_TRUE(cut);
    auto sound = RenderSound(cut.recipe);
    EXPECT_EQ(sound.samples.size(), static_cast<size_t>(0.5 * kSoundSampleRate));
    EXPECT_EQ(sound.samples.back(), 0);

    // Four beats at 120 is two seconds; the long last note rings past the end and comes round to the start.
    auto loop = ParseSoundRecipe("tempo 120\nloop 4\nlayer\nwave sine\nnotes C5 E5 G5 C6\nenv 0.01 0.3 0.5 0.8\n");
    ASSERT_TRUE(loop) << loop.Describe("loop");
    auto looped = RenderSound(loop.recipe);
    EXPECT_TRUE(looped.loop);
    EXPECT_EQ(looped.samples.size(), static_cast<size_t>(2 * kSoundSampleRate));
    EXPECT_NE(looped.samples.front(), 0);
    int largestStep = 0;
    for (size_t i = 1; i < looped.samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(looped.samples[i] - looped.samples[i - 1]));
    }
    // The jump from the last sample back to the first may be no larger than the largest step
    // inside the sound, or the loop would click at its seam.
    EXPECT_LE(std::abs(looped.samples.front() - looped.samples.back()), largestStep);
}

TEST(WavFile, HeaderRoundTrips) {
    std::vector<int16_t> samples(22050, 7);
    auto bytes = EncodeWav(samples, kSoundSampleRate);
    EXPECT_EQ(bytes.size(), 44u + 2 * samples.size());
    // The first 60 bytes hold the 44-byte header and eight samples, so the half second must come
    // from the sizes in the header and not from the bytes at hand.
    auto info = ReadWavInfo(std::span(bytes).first(60));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_DOUBLE_EQ(info->Seconds(), 0.5);
    bytes[0] = 'X';
    EXPECT_FALSE(ReadWavInfo(bytes));
}

}  // namespace
}  // namespace vr
