// What tweens animate: values through a getter and setter, and the transform tweens, shakes, punches, jumps and
// paths built on them.
#include "engine/anim/TweenState.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vr {

namespace {

using detail::TweenBody;
using detail::TweenCore;
using detail::TweenState;

constexpr float kPi = std::numbers::pi_v<float>;

template <typename T>
T Mix(const T& a, const T& b, float f) {
    if constexpr (std::is_same_v<T, int>)
        return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * f));
    else
        return a + (b - a) * f;
}

// The general body. Start and end are fixed once in Begin, and Apply mixes them afresh, so no
// rounding error builds up from frame to frame. Derived bodies change the end in Adjust or the way
// there in Apply.
template <typename T>
class ValueBody : public TweenBody {
public:
    ValueBody(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), endArg_(end) {}
    // Runs when the tween first moves, not when it is made, so the start is the value at that
    // moment and a SetRelative chained after the factory call still counts. With a start of 10 and
    // an argument of 5 the end is 15 when relative, else 5.
    void Begin(TweenCore&, const TweenState& state) override {
        start_ = get_ ? get_() : T{};
        end_ = state.relative ? start_ + endArg_ : endArg_;
        Adjust(state);
    }
    void Apply(float eased, int loop, const TweenState& state) override {
        float f = eased;
        // An incremental loop carries on where the last one ended: from 0 to 10, loop 2 at eased
        // 0.5 mixes at 2.5 and shows 25. The other loop types go over the same range again.
        if (state.loopType == LoopType::Incremental) f += static_cast<float>(loop);
        if (set_) set_(Mix(start_, end_, f));
    }

protected:
    // The last step of Begin: start_ and end_ are already worked out, so an override may read both
    // and rewrite end_.
    virtual void Adjust(const TweenState&) {}
    std::function<T()> get_;
    std::function<void(T)> set_;
    T endArg_;
    T start_{};
    T end_{};
};

// Fast turns take the short way round on each axis; the add modes add to the start.
class RotateBody final : public ValueBody<glm::vec3> {
public:
    RotateBody(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end, RotateMode mode)
        : ValueBody(std::move(get), std::move(set), end), mode_(mode) {}

private:
    // Angles are in degrees. Both add modes turn by the argument from the start; with relative
    // set, Begin has already made that same sum. A mode that neither branch names keeps its end as
    // given and turns the whole way, several rounds if asked.
    void Adjust(const TweenState& state) override {
        if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
            if (!state.relative) end_ = start_ + endArg_;
        } else if (mode_ == RotateMode::Fast) {
            for (int i = 0; i < 3; ++i) {
                // The remainder is the same turn brought between -180 and 180. From 350 to 10 the
                // plain difference is -340 and the remainder 20, so the end becomes 370 and the
                // axis goes forwards by 20. The end may therefore lie outside 0..360.
                float delta = std::remainder(end_[i] - start_[i], 360.0f);
                end_[i] = start_[i] + delta;
            }
        }
    }
    RotateMode mode_;
};

// Random jolts at evenly spaced times around the start value, ending on it.
class ShakeBody final : public TweenBody {
public:
    ShakeBody(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, float duration, glm::vec3 strength,
              int vibrato, float randomness, bool snapping, bool fadeOut)
        : get_(std::move(get)),
          set_(std::move(set)),
          duration_(duration),
          strength_(strength),
          vibrato_(vibrato),
          randomness_(randomness),
          snapping_(snapping),
          fadeOut_(fadeOut) {}

