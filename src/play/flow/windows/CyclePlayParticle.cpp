/*
 * Runs a one-shot timer: Update adds up frame time until it passes roundTime, then calls Play
 * once, and the timer rests until ResetTime clears both the time and the flag.
 */
#include "play/flow/windows/CyclePlayParticle.h"

#include "engine/anim/ParticleEmitter.h"

namespace vr {

VR_REGISTER_COMPONENT(CyclePlayParticle)

void CyclePlayParticle::OnEnable() {
    Super::OnEnable();
    ResetTime();
}

void CyclePlayParticle::ResetTime() {
    roundPlayed = false;
    t = 0;
}

void CyclePlayParticle::Update(float dt) {
    Super::Update(dt);
    // A roundTime of zero or less switches the timer off.
    if (roundTime <= 0 || roundPlayed) return;
    t += dt;
    if (t <= roundTime) return;
    roundPlayed = true;
    Play();
}

void CyclePlayParticle::Play() {
    if (Node* shown = content.Get(); shown && !shown->ActiveSelf()) shown->SetActive(true);
    Node* root = particle.Get();
    if (!root) return;
    for (ParticleEmitter* emitter : root->GetAllInChildren<ParticleEmitter>()) emitter->Play();
}

}  // namespace vr
