/*
 * Drives a lamp between unlit at 2 hit points, lit at 1 and broken at 0. BeAttacked records the
 * move of the hit and starts the shake, and UpdateElementSprite delays the lit picture to match
 * it. ChangeStatus_Lamp gives a lit lamp its point back and starts TurnOff. The flags beAtking and
 * changing keep that switch from starting during the shake or during another switch.
 */
#include "elements/main/Lamp.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "core/QMC.h"
#include "engine/anim/Clip.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/pools/EffectPool.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(Lamp)

VR_BOARD_KIND(FlexElementType::Lamp1, FlexElementType::Lamp2, .folder = "Lamp/", .particleFolder = "Lamp/",
              .goal = LevelCollectType::Lamp, .goalPicture = "Lamp", .unlockPicture = "Lamp", .palette = "Lamp")

namespace {
// The glow draws over the board's pieces and effects.
constexpr int kHitEffectOrderLift = 4000;
constexpr int kTurnOffOrderLift = 400;
constexpr int kPieceLayer = 8;

// Records the orders as they stand now, for the node and its whole subtree, so it has to run
// before any lift is applied.
void CollectRenderers(Node& node, std::vector<std::pair<Ref<Renderable>, int>>& out) {
    if (auto* renderer = node.Get<Renderable>()) out.emplace_back(renderer, renderer->sortingOrder);
    for (const auto& child : node.Children()) CollectRenderers(*child, out);
}
}  // namespace

void Lamp::UpdateElementSprite() {
    // A broken lamp keeps its last picture, and a pending switch to the lit look is left to its
    // own check.
    if (ShowHp() <= 0) return;
    DelayedCalls& calls = GetWorld().Calls();
    // A newer look replaces the pending one; otherwise an older delayed call could still act on
    // it.
    if (litLookCall && calls.IsPending(litLookCall)) calls.Cancel(litLookCall);
    if (ShowHp() != 1) {
        Super::UpdateElementSprite();
        return;
    }
    // The lit look comes on once the lighting shake has begun.
    litLookCall = After(kLightUpSeconds, [this] {
        // Checked again because the lamp may have been broken or switched off during the 0.15 s
        // wait.
        if (ShowHp() == 1) Super::UpdateElementSprite();
    });
}

void Lamp::PlayAnimation(uint32_t hash) {
    ClipPlayer* clips = animator.Get();
    if (!clips) return;
    static const uint32_t kFallingDone = ClipHash("FallingDone");
    // A second landing while FallingDone is the current clip plays FallingDone2 instead, and a
    // third goes back to FallingDone, so landings in a row alternate.
    if (hash == kFallingDone && clips->CurrentHash(0) == kFallingDone) hash = ClipHash("FallingDone2");
    clips->SetEnabled(true);
    clips->Play(hash, {.normalizedTime = 0, .layer = 0});
}

void Lamp::PlaySound_BeAttacked() {
    AudioMgr::PlaySound(ShowHp() > 0 ? "LevelScene/Lamp_LightUp" : "LevelScene/Lamp_Break");
}

void Lamp::Preload() {
    Super::Preload();
    // One pool is enough: Destroyed spawns the Lamp1 effect whichever lamp kind the piece is.
    if (EffectPool* effects = EffectPool::Instance()) effects->SetFlexParticlePool(FlexElementType::Lamp1);
}

void Lamp::Init(int cell) {
    Super::Init(cell);
    if (SpriteRenderer* renderer = spriteRenderer.Get()) renderer->GetNode().SetActive(true);
    Node* glow = hitEffect.Get();
    if (!glow) return;
    // The glow may still be on from an earlier use, and a placed lamp starts without it.
    glow->SetActive(false);
    // Lifted from the template's orders each time, so a lamp placed again does not climb further.
    if (hitEffectOrders.empty()) CollectRenderers(*glow, hitEffectOrders);
    for (auto& [renderer, order] : hitEffectOrders)
        if (Renderable* live = renderer.Get()) live->sortingOrder = order + kHitEffectOrderLift;
}

void Lamp::OnTouchClick() {
    PlayAnimation("LampClip_Click");
    AudioMgr::PlaySound("LevelScene/Lamp_Click");
    AddOrder_ByClick(0.5f);
}