    // Draws all jolts up front, so Apply only has to interpolate. The count is vibrato times
    // seconds, but at least two: one jolt and the closing rest point. Vibrato 10 over 0.5 s gives
    // 5 points, four jolts that fade by 0.8, 0.6, 0.4 and 0.2, then rest.
    void Begin(TweenCore& core, const TweenState&) override {
        start_ = get_();
        const int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato_) * duration_)));
        float angle = core.NextRandom() * 360.0f;
        points_.clear();
        for (int i = 0; i < count - 1; ++i) {
            const float fade = fadeOut_ ? static_cast<float>(count - 1 - i) / static_cast<float>(count) : 1.0f;
            // Each jolt points away from the one before, off the exact opposite by at most
            // randomness_ degrees either way. With a randomness of 0 the shake swings along one
            // line in x and y.
            angle += 180.0f + (core.NextRandom() * 2 - 1) * randomness_;
            const float r = angle * kPi / 180.0f;
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            // The angle covers x and y only, so z changes sides from jolt to jolt and varies in
            // size between half and full strength.
            const float z = side * (0.5f + 0.5f * core.NextRandom());
            points_.push_back(glm::vec3(std::cos(r), std::sin(r), z) * strength_ * fade);
        }
        // No offset at all: the last stretch leads back to the start value.
        points_.push_back(glm::vec3(0));
    }
    void Apply(float eased, int, const TweenState&) override {
        // Progress is spread evenly over the points, each reached from the one before and the
        // first from rest. With 5 points, eased 0.5 gives 2.5, halfway from point 1 to point 2.
        // The cap on the index holds it on the last point once eased reaches 1.
        const float at = eased * static_cast<float>(points_.size());
        const size_t i = std::min(static_cast<size_t>(at), points_.size() - 1);
        const glm::vec3 from = i == 0 ? glm::vec3(0) : points_[i - 1];
        glm::vec3 offset = Mix(from, points_[i], std::clamp(at - static_cast<float>(i), 0.0f, 1.0f));
        if (eased >= 1) offset = glm::vec3(0);
        // The offset goes on the start read in Begin, not on the current value, so jolts do not
        // pile up. Whatever else writes the same value during the shake is overwritten.
        glm::vec3 v = start_ + offset;
        if (snapping_) v = glm::round(v);
        set_(v);
    }

private:
    std::function<glm::vec3()> get_;
    std::function<void(glm::vec3)> set_;
    float duration_;
    glm::vec3 strength_;
    int vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    glm::vec3 start_{0};
    std::vector<glm::vec3> points_;
};

// A swing towards the punch and back that dies away; the swings past the start shrink by the elasticity.
class PunchBody final : public TweenBody {
public:
    PunchBody(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 punch, int vibrato,
              float elasticity)
        : get_(std::move(get)),
          set_(std::move(set)),
          punch_(punch),
          vibrato_(std::max(1, vibrato)),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}
    void Begin(TweenCore&, const TweenState&) override { start_ = get_(); }
    // vibrato_ counts half swings, by turns towards the punch and past the start. With vibrato 4
    // and elasticity 0.5, eased 0.125 has a sine of 1 and gives 0.875 of the punch; eased 0.375
    // has a sine of -1 and gives -0.5 * 0.625 = -0.3125 of it. Elasticity 0 rests on the start
    // during the back swings. The last factor falls to 0, so the punch ends where it began.
    void Apply(float eased, int, const TweenState&) override {
        float swing = std::sin(eased * kPi * static_cast<float>(vibrato_));
        if (swing < 0) swing *= elasticity_;
        set_(start_ + punch_ * swing * (1 - eased));
    }

private:
    std::function<glm::vec3()> get_;
    std::function<void(glm::vec3)> set_;
    glm::vec3 punch_;
    int vibrato_;
    float elasticity_;
    glm::vec3 start_{0};
};

// Travels the straight line that ValueBody sets up and lays a row of equal hops over its y, so the
// start and a relative end come from the base's Begin.
class JumpBody final : public ValueBody<glm::vec3> {
public:
    JumpBody(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end, float power, int jumps)
        : ValueBody(std::move(get), std::move(set), end), power_(power), jumps_(std::max(1, jumps)) {}
    void Apply(float eased, int, const TweenState&) override {
        glm::vec3 p = Mix(start_, end_, eased);
        // The fraction of hop is the place within the current jump, and 4f(1 - f) is a parabola: 0
        // at take-off and landing, 1 halfway. With 2 jumps and a power of 3, eased 0.25 gives hop
        // 0.5 and a height of 3. From eased 1 on f stays 1, so no further hop begins.
        const float hop = eased * static_cast<float>(jumps_);
        const float f = eased >= 1 ? 1.0f : hop - std::floor(hop);
        p.y += power_ * 4 * f * (1 - f);
        set_(p);
    }

private:
    float power_;
    int jumps_;
};

