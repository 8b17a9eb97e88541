// Small scene components that templates carry to time their own objects: fade in when shown, go away or hide after
// a while, show a part after a delay, stop an animator at an event, play animator states, and pair particle
// effects with shadows that emit exactly as they do.
#pragma once
#include "core/DelayCallU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Canvas.h"

#include <vector>

namespace vr {

// Fades its group from 0 to 1 each time it is shown.
class CanvasGroupFadeEnter : public Component {
    VR_COMPONENT(CanvasGroupFadeEnter, Component)
public:
    // Unset: the group on its own node.
    Ref<CanvasGroup> group;
    float duration = 0.5f;
    VR_FIELDS(group, duration)

protected:
    void Awake() override;
    void OnEnable() override;
};

// Destroys its node `delay` seconds after it is made; code adds it to effects that must go away by themselves.
class DelayDestory : public Component {
    VR_COMPONENT(DelayDestory, Component)
public:
    float delay = 2;
    VR_FIELDS(delay)

protected:
    void Awake() override;
};

// Keeps `root` hidden, and shows it `delay` seconds after this is shown.
class DelayShow : public Component {
    VR_COMPONENT(DelayShow, Component)
public:
    float delay = 2;
    Ref<Node> root;
    VR_FIELDS(delay, root)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();
};

// Switches its node off (or destroys it) `disappearTime` seconds after it is shown.
class AutoDisappearObject : public Component {
    VR_COMPONENT(AutoDisappearObject, Component)
public:
    bool isDestory = false;
    float disappearTime = 2;
    VR_FIELDS(isDestory, disappearTime)

public:
    float curTime = 0;

protected:
    void OnEnable() override { curTime = 0; }
    void Update(float dt) override;
};

// Stops the animator of its node when a clip's event calls IdleOver.
class AnimationEvent : public Component {
    VR_COMPONENT(AnimationEvent, Component)
    VR_HANDLERS(IdleOver)
public:
    void IdleOver();

protected:
    void Awake() override;

private:
    Ref<ClipPlayer> animator_;
};

// A scene item whose animator plays "active" when selected.
class SceneUIItem : public Component {
    VR_COMPONENT(SceneUIItem, Component)
    VR_HANDLERS(Select)
public:
    virtual void Select();
    // Plays the state on layer 0 and then on layer 1.
    virtual void Play(uint32_t animation);

protected:
    void Awake() override;
    Ref<ClipPlayer> animator;
};

// Gives each particle effect and its shadow one shared random seed when shown, so the shadow emits exactly as its
// partner, and shows the two children; hides them when switched off.
class AddParticleShadow : public Component {
    VR_COMPONENT(AddParticleShadow, Component)
public:
    std::vector<Ref<ParticleEmitter>> pArr;
    std::vector<Ref<ParticleEmitter>> pShadowArr;
    Ref<Node> child0;
    Ref<Node> child1;
    VR_FIELDS(pArr, pShadowArr, child0, child1)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vr
