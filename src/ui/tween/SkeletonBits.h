// Players for skeletons (trees of sprites moved by clips): an idle with an action that returns to it, a two-state
// variant that alternates its idles, and a one-shot "active" shown from its first frame.
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace vr {

// Loops an idle; an action plays once and the idle resumes. Actions asked for while one plays are ignored.
class FishAnimation : public Component {
    VR_COMPONENT(FishAnimation, Component)
public:
    virtual void PlayIdle();
    // A name the skeleton lacks plays "Lockactive".
    virtual void Play(const std::string& animationName);
    // Cuts between the idle and the first action without blending.
    void SetAnimationMix();
    bool isPlaying = false;

protected:
    void Awake() override;
    // Plays a clip once and goes back to the idle at its end.
    void PlayAction(const std::string& clip);
    // Plays on the skeleton's track, blending as the skeleton's mixes say.
    void PlayClip(const std::string& clip, bool loop, OwnedCallback<> onComplete = {});
    Ref<ClipPlayer> skeleton;
};

// Two idles and two actions in turn: idle 01, action 01, idle 02, action 02, and round again.
class FishAnimation2 : public FishAnimation {
    VR_COMPONENT(FishAnimation2, FishAnimation)
public:
    int32_t state = 0;
    void PlayIdle() override;
    // The name is ignored: the state picks the action.
    void Play(const std::string& animationName) override;
};

// Shows "active" once from its first frame each time it is shown.
class AutoPlaySkeleton : public Component {
    VR_COMPONENT(AutoPlaySkeleton, Component)
public:
    // Unset: the player on its own node.
    Ref<ClipPlayer> skeletonAnimation;
    VR_FIELDS(skeletonAnimation)

protected:
    void OnEnable() override;
};

}  // namespace vr