// A Catmull-Rom spline through the start and the points, walked at an even speed.
class PathBody final : public TweenBody {
public:
    PathBody(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, std::vector<glm::vec3> points)
        : get_(std::move(get)), set_(std::move(set)), points_(std::move(points)) {}

    // Builds the knots, then measures the curve as a running sum of short chords, 16 to a segment.
    // Entry k of lengths_ is thus the distance covered at k / 16 segments: entry 20 stands a
    // quarter into segment 1. Apply relies on this layout. Relative points are offsets from the
    // start, not from the point before.
    void Begin(TweenCore&, const TweenState& state) override {
        glm::vec3 start = get_();
        knots_.assign(1, start);
        for (const auto& p : points_) knots_.push_back(state.relative ? start + p : p);
        lengths_.assign(1, 0.0f);
        glm::vec3 previous = knots_.front();
        for (size_t seg = 0; seg + 1 < knots_.size(); ++seg)
            for (int i = 1; i <= kSamples; ++i) {
                glm::vec3 q = At(seg, static_cast<float>(i) / kSamples);
                lengths_.push_back(lengths_.back() + glm::length(q - previous));
                previous = q;
            }
    }
    void Apply(float eased, int, const TweenState&) override {
        // With no points there is only the start knot and no segment to walk, so the value is left
        // alone.
        if (knots_.size() < 2) return;
        if (eased >= 1) return set_(knots_.back());
        // Equal steps of the spline's own parameter cover unequal distances, so the distance
        // wanted is looked up in lengths_ and turned back into a parameter.
        const float want = eased * lengths_.back();
        // Finds the chord that holds the distance. With lengths 0, 2, 4 and a want of 3, the first
        // longer entry is 2, so the chord runs from entry 1 to entry 2, within is 0.5 and u is 1.5
        // / 16.
        auto it = std::upper_bound(lengths_.begin(), lengths_.end(), want);
        size_t sample = std::clamp<size_t>(static_cast<size_t>(it - lengths_.begin()), 1, lengths_.size() - 1);
        const float a = lengths_[sample - 1], b = lengths_[sample];
        // Repeated points make chords of no length, which must not be divided by.
        const float within = b > a ? (want - a) / (b - a) : 0.0f;
        const float u = (static_cast<float>(sample - 1) + within) / kSamples;
        // The whole part of u is the segment and its fraction the place inside it. The cap keeps a
        // u that falls right on the last knot in the last segment.
        const size_t seg = std::min(static_cast<size_t>(u), knots_.size() - 2);
        set_(At(seg, u - static_cast<float>(seg)));
    }

private:
    static constexpr int kSamples = 16;
    // Beyond either end the end knot is repeated. That gives the outer segments the neighbours the
    // spline asks for, and lets a path of a single point work.
    glm::vec3 Knot(ptrdiff_t i) const {
        i = std::clamp<ptrdiff_t>(i, 0, static_cast<ptrdiff_t>(knots_.size()) - 1);
        return knots_[static_cast<size_t>(i)];
    }
    // Runs between knots seg and seg + 1: t = 0 gives the first exactly and t = 1 the second, so
    // segments meet without a gap. p0 and p3 only shape the bend.
    glm::vec3 At(size_t seg, float t) const {
        const auto i = static_cast<ptrdiff_t>(seg);
        const glm::vec3 p0 = Knot(i - 1), p1 = Knot(i), p2 = Knot(i + 1), p3 = Knot(i + 2);
        const float t2 = t * t, t3 = t2 * t;
        return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                       (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
    }
    std::function<glm::vec3()> get_;
    std::function<void(glm::vec3)> set_;
    std::vector<glm::vec3> points_;
    std::vector<glm::vec3> knots_;
    std::vector<float> lengths_;
};

// --- Typed text ----------------------------------------------------------------------------------------------------

bool IsTagName(std::string_view name) { return name == "color" || name == "size" || name == "b" || name == "font"; }

// Length of a well-formed known tag at `i` ("<b>", "</color>", "<size=40>"), or 0.
size_t TagAt(std::string_view s, size_t i) {
    if (s[i] != '<') return 0;
    size_t close = s.find('>', i);
    if (close == std::string_view::npos) return 0;
    std::string_view inner = s.substr(i + 1, close - i - 1);
    if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
    // Cuts off a value, so a colour tag with its code is tested as plain "color". The whole name
    // must match: "bold" in brackets stays ordinary text although it begins with b.
    std::string_view name = inner.substr(0, inner.find('='));
    return IsTagName(name) ? close - i + 1 : 0;
}

// Reads the byte count of a character from the top bits of its first byte. A stray continuation
// byte counts as 1, so the splitter moves on past it.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xe) return 3;
    if ((lead >> 3) == 0x1e) return 4;
    return 1;
}

