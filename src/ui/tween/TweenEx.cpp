/*
 * Starts, pauses and kills engine tweens on nodes and components that may already be gone. Each
 * call first asks EngineFor for the engine, which tests the target; with no engine it returns an
 * empty Tween, or 0 for the calls that count. Otherwise it forwards the arguments to the matching
 * engine call. Most need no more than that; rotation checks its mode, position shake spreads one
 * strength over three axes, and the label outline builds its tween from a getter and a setter.
 */
#include "ui/tween/TweenEx.h"

#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "ui/tween/TweenMakeU.h"

namespace vr {
namespace {

// The engine when the target is there; null otherwise, so that a missing target never reaches it.
template <typename T>
Tweens* EngineFor(const T* target) {
    // The pointer's type picks the IsMissing overload, so components are also tested through their
    // node. Callers must test the result before using it.
    return TweenEx::IsMissing(target) ? nullptr : TweenMakeU::Engine();
}

// The typed FadeToU overloads for groups, renderers and labels meet here, so the target test is
// written once; the engine receives a plain Component.
Tween Fade(Component* target, float endValue, float duration) {
    Tweens* tweens = EngineFor(target);
    return tweens ? tweens->Fade(target, endValue, duration) : Tween{};
}

Tween Colour(Component* target, glm::vec4 endValue, float duration) {
    Tweens* tweens = EngineFor(target);
    return tweens ? tweens->Colour(target, endValue, duration) : Tween{};
}

}  // namespace

// A node on its way out counts as missing though its pointer is still valid, so no new tween
// starts on it.
bool TweenEx::IsMissing(const Node* target) { return !target || target->Destroying(); }

bool TweenEx::IsMissing(const Component* target) {
    // The order matters: null is ruled out before the members are read. The node is tested too,
    // since it can be going away while the component itself is not marked.
    return !target || target->Destroying() || target->GetNode().Destroying();
}

// Returns 0 for a missing target without asking the engine, so callOnComplete has no effect then.
int TweenEx::KillTweensU(const Component* target, bool callOnComplete) {
    Tweens* tweens = EngineFor(target);
    return tweens ? tweens->KillTweensOf(*target, callOnComplete) : 0;
}

int TweenEx::KillTweensU(const Node* target, bool callOnComplete) {
    Tweens* tweens = EngineFor(target);
    return tweens ? tweens->KillTweensOf(*target, callOnComplete) : 0;
}

int TweenEx::PauseTweensU(const Node* target) {
    Tweens* tweens = EngineFor(target);
    return tweens ? tweens->PauseTweensOf(*target) : 0;
}

Tween TweenEx::ScaleToU(Node* target, glm::vec3 endValue, float duration) {
    Tweens* tweens = EngineFor(target);
    return tweens ? tweens->Scale(target, endValue, duration) : Tween{};
}

Tween TweenEx::ScaleToU(Node* target, float endValue, float duration) {
    Tweens* tweens = EngineFor(target);
    return tweens ? tweens->Scale(target, endValue, duration) : Tween{};
}

Tween TweenEx::RotateToU(Node* target, glm::vec3 endValue, float duration, int rotateMode) {
    Tweens* tweens = EngineFor(target);
    if (!tweens) return {};
    // The mode arrives as a plain number and is range-checked before the cast: -1, or anything
    // above LocalAxisAdd, becomes Fast.
    auto mode = rotateMode >= 0 && rotateMode <= static_cast<int>(RotateMode::LocalAxisAdd)
                    ? static_cast<RotateMode>(rotateMode)
                    : RotateMode::Fast;
    return tweens->Rotate(target, endValue, duration, mode);
}

Tween TweenEx::ShakePositionU(Node* target, float duration, float strength, int vibrato, float randomness,
                              bool snapping, bool fadeOut) {
    Tweens* tweens = EngineFor(target);
    // One strength serves all three axes: 0.5 becomes (0.5, 0.5, 0.5). ShakeRotationU takes a
    // strength per axis instead.
    return tweens ? tweens->ShakePosition(target, duration, glm::vec3(strength, strength, strength), vibrato,
                                          randomness, snapping, fadeOut)
                  : Tween{};
}

Tween TweenEx::ShakeRotationU(Node* target, float duration, glm::vec3 strength, int vibrato, float randomness,
                              bool fadeOut) {
    Tweens* tweens = EngineFor(target);
    return tweens ? tweens->ShakeRotation(target, duration, strength, vibrato, randomness, fadeOut) : Tween{};
}

Tween TweenEx::MoveToU(Node* target, glm::vec3 endValue, float duration) {
    Tweens* tweens = EngineFor(target);
    return tweens ? tweens->Move(target, endValue, duration) : Tween{};
}

Tween TweenEx::LocalMoveToU(Node* target, glm::vec3 endValue, float duration) {
    Tweens* tweens = EngineFor(target);
    return tweens ? tweens->LocalMove(target, endValue, duration) : Tween{};
}

Tween TweenEx::LocalMoveXToU(Node* target, float endValue, float duration) {
    Tweens* tweens = EngineFor(target);
    return tweens ? tweens->LocalMoveX(target, endValue, duration) : Tween{};
}

Tween TweenEx::LocalMoveYToU(Node* target, float endValue, float duration) {
    Tweens* tweens = EngineFor(target);
    return tweens ? tweens->LocalMoveY(target, endValue, duration) : Tween{};
}

Tween TweenEx::FadeToU(CanvasGroup* target, float endValue, float duration) { return Fade(target, endValue, duration); }

Tween TweenEx::FadeToU(SpriteRenderer* target, float endValue, float duration) {
    return Fade(target, endValue, duration);
}

Tween TweenEx::FadeToU(Renderable* target, float endValue, float duration) { return Fade(target, endValue, duration); }

Tween TweenEx::FadeToU(Label* target, float endValue, float duration) { return Fade(target, endValue, duration); }

Tween TweenEx::FadeToU(LabelOutline target, float endValue, float duration) {
    Tweens* tweens = EngineFor(target.label);
    if (!tweens) return {};
    // The lambdas hold a Ref, not the raw pointer, because they run on later frames when the label
    // may be gone; they then read 0 and write nothing.
    Ref<Label> label(target.label);
    auto tween = tweens->To([label] { return label ? label->outlineColor.a : 0.0f; },
                            [label](float a) {
                                // Only the alpha is written, so the outline keeps its red, green
                                // and blue.
                                if (Label* l = label.Get()) l->outlineColor.a = a;
                            },
                            endValue, duration);
    // The getter and setter do not tell the engine which object they serve, so the label is named
    // as the target for calls that find tweens by target.
    tween.SetTarget(*target.label);
    return tween;
}

// As with the fades, each typed colour overload goes through one helper, so a missing target gives
// an empty Tween.
Tween TweenEx::ColorToU(SpriteRenderer* target, glm::vec4 endValue, float duration) {
    return Colour(target, endValue, duration);
}

Tween TweenEx::ColorToU(Renderable* target, glm::vec4 endValue, float duration) {
    return Colour(target, endValue, duration);
}

Tween TweenEx::ColorToU(Label* target, glm::vec4 endValue, float duration) {
    return Colour(target, endValue, duration);
}

}  // namespace vr
