/*
 * Renders each layer into its own buffer of doubles, adds the buffers up, then shapes the ends and
 * scales the sum to 16-bit samples. Within a layer, EventsOf turns notes into timed events,
 * RenderEvent adds each event's oscillators under the envelope, and filters, echo and gain follow
 * in that order. Buffers are sized beforehand from the latest release, the echo tail and the
 * filter tail. Noise comes from a generator seeded per layer, so the order in which events and
 * pitches are rendered is part of the result. It relies on the ranges the recipe parser enforces.
 */
#include "engine/audio/SoundSynth.h"

#include "engine/base/Clock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vr {
namespace {

constexpr double kRate = kSoundSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;
// Shorter edges than these click, whatever the recipe says.
constexpr double kMinAttack = 0.001;
constexpr double kMinRelease = 0.002;
// A one-shot fades in and out over these, so that its first and last samples are silent.
constexpr double kEdgeFadeIn = 0.001;
constexpr double kEdgeFadeOut = 0.005;
// How far an echo runs before it is cut: one thousandth (-60 dB) of the sound.
constexpr double kEchoFloor = 0.001;
// Room after the last note for the filters to ring out.
constexpr double kFilterTail = 0.02;
constexpr double kDecayCurve = 4;

struct NoteEvent {
    double start = 0;
    double gate = 0;
    std::vector<double> pitchesHz;
};

// Rounds to the nearest sample, so 0.001 s is 44 samples, and treats negative times as 0.
size_t Samples(double seconds) { return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kRate)); }

// 1 at u = 0 falling to exactly 0 at u = 1, quickly at first, as struck things fade.
double Fall(double u) {
    // The bare curve would end at exp(-4), about 0.018, and stop with a small step. Taking that
    // off and rescaling makes it end at 0; half way it is down to about 0.12.
    static const double floor = std::exp(-kDecayCurve);
    return (std::exp(-kDecayCurve * u) - floor) / (1 - floor);
}

double HeldLevel(const Envelope& e, double t) {
    double attack = std::max(e.attack, kMinAttack);
    if (t < attack) return t / attack;
    t -= attack;
    // With a decay of 0 this returns first, so the division below never sees 0.
    if (t >= e.decay) return e.sustain;
    return e.sustain + (1 - e.sustain) * Fall(t / e.decay);
}

double Level(const Envelope& e, double gate, double t) {
    if (t < gate) return HeldLevel(e, t);
    double u = (t - gate) / std::max(e.release, kMinRelease);
    // The release starts from the level reached when the gate closed, not from sustain. With an
    // attack of 0.1 s and a gate of 0.05 s it falls from 0.5, without a jump.
    return u >= 1 ? 0 : HeldLevel(e, gate) * Fall(u);
}

// Gives the length to make room for; it must use the same minimum as Level, or the end of the
// release would be cut off.
double ReleaseOf(const Envelope& e) { return std::max(e.release, kMinRelease); }

std::vector<NoteEvent> EventsOf(const SoundRecipe& recipe, const SoundLayer& layer) {
    if (layer.notes.empty()) {
        // Unless 'hold' is given, the gate closes just as the decay ends: 0.105 s with the default
        // envelope. The pitch is missing only for noise, which ignores the phase, so 0 does no
        // harm.
        double gate = layer.holdSeconds.value_or(std::max(layer.envelope.attack, kMinAttack) + layer.envelope.decay);
        return {{layer.startSeconds, gate, {layer.pitchHz.value_or(0)}}};
    }
    std::vector<NoteEvent> events;
    double t = layer.startSeconds;
    for (int32_t r = 0; r < layer.repeat; ++r) {
        for (const auto& note : layer.notes) {
            double length = note.beats * recipe.SecondsPerBeat();
            // Legato shortens the sounding part but not the step to the next note. At tempo 120,
            // "C5/0.5" takes 0.25 s and its gate is 0.225 s at the default 0.9. A rest only moves
            // the time on.
            if (!note.pitchesHz.empty()) events.push_back({t, length * layer.legato, note.pitchesHz});
            t += length;
        }
    }
    return events;
}

