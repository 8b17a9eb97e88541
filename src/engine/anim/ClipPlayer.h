// Plays keyframe clips on a node and its children: the animator of windows and pieces, and the player of skeletal
// figures (a skeleton is a tree of sprites). Two layers play at once; layer 1 is applied over layer 0. Clips are
// played by name or hash (case-sensitive), from a normalised time, with an optional cross-fade; a play may carry a
// completion callback (and have it run at the end of every loop) and a queue of clips to follow.
//
// A state machine is optional: transitions from a clip (or from any) to another fire on a trigger, on a bool
// parameter, or when a clip that does not loop ends. Events at times in a clip run the handler of that name on the
// node's components (as "onClick" handlers do) and tell the event listeners.
//
// It advances in Update, on game time (or real time) times `speed`, so everything it calls runs with no renderer.
// A clip's first pose is shown as it starts; Advance(0) shows the current pose at once. A clip that does not loop
// writes its last pose as it ends and then leaves the nodes alone; a player with nothing left to play rests until
// it is given something.
#pragma once
#include "engine/anim/Clip.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

struct AlphaAccess;
struct ColorAccess;

struct ClipTransition {
    std::string from;  // a clip name, or "*" for any
    std::string to;
    std::string trigger;   // fires when set; consumed
    std::string boolName;  // or fires while the bool has boolValue
    bool boolValue = true;
    float fade = 0;
    int layer = 0;
    // Neither trigger nor bool: fires when `from` ends.
    bool OnExit() const { return trigger.empty() && boolName.empty(); }
};

struct ClipPlay {
    float normalizedTime = 0;
    int layer = -1;            // -1: the clip's own layer
    std::optional<bool> loop;  // unset: the clip's own setting
    // Seconds of cross-fade from the pose shown now; unset takes the player's mix time from the clip playing.
    std::optional<float> fade;
    OwnedCallback<> onComplete;  // also for a missing clip, on the next frame
    bool completeEachLoop = false;
};

class ClipPlayer : public Component {
    VR_COMPONENT(ClipPlayer, Component)
public:
    static constexpr int kLayers = 2;
    // Played from the start each time the player is enabled; empty plays nothing.
    std::string defaultClip;
    float speed = 1;
    bool unscaled = false;
    // Seconds a play cross-fades from the clip before it, unless a mix for the pair or the play says otherwise.
    float defaultMix = 0;
    VR_FIELDS(defaultClip, speed, unscaled, defaultMix)
    // What its template's clips and transitions built.
    VR_COPIED(clips_, transitions_, mixes_)

public:
    // An instance shares its template's clips and transitions, and binds its tracks afresh to its own nodes.
    void AddClip(std::shared_ptr<const Clip> clip);
    void AddTransition(ClipTransition transition);
    // The cross-fade when `to` starts while `from` plays on the same layer, as a skeleton mixes its animations.
    void SetMix(std::string_view from, std::string_view to, float seconds);
    // The mix for that pair: the one set, else defaultMix.
    float MixTime(std::string_view from, std::string_view to) const;
    // An event added to this player's copy of a clip.
    void AddEvent(std::string_view clip, float time, std::string name);
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    bool HasClip(uint32_t hash) const { return Find(hash) != nullptr; }
    // Seconds; 0 for a missing clip.
    float ClipLength(std::string_view name) const;
    const Clip* Find(std::string_view name) const;
    const Clip* Find(uint32_t hash) const;
    const std::vector<std::shared_ptr<const Clip>>& Clips() const { return clips_; }
    // Finds every track's node and component now, logging those that are missing (with the template's file and
    // line), and returns how many are; for the asset checks.
    int CheckTracks();

    // A missing clip changes nothing, but its completion still runs (in the next frame).
    void Play(std::string_view name, ClipPlay options = {});
    void Play(uint32_t hash, ClipPlay options = {});
    void CrossFade(std::string_view name, float seconds, float normalizedTime = 0, int layer = -1);
    // Starts when what plays on that layer completes (at the end of its current loop if it loops), or now when
    // nothing plays.
    void Queue(std::string_view name, ClipPlay options = {});
    // Stops the layer where it is, dropping its completion and its queue.
    void Stop(int layer = 0);
    void StopAll();

