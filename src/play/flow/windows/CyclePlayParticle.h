// A burst that plays once a round: enabled or reset, it waits roundTime seconds, then shows its content and plays
// every emitter in it. The super colour window resets it each time its showcase animation comes round.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace vr {

class CyclePlayParticle : public Component {
    VR_COMPONENT(CyclePlayParticle, Component)
public:
    float roundTime = 0;
    Ref<Node> content;
    // The emitters' root; its own and its children's emitters all play.
    Ref<Node> particle;
    VR_FIELDS(roundTime, content, particle)

public:
    float t = 0;
    bool roundPlayed = false;

    void ResetTime();
    void Play();

protected:
    void OnEnable() override;
    void Update(float dt) override;
};

}  // namespace vr
