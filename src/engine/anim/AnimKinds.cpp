// What the animation layer adds to templates (<Clip>, <Transition>) and how it reaches the alpha and colour of the
// engine's drawing components. Made once, on the first tween engine, so that it never depends on link order.
#include "engine/anim/AnimKinds.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/Templates.h"
#include "engine/base/StableSort.h"
#include "engine/base/TextNumber.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"

#include <optional>

namespace vr {
namespace {

// Matches the text exactly, so "True", "yes" and an empty value all give nullopt. The callers then
// report the setting and leave their own default in place.
std::optional<bool> Flag(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// Clips and transitions on one node share a single player: whichever directive is built first adds
// it, and the later ones find it here.
ClipPlayer& PlayerOn(Node& node) {
    if (auto* p = node.Get<ClipPlayer>()) return *p;
    return node.Add<ClipPlayer>();
}

// Turns each attribute other than "node" into a track of its own, so an element with "node" and
// two more attributes adds two tracks. An attribute that fails to parse is reported and skipped,
// and the rest are still added.
void BuildTrack(const TemplateElement& element, Clip& clip, TemplateBuild& build) {
    std::string node;
    for (const auto& [k, v] : element.attributes)
        if (k == "node") node = v;
    // The node's name was read in a pass of its own above, because "node" may stand after the
    // attributes that need it.
    bool any = false;
    for (const auto& [k, v] : element.attributes) {
        if (k == "node") continue;
        // Set before parsing, so that an attribute with a bad value gets its own error and not
        // "has no keys" as well.
        any = true;
        ClipTrack track;
        std::string error;
        if (!ParseClipTrack(k, v, track, error)) {
            build.Error(element, error);
            continue;
        }
        track.node = node;
        track.source = fmt::format("{}:{}", build.File(), element.line);
        clip.tracks.push_back(std::move(track));
    }
    if (!any) build.Error(element, "has no keys");
}

// Without a readable time and a non-empty name the event is dropped. An unknown setting is
// reported, but the event is still added.
void BuildEvent(const TemplateElement& element, Clip& clip, TemplateBuild& build) {
    const std::string* time = element.Attribute("time");
    const std::string* name = element.Attribute("name");
    auto at = time ? ParseFloat(*time) : std::nullopt;
    if (!at || !name || name->empty()) return build.Error(element, "needs time=\"seconds\" and name=\"...\"");
    for (const auto& [k, v] : element.attributes)
        if (k != "time" && k != "name") build.Error(element, fmt::format("has no setting '{}'", k));
    clip.events.push_back({*at, *name});
}

// Fills a clip from its settings, then its children, and hands it to the node's player last. A bad
// setting is reported and building goes on; only a missing name drops the whole clip.
void BuildClip(const TemplateElement& element, Node& node, TemplateBuild& build) {
    auto clip = std::make_shared<Clip>();
    // Stays empty when no length is given or it cannot be parsed; the clip's length then comes
    // from its contents below.
    std::optional<float> length;
    bool isDefault = false;
    for (const auto& [k, v] : element.attributes) {
        if (k == "name") {
            clip->name = v;
        } else if (k == "length") {
            length = ParseFloat(v);
            if (!length || *length < 0) build.Error(element, fmt::format("length=\"{}\" is not seconds", v));
        } else if (k == "loop" || k == "default") {
            auto f = Flag(v);
            if (!f)
                build.Error(element, fmt::format("{}=\"{}\" is not true or false", k, v));
            else if (k == "loop")
                clip->loop = *f;
            else
                isDefault = *f;
        } else if (k == "layer") {
            auto layer = ParseFloat(v);
            // Compared before the cast, which would cut 0.5 down to 0 and let it through.
            if (!layer || (*layer != 0 && *layer != 1))
                build.Error(element, fmt::format("layer=\"{}\" is not 0 or 1", v));
            else
                clip->layer = static_cast<int>(*layer);
        } else {
            build.Error(element, fmt::format("has no setting '{}'", k));
        }
    }
    if (clip->name.empty()) return build.Error(element, "needs name=\"...\"");
    for (const auto& child : element.children) {
        if (child.tag == "Track")
            BuildTrack(child, *clip, build);
        else if (child.tag == "Event")
            BuildEvent(child, *clip, build);
        else
            build.Error(child, "is not a Track or an Event");
    }
    // Starting from 0 gives a clip without tracks or events the length 0. With the last key at 0.5
    // and an event at 0.8 the length is 0.8, but a given length wins even when shorter: with
    // length="0.3" it is 0.3. A negative one, reported above, is passed over here too.
    float last = 0;
    for (const auto& t : clip->tracks) last = std::max(last, t.LastKeyTime());
    for (const auto& e : clip->events) last = std::max(last, e.time);
    clip->length = length && *length >= 0 ? *length : last;
    // Stable, so events at the same time keep the order they have in the template.
    StableSort(clip->events, [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    clip->hash = ClipHash(clip->name);
    // Asked for only now, so that a clip refused above does not leave an empty player on the node.
    ClipPlayer& player = PlayerOn(node);
    // The name has to be copied before the next line moves the clip away.
    if (isDefault) player.defaultClip = clip->name;
    player.AddClip(std::move(clip));
}

// A setting with a bad value is reported and keeps its default. The three checks at the end drop
// the transition altogether, before a player is added for it.
void BuildTransition(const TemplateElement& element, Node& node, TemplateBuild& build) {
    ClipTransition t;
    for (const auto& [k, v] : element.attributes) {
        if (k == "from")
            t.from = v;
        else if (k == "to")
            t.to = v;
        else if (k == "trigger")
            t.trigger = v;
        else if (k == "bool")
            t.boolName = v;
        else if (k == "value" || k == "fade" || k == "layer") {
            // The one flag among these three settings, so it is read here and skips the number
            // parsing below.
            if (k == "value") {
                auto f = Flag(v);
                if (!f)
                    build.Error(element, fmt::format("value=\"{}\" is not true or false", v));
                else
                    t.boolValue = *f;
                continue;
            }
            auto n = ParseFloat(v);
            if (!n || *n < 0 || (k == "layer" && *n > 1))
                build.Error(element, fmt::format("{}=\"{}\" does not fit", k, v));
            else if (k == "fade")
                t.fade = *n;
            else
                t.layer = static_cast<int>(*n);
        } else {
            build.Error(element, fmt::format("has no setting '{}'", k));
        }
    }
    if (t.from.empty() || t.to.empty()) return build.Error(element, "needs from=\"clip or *\" and to=\"clip\"");
    if (!t.trigger.empty() && !t.boolName.empty()) return build.Error(element, "takes a trigger or a bool, not both");
    // "*" names no particular clip whose end could start the transition, so something else has to
    // set it off.
    if (t.OnExit() && t.from == "*") return build.Error(element, "from any clip needs a trigger or a bool");
    PlayerOn(node).AddTransition(std::move(t));
}

}  // namespace

// Later calls return at once, so the directives and accessors are not registered a second time.
void RegisterAnimationKinds() {
    static bool done = false;
    if (done) return;
    done = true;
    Templates::RegisterDirective("Clip", BuildClip);
    Templates::RegisterDirective("Transition", BuildTransition);
    ComponentKind::Register(ClipPlayer::StaticKind());
    ComponentKind::Register(ParticleEmitter::StaticKind());

    // The casts are unchecked: each pair of functions relies on being given a component of the
    // kind it is registered for. Alpha here is the fourth channel of the colour, not a field of
    // its own.
    RegisterAlphaAccess(Renderable::StaticKind(),
                        {[](const Component& c) { return static_cast<const Renderable&>(c).color.a; },
                         [](Component& c, float a) { static_cast<Renderable&>(c).color.a = a; }});
    // Writes all four channels, so a colour tween also overwrites what an alpha tween set on the
    // same component.
    RegisterColorAccess(Renderable::StaticKind(),
                        {[](const Component& c) { return static_cast<const Renderable&>(c).color; },
                         [](Component& c, const glm::vec4& v) { static_cast<Renderable&>(c).color = v; }});
    // A label keeps its alpha apart from its colour, so fading it leaves the colour's own fourth
    // channel untouched.
    RegisterAlphaAccess(Label::StaticKind(), {[](const Component& c) { return static_cast<const Label&>(c).alpha; },
                                              [](Component& c, float a) { static_cast<Label&>(c).alpha = a; }});
    RegisterColorAccess(Label::StaticKind(),
                        {[](const Component& c) { return static_cast<const Label&>(c).color; },
                         [](Component& c, const glm::vec4& v) { static_cast<Label&>(c).color = v; }});
    // A group gets alpha access only; no colour access is registered for it here.
    RegisterAlphaAccess(CanvasGroup::StaticKind(),
                        {[](const Component& c) { return static_cast<const CanvasGroup&>(c).alpha; },
                         [](Component& c, float a) { static_cast<CanvasGroup&>(c).alpha = a; }});
    // A skeleton fades and tints as one figure, through the colour it lays over all its parts.
    RegisterAlphaAccess(Skeleton::StaticKind(),
                        {[](const Component& c) { return static_cast<const Skeleton&>(c).color.a; },
                         [](Component& c, float a) { static_cast<Skeleton&>(c).color.a = a; }});
    RegisterColorAccess(Skeleton::StaticKind(),
                        {[](const Component& c) { return static_cast<const Skeleton&>(c).color; },
                         [](Component& c, const glm::vec4& v) { static_cast<Skeleton&>(c).color = v; }});
}

}  // namespace vr
