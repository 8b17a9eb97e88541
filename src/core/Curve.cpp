/*
 * Finds the segment around a time and blends its end values and tangents by the Hermite weights.
 */
#include "core/Curve.h"

namespace vr {

float KeyCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The scan needs no bound: the last key is already known to lie beyond time.
    size_t next = 1;
    while (keys_[next].time < time) ++next;
    const Key& a = keys_[next - 1];
    const Key& b = keys_[next];
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float t = (time - a.time) / span;
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    // Tangents are slopes per unit of time, hence the span factor; at t = 0.5 the weights are 0.5,
    // 0.125, 0.5 and -0.125.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace vr
