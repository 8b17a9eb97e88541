// A keyed curve: keys of (time, value, in-tangent, out-tangent), cubic Hermite between keys, flat outside them.
// Templates write one as keys separated by spaces, each "time:value" or "time:value:in:out"; a key written without
// tangents takes the slopes towards its neighbours, so such keys join by straight lines.
#pragma once
#include "engine/scene/FieldVisitor.h"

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
    void Sort();
    std::vector<CurveKey> keys_;
};

template <>
struct FieldText<Curve> {
    static bool Parse(std::string_view text, Curve& out) { return Curve::Parse(text, out); }
    static std::string Print(const Curve& curve) { return curve.Print(); }
};

}  // namespace vr
