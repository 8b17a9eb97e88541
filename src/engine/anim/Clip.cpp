/*
 * Turns the text of a template's tracks into curves and step keys, and answers lookups by time and
 * by name hash. ParseClipTrack finds its property in a table that sets how many numbers a key may
 * have, cuts the text into keys and gathers them per channel. Tangents are worked out at the end,
 * since a key's slope needs the key after it. Failures come back as false with a message; nothing
 * is logged here.
 */
#include "engine/anim/Clip.h"

#include "engine/base/TextNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace vr {
namespace {

// Keeps empty pieces, and the <= lets a separator at the end yield one too: "1," gives "1" and "",
// so a missing number reaches ParseFloat instead of vanishing. The pieces are views into the text
// and live no longer than it does.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i <= text.size()) {
        size_t j = text.find(by, i);
        if (j == std::string_view::npos) j = text.size();
        out.push_back(text.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\n' && text[j] != '\r') ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// Leaves the '#' to the caller and asks that the digits be used up to the last. Six digits are
// shifted up and given an opaque alpha: "#ff8000" reads as 0xff8000, becomes 0xff8000ff and ends
// as about (1, 0.5, 0, 1).
std::optional<glm::vec4> HexColour(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), v, 16);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 7) v = (v << 8) | 0xff;
    return glm::vec4((v >> 24) & 0xff, (v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff) / 255.0f;
}

struct PropertyName {
    std::string_view name;
    ClipProperty property;
    size_t minChannels, maxChannels;  // 0: a step track
};
constexpr PropertyName kProperties[] = {
    {"position", ClipProperty::Position, 2, 3}, {"scale", ClipProperty::Scale, 1, 3},
    {"rotation", ClipProperty::Rotation, 1, 1}, {"alpha", ClipProperty::Alpha, 1, 1},
    {"colour", ClipProperty::Colour, 3, 4},     {"color", ClipProperty::Colour, 3, 4},
    {"active", ClipProperty::Active, 0, 0},     {"picture", ClipProperty::Picture, 0, 0},
};

}  // namespace

// FNV-1a over the bytes, where unsigned wrap-around is part of the sum. Reading them as unsigned
// char gives bytes above 127 the same hash whether or not plain char is signed.
uint32_t ClipHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

float ClipTrack::LastKeyTime() const {
    float last = steps.empty() ? 0.0f : steps.back().first;
    for (const auto& c : channels) last = std::max(last, c.Length());
    return last;
}

// Stops at the first key past the time, so it depends on the keys being in time order; of two keys
// at one time the later wins. The pointer leads into steps and lasts until that list changes.
const std::string* ClipTrack::StepAt(float time) const {
    const std::string* found = nullptr;
    for (const auto& [t, value] : steps) {
        if (t > time) break;
        found = &value;
    }
    return found;
}

