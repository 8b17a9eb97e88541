// A keyed curve: keys of (time, value, in-tangent, out-tangent), cubic Hermite between keys, flat outside them.
// Templates write one as keys separated by spaces, each "time:value" or "time:value:in:out"; a key written without
// tangents takes the slopes towards its neighbours, so such keys join by straight lines.
#pragma once
#include "engine/scene/FieldVisitor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const CurveKey&) const = default;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);
    // The straight line from (0, 0) to (1, 1).
    static Curve Linear01();
    // Keys from text; false (the curve unchanged) when the text does not parse.
    static bool Parse(std::string_view text, Curve& out);
    std::string Print() const;

    float Evaluate(float time) const;
    // The same value, with the search for the keys around `time` starting from `key`, the key before the time last
    // asked, which it then holds for this one: a clip asks for times a frame apart. Any `key` gives the right value.
    float Evaluate(float time, uint32_t& key) const {
        if (keys_.empty()) return 0;
        if (time <= keys_.front().time) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        // A key lies past `time`, as the last does; the walk starts from a key at or before it.
        size_t at = key < keys_.size() && keys_[key].time <= time ? key : 0;
        while (!(time < keys_[at + 1].time)) ++at;
        key = static_cast<uint32_t>(at);
        return Between(keys_[at], keys_[at + 1], time);
    }
    bool Empty() const { return keys_.empty(); }
    const std::vector<CurveKey>& Keys() const { return keys_; }
    // Keeps the keys in time order.
    void AddKey(const CurveKey& key);
    void SetKey(size_t index, const CurveKey& key);
    void RemoveKey(size_t index);
    // The time of the last key (0 when empty).
    float Length() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    bool operator==(const Curve&) const = default;

private:
    // Cubic Hermite between two keys, a.time <= time < b.time.
    static float Between(const CurveKey& a, const CurveKey& b, float time) {
        const float dt = b.time - a.time;
        if (dt <= 0) return b.value;
        const float s = (time - a.time) / dt;
        const float s2 = s * s, s3 = s2 * s;
        const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
        return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
    }
    void Sort();
    std::vector<CurveKey> keys_;
};

template <>
struct FieldText<Curve> {
    static bool Parse(std::string_view text, Curve& out) { return Curve::Parse(text, out); }
    static std::string Print(const Curve& curve) { return curve.Print(); }
};

}  // namespace vr
