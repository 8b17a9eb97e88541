/*
 * Times and pairs what a template shows, driven by the component callbacks Awake, OnEnable, Update
 * and OnDisable. Work that finishes later, such as the fade and the delayed show, captures a Ref
 * and tests it when it runs, because the object may be gone by then. The animator components look
 * up their player once on Awake and do nothing without one.
 */
#include "ui/tween/SceneBits.h"

#include "core/CosmeticRandom.h"
#include "core/NameAnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "ui/tween/TweenMakeU.h"

#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(CanvasGroupFadeEnter)
VR_REGISTER_COMPONENT(DelayDestory)
VR_REGISTER_COMPONENT(DelayShow)
VR_REGISTER_COMPONENT(AutoDisappearObject)
VR_REGISTER_COMPONENT(AnimationEvent)
VR_REGISTER_COMPONENT(SceneUIItem)
VR_REGISTER_COMPONENT(AddParticleShadow)

namespace {

// Seeds are drawn as floats over the 32-bit range, and held inside it.
constexpr float kSeedSpan = 4294967296.0f;
// Kept as a double because a float cannot hold this value: it would round up to 4294967296, one
// past the 32-bit range.
constexpr double kLargestSeed = 4294967295.0;

void SetShown(const Ref<Node>& node, bool shown) {
    if (Node* n = node.Get()) n->SetActive(shown);
}

}  // namespace

void CanvasGroupFadeEnter::Awake() {
    if (!group) group = GetNode().Get<CanvasGroup>();
}

void CanvasGroupFadeEnter::OnEnable() {
    CanvasGroup* target = group.Get();
    if (!target) return;
    // Cleared before the tween is made, so the fade starts from 0 even if the last one was cut
    // short or had ended at 1.
    target->alpha = 0;
    Ref<CanvasGroup> fading = group;
    TweenMakeU::MakeValueTween([fading] { return fading ? fading->alpha : 0.0f; },
                               [fading](float a) {
                                   if (CanvasGroup* g = fading.Get()) g->alpha = a;
                               },
                               1.0f, duration);
}

void DelayDestory::Awake() { GetWorld().DestroyAfter(GetNode(), delay); }

void DelayShow::Awake() { Hide(); }

void DelayShow::OnEnable() {
    Hide();
    Ref<Node> shown = root;
    // Each enable starts its own call and none is cancelled here: with a delay of 2, enables at 0
    // s and 1.5 s show the root at 2 s and again at 3.5 s.
    DelayCallU::DelayCall(&GetNode(), delay, [shown] { SetShown(shown, true); });
}

// The pending call is kept: shown again soon after, the root appears at the first call's time.
void DelayShow::OnDisable() { Hide(); }

void DelayShow::Hide() { SetShown(root, false); }

void AutoDisappearObject::Update(float dt) {
    curTime += dt;
    // With disappearTime 2 and steps of 0.5 s, the fourth update is the one that acts.
    if (curTime < disappearTime) return;
    if (isDestory)
        GetWorld().Destroy(GetNode());
    else
        GetNode().SetActive(false);
}

void AnimationEvent::Awake() { animator_ = GetNode().Get<ClipPlayer>(); }

void AnimationEvent::IdleOver() {
    if (ClipPlayer* animator = animator_.Get()) animator->SetEnabled(false);
}

void SceneUIItem::Awake() { animator = GetNode().Get<ClipPlayer>(); }

void SceneUIItem::Select() { Play(NameAnimationClip::active); }

void SceneUIItem::Play(uint32_t animation) {
    ClipPlayer* player = animator.Get();
    if (!player) return;
    player->Play(animation, {.layer = 0});
    player->Play(animation, {.layer = 1});
}

void AddParticleShadow::OnEnable() {
    if (pArr.empty() || pShadowArr.empty()) return;
    // Partners are matched by index, so each effect needs a shadow; spare shadows are ignored. On
    // this error no seed is set and the children stay as they were.
    if (pShadowArr.size() < pArr.size()) {
        Log::Error("阴影数量少了！");
        return;
    }
    for (size_t i = 0; i < pArr.size(); ++i) {
        double draw = CosmeticRandom::Float(0.0f, kSeedSpan);
        auto seed = static_cast<int64_t>(draw >= kLargestSeed ? kLargestSeed : draw);
        // Both emitters of a pair must get the same value from this one draw; a second draw would
        // make the shadow differ from its partner.
        if (ParticleEmitter* p = pArr[i].Get()) p->SetSeed(seed);
        if (ParticleEmitter* s = pShadowArr[i].Get()) s->SetSeed(seed);
    }
    SetShown(child0, true);
    SetShown(child1, true);
}

void AddParticleShadow::OnDisable() {
    SetShown(child0, false);
    SetShown(child1, false);
}

}  // namespace vr
