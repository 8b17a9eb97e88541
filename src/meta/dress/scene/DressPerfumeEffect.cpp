/*
 * Plays the named spray clip once and turns on up to three particle nodes by timer: the right at
 * 0.7 s, the left at 2 s, and at 3 s the one whose colour ends the clip's name.
 */
#include "meta/dress/scene/DressPerfumeEffect.h"

#include "core/DelayCallU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(DressPerfumeEffect)

namespace {

void ShowLater(Node& owner, float delay, const Ref<RectTransform>& particle) {
    if (!particle) return;
    Ref<RectTransform> held = particle;
    DelayCallU::DelayCall(&owner, delay, [held] {
        if (RectTransform* live = held.Get()) live->GetNode().SetActive(true);
    });
}

}  // namespace

void DressPerfumeEffect::Init(const std::string& animName) {
    if (Node* puff = spine.Get()) {
        if (auto* clips = puff->Get<ClipPlayer>()) clips->Play(animName, {.loop = false});
    }
    ShowLater(GetNode(), kRightAt, rightParticle);
    ShowLater(GetNode(), kLeftAt, leftParticle);
    Ref<RectTransform> colour;
    // A name with any other ending leaves this reference empty, and ShowLater then schedules
    // nothing: the side sparkles still come.
    if (animName.ends_with("blue"))
        colour = blueParticle;
    else if (animName.ends_with("green"))
        colour = greenParticle;
    else if (animName.ends_with("red"))
        colour = redParticle;
    ShowLater(GetNode(), kColourAt, colour);
}

}  // namespace vr