// Sets the property and fills channels or steps; node and source stay as the caller left them.
// After a failure the track may hold the step keys read so far.
bool ParseClipTrack(std::string_view property, std::string_view keys, ClipTrack& out, std::string& error) {
    const PropertyName* kind = nullptr;
    for (const auto& p : kProperties)
        if (p.name == property) kind = &p;
    if (!kind) {
        error = fmt::format("'{}' is not a track property (position, scale, rotation, alpha, colour, active, picture)",
                            property);
        return false;
    }
    out.property = kind->property;
    out.channels.clear();
    out.steps.clear();
    std::vector<std::vector<CurveKey>> channelKeys;
    std::vector<bool> autoTangents;
    float previous = -1e30f;
    for (std::string_view word : Words(keys)) {
        const size_t colon = word.find(':');
        auto time = colon == std::string_view::npos ? std::nullopt : ParseFloat(word.substr(0, colon));
        if (!time) {
            error = fmt::format("key '{}' is not time:value", word);
            return false;
        }
        // Equal times pass, which lets two keys make a jump.
        if (*time < previous) {
            error = fmt::format("key '{}' comes before the key ahead of it", word);
            return false;
        }
        previous = *time;
        // Cut at the first colon alone, so a picture's address may have colons of its own.
        std::string_view rest = word.substr(colon + 1);
        if (kind->maxChannels == 0) {
            if (out.property == ClipProperty::Active && rest != "true" && rest != "false" && rest != "1" &&
                rest != "0") {
                error = fmt::format("key '{}' is not true or false", word);
                return false;
            }
            out.steps.emplace_back(*time, std::string(rest));
            continue;
        }
        std::vector<float> values;
        float inTangent = 0, outTangent = 0;
        bool tangents = false;
        if (!rest.empty() && rest[0] == '#') {
            auto c = HexColour(rest);
            if (!c) {
                error = fmt::format("key '{}' has no colour", word);
                return false;
            }
            // Four values even for "#rrggbb", so such a key cannot share a track with "1,0,0"; on
            // a position or scale track the count check below turns it away.
            values = {c->r, c->g, c->b, c->a};
        } else {
            auto parts = Split(rest, ':');
            if (parts.size() == 3) {
                auto a = ParseFloat(parts[1]), b = ParseFloat(parts[2]);
                if (!a || !b) {
                    error = fmt::format("key '{}' has bad tangents", word);
                    return false;
                }
                inTangent = *a;
                outTangent = *b;
                tangents = true;
            } else if (parts.size() != 1) {
                error = fmt::format("key '{}' is not time:value or time:value:in:out", word);
                return false;
            }
            for (std::string_view v : Split(parts[0], ',')) {
                auto n = ParseFloat(v);
                if (!n) {
                    error = fmt::format("key '{}' has a value that is not a number", word);
                    return false;
                }
                values.push_back(*n);
            }
            if (tangents && values.size() != 1) {
                error = fmt::format("key '{}': only single numbers take tangents", word);
                return false;
            }
        }
        // The first key settles the channel count for the whole track: after "0:1,2", a key "1:3"
        // is refused.
        if (values.size() < kind->minChannels || values.size() > kind->maxChannels ||
            (!channelKeys.empty() && values.size() != channelKeys.size())) {
            error = fmt::format("key '{}' has {} values where {} takes {}", word, values.size(), property,
                                channelKeys.empty() ? fmt::format("{} to {}", kind->minChannels, kind->maxChannels)
                                                    : std::to_string(channelKeys.size()));
            return false;
        }
        channelKeys.resize(values.size());
        for (size_t c = 0; c < values.size(); ++c) channelKeys[c].push_back({*time, values[c], inTangent, outTangent});
        autoTangents.push_back(!tangents);
    }
    if (channelKeys.empty() && out.steps.empty()) {
        error = fmt::format("{} has no keys", property);
        return false;
    }
    for (auto& keysOfChannel : channelKeys) {
        // Keys written without tangents join their neighbours by straight lines.
        for (size_t k = 0; k < keysOfChannel.size(); ++k) {
            // For "0:0 0.2:1.1 0.3:1" the middle key gets 1.1 / 0.2 = 5.5 coming in and -0.1 / 0.1
            // = -1 going out. An end with no neighbour gets 0.
            if (!autoTangents[k]) continue;
            auto slope = [&](size_t a, size_t b) {
                const float dt = keysOfChannel[b].time - keysOfChannel[a].time;
                // Two keys at one time would otherwise divide by zero.
                return dt > 0 ? (keysOfChannel[b].value - keysOfChannel[a].value) / dt : 0.0f;
            };
            keysOfChannel[k].inTangent = k > 0 ? slope(k - 1, k) : 0;
            keysOfChannel[k].outTangent = k + 1 < keysOfChannel.size() ? slope(k, k + 1) : 0;
        }
        out.channels.emplace_back(std::move(keysOfChannel));
    }
    return true;
}

}  // namespace vr
