/*
 * Passes requests for tweens and sequences to the current core state's engine, and answers with an
 * empty handle when there is none. Each factory asks Engine() afresh, so nothing here holds on to
 * a tween engine between calls. The ease helpers turn stored numbers into curves and need no
 * engine.
 */
#include "ui/tween/TweenMakeU.h"

#include "core/CoreState.h"
#include "engine/Engine.h"

namespace vr {
namespace {

// The highest number ToEase lets through, so it has to be the last curve in Ease.
constexpr EaseKind kLastEase = static_cast<EaseKind>(Ease::InOutBounce);

}  // namespace

Tweens* TweenMakeU::Engine() {
    vr::Engine* engine = CoreState::Current().GetEngine();
    return engine ? &engine->GetTweens() : nullptr;
}

Sequence TweenMakeU::MakeSequence() {
    Tweens* tweens = Engine();
    return tweens ? tweens->MakeSequence() : Sequence{};
}

// The getter and setter are moved on to the engine; without one they are dropped uncalled.
Tween TweenMakeU::MakeValueTween(std::function<int()> getter, std::function<void(int)> setter, int endValue,
                                 float duration) {
    Tweens* tweens = Engine();
    return tweens ? tweens->To(std::move(getter), std::move(setter), endValue, duration) : Tween{};
}

Tween TweenMakeU::MakeValueTween(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                                 float duration) {
    Tweens* tweens = Engine();
    return tweens ? tweens->To(std::move(getter), std::move(setter), endValue, duration) : Tween{};
}

Tween TweenMakeU::MakeValueTween(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                                 glm::vec2 endValue, float duration) {
    Tweens* tweens = Engine();
    return tweens ? tweens->To(std::move(getter), std::move(setter), endValue, duration) : Tween{};
}

Tween TweenMakeU::MakeValueTween(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                                 glm::vec3 endValue, float duration) {
    Tweens* tweens = Engine();
    return tweens ? tweens->To(std::move(getter), std::move(setter), endValue, duration) : Tween{};
}

Tween TweenMakeU::MakeValueTween(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                                 const std::string& content, float duration, bool richTextEnabled, int scrambleMode,
                                 std::string scrambleChars) {
    Tweens* tweens = Engine();
    if (!tweens) return {};
    // The range is checked before the cast, so that no value outside the enum reaches the engine:
    // -1 or 9 becomes None, while 5 passes as Custom.
    auto mode = scrambleMode >= 0 && scrambleMode <= static_cast<int>(ScrambleMode::Custom)
                    ? static_cast<ScrambleMode>(scrambleMode)
                    : ScrambleMode::None;
    return tweens->Text(std::move(getter), std::move(setter), content, duration, richTextEnabled, mode,
                        std::move(scrambleChars));
}

// 31 passes as InOutBounce, while -1 and 32 become Unset. The plain cast relies on Ease keeping
// the stored numbering.
Ease EaseU::ToEase(EaseKind ease) { return ease >= 0 && ease <= kLastEase ? static_cast<Ease>(ease) : Ease::Unset; }

float EaseU::Sample(float f, EaseKind ease) { return Evaluate(ToEase(ease), f, 0.0f, 0.0f); }

}  // namespace vr