struct TextPiece {
    std::string text;
    bool tag = false;
};

// Cuts the text into whole tags and single characters. The bytes of one character stay together,
// so the reveal does not cut it in half.
std::vector<TextPiece> SplitText(std::string_view s, bool richText) {
    std::vector<TextPiece> out;
    for (size_t i = 0; i < s.size();) {
        if (size_t tag = richText ? TagAt(s, i) : 0) {
            out.push_back({std::string(s.substr(i, tag)), true});
            i += tag;
            continue;
        }
        // A character cut short by the end of the text is taken as far as it goes.
        size_t n = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
        out.push_back({std::string(s.substr(i, n)), false});
        i += n;
    }
    return out;
}

// For Custom the view points into the string passed in, which must outlive it; TextBody passes its
// own member. With an empty set the caller falls back on the old text.
std::string_view ScrambleSet(ScrambleMode mode, const std::string& custom) {
    switch (mode) {
        case ScrambleMode::All:
            return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        case ScrambleMode::Uppercase:
            return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        case ScrambleMode::Lowercase:
            return "abcdefghijklmnopqrstuvwxyz";
        case ScrambleMode::Numerals:
            return "0123456789";
        case ScrambleMode::Custom:
            return custom;
        case ScrambleMode::None:
            break;
    }
    return {};
}

// Reveals the content's characters in order. Tags are kept whole and all present from the start, so the markup
// stays balanced; what is not yet revealed shows the old text's characters or scramble characters.
class TextBody final : public TweenBody {
public:
    TextBody(std::function<std::string()> get, std::function<void(const std::string&)> set, const std::string& content,
             bool richText, ScrambleMode scramble, std::string scrambleChars)
        : get_(std::move(get)),
          set_(std::move(set)),
          content_(SplitText(content, richText)),
          richText_(richText),
          scramble_(scramble),
          scrambleChars_(std::move(scrambleChars)) {
        // Tags are left out of the count, so progress is spread over the characters alone: the
        // word Hi inside a pair of bold tags makes four pieces but a visible_ of 2.
        for (const auto& p : content_) visible_ += p.tag ? 0 : 1;
    }
    void Begin(TweenCore& core, const TweenState&) override {
        // Apply gets no core, so it is kept here for the scramble's random stream. The core owns
        // the tween's state, and through it this body, so the pointer does not outlast it.
        core_ = &core;
        old_.clear();
        // Only the old text's characters are kept. Its tags would end up among the new ones and
        // upset their balance.
        for (auto& p : SplitText(get_ ? get_() : std::string(), richText_))
            if (!p.tag) old_.push_back(std::move(p.text));
    }
    void Apply(float eased, int, const TweenState&) override {
        // The small addend makes up for float rounding just below a whole number, which would hold
        // a character back. With 10 characters, eased 0.35 shows 3.
        const size_t shown =
            eased >= 1 ? visible_ : static_cast<size_t>(std::floor(eased * static_cast<float>(visible_) + 1e-4f));
        const std::string_view pool = ScrambleSet(scramble_, scrambleChars_);
        std::string out;
        size_t index = 0;
        for (const auto& p : content_) {
            if (p.tag) {
                out += p.text;
                continue;
            }
            // The part not yet revealed keeps its place: new text ABCD over old text wxyz with two
            // shown reads AByz. Scramble characters take the place of the old ones and are drawn
            // anew at each call. Where the old text is shorter, nothing fills the gap.
            if (index < shown)
                out += p.text;
            else if (!pool.empty())
                out += pool[static_cast<size_t>(core_->NextRandom() * static_cast<float>(pool.size())) % pool.size()];
            else if (index < old_.size())
                out += old_[index];
            ++index;
        }
        // The surplus of a longer old text stays until the last new character is shown, then goes
        // at once, so the finished text is exactly the content.
        if (pool.empty())
            for (size_t i = visible_; i < old_.size() && shown < visible_; ++i) out += old_[i];
        set_(out);
    }

private:
    std::function<std::string()> get_;
    std::function<void(const std::string&)> set_;
    std::vector<TextPiece> content_;
    size_t visible_ = 0;
    bool richText_;
    ScrambleMode scramble_;
    std::string scrambleChars_;
    std::vector<std::string> old_;
    TweenCore* core_ = nullptr;
};

