// One emitter for every particle effect: sparkles, bursts, confetti, trails. It emits at a rate and in bursts, and
// each particle lives a random while with a random start speed, size, rotation (radians) and colour, falls by
// gravity, and changes size and colour over its life. Particles live in the node's space (they move with it) or in
// the world's (they stay where they were emitted). The same seed gives the same particles.
//
// Effects are taken and placed by callers that never return them, so an emitter that does not loop looks after
// itself when its last particle dies: it runs its finished callback (a pool's return), or else hides or destroys
// its node as `whenDone` says.
//
//     <ParticleEmitter picture="art/fx/Spark" rate="0" bursts="0:24" lifetime="0.4 0.8" speed="3 6"
//                      startSize="0.2 0.4"
//                      gravity="0 -6" sizeOverLife="0:1 1:0" whenDone="Hide"/>
#pragma once
#include "engine/anim/Curve.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Callback.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vr {

VR_ENUM(ParticleSpace, int32_t, Local = 0, World = 1)
VR_ENUM(ParticleFinish, int32_t, Keep = 0, Hide = 1, Destroy = 2)

// Bursts as "time:count" pairs: "0:20 0.5:8".
struct ParticleBursts {
    std::vector<std::pair<float, int32_t>> list;
    bool operator==(const ParticleBursts&) const = default;
};
template <>
struct FieldText<ParticleBursts> {
    static bool Parse(std::string_view text, ParticleBursts& out);
    static std::string Print(const ParticleBursts& bursts);
};

struct Particle {
    glm::vec2 position{0};  // in the node's units, or the world's
    glm::vec2 velocity{0};
    float age = 0;
    float life = 1;
    float size = 1;
    float rotation = 0;  // radians
    float spin = 0;      // radians a second
    glm::vec4 color{1};
    uint64_t movedTo = 0;  // the emitter's step up to which position, velocity and rotation are worked out
    uint64_t draws = 0;    // where its own random draws begin in the emitter's stream
};

class ParticleEmitter : public Renderable {
    VR_COMPONENT(ParticleEmitter, Renderable)
public:
    AssetAddress picture;
    float duration = 1;  // seconds of one emission cycle
    bool loop = false;
    bool playOnEnable = true;
    float rate = 10;  // particles a second
    ParticleBursts bursts;
    int32_t maxParticles = 200;
    // Ranges, min and max; one number means both.
    glm::vec2 lifetime{1, 1};
    glm::vec2 speed{1, 1};
    glm::vec2 startSize{0.2f, 0.2f};
    glm::vec2 startRotation{0, 0};  // radians
    glm::vec2 spin{0, 0};           // radians a second
    glm::vec4 colorA{1, 1, 1, 1};   // each particle's colour is between the two
    glm::vec4 colorB{1, 1, 1, 1};
    float angle = 90;    // degrees of the emission direction; 90 is up
    float spread = 360;  // degrees of the cone around it
    float radius = 0;    // particles start anywhere within this circle
    glm::vec2 gravity{0, 0};
    float drag = 0;                  // share of speed lost each second
    Curve sizeOverLife;              // a multiplier over life 0..1; empty keeps the start size
    Curve alphaOverLife;             // likewise for alpha
    glm::vec4 endColor{1, 1, 1, 1};  // the colour multiplier at the end of life, from white at birth
    ParticleSpace space = ParticleSpace::Local;
    int64_t seed = 0;  // 0 takes one from the node's name
    ParticleFinish whenDone = ParticleFinish::Hide;
    VR_FIELDS(picture, duration, loop, playOnEnable, rate, bursts, maxParticles, lifetime, speed, startSize,
              startRotation, spin, colorA, colorB, angle, spread, radius, gravity, drag, sizeOverLife, alphaOverLife,
              endColor, space, seed, whenDone)

public:
    // From the start of a cycle, with a fresh random stream; what is alive stays.
    void Play();
    // Emits no more; the particles alive live out their lives (or go at once with clear).
    void Stop(bool clear = false);
    void Clear();
    void SetSeed(int64_t value);
    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    std::span<const Particle> Particles() const {
        CatchUpMotion();
        return particles_;
    }
    // Replaces hiding or destroying when the emitter is done (a pool's return). Dropped when its owner goes.
    void SetFinishedCallback(OwnedCallback<ParticleEmitter&> callback) { onFinished_ = std::move(callback); }
    // Moves the simulation on; the frame loop calls it with the frame's time.
    void Simulate(float seconds);

