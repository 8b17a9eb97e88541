/*
 * Drives skeleton clips on a single track. FishAnimation starts its idle on Awake; an accepted
 * action sets isPlaying, and the clip's completion callback clears it and calls PlayIdle again.
 * That call is virtual, which is how FishAnimation2 returns to its own idle. AutoPlaySkeleton
 * stands apart and restarts one clip on each enable.
 */
#include "ui/tween/SkeletonBits.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(FishAnimation)
VR_REGISTER_COMPONENT(FishAnimation2)
VR_REGISTER_COMPONENT(AutoPlaySkeleton)

namespace {

constexpr int kTrack = 0;

}  // namespace

void FishAnimation::Awake() {
    skeleton = GetNode().Get<ClipPlayer>();
    PlayIdle();
}

void FishAnimation::SetAnimationMix() {
    ClipPlayer* player = skeleton.Get();
    if (!player) return;
    player->SetMix("Lockidle", "active1", 0);
    player->SetMix("active1", "Lockidle", 0);
}

void FishAnimation::PlayClip(const std::string& clip, bool loop, OwnedCallback<> onComplete) {
    ClipPlayer* player = skeleton.Get();
    if (!player) return;
    player->Play(clip, {.layer = kTrack, .loop = loop, .onComplete = std::move(onComplete)});
}

void FishAnimation::PlayIdle() {
    ClipPlayer* player = skeleton.Get();
    if (!player) return;
    // Skeletons without "Lockidle" fall back to "idle", with no check that this one exists.
    PlayClip(player->HasClip("Lockidle") ? "Lockidle" : "idle", true);
}

void FishAnimation::Play(const std::string& animationName) {
    ClipPlayer* player = skeleton.Get();
    if (isPlaying || !player) return;
    PlayAction(player->HasClip(animationName) ? animationName : "Lockactive");
}

void FishAnimation::PlayAction(const std::string& clip) {
    ClipPlayer* player = skeleton.Get();
    if (!player) return;
    // Set only once a player is known to exist, because just the completion callback below clears
    // it.
    isPlaying = true;
    // The callback is tied to this component, whose members it uses. It clears the flag before
    // starting the idle.
    PlayClip(clip, false, OwnedCallback<>(*this, [this] {
                 isPlaying = false;
                 PlayIdle();
             }));
}

void FishAnimation2::PlayIdle() { PlayClip(state == 0 ? "Lockidle01" : "Lockidle02", true); }

void FishAnimation2::Play(const std::string&) {
    // The player is tested here as well as in PlayAction; otherwise the state would flip though no
    // action played.
    if (isPlaying || !skeleton) return;
    std::string action = state == 0 ? "active01" : "active02";
    // From state 0, "active01" plays, the state becomes 1, and the completion callback then loops
    // "Lockidle02".
    state = 1 - state;  // the idle after this action is the other state's
    PlayAction(action);
}

void AutoPlaySkeleton::OnEnable() {
    if (!skeletonAnimation) skeletonAnimation = GetNode().Get<ClipPlayer>();
    ClipPlayer* player = skeletonAnimation.Get();
    if (!player) return;
    player->Play("active", {.layer = kTrack, .loop = false});
    player->SetupPose();
    // A step of zero time applies the clip's first frame over the setup pose now, instead of at
    // the player's next update.
    player->Advance(0);
}

}  // namespace vr
