// The tween engine: values, transforms, fades and colours animated over time, alone or in sequences. It ticks once a
// frame after Update (a frame system of the world), so a tween made during a frame first moves in the next one, and
// it reads its start value on that first update after its delay, never when it is made.
//
// Lifetimes: a tween made on a target that is missing gives an empty Tween, on which every call is a safe no-op; a
// tween whose target dies ends silently; a scene switch ends every tween not marked global. Kills never complete
// unless asked, and a tween may kill itself (or anything else) from its own callbacks.
//
//     tweens.Scale(node, 1.1f, 0.2f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).OnComplete(owner, [this]
//     {...}); auto seq = tweens.MakeSequence(); seq.Append(tweens.LocalMove(card, {0, 3, 0},
//     0.3f)).Join(tweens.Fade(sprite, 1, 0.3f)).AppendInterval(0.5f);
#pragma once
#include "engine/anim/Curve.h"
#include "engine/anim/Ease.h"
#include "engine/scene/Callback.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/World.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vr {

class Component;
class Node;
class Tweens;

VR_ENUM(LoopType, int32_t, Restart = 0, Yoyo = 1, Incremental = 2)
// Fast: the shortest way, never a turn beyond 360 degrees. FastBeyond360: from start to end as written (720 spins
// twice). The two Add modes add the angles to the start (in 2D they are the same).
VR_ENUM(RotateMode, int32_t, Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3)
// What the unrevealed part of a typed text shows.
VR_ENUM(ScrambleMode, int32_t, None = 0, All = 1, Uppercase = 2, Lowercase = 3, Numerals = 4, Custom = 5)

namespace detail {
struct TweenState;
struct TweenCore;
}  // namespace detail

// A handle to one tween or sequence. Empty (and every call a no-op) when the tween was never made, or has ended:
// completed, killed, or lost its target. Copies refer to the same tween. Setters return the handle for chaining.
class Tween {
public:
    Tween() = default;

    // False once the tween has ended (or was never made).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    // Started: its delay has passed and its start value was read.
    bool HasStarted() const;
    // Seconds of one loop, without the delay.
    float Duration() const;
    // Seconds played since the delay ended, across loops.
    float Elapsed() const;
    int CompletedLoops() const;

    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0.0f);
    Tween& SetEase(const Curve& curve);
    // loops: the number of plays (each yoyo leg counts as one), -1 endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // The end value is added to the start value read when the tween starts.
    Tween& SetRelative(bool relative = true);
    Tween& SetTimeScale(float scale);
    // Real time: runs on while the game's time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    // Survives scene switches (loading dots, overlays).
    Tween& SetGlobal(bool global = true);
    // Ends the tween silently when this object dies; also the key for KillTweensOf. Transform tweens have their
    // node as target already.
    Tween& SetTarget(const Object& target);
    Tween& SetTarget(const RefBase& target);

    // Callbacks. The forms with an owner may capture the owner's `this` and are dropped when it dies; the others
    // must capture only Refs and values.
    Tween& OnStart(std::function<void()> call);
    Tween& OnStart(const Object& owner, std::function<void()> call);
    Tween& OnUpdate(std::function<void()> call);
    Tween& OnUpdate(const Object& owner, std::function<void()> call);
    // At the end of each loop, the last included.
    Tween& OnStepComplete(std::function<void()> call);
    Tween& OnStepComplete(const Object& owner, std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);
    Tween& OnComplete(const Object& owner, std::function<void()> call);

    void Pause();
    void Play();
    // Ends the tween; with complete, it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    // Jumps to the end (an endless tween: to the end of its current loop) and completes.
    void Complete();

    uint64_t Id() const { return id_; }
    bool operator==(const Tween& other) const { return id_ == other.id_; }

protected:
    friend class Tweens;
    Tween(std::weak_ptr<detail::TweenCore> core, uint64_t id) : core_(std::move(core)), id_(id) {}
    detail::TweenState* State() const;
    // Applies a change to the live tween, if any; returns the handle.
    template <typename F>
    Tween& Change(F&& change);
    Tween& OnStart(const Object* owner, std::function<void()> call);
    Tween& OnUpdate(const Object* owner, std::function<void()> call);
    Tween& OnStepComplete(const Object* owner, std::function<void()> call);
    Tween& OnComplete(const Object* owner, std::function<void()> call);

    std::weak_ptr<detail::TweenCore> core_;
    uint64_t id_ = 0;
};

// A timeline of tweens, intervals and callbacks, which plays as one tween (it has loops, ease, delay and callbacks
// of its own; its ease is linear unless set). A tween put in a sequence is the sequence's: it no longer plays by
// itself, and must not loop endlessly. Empty tweens are skipped, so a missing target leaves a gap of nothing.
class Sequence : public Tween {
public:
    Sequence() = default;
    // After everything so far.
    Sequence& Append(const Tween& tween);
    // At the same start as the last appended or inserted item.
    Sequence& Join(const Tween& tween);
    // At a time from the sequence's start, whatever is there.
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything later by the interval.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& AppendCallback(const Object& owner, std::function<void()> call);
    Sequence& InsertCallback(float atSeconds, std::function<void()> call);
    Sequence& InsertCallback(float atSeconds, const Object& owner, std::function<void()> call);

private:
    friend class Tweens;
    using Tween::Tween;
};

