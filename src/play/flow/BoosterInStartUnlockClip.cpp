/*
 * Loads the booster's icon and plays its unlock clip after a wait counted in fixed frames.
 */
#include "play/flow/BoosterInStartUnlockClip.h"

#include "core/AssetQueue.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(BoosterInStartUnlockClip)

void BoosterInStartUnlockClip::Awake() {
    Super::Awake();
    if (!animator) animator = GetNode().Get<ClipPlayer>();
}

void BoosterInStartUnlockClip::Init(int itemId, int frameNum) {
    if (Image* icon = itemIcon.Get()) sprPath = AssetUEx::LoadItemSprite(*icon, *this, itemId, true);
    // A repeated Init drops the wait still pending, so the clip is not played once for each call.
    StopAllRoutines();
    StartRoutine(PlayAfter(frameNum));
}

Routine BoosterInStartUnlockClip::PlayAfter(int frameNum) {
    co_await FixedFrames(frameNum);
    if (ClipPlayer* clips = animator.Get()) clips->Play(kClip);
}

}  // namespace vr
