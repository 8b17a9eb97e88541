#include "engine/anim/ParticleEmitter.h"
#include "engine/base/StableSort.h"

#include "engine/base/TextNumber.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureLookup.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace vr {

VR_REGISTER_COMPONENT(ParticleEmitter)

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Steps of motion kept unworked at most, so that an emitter that nobody looks at for long holds no long list.
constexpr size_t kMaxUnmoved = 120;
// How far one draw moves the random stream's counter (splitmix64's).
constexpr uint64_t kStreamStep = 0x9e3779b97f4a7c15ull;
// A particle's draws: its direction and speed, two for its place when the emitter has a radius, its life, size,
// rotation, spin and colour. The life is the third or the fifth.
constexpr uint64_t kDraws = 7;
constexpr uint64_t kPlaceDraws = 2;
constexpr uint64_t kLifeDraw = 3;

// Near enough the most particles, and the most groups of those born in one step, that an emitter's settings keep
// alive at once: room for them is made at its first birth, where a blast's fresh effects grew to them one doubling
// at a time, an allocation and a copy each, in the frames that the blast took.
struct Peak {
    size_t particles = 0;
    size_t groups = 0;
};

// At least one and at most `cap`; a settings' figure that is no number takes one.
size_t Count(float figure, size_t cap) {
    if (!(figure >= 1)) return 1;
    return figure >= static_cast<float>(cap) ? cap : static_cast<size_t>(figure);
}

Peak PeakOf(const ParticleBursts& bursts, float rate, float duration, bool loop, glm::vec2 lifetime, int32_t cap) {
    const float life = std::max({lifetime.x, lifetime.y, 0.0f});
    // A looping emitter's bursts come round again while the last round's particles live.
    const float rounds = loop && duration > 0 ? std::ceil(life / duration) + 1 : 1;
    float burst = 0;
    for (const auto& [time, count] : bursts.list) burst += static_cast<float>(count);
    const float byRate = std::max(rate, 0.0f) * life + 1;
    const size_t particles = Count(burst * rounds + byRate, static_cast<size_t>(std::max(cap, 1)));
    return {particles, Count(static_cast<float>(bursts.list.size()) * rounds + byRate, particles)};
}

// Room for the particles, their groups and the steps kept unworked, made once for an emitter's life.
template <typename Particles, typename Groups, typename Steps>
void MakeRoom(Particles& particles, Groups& groups, Steps& steps, const Peak& peak, size_t wanted) {
    particles.reserve(std::max(wanted, peak.particles));
    groups.reserve(peak.groups);
    steps.reserve(kMaxUnmoved);
}

}  // namespace

bool FieldText<ParticleBursts>::Parse(std::string_view text, ParticleBursts& out) {
    ParticleBursts parsed;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size()) break;
        size_t j = text.find(' ', i);
        if (j == std::string_view::npos) j = text.size();
        std::string_view word = text.substr(i, j - i);
        i = j;
        const size_t colon = word.find(':');
        if (colon == std::string_view::npos) return false;
        const std::optional<float> time = ParseFloat(word.substr(0, colon));
        const std::optional<float> count = ParseFloat(word.substr(colon + 1));
        if (!time || !count || *time < 0 || *count < 0 || *count != std::floor(*count)) return false;
        parsed.list.emplace_back(*time, static_cast<int32_t>(*count));
    }
    StableSort(parsed.list, [](const auto& a, const auto& b) { return a.first < b.first; });
    out = std::move(parsed);
    return true;
}

std::string FieldText<ParticleBursts>::Print(const ParticleBursts& bursts) {
    std::string s;
    for (const auto& [time, count] : bursts.list) s += fmt::format("{}{}:{}", s.empty() ? "" : " ", time, count);
    return s;
}

