#include "ui/tween/SkeletonBits.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(FishAnimation)
VR_REGISTER_COMPONENT(FishAnimation2)
VR_REGISTER_COMPONENT(AutoPlaySkeleton)

namespace {

constexpr int kTrack = 0;

void Loop(ClipPlayer& player, const std::string& clip) { player.Play(clip, {.layer = kTrack, .loop = true}); }

}  // namespace

void FishAnimation::Awake() {
    skeleton = GetNode().Get<ClipPlayer>();
    PlayIdle();
}

void FishAnimation::PlayIdle() {
    ClipPlayer* player = skeleton.Get();
    if (!player) return;
    Loop(*player, player->HasClip("Lockidle") ? "Lockidle" : "idle");
}

void FishAnimation::Play(const std::string& animationName) {
    ClipPlayer* player = skeleton.Get();
    if (isPlaying || !player) return;
    PlayAction(player->HasClip(animationName) ? animationName : "Lockactive");
}

void FishAnimation::PlayAction(const std::string& clip) {
    ClipPlayer* player = skeleton.Get();
    if (!player) return;
    isPlaying = true;
    player->Play(clip, {.layer = kTrack, .loop = false, .onComplete = OwnedCallback<>(*this, [this] {
                                                            isPlaying = false;
                                                            PlayIdle();
                                                        })});
}

void FishAnimation2::PlayIdle() {
    if (ClipPlayer* player = skeleton.Get()) Loop(*player, state == 0 ? "Lockidle01" : "Lockidle02");
}

void FishAnimation2::Play(const std::string&) {
    if (isPlaying || !skeleton) return;
    std::string action = state == 0 ? "active01" : "active02";
    state = 1 - state;  // the idle after this action is the other state's
    PlayAction(action);
}

void AutoPlaySkeleton::OnEnable() {
    if (!skeletonAnimation) skeletonAnimation = GetNode().Get<ClipPlayer>();
    ClipPlayer* player = skeletonAnimation.Get();
    if (!player) return;
    player->Play("active", {.layer = kTrack, .loop = false});
    player->SetupPose();
    player->Advance(0);
}

}  // namespace vr
