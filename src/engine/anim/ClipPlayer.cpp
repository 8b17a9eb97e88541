/*
 * Plays clips on a fixed number of layers and writes what they sample into nodes and components.
 * Update scales the time and calls Advance, which runs transitions, moves each layer on, fires
 * events and completions, and then samples the layers in order, so a higher layer overwrites a
 * lower one on the same property. Handlers and step tracks can start or stop clips in the middle
 * of this, so a layer's serial changes with each start or stop and the code compares it after
 * running them. Tracks reach their targets through bindings, which are made on first use and kept
 * by index. With nothing left to play the component rests until Wake.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace vr {

VR_REGISTER_COMPONENT(ClipPlayer)

namespace {

// Finds a component's "picture" field, plain text or an address: how a clip swaps a sprite's or an image's picture.
class PictureFieldFinder final : public FieldVisitor {
public:
    void Visit(std::string_view name, const FieldRef& field) override {
        // The first matching field wins; later ones are passed over.
        if (!found && name == "picture" && (field.type == FieldType::String || field.type == FieldType::Custom))
            found = field;
    }
    std::optional<FieldRef> found;
};

// The result points into the component, so it is looked up again for each read or write and not
// kept in the binding.
std::optional<FieldRef> PictureField(Component& c) {
    PictureFieldFinder finder;
    c.VisitFields(finder);
    return finder.found;
}

std::string ReadText(const FieldRef& field) {
    return field.type == FieldType::String ? *static_cast<const std::string*>(field.data)
                                           : field.customPrint(field.data);
}

// An address field keeps its stamp, and with it what was looked up for it, when given the text it holds.
void WriteText(const FieldRef& field, const std::string& text) {
    if (field.type == FieldType::Custom) {
        field.customParse(field.data, text);
        return;
    }
    auto& value = *static_cast<std::string*>(field.data);
    if (value != text) value = text;
}

bool IsStep(ClipProperty p) { return p == ClipProperty::Active || p == ClipProperty::Picture; }

// How many of a sampled value's four numbers a write of the property uses.
size_t WrittenChannels(ClipProperty p) {
    switch (p) {
        case ClipProperty::Position:
        case ClipProperty::Scale:
            return 3;
        case ClipProperty::Rotation:
        case ClipProperty::Alpha:
            return 1;
        case ClipProperty::Colour:
        case ClipProperty::Active:
        case ClipProperty::Picture:
            break;
    }
    return 4;
}

}  // namespace

// --- Clips ---------------------------------------------------------------------------------------------------------

void ClipPlayer::AddClip(std::shared_ptr<const Clip> clip) {
    if (!clip) return;
    for (auto& existing : clips_)
        if (existing->name == clip->name) {
            existing = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

// Order matters: RunTransitions takes the first that fits. A resting player has to wake, because
// the new transition may already hold.
void ClipPlayer::AddTransition(ClipTransition transition) {
    transitions_.push_back(std::move(transition));
    Wake();
}

// A mix has a direction: "a" to "b" says nothing of "b" to "a", which falls back to defaultMix
// until it is set.
void ClipPlayer::SetMix(std::string_view from, std::string_view to, float seconds) {
    for (Mix& m : mixes_)
        if (m.from == from && m.to == to) {
            m.seconds = seconds;
            return;
        }
    mixes_.push_back({std::string(from), std::string(to), seconds});
}

float ClipPlayer::MixTime(std::string_view from, std::string_view to) const {
    for (const Mix& m : mixes_)
        if (m.from == from && m.to == to) return m.seconds;
    return defaultMix;
}

void ClipPlayer::AddEvent(std::string_view clip, float time, std::string name) {
    for (auto& c : clips_) {
        if (c->name != clip) continue;
        // Clips are shared by every copy of a template, so the event goes into a copy that belongs
        // to this player alone.
        auto copy = std::make_shared<Clip>(*c);
        // upper_bound puts the event after those already at the same time, so they fire in the
        // order they were added.
        auto at = std::upper_bound(copy->events.begin(), copy->events.end(), time,
                                   [](float t, const ClipEvent& e) { return t < e.time; });
        copy->events.insert(at, ClipEvent{time, std::move(name)});
        // Layers playing the clip move to the copy without a restart. This has to come before c is
        // replaced, since c is what they are compared with. SampleLayer then sees a new clip
        // address and drops the places that point into the old clip's curves.
        for (auto& layer : layers_)
            if (layer.clip == c) layer.clip = copy;
        c = std::move(copy);
        return;
    }
    Log::Error("'{}' has no clip '{}' to add an event to", GetNode().Name(), clip);
}

// Counts tracks, not targets: two tracks on one missing node add two. It makes the bindings as it
// goes, so it also logs what is missing and records setup values at the moment of the call.
int ClipPlayer::CheckTracks() {
    int missing = 0;
    for (const auto& clip : clips_)
        for (const auto& track : clip->tracks) {
            const Binding& b = bindings_[BindingIndex(track)];
            const bool needsComponent = track.property == ClipProperty::Alpha ||
                                        track.property == ClipProperty::Colour ||
                                        track.property == ClipProperty::Picture;
            if (!b.target || (needsComponent && !b.component)) ++missing;
        }
    return missing;
}

const Clip* ClipPlayer::Find(std::string_view name) const {
    for (const auto& c : clips_)
        if (c->name == name) return c.get();
    return nullptr;
}

const Clip* ClipPlayer::Find(uint32_t hash) const {
    for (const auto& c : clips_)
        if (c->hash == hash) return c.get();
    return nullptr;
}

float ClipPlayer::ClipLength(std::string_view name) const {
    const Clip* c = Find(name);
    return c ? c->length : 0.0f;
}

// --- Playing -------------------------------------------------------------------------------------------------------

int ClipPlayer::LayerOf(const Clip* clip, int requested) const {
    int layer = requested >= 0 ? requested : (clip ? clip->layer : 0);
    return std::clamp(layer, 0, kLayers - 1);
}

void ClipPlayer::CompleteMissing(const OwnedCallback<>& onComplete) {
    if (!onComplete.IsLive()) return;
    // As if the clip had no length: it completes, but not inside the call that asked for it.
    After(0, [onComplete] { onComplete(); });
}

void ClipPlayer::Play(std::string_view name, ClipPlay options) {
    const Clip* clip = Find(name);
    if (!clip) return CompleteMissing(options.onComplete);
    Layer& layer = layers_[static_cast<size_t>(LayerOf(clip, options.layer))];
    // Playing outright drops whatever was lined up behind the current clip. EndPass calls
    // StartOnLayer itself for that reason.
    layer.queue.clear();
    for (const auto& c : clips_)
        if (c.get() == clip) return StartOnLayer(layer, c, std::move(options));
}

void ClipPlayer::Play(uint32_t hash, ClipPlay options) {
    const Clip* clip = Find(hash);
    if (!clip) return CompleteMissing(options.onComplete);
    // Goes on by name, so the clip that starts is the first with that name.
    Play(clip->name, std::move(options));
}

void ClipPlayer::CrossFade(std::string_view name, float seconds, float normalizedTime, int layer) {
    // The fade is given outright, so mix times play no part, even when it is 0.
    Play(name, ClipPlay{.normalizedTime = normalizedTime, .layer = layer, .fade = seconds});
}

// A queued clip waits for the end of the current pass, not for the end of all looping: EndPass
// takes it at the first pass that completes.
void ClipPlayer::Queue(std::string_view name, ClipPlay options) {
    const Clip* clip = Find(name);
    if (!clip) return CompleteMissing(options.onComplete);
    const int index = LayerOf(clip, options.layer);
    Layer& layer = layers_[static_cast<size_t>(index)];
    // With nothing running no pass would end to release the queue, so the clip starts now.
    if (!layer.clip || layer.finished) return Play(name, std::move(options));
    for (const auto& c : clips_) {
        if (c.get() != clip) continue;
        layer.queue.emplace_back(c, std::move(options));
        return;
    }
}

// Puts a clip on a layer in place of what was there. The steps have an order: the mix time needs
// the old clip's name and the fade needs the values the nodes show now, so both are taken before
// layer.clip changes and the new clip is sampled.
void ClipPlayer::StartOnLayer(Layer& layer, std::shared_ptr<const Clip> clip, ClipPlay options) {
    layer.fadeFrom.clear();
    const float mix = layer.clip ? MixTime(layer.clip->name, clip->name) : 0.0f;
    layer.fadeLength = std::max(options.fade.value_or(mix), 0.0f);
    layer.fadeTime = 0;
    if (layer.fadeLength > 0)
        for (const auto& track : clip->tracks) {
            // Step values cannot be blended; they switch at once even during a fade.
            if (IsStep(track.property)) continue;
            const size_t index = BindingIndex(track);
            Binding& b = bindings_[index];
            if (Node* target = b.target.Get()) layer.fadeFrom.push_back({index, Read(b, *target)});
        }
    layer.loop = options.loop.value_or(clip->loop);
    const float t = std::max(options.normalizedTime, 0.0f);
    // A looping clip wraps and any other stops at its end: with a length of 0.4, a normalized time
    // of 2.25 starts at 0.25 * 0.4 = 0.1 when looping and at 0.4 when not.
    layer.time = layer.loop && clip->length > 0 ? std::fmod(t, 1.0f) * clip->length : std::min(t, 1.0f) * clip->length;
    layer.clip = std::move(clip);
    layer.finished = false;
    // Makes the first step include events at exactly the start time, which the usual range leaves
    // out.
    layer.fresh = true;
    layer.passes = 0;
    layer.onComplete = std::move(options.onComplete);
    layer.completeEachLoop = options.completeEachLoop;
    // Tells a StepLayer or FireEvents further up the stack that its clip has been replaced. It
    // changes even when the same clip starts again, which a comparison of clips would miss.
    ++layer.serial;
    Wake();
    // Shown at once, so that a clip started after this frame's updates is not drawn a frame late; its events at
    // the start time still fire on the first advance.
    SampleLayer(layer);
}

// Leaves the nodes in the pose they have and drops the completion callback without calling it. The
// serial changes so that a step in progress, when a handler calls this, returns before it touches
// the empty clip.
void ClipPlayer::Stop(int index) {
    if (index < 0 || index >= kLayers) return;
    Layer& layer = layers_[static_cast<size_t>(index)];
    layer.clip.reset();
    layer.queue.clear();
    layer.onComplete = {};
    layer.fadeFrom.clear();
    ++layer.serial;
}

void ClipPlayer::StopAll() {
    for (int i = 0; i < kLayers; ++i) Stop(i);
}

// A clip that has finished still counts as current until another replaces it or the layer is
// stopped. The view points into the clip's own name.
std::string_view ClipPlayer::Current(int layer) const {
    if (layer < 0 || layer >= kLayers) return {};
    const auto& clip = layers_[static_cast<size_t>(layer)].clip;
    return clip ? std::string_view(clip->name) : std::string_view();
}

uint32_t ClipPlayer::CurrentHash(int layer) const {
    if (layer < 0 || layer >= kLayers) return 0;
    const auto& clip = layers_[static_cast<size_t>(layer)].clip;
    return clip ? clip->hash : 0;
}

// An empty layer, or an index out of range, counts as finished.
bool ClipPlayer::Finished(int layer) const {
    if (layer < 0 || layer >= kLayers) return true;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    return !l.clip || l.finished;
}

bool ClipPlayer::Loops(int layer) const {
    if (layer < 0 || layer >= kLayers) return false;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    return l.clip && !l.finished && l.loop;
}

float ClipPlayer::Time(int layer) const {
    return layer >= 0 && layer < kLayers ? layers_[static_cast<size_t>(layer)].time : 0.0f;
}

float ClipPlayer::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= kLayers) return 0;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    if (!l.clip) return 0;
    // A clip with no length counts as done, which also avoids the division by zero.
    if (l.clip->length <= 0) return 1;
    // Whole passes count for looping clips: two passes done and 0.1 into a length of 0.4 give
    // 2.25.
    return static_cast<float>(l.passes) * (l.loop ? 1.0f : 0.0f) + l.time / l.clip->length;
}

// --- Parameters and events -----------------------------------------------------------------------------------------

void ClipPlayer::SetTrigger(std::string_view name) {
    if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.emplace_back(name);
    Wake();
}

void ClipPlayer::ResetTrigger(std::string_view name) { std::erase(triggers_, std::string(name)); }

void ClipPlayer::SetBool(std::string_view name, bool value) {
    Wake();
    for (auto& [n, v] : bools_)
        if (n == name) {
            v = value;
            return;
        }
    bools_.emplace_back(std::string(name), value);
}

bool ClipPlayer::GetBool(std::string_view name) const {
    for (const auto& [n, v] : bools_)
        if (n == name) return v;
    // A name never set reads as false, so a transition that waits for false can fire before any
    // SetBool.
    return false;
}

void ClipPlayer::AddEventListener(OwnedCallback<const std::string&> listener) {
    listeners_.push_back(std::move(listener));
}

// Calls the node's components that have a handler of this name first, then the listeners. The
// component list is read anew on each turn by index, because a handler may change it and an
// iterator would not survive that.
void ClipPlayer::FireEvent(const std::string& name) {
    Node& node = GetNode();
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Component* c = node.Components()[i].get();
        if (c->HasHandler(name)) World::Guard("clip event", [c, &name] { c->InvokeHandler(name); });
    }
    std::erase_if(listeners_, [](const auto& l) { return !l.IsLive(); });
    const auto listeners = listeners_;  // a listener may add another
    for (const auto& l : listeners) World::Guard("clip event", [&l, &name] { l(name); });
}

// Fires the events after from and up to and including to; inclusive adds those at from itself.
// Steps 0.1 to 0.2 and 0.2 to 0.3 thus fire an event at 0.2 once, in the first. Needs a clip on
// the layer. False means a handler started or stopped something there, and the caller must leave
// the layer alone.
bool ClipPlayer::FireEvents(int index, float from, float to, bool inclusive) {
    Layer& layer = layers_[static_cast<size_t>(index)];
    // Most clips have no events: every advance asks, and holding the clip for its handlers costs a count's change.
    if (layer.clip->events.empty()) return true;
    const uint64_t serial = layer.serial;
    const auto clip = layer.clip;  // kept alive while its handlers run
    for (const auto& e : clip->events) {
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !inclusive)) continue;
        FireEvent(e.name);
        // The rest of the old clip's events are dropped once it no longer plays.
        if (layer.serial != serial) return false;
    }
    return true;
}

// --- Advancing -----------------------------------------------------------------------------------------------------

void ClipPlayer::OnEnable() {
    // Each enabling starts the default clip from its beginning.
    if (!defaultClip.empty()) Play(defaultClip);
}

void ClipPlayer::Update(float dt) {
    const float seconds = unscaled ? GetWorld().Clock().unscaledDeltaTime : dt;
    Advance(seconds * speed);
    // A clip still playing on the first layer is the common answer, and needs no look at the rest.
    const Layer& first = layers_[0];
    if (first.clip && !first.finished) return;
    // SetTrigger, SetBool, AddTransition and the start of a clip wake it again.
    if (HasNothingToPlay()) Rest();
}

void ClipPlayer::Advance(float seconds) {
    // Most players have no transitions and play on one layer: the others cost a test each.
    if (!transitions_.empty()) RunTransitions();
    // A negative speed holds the clips still; they do not run backwards.
    seconds = std::max(seconds, 0.0f);
    for (int i = 0; i < kLayers; ++i) {
        Layer& layer = layers_[static_cast<size_t>(i)];
        if (!layer.clip) continue;
        // Most steps stay inside a clip that has no events: the time moves on and nothing else happens.
        if (!layer.finished && layer.clip->events.empty()) {
            const float to = layer.time + seconds;
            // Strictly less: a step that lands exactly on the length must go through StepLayer,
            // which finishes or loops the clip.
            if (to < layer.clip->length) {
                layer.fadeTime += seconds;
                // Without events there is nothing at the start time to fire, so the mark can go
                // here as well.
                layer.fresh = false;
                layer.time = to;
                continue;
            }
        }
        StepLayer(i, seconds);
    }
    Sample();
}

// Takes at most one transition per layer and advance, the first added that fits. It runs before
// the layers move, so the clip it starts gets this same step. Transitions taken on a clip's end
// are left to EndPass.
void ClipPlayer::RunTransitions() {
    for (int i = 0; i < kLayers; ++i) {
        Layer& layer = layers_[static_cast<size_t>(i)];
        const std::string_view current = layer.clip ? std::string_view(layer.clip->name) : std::string_view();
        for (const auto& t : transitions_) {
            if (t.layer != i || t.OnExit()) continue;
            // "*" matches an empty layer too.
            if (t.from != "*" && t.from != current) continue;
            // A trigger is used up by the layer that takes it, so a later layer no longer sees it
            // in this pass. A bool stays set, so a transition to the clip already there is
            // skipped; otherwise it would restart that clip on every advance. A trigger may
            // restart it.
            if (!t.trigger.empty()) {
                auto it = std::find(triggers_.begin(), triggers_.end(), t.trigger);
                if (it == triggers_.end()) continue;
                triggers_.erase(it);
            } else if (GetBool(t.boolName) != t.boolValue || t.to == current) {
                continue;
            }
            Play(t.to, ClipPlay{.layer = i, .fade = t.fade});
            // Leaving the loop here matters beyond picking one: current views the name of the clip
            // that Play has just replaced.
            break;
        }
    }
}

// Decides whether Update may rest. It must agree with RunTransitions: a condition that one honours
// and the other does not would leave a due transition asleep, or keep an idle player awake.
bool ClipPlayer::HasNothingToPlay() const {
    for (int i = 0; i < kLayers; ++i) {
        const Layer& layer = layers_[static_cast<size_t>(i)];
        if (layer.clip && (!layer.finished || layer.lastPose)) return false;
        // As RunTransitions asks, without consuming a trigger.
        const std::string_view current = layer.clip ? std::string_view(layer.clip->name) : std::string_view();
        for (const auto& t : transitions_) {
            if (t.layer != i || t.OnExit()) continue;
            if (t.from != "*" && t.from != current) continue;
            if (!t.trigger.empty()) {
                if (std::find(triggers_.begin(), triggers_.end(), t.trigger) != triggers_.end()) return false;
            } else if (GetBool(t.boolName) == t.boolValue && t.to != current) {
                return false;
            }
        }
    }
    return true;
}

// Moves one layer on by a step, pass by pass. With a looping clip of length 0.3 at time 0.2, a
// step of 0.5 aims at 0.7: the first pass ends and leaves 0.4, the second leaves 0.1, and the
// third turn stops there with passes at 2. The loop gives up after 1000 passes, so a tiny length
// cannot hold up the frame.
void ClipPlayer::StepLayer(int index, float seconds) {
    Layer& layer = layers_[static_cast<size_t>(index)];
    if (!layer.clip) return;
    layer.fadeTime += seconds;
    if (layer.finished) return;
    const float length = layer.clip->length;
    float from = layer.time;
    float to = from + seconds;
    bool inclusive = layer.fresh;
    layer.fresh = false;
    // A long step may run through several passes of a short looping clip; each pass completes in turn.
    for (int guard = 0; guard < 1000; ++guard) {
        if (to < length) {
            // The time is set before the events fire, so a handler that asks for it gets the new
            // one.
            layer.time = to;
            if (!layer.clip->events.empty()) FireEvents(index, from, to, inclusive);
            return;
        }
        layer.time = length;
        // False means the clip has been replaced or stopped, and length, from and to belong to the
        // old one.
        if (!FireEvents(index, from, length, inclusive)) return;
        // The end of the pass is shown before anything that may replace the clip runs.
        SampleLayer(layer);
        // A looping clip with no length ends as well, since subtracting 0 would never bring the
        // step inside a pass.
        if (!layer.loop || length <= 0) {
            // Set before EndPass, which reads it to tell a real end from the end of one loop.
            layer.finished = true;
            // Lets the Sample that closes this advance write the final pose in its place among the
            // layers, after which the clip lets go.
            layer.lastPose = true;
            EndPass(index);
            return;
        }
        to -= length;
        from = 0;
        // Events at time 0 belong to the new pass, and no earlier range has covered them.
        inclusive = true;
        // Moved on before EndPass, so a completion callback sees the time carried into the new
        // pass.
        layer.time = to;
        ++layer.passes;
        if (!EndPass(index)) return;
    }
}

// What follows the end of a pass, in order of precedence: the completion callback, the next queued
// clip, then a transition on exit. True means the layer still has the same clip and StepLayer may
// go on with it.
bool ClipPlayer::EndPass(int index) {
    Layer& layer = layers_[static_cast<size_t>(index)];
    const uint64_t serial = layer.serial;
    if (layer.finished || layer.completeEachLoop) {
        // Runs a copy, because the callback may start a clip here and so overwrite
        // layer.onComplete. On a real end the original is cleared beforehand: it fires once, and a
        // callback set by the new clip is not wiped afterwards.
        OwnedCallback<> done = layer.onComplete;
        if (layer.finished) layer.onComplete = {};
        if (done.IsLive()) World::Guard("clip completion", [&done] { done(); });
        if (layer.serial != serial) return false;
    }
    if (!layer.queue.empty()) {
        auto [clip, options] = std::move(layer.queue.front());
        // Taken off the queue before the start, since StartOnLayer samples at once and a step
        // track may run code that changes this queue.
        layer.queue.erase(layer.queue.begin());
        StartOnLayer(layer, std::move(clip), std::move(options));
        return false;
    }
    // A clip that loops on does not take exit transitions.
    if (!layer.finished) return true;
    for (const auto& t : transitions_)
        if (t.OnExit() && t.layer == index && t.from == layer.clip->name) {
            Play(t.to, ClipPlay{.layer = index, .fade = t.fade});
            return false;
        }
    return true;
}

// --- Poses ---------------------------------------------------------------------------------------------------------

size_t ClipPlayer::BindingIndex(const ClipTrack& track) {
    auto& list = bindings_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].property == track.property && list[i].node == track.node) return i;
    Binding b;
    b.node = track.node;
    b.property = track.property;
    Node& own = GetNode();
    Node* target = track.node.empty() ? &own : own.Find(track.node);
    // A bare name may lie at any depth; a path with a slash has to match from the player's node.
    if (!target && track.node.find('/') == std::string::npos) target = own.FindDeep(track.node);
    if (!target) Log::Error("{}: a clip track of '{}' names no node '{}'", track.source, own.Name(), track.node);
    b.target = target;
    if (target) {
        for (const auto& c : target->Components()) {
            const bool fits = (b.property == ClipProperty::Alpha && FindAlphaAccess(c->Kind())) ||
                              (b.property == ClipProperty::Colour && FindColorAccess(c->Kind())) ||
                              (b.property == ClipProperty::Picture && PictureField(*c).has_value());
            if (fits) {
                b.component = c.get();
                if (b.property == ClipProperty::Alpha) b.alpha = FindAlphaAccess(c->Kind());
                if (b.property == ClipProperty::Colour) b.colour = FindColorAccess(c->Kind());
                // The first component that fits is the one the track drives.
                break;
            }
        }
        if ((b.property == ClipProperty::Alpha || b.property == ClipProperty::Colour ||
             b.property == ClipProperty::Picture) &&
            !b.component)
            Log::Error("{}: a clip's {} track finds nothing to change on '{}'", track.source, EnumName(b.property),
                       target->Name());
        // Recorded before the first write through this binding, so SetupPose has something to
        // return to.
        b.setupValue = Read(b, *target);
        b.setupActive = target->ActiveSelf();
        if (b.property == ClipProperty::Picture && b.component)
            if (const auto field = PictureField(*b.component)) b.setupPicture = ReadText(*field);
    }
    list.push_back(std::move(b));
    return list.size() - 1;
}

// Packs the property into four numbers, unused ones 0. Without a component to ask, alpha reads as
// 1 and colour as opaque white. Rotation is the turn about z alone.
glm::vec4 ClipPlayer::Read(const Binding& b, Node& n) const {
    switch (b.property) {
        case ClipProperty::Position:
            return glm::vec4(n.LocalPosition(), 0);
        case ClipProperty::Scale:
            return glm::vec4(n.LocalScale(), 0);
        case ClipProperty::Rotation:
            return glm::vec4(n.LocalEuler().z, 0, 0, 0);
        case ClipProperty::Alpha:
            if (Component* c = b.component.Get(); c && b.alpha) return glm::vec4(b.alpha->get(*c), 0, 0, 0);
            return glm::vec4(1, 0, 0, 0);
        case ClipProperty::Colour:
            if (Component* c = b.component.Get(); c && b.colour) return b.colour->get(*c);
            return glm::vec4(1);
        case ClipProperty::Active:
        case ClipProperty::Picture:
            break;
    }
    return glm::vec4(0);
}

void ClipPlayer::Write(const Binding& b, Node& n, const glm::vec4& v) {
    switch (b.property) {
        case ClipProperty::Position:
            n.SetLocalPosition(glm::vec3(v));
            break;
        case ClipProperty::Scale:
            n.SetLocalScale(glm::vec3(v));
            break;
        case ClipProperty::Rotation:
            n.SetLocalRotation(v.x);
            break;
        case ClipProperty::Alpha:
            if (Component* c = b.component.Get(); c && b.alpha) b.alpha->set(*c, v.x);
            break;
        case ClipProperty::Colour:
            if (Component* c = b.component.Get(); c && b.colour) b.colour->set(*c, v);
            break;
        case ClipProperty::Active:
        case ClipProperty::Picture:
            break;
    }
}

void ClipPlayer::Sample() {
    // A clip that has ended wrote its last pose as it ended and then lets go, so that code and tweens may move
    // those nodes after it (and an idle player costs nothing).
    for (auto& layer : layers_) {
        if (layer.clip && (!layer.finished || layer.lastPose)) SampleLayer(layer);
        // Cleared for all layers, so an ended clip gets this last write once.
        layer.lastPose = false;
    }
}

// Gathers what sampling a track needs into one small record: the binding's index, the curves and
// which kind of write fits. The curve pointer leads into the clip, so a place must not be used
// with another one; SampleLayer drops its places when the clip changes.
ClipPlayer::TrackPlace ClipPlayer::PlaceOf(const ClipTrack& track) {
    // The places are walked on every frame; a new field that makes the record larger stops the
    // build here.
    static_assert(sizeof(TrackPlace) == 32);
    TrackPlace place;
    place.binding = static_cast<uint32_t>(BindingIndex(track));
    place.channels = track.channels.data();
    // A sampled value has four numbers, so further channels are ignored.
    place.count = static_cast<uint8_t>(std::min(track.channels.size(), size_t{4}));
    // The straight writes read channel 0 without asking, so a track with no channels must go the
    // long way.
    const bool some = place.count > 0;
    switch (track.property) {
        case ClipProperty::Position:
            place.write = some ? TrackWrite::Position : TrackWrite::Mixed;
            break;
        case ClipProperty::Scale:
            place.write = some ? TrackWrite::Scale : TrackWrite::Mixed;
            break;
        case ClipProperty::Rotation:
            place.write = some ? TrackWrite::Turn : TrackWrite::Mixed;
            break;
        case ClipProperty::Alpha:
            place.write = some ? TrackWrite::Fade : TrackWrite::Mixed;
            break;
        case ClipProperty::Active:
        case ClipProperty::Picture:
            place.write = TrackWrite::Step;
            break;
        case ClipProperty::Colour:
            place.write = TrackWrite::Mixed;
            break;
    }
    return place;
}

// Writes the layer's pose at its current time. The first sample after a start goes the long way
// and collects a place for each track; later ones take the quick walk as far as they can. While a
// fade runs, all number tracks go the long way to be mixed. Needs a clip on the layer.
void ClipPlayer::SampleLayer(Layer& layer) {
    const Clip& clip = *layer.clip;
    const float weight = layer.fadeLength > 0 ? std::clamp(layer.fadeTime / layer.fadeLength, 0.0f, 1.0f) : 1.0f;
    const bool whole = weight >= 1;
    // The fade is over: its starting values are no longer needed.
    if (whole) layer.fadeFrom.clear();
    // A track's binding never moves once made: the layer keeps each track's, so that a frame's sample compares no
    // names, and where its keys' search ended, so that a frame's sample walks no keys it passed.
    if (layer.boundClip != &clip || layer.boundSerial != layer.serial) {
        layer.boundClip = &clip;
        // The serial counts as well as the address: the same clip started again must begin its key
        // searches afresh.
        layer.boundSerial = layer.serial;
        layer.tracks.clear();
    }
    // Most tracks move, scale, turn or fade a node, with no fade between clips: the channels go straight into the
    // node's value, and what no channel covers keeps what it has (a position's depth, the depth of a scale of one or
    // two). False for a track that shows or swaps, or mixes, which is written the long way.
    const auto writeStraight = [](TrackPlace& place, const Binding& b, Node& target, float time) {
        const Curve* channels = place.channels;
        const size_t n = place.count;
        auto& keys = place.keys;
        switch (place.write) {
            case TrackWrite::Position: {
                glm::vec3 v = target.LocalPosition();
                v.x = channels[0].Evaluate(time, keys[0]);
                if (n > 1) v.y = channels[1].Evaluate(time, keys[1]);
                if (n > 2) v.z = channels[2].Evaluate(time, keys[2]);
                target.SetLocalPosition(v);
                return true;
            }
            case TrackWrite::Scale: {
                glm::vec3 v = target.LocalScale();
                v.x = channels[0].Evaluate(time, keys[0]);
                // One number scales both axes: "1.1" sets x and y to 1.1 and leaves z.
                v.y = n > 1 ? channels[1].Evaluate(time, keys[1]) : v.x;
                if (n > 2) v.z = channels[2].Evaluate(time, keys[2]);
                target.SetLocalScale(v);
                return true;
            }
            case TrackWrite::Turn:
                target.SetLocalRotation(channels[0].Evaluate(time, keys[0]));
                return true;
            case TrackWrite::Fade: {
                const float v = channels[0].Evaluate(time, keys[0]);
                if (Component* c = b.component.Get(); c && b.alpha) b.alpha->set(*c, v);
                // True even when the component is gone: there is nothing to write, and the long
                // way would find nothing either.
                return true;
            }
            case TrackWrite::Step:
            case TrackWrite::Mixed:
                break;
        }
        return false;
    };
    const size_t trackCount = clip.tracks.size();
    size_t t = 0;
    // A sample whose places are all kept, with no fade, mostly writes straight, and such writes run nobody's code:
    // the layer's clip, time and places stand while they go, so they are made in one walk over the places. The first
    // track that shows, swaps or mixes sends the rest the long way.
    if (whole && layer.tracks.size() == trackCount) {
        const float time = layer.time;
        TrackPlace* const places = layer.tracks.data();
        for (; t < trackCount; ++t) {
            TrackPlace& place = places[t];
            // Stops with t on this track, and the loop below carries on from it, so none is
            // written twice.
            if (place.write == TrackWrite::Step || place.write == TrackWrite::Mixed) break;
            const Binding& b = bindings_[place.binding];
            if (Node* target = b.target.Get()) writeStraight(place, b, *target, time);
        }
        if (t == trackCount) return;
    }
    const uint64_t serial = layer.serial;
    TrackPlace unkept;  // filled only for a track found the long way
    for (; t < trackCount; ++t) {
        // A step that turns a node on may start another clip on this layer: the rest of this pass then finds its
        // places the long way, and keeps none.
        const bool kept = layer.serial == serial;
        const float time = layer.time;  // another clip started by a step brings its own
        TrackPlace* place = nullptr;
        if (kept && t < layer.tracks.size()) {
            place = &layer.tracks[t];
        } else {
            unkept = PlaceOf(clip.tracks[t]);
            // Appended only when the list ends exactly at this track, so that places and the
            // clip's tracks keep matching indexes.
            place = kept && t == layer.tracks.size() ? &layer.tracks.emplace_back(unkept) : &unkept;
        }
        // Fetched after PlaceOf, which may add a binding and move the list.
        const Binding& b = bindings_[place->binding];
        Node* target = b.target.Get();
        if (!target) continue;
        if (place->write == TrackWrite::Step) {
            WriteStep(b, *target, clip.tracks[t], time);
            continue;
        }
        if (whole && writeStraight(*place, b, *target, time)) continue;
        const Curve* channels = place->channels;
        const size_t n = place->count;
        auto& keys = place->keys;
        const ClipProperty property = clip.tracks[t].property;
        std::array<float, 4> value{};
        // Numbers no channel covers keep what the target has now.
        if (n < WrittenChannels(property)) {
            const glm::vec4 now = Read(b, *target);
            value = {now.x, now.y, now.z, now.w};
        }
        for (size_t i = 0; i < n; ++i) value[i] = channels[i].Evaluate(time, keys[i]);
        glm::vec4 sampled(value[0], value[1], value[2], value[3]);
        // Done before the mixing, so y fades towards the uniform scale too.
        if (property == ClipProperty::Scale && n == 1) sampled.y = sampled.x;
        if (!whole)
            for (const auto& s : layer.fadeFrom)
                if (s.binding == place->binding) sampled = s.value + (sampled - s.value) * weight;
        // During a fade the value lies between the one recorded at the start and the clip's own:
        // 0.05 into a fade of 0.2 the weight is 0.25, so an alpha going from 1 to 0 is written as
        // 0.75. A binding with no recorded value is written unmixed.
        Write(b, *target, sampled);
    }
}

void ClipPlayer::WriteStep(const Binding& b, Node& target, const ClipTrack& track, float time) {
    const std::string* step = track.StepAt(time);
    // Before the first key the target keeps what it has.
    if (!step) return;
    if (track.property == ClipProperty::Active) {
        target.SetActive(*step == "true" || *step == "1");
    } else if (Component* c = b.component.Get()) {
        if (const auto field = PictureField(*c)) WriteText(*field, *step);
    }
}

// Puts back what each binding recorded when it was made. Layers are not stopped, so a clip still
// playing writes over this at its next sample.
void ClipPlayer::SetupPose() {
    for (auto& b : bindings_) {
        Node* n = b.target.Get();
        if (!n) continue;
        if (b.property == ClipProperty::Active) {
            n->SetActive(b.setupActive);
        } else if (b.property == ClipProperty::Picture) {
            if (Component* c = b.component.Get())
                if (const auto field = PictureField(*c)) WriteText(*field, b.setupPicture);
        } else {
            Write(b, *n, b.setupValue);
        }
    }
}

}  // namespace vr
