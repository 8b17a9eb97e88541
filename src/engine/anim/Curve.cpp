/*
 * Builds keyed curves from key lists or text, edits them, prints them and finds their value at a
 * time. Evaluation takes the first and last keys as the curve's ends and searches between them, so
 * whatever adds or replaces a key sorts again; removal leaves the order intact. Parse works on its
 * own list and assigns the result only once the whole text has been accepted.
 */
#include "engine/anim/Curve.h"

#include "engine/base/StableSort.h"
#include "engine/base/TextNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace vr {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) { Sort(); }

// Both inner tangents equal the slope, 1, which makes the Hermite segment a straight line; the
// outer zeros are not read.
Curve Curve::Linear01() { return Curve({{0, 0, 0, 1}, {1, 1, 1, 0}}); }

void Curve::Sort() {
    StableSort(keys_, [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

void Curve::AddKey(const CurveKey& key) {
    keys_.push_back(key);
    Sort();
}

// An index past the end is ignored. A changed time can move the key, so the index may name another
// key afterwards.
void Curve::SetKey(size_t index, const CurveKey& key) {
    if (index >= keys_.size()) return;
    keys_[index] = key;
    Sort();
}

void Curve::RemoveKey(size_t index) {
    if (index < keys_.size()) keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool Curve::Parse(std::string_view text, Curve& out) {
    std::vector<CurveKey> keys;
    std::vector<bool> autoTangents;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == ',')) ++i;
        if (i >= text.size()) break;
        size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\n' && text[j] != ',') ++j;
        std::string_view word = text.substr(i, j - i);
        i = j;
        std::vector<float> parts;
        size_t k = 0;
        // Runs once more when k reaches the end, so a trailing colon yields an empty last part
        // instead of being dropped.
        while (k <= word.size()) {
            size_t colon = word.find(':', k);
            if (colon == std::string_view::npos) colon = word.size();
            auto v = ParseFloat(word.substr(k, colon - k));
            if (!v) return false;
            parts.push_back(*v);
            k = colon + 1;
        }
        if (parts.size() != 2 && parts.size() != 4) return false;
        keys.push_back({parts[0], parts[1], parts.size() == 4 ? parts[2] : 0, parts.size() == 4 ? parts[3] : 0});
        autoTangents.push_back(parts.size() == 2);
    }
    if (keys.empty()) return false;
    // Equal times pass, which allows a jump in value; only a step back in time is refused.
    for (size_t n = 1; n < keys.size(); ++n)
        if (keys[n].time < keys[n - 1].time) return false;
    auto slope = [&](size_t a, size_t b) {
        float dt = keys[b].time - keys[a].time;
        return dt > 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
    };
    // For "0:0 2:1" the first key's out-tangent and the second's in-tangent both become 0.5.
    for (size_t n = 0; n < keys.size(); ++n) {
        if (!autoTangents[n]) continue;
        keys[n].inTangent = n > 0 ? slope(n - 1, n) : 0;
        keys[n].outTangent = n + 1 < keys.size() ? slope(n, n + 1) : 0;
    }
    out = Curve(std::move(keys));
    return true;
}

std::string Curve::Print() const {
    std::string s;
    for (const auto& k : keys_) {
        if (!s.empty()) s += ' ';
        s += fmt::format("{}:{}:{}:{}", k.time, k.value, k.inTangent, k.outTangent);
    }
    return s;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time`; one lies past it, as the last key does. Clips' curves have a few keys, for which a
    // walk from the start is quicker than a halving search.
    constexpr size_t kWalkedKeys = 8;
    // The returns above leave at least two keys, with `time` strictly between first and last, so
    // the walk stops inside the list. With keys at 0, 1 and 3, time 1 picks the segment from 1 to
    // 3.
    auto next = keys_.begin() + 1;
    if (keys_.size() <= kWalkedKeys) {
        while (!(time < next->time)) ++next;
    } else {
        next = std::upper_bound(next, keys_.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    }
    return Between(*(next - 1), *next, time);
}

}  // namespace vr