// --- Accessors of a node's transform; they capture only a Ref ------------------------------------------------------

struct NodeAccess {
    // Each closure copies the Ref, since it lives on in the tween's body after this short-lived
    // struct is gone.
    Ref<Node> node;
    std::function<glm::vec3()> WorldPosition() const {
        return [n = node] { return n->WorldPosition(); };
    }
    std::function<void(glm::vec3)> SetWorldPosition() const {
        return [n = node](glm::vec3 v) { n->SetWorldPosition(v); };
    }
    std::function<glm::vec3()> LocalPosition() const {
        return [n = node] { return n->LocalPosition(); };
    }
    std::function<void(glm::vec3)> SetLocalPosition() const {
        return [n = node](glm::vec3 v) { n->SetLocalPosition(v); };
    }
    std::function<glm::vec3()> Scale() const {
        return [n = node] { return n->LocalScale(); };
    }
    std::function<void(glm::vec3)> SetScale() const {
        return [n = node](glm::vec3 v) { n->SetLocalScale(v); };
    }
    std::function<glm::vec3()> Euler() const {
        return [n = node] { return n->LocalEuler(); };
    }
    std::function<void(glm::vec3)> SetEuler() const {
        return [n = node](glm::vec3 v) { n->SetLocalEuler(v); };
    }
};

// An object already being destroyed counts as missing. The factories then return an empty handle,
// on which chained calls do nothing.
bool Missing(const Node* node) { return !node || node->Destroying(); }
bool Missing(const Component* c) { return !c || c->Destroying(); }

// Nothing is read here; the getter first runs in Begin. A negative duration counts as 0, which
// Goto shows at its end straight away.
template <typename T>
std::unique_ptr<TweenState> ValueState(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    auto s = std::make_unique<TweenState>();
    s->duration = std::max(duration, 0.0f);
    s->body = std::make_unique<ValueBody<T>>(std::move(get), std::move(set), end);
    return s;
}

std::unique_ptr<TweenState> BodyState(std::unique_ptr<TweenBody> body, float duration) {
    auto s = std::make_unique<TweenState>();
    s->duration = std::max(duration, 0.0f);
    s->body = std::move(body);
    return s;
}

}  // namespace

