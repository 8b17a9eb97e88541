// The behaviour of the row arrow's and the column cannon's visuals. They are taken from their pools as the booster
// fires and hand themselves back when their flight is over, so the booster never has to.
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/scene/Component.h"

namespace vr {

// The arrow flies across its row, from one side of the board to the other.
class HBoosterEntity : public Component {
    VR_COMPONENT(HBoosterEntity, Component)
public:
    static constexpr float kFrom = -7.0f;
    static constexpr float kTo = 7.0f;
    static constexpr float kFlight = 0.9f;
    static constexpr int kDelayFrames = 8;
    Ref<ClipPlayer> animator;
    VR_FIELDS(animator)

protected:
    void OnEnable() override;
};

// The cannon's own clip fires the shot; its last event hands the visual back.
class VBoosterEntity : public Component {
    VR_COMPONENT(VBoosterEntity, Component)
public:
    Ref<ParticleEmitter> colItemParticle;
    VR_FIELDS(colItemParticle)
    VR_HANDLERS(Finished)
public:
    void Finished();
};

}  // namespace vr