// How to read and write a component's alpha or colour, so that Fade and Colour work on any kind that registers
// (sprites, images, labels, fade groups). A derived kind uses its base's accessors unless it registers its own.
struct AlphaAccess {
    float (*get)(const Component&) = nullptr;
    void (*set)(Component&, float) = nullptr;
};
struct ColorAccess {
    glm::vec4 (*get)(const Component&) = nullptr;
    void (*set)(Component&, const glm::vec4&) = nullptr;
};
void RegisterAlphaAccess(const ComponentKind& kind, AlphaAccess access);
void RegisterColorAccess(const ComponentKind& kind, ColorAccess access);
// Null when neither the kind nor a base registered.
const AlphaAccess* FindAlphaAccess(const ComponentKind& kind);
const ColorAccess* FindColorAccess(const ComponentKind& kind);

class Tweens final : public FrameSystem {
public:
    // Joins the world's frame loop until destroyed. `seed` drives the shakes, so runs repeat exactly.
    explicit Tweens(World& world, uint64_t seed = 0x5eed);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The tween engine of a world; null when it has none.
    static Tweens* Of(const World& world);

    // --- Values: the getter is read when the tween starts; the setter gets every step -------------------------
    Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    Tween To(std::function<int()> get, std::function<void(int)> set, int end, float duration);
    Tween To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end, float duration);
    Tween To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end, float duration);
    Tween To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end, float duration);
    // Types `content` over the duration, starting from what the getter gives. With richText, markup tags are
    // never split: they appear whole and at once. The part not yet revealed shows scramble characters.
    Tween Text(std::function<std::string()> get, std::function<void(const std::string&)> set,
               const std::string& content, float duration, bool richText = true,
               ScrambleMode scramble = ScrambleMode::None, std::string scrambleChars = {});

    // --- Transforms: the node is the target ----------------------------------------------------------------------
    Tween Move(Node* node, glm::vec3 worldEnd, float duration);
    Tween LocalMove(Node* node, glm::vec3 end, float duration);
    Tween LocalMoveX(Node* node, float x, float duration);
    Tween LocalMoveY(Node* node, float y, float duration);
    Tween Scale(Node* node, glm::vec3 end, float duration);
    Tween Scale(Node* node, float end, float duration);
    // Euler angles in degrees.
    Tween Rotate(Node* node, glm::vec3 end, float duration, RotateMode mode = RotateMode::Fast);
    // Random jolts that die away (fadeOut) and end where they began. randomness: degrees of direction change.
    Tween ShakePosition(Node* node, float duration, glm::vec3 strength = glm::vec3(3, 3, 0), int vibrato = 10,
                        float randomness = 90, bool snapping = false, bool fadeOut = true);
    Tween ShakeRotation(Node* node, float duration, glm::vec3 strength = glm::vec3(0, 0, 90), int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);
    Tween ShakeScale(Node* node, float duration, glm::vec3 strength = glm::vec3(1, 1, 0), int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
    // A springy push towards `punch` and back; elasticity 0..1 is how far it swings past the start.
    Tween PunchPosition(Node* node, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween PunchScale(Node* node, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween PunchRotation(Node* node, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Hops to a world position along `jumps` arcs of height `power` (world y).
    Tween Jump(Node* node, glm::vec3 worldEnd, float power, int jumps, float duration, bool local = false);
    // Through the points (a Catmull-Rom spline from the start position) at an even speed.
    Tween Path(Node* node, std::vector<glm::vec3> points, float duration, bool local = false);

    // --- Alpha and colour of a component of a kind that registered its accessors ------------------------------
    Tween Fade(Component* target, float end, float duration);
    Tween Colour(Component* target, glm::vec4 end, float duration);

    Sequence MakeSequence();

    // --- By target: each returns how many tweens it touched -----------------------------------------------------
    int KillTweensOf(const RefBase& target, bool complete = false);
    int KillTweensOf(const Object& target, bool complete = false) {
        return KillTweensOf(RefBase(target.Id()), complete);
    }
    int CompleteTweensOf(const RefBase& target);
    int CompleteTweensOf(const Object& target) { return CompleteTweensOf(RefBase(target.Id())); }
    int PauseTweensOf(const RefBase& target);
    int PauseTweensOf(const Object& target) { return PauseTweensOf(RefBase(target.Id())); }
    int PlayTweensOf(const RefBase& target);
    int PlayTweensOf(const Object& target) { return PlayTweensOf(RefBase(target.Id())); }
    bool IsTweening(const RefBase& target) const;
    bool IsTweening(const Object& target) const { return IsTweening(RefBase(target.Id())); }
    int KillAll(bool complete = false);
    // Every tween not marked global ends, uncompleted: what a scene switch ends, leaving what outlives the scene.
    int KillSceneTweens();
    // Tweens that play by themselves (not those inside sequences).
    size_t Count() const;

    // The frame system.
    void Tick(const FrameClock& clock) override;
    // Every tween not marked global ends, uncompleted.
    void OnSceneCleared() override;

private:
    friend class Tween;
    friend class Sequence;
    Tween Add(std::unique_ptr<detail::TweenState> state);
    Tween Transform(Node* node, std::unique_ptr<detail::TweenState> state);

    World& world_;
    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace vr