float ParticleEmitter::DrawAt(uint64_t counter) {
    uint64_t z = counter;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleEmitter::SetSeed(int64_t value) {
    seed = value;
    random_ = static_cast<uint64_t>(value);
}

void ParticleEmitter::Play() {
    uint64_t s = static_cast<uint64_t>(seed);
    if (s == 0) {
        s = 1469598103934665603ull;
        for (unsigned char c : GetNode().Name()) s = (s ^ c) * 1099511628211ull;
    }
    random_ = s;
    cycleTime_ = 0;
    rateCarry_ = 0;
    nextBurst_ = 0;
    emitting_ = true;
    finished_ = false;
    Wake();
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

void ParticleEmitter::Clear() {
    particles_.clear();
    cohorts_.clear();
    dead_ = 0;
    unmoved_.clear();
    movedUpTo_ = steps_;
}

void ParticleEmitter::OnEnable() {
    if (!playOnEnable) return;
    // An effect made ahead of play (a pool's) has its room made then, not in the frames of its first use.
    if (particles_.capacity() == 0)
        MakeRoom(particles_, cohorts_, unmoved_, PeakOf(bursts, rate, duration, loop, lifetime, maxParticles), 0);
    Clear();
    Play();
}

void ParticleEmitter::Update(float dt) { Simulate(dt); }

size_t ParticleEmitter::Emit(int count) {
    // The cap counts the living only.
    if (dead_ > 0 && particles_.size() + static_cast<size_t>(count) > static_cast<size_t>(maxParticles)) Compact();
    // A burst's room at once, with the vector's own doubling beyond it; at the first birth, room for all the
    // settings keep alive at once.
    const size_t wanted = std::min(particles_.size() + static_cast<size_t>(count), static_cast<size_t>(maxParticles));
    if (particles_.capacity() == 0) {
        MakeRoom(particles_, cohorts_, unmoved_, PeakOf(bursts, rate, duration, loop, lifetime, maxParticles), wanted);
    } else if (wanted > particles_.capacity()) {
        particles_.reserve(std::max(wanted, 2 * particles_.capacity()));
    }
    const uint64_t place = radius > 0 ? kPlaceDraws : 0;
    size_t born = 0;
    for (int i = 0; i < count && static_cast<int32_t>(particles_.size()) < maxParticles; ++i, ++born) {
        Particle p;
        p.draws = random_;
        p.life = std::max(lifetime.x + (lifetime.y - lifetime.x) * DrawAt(random_ + (kLifeDraw + place) * kStreamStep),
                          1e-3f);
        random_ += (kDraws + place) * kStreamStep;
        p.movedTo = steps_;
        particles_.push_back(p);
    }
    return born;
}

void ParticleEmitter::DrawBirth(Particle& p, const Birth& b) {
    uint64_t counter = p.draws;
    auto next = [&counter] { return DrawAt(counter += kStreamStep); };
    auto range = [&next](glm::vec2 r) { return r.x + (r.y - r.x) * next(); };
    const float direction = (b.angle + (next() - 0.5f) * b.spread) * kPi / 180.0f;
    const float v = range(b.speed);
    p.velocity = glm::vec2(std::cos(direction), std::sin(direction)) * v;
    if (b.radius > 0) {
        const float a = next() * 2 * kPi;
        const float r = b.radius * std::sqrt(next());
        p.position = glm::vec2(std::cos(a), std::sin(a)) * r;
    }
    next();  // the life, drawn at the birth
    p.size = range(b.startSize);
    p.rotation = range(b.startRotation);
    p.spin = range(b.spin);
    p.color = b.colorA + (b.colorB - b.colorA) * next();
    if (b.world) {
        // Born where the emitter was; the node moving later leaves them behind.
        const glm::vec3 origin(b.toWorld * glm::vec4(glm::vec3(p.position, 0), 1));
        const glm::vec3 ahead(b.toWorld * glm::vec4(glm::vec3(p.position + p.velocity, 0), 1));
        p.position = glm::vec2(origin);
        p.velocity = glm::vec2(ahead - origin);
    }
}

void ParticleEmitter::DrawBirths() const {
    size_t at = 0;
    for (const Cohort& c : cohorts_) {
        if (!c.drawn)
            for (size_t i = at; i < at + c.count; ++i) DrawBirth(particles_[i], c.birth);
        c.drawn = true;
        at += c.count;
    }
}

void ParticleEmitter::Simulate(float seconds) {
    if (seconds < 0) seconds = 0;
    size_t born = 0;
    if (emitting_ && rate == 0 && !loop && nextBurst_ >= bursts.list.size()) {
        // Its bursts are out and it has no rate, as most effects soon after their start: the step only brings the
        // cycle's end nearer, as the walk of the cycle below would.
        cycleTime_ += std::min(seconds, std::max(duration - cycleTime_, 0.0f));
        if (!(cycleTime_ < duration)) emitting_ = false;
    } else if (emitting_) {
        float remaining = seconds;
        // A cycle boundary inside the step replays the bursts of the next cycle.
        while (emitting_) {
            const float step = std::min(remaining, std::max(duration - cycleTime_, 0.0f));
            cycleTime_ += step;
            remaining -= step;
            rateCarry_ += rate * step;
            const int byRate = static_cast<int>(rateCarry_);
            rateCarry_ -= static_cast<float>(byRate);
            if (byRate > 0) born += Emit(byRate);
            while (nextBurst_ < bursts.list.size() && bursts.list[nextBurst_].first <= cycleTime_) {
                born += Emit(bursts.list[nextBurst_].second);
                ++nextBurst_;
            }
            if (cycleTime_ < duration) break;
            if (!loop) {
                emitting_ = false;
                break;
            }
            cycleTime_ = 0;
            nextBurst_ = 0;
            if (remaining <= 0 || duration <= 0) break;
        }
    }
    if (particles_.empty()) {
        Clear();
    } else {
        if (unmoved_.size() >= kMaxUnmoved) CatchUpMotion();
        // Room for every step kept at once, which an instance keeps from one use to the next.
        if (unmoved_.capacity() == 0) unmoved_.reserve(kMaxUnmoved);
        unmoved_.push_back({seconds, std::max(0.0f, 1.0f - drag * seconds), gravity});
        if (born > 0) {
            Cohort& cohort = cohorts_.emplace_back();
            cohort.count = born;
            cohort.alive = born;
            cohort.birth = {.angle = angle,
                            .spread = spread,
                            .radius = radius,
                            .speed = speed,
                            .startSize = startSize,
                            .startRotation = startRotation,
                            .spin = spin,
                            .colorA = colorA,
                            .colorB = colorB,
                            .world = space == ParticleSpace::World,
                            .toWorld = space == ParticleSpace::World ? GetNode().WorldMatrix() : glm::mat4(1)};
            cohort.firstEnd = std::numeric_limits<float>::infinity();
            for (size_t i = particles_.size() - born; i < particles_.size(); ++i)
                cohort.firstEnd = std::min(cohort.firstEnd, particles_[i].life);
        }
        Age(seconds);
        ++steps_;
    }
    // A looping one stopped stays in, as a change of its settings may yet finish it.
    if (emitting_ || !particles_.empty() || (loop && !finished_)) return;
    // Done with nothing alive, every step until the next play would only clear what is clear: the emitter leaves the
    // frame loop as it stands until a play wakes it. It does so before it says it is done, as what its finish does
    // (a pool's return, a destroy) may take it away.
    Clear();
    Rest();
    if (!finished_) Finish();
}

void ParticleEmitter::Age(float seconds) {
    bool ending = false;
    for (Cohort& c : cohorts_) {
        c.age += seconds;
        ending |= c.age >= c.firstEnd;
    }
    if (!ending) return;
    size_t at = 0;
    for (Cohort& c : cohorts_) {
        if (c.age >= c.firstEnd) {
            size_t alive = 0;
            c.firstEnd = std::numeric_limits<float>::infinity();
            for (size_t i = at; i < at + c.count; ++i) {
                const float life = particles_[i].life;
                if (c.age >= life) continue;
                ++alive;
                c.firstEnd = std::min(c.firstEnd, life);
            }
            dead_ += c.alive - alive;
            c.alive = alive;
        }
        at += c.count;
    }
    if (dead_ == particles_.size()) {
        particles_.clear();
        cohorts_.clear();
        dead_ = 0;
    } else if (dead_ > particles_.size() - dead_) {
        Compact();
    }
}

void ParticleEmitter::Compact() const {
    if (dead_ == 0) return;
    // One pass in order: a group with no deaths moves up whole, the others keep their living.
    auto in = particles_.begin();
    auto out = particles_.begin();
    size_t keptCohorts = 0;
    for (size_t k = 0; k < cohorts_.size(); ++k) {
        Cohort& c = cohorts_[k];
        const auto end = in + static_cast<std::ptrdiff_t>(c.count);
        if (c.alive == c.count) {
            out = in == out ? end : std::move(in, end, out);
            in = end;
        } else {
            for (; in != end; ++in) {
                if (c.age >= in->life) continue;
                // Up to the first that died, each living particle is where it stays.
                if (out != in) *out = *in;
                ++out;
            }
            c.count = c.alive;
        }
        if (c.count == 0) continue;
        if (keptCohorts != k) cohorts_[keptCohorts] = c;
        ++keptCohorts;
    }
    // What this step has emitted so far belongs to no group yet.
    out = in == out ? particles_.end() : std::move(in, particles_.end(), out);
    particles_.erase(out, particles_.end());
    cohorts_.resize(keptCohorts);
    dead_ = 0;
}

void ParticleEmitter::CatchUpMotion() const {
    Compact();
    DrawBirths();
    size_t at = 0;
    for (const Cohort& c : cohorts_)
        for (size_t end = at + c.count; at < end; ++at) particles_[at].age = c.age;
    for (auto& p : particles_)
        for (uint64_t step = std::max(p.movedTo, movedUpTo_); step < steps_; ++step) {
            const Step& s = unmoved_[static_cast<size_t>(step - movedUpTo_)];
            p.velocity = (p.velocity + s.gravity * s.seconds) * s.keep;
            p.position += p.velocity * s.seconds;
            p.rotation += p.spin * s.seconds;
        }
    for (auto& p : particles_) p.movedTo = steps_;
    unmoved_.clear();
    movedUpTo_ = steps_;
}

void ParticleEmitter::Finish() {
    finished_ = true;
    if (onFinished_.IsLive()) {
        World::Guard("particles finished", [this] { onFinished_(*this); });
        return;
    }
    if (whenDone == ParticleFinish::Hide)
        GetNode().SetActive(false);
    else if (whenDone == ParticleFinish::Destroy)
        GetWorld().Destroy(GetNode());
}

void ParticleEmitter::BuildQuads(const Rect& uv, glm::vec2 aspect, std::vector<TexturedQuad>& out) const {
    CatchUpMotion();
    out.clear();
    for (const auto& p : particles_) {
        const float life = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float size = p.size * (sizeOverLife.Empty() ? 1.0f : sizeOverLife.Evaluate(life));
        glm::vec4 color = p.color * (glm::vec4(1) + (endColor - glm::vec4(1)) * life);
        if (!alphaOverLife.Empty()) color.a *= alphaOverLife.Evaluate(life);
        const glm::vec2 half = aspect * (size * 0.5f);
        const float c = std::cos(p.rotation), s = std::sin(p.rotation);
        auto corner = [&](float x, float y) {
            const glm::vec2 local(x * half.x, y * half.y);
            return p.position + glm::vec2(local.x * c - local.y * s, local.x * s + local.y * c);
        };
        TexturedQuad q;
        q.corners = {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
        q.colors = {color, color, color, color};
        q.uv = uv;
        out.push_back(q);
    }
}

void ParticleEmitter::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    const Picture* p = LookUpPicture(picture, {resolved_, resolvedStamp_}, context);
    if (!p || !p->Ready()) return;
    // The longer side of the picture is the particle's size.
    glm::vec2 aspect(1);
    if (p->size.x > 0 && p->size.y > 0)
        aspect = p->size.x >= p->size.y ? glm::vec2(1, p->size.y / p->size.x) : glm::vec2(p->size.x / p->size.y, 1);
    // A frame only counted places the particles too: where they are decides which earlier calls the draws after them
    // may join, so that a twinkle over one card lets the next cards' pictures join the first card's calls.
    BuildQuads(DrawContext::UvOf(*p), aspect, quads_);
    context.GetRenderer().Draw(
        QuadListDraw{.texture = context.TextureOf(*p),
                     .world = space == ParticleSpace::World ? glm::mat4(1) : GetNode().WorldMatrix(),
                     .quads = quads_,
                     .bounds = {},
                     .style = StyleFor(context)});
}

}  // namespace vr