    // The clip on a layer; empty when none.
    std::string_view Current(int layer = 0) const;
    uint32_t CurrentHash(int layer = 0) const;
    bool IsPlaying(std::string_view name, int layer = 0) const { return Current(layer) == name && !Finished(layer); }
    bool Finished(int layer = 0) const;
    // The clip on the layer plays round for ever (as this play asked, or by its own setting).
    bool Loops(int layer = 0) const;
    float Time(int layer = 0) const;
    // Time over length; beyond 1 only for a clip that loops (1.5: halfway through its second pass).
    float NormalizedTime(int layer = 0) const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Told of every event, after the handlers. Dropped when the owner goes.
    void AddEventListener(OwnedCallback<const std::string&> listener);

    // Moves every layer on by `seconds` of clip time and shows the pose; 0 just shows it.
    void Advance(float seconds);
    // Puts every node a track has touched back as it was before the first clip moved it.
    void SetupPose();

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    struct Snapshot {
        size_t binding;
        glm::vec4 value;
    };
    // How a track is written when no fade mixes it: most move, scale, turn or fade a node straight from their
    // channels; `Mixed` reads what no channel covers back and writes the whole value.
    enum class TrackWrite : uint8_t { Position, Scale, Turn, Fade, Step, Mixed };
    // What a layer keeps of one track of its clip, found as it was first sampled: where and how it writes, its
    // channels, and for each channel the key before the time last sampled, from which the next frame's search
    // starts. Thirty-two bytes, so that a frame's sample reads one line of it a track and never the track.
    struct TrackPlace {
        const Curve* channels = nullptr;
        uint32_t binding = 0;
        TrackWrite write = TrackWrite::Mixed;
        uint8_t count = 0;  // channels sampled, at most four
        std::array<uint32_t, 4> keys{};
    };
    struct Layer {
        std::shared_ptr<const Clip> clip;
        float time = 0;
        bool loop = false;
        bool finished = false;
        bool lastPose = false;  // ended in this advance: its end pose is laid over the lower layer once more
        bool fresh = true;      // events at the start time still to fire
        int passes = 0;
        OwnedCallback<> onComplete;
        bool completeEachLoop = false;
        std::vector<std::pair<std::shared_ptr<const Clip>, ClipPlay>> queue;
        float fadeLength = 0, fadeTime = 0;
        std::vector<Snapshot> fadeFrom;
        uint64_t serial = 0;  // changes with every start, so that a callback that plays something else is seen
        // Each of the clip's tracks as it was first sampled, for the clip and start it was found in.
        const Clip* boundClip = nullptr;
        uint64_t boundSerial = 0;
        std::vector<TrackPlace> tracks;
    };
    // Where a track writes: its node and, for alpha and colour, the component that has them.
    struct Binding {
        std::string node;
        ClipProperty property;
        Ref<Node> target;
        Ref<Component> component;
        // How an alpha or colour track reaches its component, found once.
        const AlphaAccess* alpha = nullptr;
        const ColorAccess* colour = nullptr;
        glm::vec4 setupValue{0};
        std::string setupPicture;
        bool setupActive = true;
    };

    void StartOnLayer(Layer& layer, std::shared_ptr<const Clip> clip, ClipPlay options);
    void StepLayer(int index, float seconds);
    // The end of a pass: completion, then the queue or an exit transition. False when the layer changed.
    bool EndPass(int index);
    // False when an event's handler changed what the layer plays.
    bool FireEvents(int index, float from, float to, bool inclusive);
    void FireEvent(const std::string& name);
    void RunTransitions();
    // Every layer has ended or plays nothing, and no transition would fire: an advance would change nothing until
    // a play, a trigger, a bool or a new transition.
    bool HasNothingToPlay() const;
    void Sample();
    void SampleLayer(Layer& layer);
    size_t BindingIndex(const ClipTrack& track);
    TrackPlace PlaceOf(const ClipTrack& track);
    // What the binding's property holds now on its node, and a write of it.
    glm::vec4 Read(const Binding& b, Node& target) const;
    void Write(const Binding& b, Node& target, const glm::vec4& value);
    // An active or picture track's key in force at `time`, if any.
    void WriteStep(const Binding& b, Node& target, const ClipTrack& track, float time);
    void CompleteMissing(const OwnedCallback<>& onComplete);
    int LayerOf(const Clip* clip, int requested) const;

    std::vector<std::shared_ptr<const Clip>> clips_;
    std::vector<ClipTransition> transitions_;
    struct Mix {
        std::string from, to;
        float seconds = 0;
    };
    std::vector<Mix> mixes_;
    std::array<Layer, kLayers> layers_;
    std::vector<std::string> triggers_;
    std::vector<std::pair<std::string, bool>> bools_;
    std::vector<OwnedCallback<const std::string&>> listeners_;
    // Each instance binds its own, so that a template's instance never writes to the template.
    std::vector<Binding> bindings_;
};

}  // namespace vr