// The effect is placed from tileIndex before the base takes the piece off the board.
void Lamp::Destroyed() {
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetFlexParticlePool(FlexElementType::Lamp1), PieceU::CellPosition(tileIndex));
    Super::Destroyed();
}

void Lamp::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    // Every accepted hit stores the move, the breaking one too; ChangeStatus_Lamp compares against
    // it.
    atkedStep = LevelSceneMgr::usedStep();
    // Tested before the base takes the hit point, so 2 here means this is the lighting hit. The
    // flag is set ahead of the routine, so the lamp already counts as being hit when the base call
    // runs.
    if (ShowHp() == kMaxLampLife) {
        beAtking = true;
        StartRoutine(AtkPlay());
    }
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
}

Routine Lamp::AtkPlay() {
    PlayAnimation("LampClip_HitShake");
    if (Node* glow = hitEffect.Get()) glow->SetActive(true);
    co_await Seconds(kLightUpSeconds);
    beAtking = false;
}

// With QMC::useLogicDropEndMove set, the body is left out and a landing plays nothing from here.
void Lamp::PlayMoveEndAnim() {
    if constexpr (!QMC::useLogicDropEndMove) {
        if (animator.Get()) PlayAnimation(ClipHash("FallingDone"));
    }
}

void Lamp::BirthRecoverAnim() {
    Super::BirthRecoverAnim();
    PlayAnimation("Lamp_Idle");
}

// Suppose a lamp is lit in move 5: a call while the move count is still 5 leaves it lit, and a
// call at 6 without a new hit raises it from 1 to 2. Spent, locked, shaking or already switching
// lamps are passed over.
void Lamp::ChangeStatus_Lamp() {
    if (Hp() < 1 || changing || LockCount() > 0 || beAtking || atkedStep == LevelSceneMgr::usedStep()) return;
    if (ShowHp() >= kMaxLampLife) return;
    // The shown and the real hit points rise together, so the next hit again counts as a lighting
    // hit.
    ShowHp(ShowHp() + 1);
    Hp(Hp() + 1);
    StartRoutine(TurnOff());
}

Routine Lamp::TurnOff() {
    changing = true;
    SpriteRenderer* renderer = spriteRenderer.Get();
    // The lit picture stays over the lamp a moment and fades as the lamp beneath comes back off.
    Ref<Node> afterglow;
    if (renderer && !spriteList.empty()) {
        Node* parent = animator.Get() ? &animator->GetNode() : &renderer->GetNode();
        Node& light = GetWorld().CreateNode("LightSpriteObject", parent);
        light.SetLocalPosition(renderer->GetNode().LocalPosition());
        light.SetLocalScale(renderer->GetNode().LocalScale());
        light.SetLayer(kPieceLayer);
        auto& lit = light.Add<SpriteRenderer>();
        // The copy takes the lit picture from the front of the list and draws one order above the
        // lamp, so it covers the change beneath.
        lit.picture = spriteList[0];
        lit.sortingOrder = renderer->sortingOrder + 1;
        TweenEx::FadeToU(&lit, 0, kTurnOffSeconds);
        afterglow = &light;
    }
    // Goes straight to the base for an immediate change of picture. A lit-look call still waiting
    // finds 2 hit points and does nothing.
    Super::UpdateElementSprite();
    if (renderer) {
        // The unlit picture starts transparent and fades in over the same 0.166667 s in which the
        // lit copy fades out, giving a cross-fade.
        renderer->color = glm::vec4(1, 1, 1, 0);
        TweenEx::FadeToU(renderer, 1, kTurnOffSeconds);
    }
    PlayAnimation("LampClip_HitShake");
    if (Node* glow = hitEffect.Get()) glow->SetActive(false);
    // The lift of 400 is taken back after the wait, so the two calls must stay paired or the order
    // would climb with every switch.
    AddOrder(kTurnOffOrderLift);
    co_await Seconds(kTurnOffSeconds);
    // The copy hangs under the lamp and may have gone with it during the wait, so it is fetched
    // again through its reference.
    if (Node* light = afterglow.Get()) GetWorld().Destroy(*light);
    AddOrder(-kTurnOffOrderLift);
    changing = false;
}

void Lamp::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

}  // namespace vr