    // The quads of the live particles, corners BL, TL, TR, BR, in the node's units (or the world's), with `uv`.
    void BuildQuads(const Rect& uv, glm::vec2 aspect, std::vector<TexturedQuad>& out) const;
    void Draw(DrawContext& context) override;

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    // The number the random stream gives when its counter reaches `counter`; a draw moves the counter on by a step.
    static float DrawAt(uint64_t counter);
    // Births up to the cap; how many were born.
    size_t Emit(int count);
    void Finish();
    // Works out the births and the motion of the steps that nobody has looked at yet, and writes each particle's age.
    void CatchUpMotion() const;
    // Ages every particle by a step and counts out those whose life is over.
    void Age(float seconds);
    // Lets go of the particles whose life is over, keeping the order of the rest.
    void Compact() const;

    // One step of the simulation, as the particles' motion takes it.
    struct Step {
        float seconds = 0;
        float keep = 1;  // of the speed, after drag
        glm::vec2 gravity{0};
    };

    // Most particles live and die unseen (a headless frame draws nothing), so their motion is worked out only when
    // something looks at them, step by step as the frames took it: the same arithmetic in the same order, so a
    // picture shows them where a frame-by-frame simulation would. Their ages are kept every step, as they decide
    // when the effect is done.
    mutable std::vector<Particle> particles_;
    // The particles born in one step share their age, as every step adds the same seconds to each of them: they lie
    // side by side in particles_, oldest first, and a step ages the group once and looks at its particles only once
    // its shortest life is reached. Those whose life is over stay where they lie, passed over, until somebody looks
    // or they outnumber the living: a frame's few deaths then cost a look at their group, not a move of every
    // particle after them.
    //
    // A birth draws only its life at once, which decides when the effect is done; the rest of its draws (where it
    // goes, how big, which colour) are drawn from its place in the stream when somebody looks, from the settings and
    // the node's place as they were at the birth.
    struct Birth {
        float angle = 0;
        float spread = 0;
        float radius = 0;
        glm::vec2 speed{0};
        glm::vec2 startSize{0};
        glm::vec2 startRotation{0};
        glm::vec2 spin{0};
        glm::vec4 colorA{1};
        glm::vec4 colorB{1};
        bool world = false;
        glm::mat4 toWorld{1};  // the node's world matrix, for particles in the world's space
    };
    struct Cohort {
        size_t count = 0;  // the places it holds in particles_
        size_t alive = 0;  // of them, the living
        float age = 0;
        float firstEnd = 0;          // the shortest life among the living
        mutable bool drawn = false;  // the births' other draws are worked out
        Birth birth;
    };
    // Fills in what the unseen births have not drawn yet.
    void DrawBirths() const;
    static void DrawBirth(Particle& p, const Birth& birth);
    mutable std::vector<Cohort> cohorts_;
    mutable size_t dead_ = 0;            // particles whose life is over, still in particles_
    mutable std::vector<Step> unmoved_;  // the steps from movedUpTo_ on
    mutable uint64_t movedUpTo_ = 0;
    uint64_t steps_ = 0;
    std::vector<TexturedQuad> quads_;  // kept between frames so that drawing allocates nothing
    // The picture as last found, and the stamp of the address it was found for: looked up again only when `picture`
    // changes.
    const Picture* resolved_ = nullptr;
    uint64_t resolvedStamp_ = 0;
    OwnedCallback<ParticleEmitter&> onFinished_;
    uint64_t random_ = 0;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    size_t nextBurst_ = 0;
    bool emitting_ = false;
    bool finished_ = false;
};

}  // namespace vr