// Band-limited steps, so that square and saw sound smooth rather than fizzy.
double PolyBlep(double t, double dt) {
    // Here t is the phase and dt the phase covered by one sample. Only samples within dt of the
    // wrap are corrected, on either side of it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// All waves start at a zero crossing or under an envelope at zero; phase runs over [0, 1).
double Oscillate(const SoundLayer& layer, double phase, double dt, Random& noise) {
    switch (layer.wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Triangle:
            return phase < 0.25 ? 4 * phase : phase < 0.75 ? 2 - 4 * phase : 4 * phase - 4;
        case Waveform::Square: {
            double v = phase < layer.duty ? 1 : -1;
            // The wave steps up at phase 0 and down at the duty point. The second term shifts the
            // phase so that the fall lies at 0: with duty 0.25 and phase 0.25, fmod(1.0, 1) is 0.
            return v + PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 1 - layer.duty, 1.0), dt);
        }
        case Waveform::Saw:
            return 2 * phase - 1 - PolyBlep(phase, dt);
        case Waveform::Noise:
            return noise.Unit() * 2 - 1;
    }
    return 0;
}

double PitchAt(const SoundLayer& layer, double baseHz, double t) {
    double hz = baseHz;
    // The sweep moves by equal ratios, as the ear hears pitch, and then holds: from 1200 to 800 Hz
    // it is near 980 Hz half way. CheckLayer demands a pitch with a sweep, so baseHz is not 0
    // here.
    if (layer.sweepToHz) hz *= std::pow(*layer.sweepToHz / baseHz, std::min(t / layer.sweepSeconds, 1.0));
    if (layer.vibratoHz > 0) hz *= std::pow(2.0, layer.vibratoSemitones * std::sin(kTwoPi * layer.vibratoHz * t) / 12);
    return hz;
}

void RenderEvent(const SoundLayer& layer, const NoteEvent& event, Random& noise, std::vector<double>& out) {
    size_t first = Samples(event.start);
    size_t count = Samples(event.gate + ReleaseOf(layer.envelope));
    // Keeps a chord about as loud as a single note: each of three pitches is scaled by about 0.58.
    double chordScale = 1 / std::sqrt(static_cast<double>(event.pitchesHz.size()));
    for (double baseHz : event.pitchesHz) {
        double phase = 0;
        for (size_t i = 0; i < count && first + i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            double dt = PitchAt(layer, baseHz, t) / kRate;
            out[first + i] += chordScale * Level(layer.envelope, event.gate, t) * Oscillate(layer, phase, dt, noise);
            // The phase is summed step by step rather than computed from t, so the wave stays
            // unbroken while sweep or vibrato changes the pitch.
            phase += dt;
            phase -= std::floor(phase);
        }
    }
}

struct BiquadCoefficients {
    double b0, b1, b2, a1, a2;
};

BiquadCoefficients Coefficients(const Biquad& filter, bool high) {
    // Capped at 19845 Hz, under half the sample rate, since a recipe may ask for 20000 and the
    // formulas fail to hold near that half.
    double w0 = kTwoPi * std::min(filter.cutoffHz, 0.45 * kRate) / kRate;
    double cosW = std::cos(w0);
    double alpha = std::sin(w0) / (2 * filter.q);
    double a0 = 1 + alpha;
    double edge = high ? (1 + cosW) / 2 : (1 - cosW) / 2;
    double middle = high ? -(1 + cosW) : 1 - cosW;
    return {edge / a0, middle / a0, edge / a0, -2 * cosW / a0, (1 - alpha) / a0};
}

void ApplyFilter(const Biquad& filter, bool high, std::vector<double>& samples) {
    if (filter.cutoffHz <= 0) return;
    auto c = Coefficients(filter, high);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& s : samples) {
        double y = c.b0 * s + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2;
        // The older values must be shifted first, and s must still be the input here; it is
        // overwritten only afterwards.
        x2 = x1, x1 = s, y2 = y1, y1 = y;
        s = y;
    }
}

