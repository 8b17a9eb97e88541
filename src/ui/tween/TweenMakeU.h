// The game's way to the tween engine: value tweens, sequences and easing curves by number. Game code makes its
// tweens here (and through TweenEx and DelayCallU) rather than reaching into the engine, so that one place decides
// which engine serves and what a missing engine answers: an empty tween, on which every setting is a safe no-op.
#pragma once
#include "engine/anim/Tweens.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace vr {

// An easing curve's number as settings and templates store it: 0 unset, 1 linear, then in, out and in-out of sine,
// quad, cubic, quart, quint, expo, circ, elastic, back and bounce (2 to 31). The engine numbers them the same way.
using EaseKind = int32_t;

class TweenMakeU {
public:
    static Sequence MakeSequence();
    // The start is what the getter gives when the tween starts; the setter receives every value on the way.
    static Tween MakeValueTween(std::function<int()> getter, std::function<void(int)> setter, int endValue,
                                float duration);
    static Tween MakeValueTween(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                                float duration);
    static Tween MakeValueTween(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                                glm::vec2 endValue, float duration);
    static Tween MakeValueTween(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                                glm::vec3 endValue, float duration);
    // Types `content` over the duration; markup tags appear whole when richTextEnabled; the part not yet shown
    // holds scramble characters of the given mode (5: those of scrambleChars).
    static Tween MakeValueTween(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                                const std::string& content, float duration, bool richTextEnabled = true,
                                int scrambleMode = 0, std::string scrambleChars = {});

    // The installed game's tween engine; null without one (plain tests).
    static Tweens* Engine();
};

class EaseU {
public:
    // The curve `ease` at normalised time f, with no overshoot and the default elastic period. A number outside
    // 0..31 samples as unset (the default curve).
    static float Sample(float f, EaseKind ease);
    // The engine's curve for a stored number; outside 0..31, unset.
    static Ease ToEase(EaseKind ease);
};

}  // namespace vr
