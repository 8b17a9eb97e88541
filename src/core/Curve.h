// A curve of keys with tangents, evaluated piecewise as cubic Hermite segments: the shape of small motions that
// designers tune by hand (the landing bounce of a falling piece).
#pragma once
#include <initializer_list>
#include <vector>

namespace vr {

class KeyCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    KeyCurve() = default;
    // Keys must be given in ascending time.
    KeyCurve(std::initializer_list<Key> keys) : keys_(keys) {}

    // Before the first key the first value holds, after the last the last; an empty curve is 0.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace vr