double EchoTail(const SoundLayer& layer) {
    if (layer.echoFeedback <= 0) return 0;
    // Counts the repeats until the echo drops below the floor: feedback 0.5 needs 10, so a 0.25 s
    // echo adds 2.5 s.
    return layer.echoSeconds * std::ceil(std::log(kEchoFloor) / std::log(layer.echoFeedback));
}

void ApplyEcho(const SoundLayer& layer, std::vector<double>& samples) {
    if (layer.echoFeedback <= 0) return;
    size_t delay = std::max<size_t>(Samples(layer.echoSeconds), 1);
    // Works forward in place, so the sample read back already holds its own echoes and the repeats
    // go on as 0.5, 0.25, 0.125. Running backward would give one echo only.
    for (size_t i = delay; i < samples.size(); ++i) samples[i] += layer.echoFeedback * samples[i - delay];
}

std::vector<double> RenderLayer(const SoundRecipe& recipe, const SoundLayer& layer, uint32_t seed) {
    auto events = EventsOf(recipe, layer);
    double end = 0;
    // The latest end is taken over the events together, since a short note may stop sounding
    // before an earlier one.
    for (const auto& e : events) end = std::max(end, e.start + e.gate + ReleaseOf(layer.envelope));
    std::vector<double> samples(Samples(end + EchoTail(layer) + kFilterTail));
    Random noise(seed);
    for (const auto& e : events) RenderEvent(layer, e, noise, samples);
    ApplyFilter(layer.highpass, true, samples);
    ApplyFilter(layer.lowpass, false, samples);
    ApplyEcho(layer, samples);
    double gain = std::pow(10.0, layer.gainDb / 20);
    for (double& s : samples) s *= gain;
    return samples;
}

// Whatever rings past the loop's end is laid over its start, so that the seam cannot be heard.
void FoldLoop(std::vector<double>& mix, size_t length) {
    if (mix.size() < length) mix.resize(length);
    // The remainder lets a tail longer than the loop wrap more than once: with a length of 100,
    // sample 250 lands on 50. The length must not be 0.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void FadeEdges(std::vector<double>& mix) {
    size_t in = std::min(Samples(kEdgeFadeIn), mix.size());
    size_t out = std::min(Samples(kEdgeFadeOut), mix.size());
    for (size_t i = 0; i < in; ++i) mix[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (size_t i = 0; i < out; ++i) mix[mix.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
}

}  // namespace

RenderedSound RenderSound(const SoundRecipe& recipe) {
    std::vector<double> mix;
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
        // Gives each layer its own noise; two noise layers with one seed would simply double up.
        // Moving a layer changes its noise.
        auto layer = RenderLayer(recipe, recipe.layers[i], recipe.seed * 7919u + static_cast<uint32_t>(i));
        if (layer.size() > mix.size()) mix.resize(layer.size());
        for (size_t s = 0; s < layer.size(); ++s) mix[s] += layer[s];
    }
    RenderedSound out;
    out.loop = recipe.IsLoop();
    if (out.loop) {
        FoldLoop(mix, std::max<size_t>(Samples(*recipe.loopBeats * recipe.SecondsPerBeat()), 1));
    } else {
        // Cuts or pads to the length asked for, before the fades, so that a cut sound still ends
        // in silence. Loops skip the fades, which would leave a dip at the seam.
        if (recipe.lengthSeconds) mix.resize(std::max<size_t>(Samples(*recipe.lengthSeconds), 1));
        FadeEdges(mix);
    }
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    // Silence would divide by 0, so it gets a scale of 0. As the sum is scaled to the peak, a
    // layer's gain only counts against the other layers.
    double scale = peak > 0 ? std::pow(10.0, recipe.peakDb / 20) / peak : 0;
    out.samples.reserve(mix.size());
    for (double s : mix)
        out.samples.push_back(static_cast<int16_t>(std::clamp(std::lrint(s * scale * 32767), -32767L, 32767L)));
    return out;
}

}  // namespace vr