// The To tweens have no target at first, so KillTweensOf does not find them, and no object's end
// stops them, until SetTarget names one.
Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Add(ValueState(std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(std::function<int()> get, std::function<void(int)> set, int end, float duration) {
    return Add(ValueState(std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end, float duration) {
    return Add(ValueState(std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end, float duration) {
    return Add(ValueState(std::move(get), std::move(set), end, duration));
}
Tween Tweens::To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end, float duration) {
    return Add(ValueState(std::move(get), std::move(set), end, duration));
}

Tween Tweens::Text(std::function<std::string()> get, std::function<void(const std::string&)> set,
                   const std::string& content, float duration, bool richText, ScrambleMode scramble,
                   std::string scrambleChars) {
    return Add(BodyState(std::make_unique<TextBody>(std::move(get), std::move(set), content, richText, scramble,
                                                    std::move(scrambleChars)),
                         duration));
}

// Gives the node tweens below their target, by which they can be found and are stopped once the
// node is gone. It is set before Add because Add counts the target.
Tween Tweens::Transform(Node* node, std::unique_ptr<TweenState> state) {
    if (Missing(node)) return {};
    state->target = RefBase(node->Id());
    return Add(std::move(state));
}

// Start and end are world positions and are written as such at each step, so the node heads for
// the same world point even if its parent moves meanwhile.
Tween Tweens::Move(Node* node, glm::vec3 worldEnd, float duration) {
    if (Missing(node)) return {};
    NodeAccess a{node};
    return Transform(node, ValueState(a.WorldPosition(), a.SetWorldPosition(), worldEnd, duration));
}

Tween Tweens::LocalMove(Node* node, glm::vec3 end, float duration) {
    if (Missing(node)) return {};
    NodeAccess a{node};
    return Transform(node, ValueState(a.LocalPosition(), a.SetLocalPosition(), end, duration));
}

Tween Tweens::LocalMoveX(Node* node, float x, float duration) {
    if (Missing(node)) return {};
    Ref<Node> n(node);
    return Transform(node, ValueState<float>([n] { return n->LocalPosition().x; },
                                             [n](float v) {
                                                 // The position is read again at each step and only x
                                                 // replaced, so an x and a y tween can run on one
                                                 // node side by side.
                                                 glm::vec3 p = n->LocalPosition();
                                                 n->SetLocalPosition(glm::vec3(v, p.y, p.z));
                                             },
                                             x, duration));
}

Tween Tweens::LocalMoveY(Node* node, float y, float duration) {
    if (Missing(node)) return {};
    Ref<Node> n(node);
    return Transform(node, ValueState<float>([n] { return n->LocalPosition().y; },
                                             [n](float v) {
                                                 glm::vec3 p = n->LocalPosition();
                                                 n->SetLocalPosition(glm::vec3(p.x, v, p.z));
                                             },
                                             y, duration));
}

Tween Tweens::Scale(Node* node, glm::vec3 end, float duration) {
    if (Missing(node)) return {};
    NodeAccess a{node};
    return Transform(node, ValueState(a.Scale(), a.SetScale(), end, duration));
}

Tween Tweens::Scale(Node* node, float end, float duration) { return Scale(node, glm::vec3(end), duration); }

Tween Tweens::Rotate(Node* node, glm::vec3 end, float duration, RotateMode mode) {
    if (Missing(node)) return {};
    NodeAccess a{node};
    return Transform(node, BodyState(std::make_unique<RotateBody>(a.Euler(), a.SetEuler(), end, mode), duration));
}

Tween Tweens::ShakePosition(Node* node, float duration, glm::vec3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    if (Missing(node)) return {};
    NodeAccess a{node};
    // The body needs the duration as well, since the number of jolts depends on it.
    auto body = std::make_unique<ShakeBody>(a.LocalPosition(), a.SetLocalPosition(), duration, strength, vibrato,
                                            randomness, snapping, fadeOut);
    // Linear makes eased the plain share of time, so the jolts come at an even pace. The default
    // ease is at 0.75 by half time and would crowd them into the beginning. A SetEase by the
    // caller still replaces it.
    return Transform(node, BodyState(std::move(body), duration)).SetEase(Ease::Linear);
}

Tween Tweens::ShakeRotation(Node* node, float duration, glm::vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    if (Missing(node)) return {};
    NodeAccess a{node};
    // The strength is in degrees here, one value for each Euler axis.
    auto body =
        std::make_unique<ShakeBody>(a.Euler(), a.SetEuler(), duration, strength, vibrato, randomness, false, fadeOut);
    return Transform(node, BodyState(std::move(body), duration)).SetEase(Ease::Linear);
}

Tween Tweens::ShakeScale(Node* node, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut) {
    if (Missing(node)) return {};
    NodeAccess a{node};
    auto body =
        std::make_unique<ShakeBody>(a.Scale(), a.SetScale(), duration, strength, vibrato, randomness, false, fadeOut);
    return Transform(node, BodyState(std::move(body), duration)).SetEase(Ease::Linear);
}

Tween Tweens::PunchPosition(Node* node, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    if (Missing(node)) return {};
    NodeAccess a{node};
    auto body = std::make_unique<PunchBody>(a.LocalPosition(), a.SetLocalPosition(), punch, vibrato, elasticity);
    return Transform(node, BodyState(std::move(body), duration)).SetEase(Ease::Linear);
}

// The punch is added to the scale, not multiplied: from 1, a punch of 0.2 peaks a little below
// 1.2, as the swing is already fading on its way out.
Tween Tweens::PunchScale(Node* node, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    if (Missing(node)) return {};
    NodeAccess a{node};
    auto body = std::make_unique<PunchBody>(a.Scale(), a.SetScale(), punch, vibrato, elasticity);
    return Transform(node, BodyState(std::move(body), duration)).SetEase(Ease::Linear);
}

Tween Tweens::PunchRotation(Node* node, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    if (Missing(node)) return {};
    NodeAccess a{node};
    auto body = std::make_unique<PunchBody>(a.Euler(), a.SetEuler(), punch, vibrato, elasticity);
    return Transform(node, BodyState(std::move(body), duration)).SetEase(Ease::Linear);
}

Tween Tweens::Jump(Node* node, glm::vec3 end, float power, int jumps, float duration, bool local) {
    if (Missing(node)) return {};
    NodeAccess a{node};
    auto body = local ? std::make_unique<JumpBody>(a.LocalPosition(), a.SetLocalPosition(), end, power, jumps)
                      : std::make_unique<JumpBody>(a.WorldPosition(), a.SetWorldPosition(), end, power, jumps);
    // Jumps and paths set no ease, so the default or the caller's shapes their speed.
    return Transform(node, BodyState(std::move(body), duration));
}

Tween Tweens::Path(Node* node, std::vector<glm::vec3> points, float duration, bool local) {
    if (Missing(node)) return {};
    NodeAccess a{node};
    auto body = local ? std::make_unique<PathBody>(a.LocalPosition(), a.SetLocalPosition(), std::move(points))
                      : std::make_unique<PathBody>(a.WorldPosition(), a.SetWorldPosition(), std::move(points));
    return Transform(node, BodyState(std::move(body), duration));
}

// Works on any component whose kind, or a base of it, has a registered alpha accessor. Other kinds
// are logged and give an empty handle.
Tween Tweens::Fade(Component* target, float end, float duration) {
    if (Missing(target)) return {};
    const AlphaAccess* access = FindAlphaAccess(target->Kind());
    if (!access) {
        Log::Error("cannot fade a {}: it has no alpha", target->Kind().Name());
        return {};
    }
    Ref<Component> c(target);
    AlphaAccess acc = *access;
    Tween t =
        Add(ValueState<float>([c, acc] { return acc.get(*c); }, [c, acc](float v) { acc.set(*c, v); }, end, duration));
    // Add ran without a target, so it is set through the handle, which also keeps the target
    // counts right; writing the field alone would not.
    return t.SetTarget(*target);
}

// Hands the setter all four channels, alpha included. With a Fade on the same target at the same
// time, whichever is applied later in the frame wins.
Tween Tweens::Colour(Component* target, glm::vec4 end, float duration) {
    if (Missing(target)) return {};
    const ColorAccess* access = FindColorAccess(target->Kind());
    if (!access) {
        Log::Error("cannot tween the colour of a {}: it has none", target->Kind().Name());
        return {};
    }
    Ref<Component> c(target);
    ColorAccess acc = *access;
    Tween t = Add(ValueState<glm::vec4>([c, acc] { return acc.get(*c); }, [c, acc](glm::vec4 v) { acc.set(*c, v); },
                                        end, duration));
    return t.SetTarget(*target);
}

}  // namespace vr
