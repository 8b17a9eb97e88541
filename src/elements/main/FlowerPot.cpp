/*
 * Runs the pot from its opening hit to the spread of flower floors. BeAttacked lets the base take
 * the hit and then plays the opening only if hit points remain. Destroyed holds the floor goal
 * open and asks for the spread animation, with SpreadWithoutAnimation as the fallback when the
 * template gives none. Both ways end in the same event, carrying the cells of the block around the
 * pot.
 */
#include "elements/main/FlowerPot.h"

#include "app/AudioMgr.h"
#include "board/grid/GroundU.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "core/AssetQueue.h"
#include "core/BoardKinds.h"
#include "core/ObserverMgr.h"
#include "elements/main/GenFlowerFloorToDoAni.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

namespace vr {

VR_REGISTER_COMPONENT(FlowerPot)

VR_BOARD_KIND(FlexElementType::FlowerPot1, FlexElementType::FlowerPot2, .folder = "FlowerPot/",
              .particleFolder = "FlowerPot/", .goal = LevelCollectType::FlowerPot, .goalPicture = "FlowerPot",
              .unlockPicture = "FlowerPot", .palette = "LeafSpawn")

namespace {

constexpr std::string_view kOpenSound = "LevelScene/Lucky_Clover_Open";
constexpr std::string_view kBreakSound = "LevelScene/Lucky_Clover_Break";
constexpr std::string_view kClickSound = "LevelScene/Lucky_Clover_Cick";
constexpr int kSpreadRows = 3, kSpreadCols = 3;
constexpr float kClickRaiseTime = 0.5f;

void ShowFlexEffect(std::string_view name, int tileIndex) {
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetFlexParticlePool(name), MapU::GetTilePosition(tileIndex));
}

}  // namespace

void FlowerPot::OnEnable() {
    Super::OnEnable();
    ShowAnimated(false);
}

void FlowerPot::OnDestroy() {
    mOriPropertyBlock.Drop();
    // The scene may be tearing down: the neighbours' frames only matter while a level runs.
    if (LevelLogic::Instance() && TileMgr::GetTile(tileIndex)) GroundU::refreshRoundFlowerFloorFrame(tileIndex);
    Super::OnDestroy();
}

// The still picture and the animated pot sit on nodes of which one is active at a time; a missing
// renderer or animator is skipped.
void FlowerPot::ShowAnimated(bool animated) {
    if (SpriteRenderer* renderer = spriteRenderer.Get()) renderer->GetNode().SetActive(!animated);
    if (ClipPlayer* clips = animator.Get()) clips->GetNode().SetActive(animated);
}

// The choice rests on the hit points left at the time of the call: 1 left gives the opening sound,
// 0 the break.
void FlowerPot::PlaySound_BeAttacked() { AudioMgr::PlaySound(ShowHp() > 0 ? kOpenSound : kBreakSound, 1.0f); }

void FlowerPot::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetFlexParticlePool(kOpenParticle);
        effects->SetFlexParticlePool(kBreakParticle);
        effects->SetFlexParticlePool(FlowerFloor::kBreakParticle);
        effects->SetFlexParticlePool(FlowerFloor::kClickParticle);
    }
    // The spread takes its flying copies from this ground pool, so the pot prepares it although it
    // is not a ground itself.
    if (TilePool* pools = TilePool::Instance()) pools->SetGroundPool(static_cast<int32_t>(GroundType::FlowerFloor));
}

// The animated pot is made active before its trigger is set. A closed pot with 2 hit points plays
// playClick2, an opened one with 1 plays playClick1.
void FlowerPot::OnTouchClick() {
    ShowAnimated(true);
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger(ShowHp() >= 2 ? "playClick2" : "playClick1");
    AudioMgr::PlaySound(kClickSound, 1.0f);
    AddOrder_ByClick(kClickRaiseTime);
}

void FlowerPot::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    // A hit on a spent pot is logged and dropped, so the base never runs for it and the pot cannot
    // break twice by this path.
    if (ShowHp() < 1) {
        Log::Error("扣血超过实际血量 {} {}", voId, tileIndex);
        return;
    }
    // The base is told the hit is not a match, whatever the caller passed.
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    // Read again after the base has taken the hit: going from 2 to 1 continues to the opening,
    // while at 0 the break effect belongs to Destroyed.
    if (ShowHp() <= 0) return;
    ShowFlexEffect(kOpenParticle, tileIndex);
    ShowAnimated(true);
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger("playClover");
}

void FlowerPot::Destroyed() {
    Super::Destroyed();
    const int cell = tileIndex;
    // The event comes 0.1 + 0.466667 = 0.566667 s after the animation is shown, so 0.9 s leaves
    // about a third of a second for loading. A pot broken at 10.0 s holds the goal until 10.9 s.
    LevelTargetMgr::LockyCloverWillCreatLeafEndTime() = static_cast<float>(GetWorld().Clock().time) + kSpreadGoalTime;
    if (LevelLogic* logic = LevelLogic::Instance()) {
        Ref<Node> pot = GetNode();
        // The callback is bound to the level logic and takes the cell by value, and it reaches the
        // pot's node only through a checked reference, so it can still finish when the pot is
        // gone.
        AssetUEx::Instantiate(*logic, spreadAnimationPath, &GetNode(),
                              InstanceCallback(*logic, [pot, cell](const std::string&, Node* spread) {
                                  auto* animation = spread ? spread->Get<GenFlowerFloorToDoAni>() : nullptr;
                                  if (!animation) {
                                      // An instance without the expected component would never
                                      // remove itself, so it is destroyed here before the fallback
                                      // runs.
                                      if (spread) spread->GetWorld().Destroy(*spread);
                                      SpreadWithoutAnimation(cell);
                                      return;
                                  }
                                  // The spread was created under the pot's node; moving it to the
                                  // pot's parent keeps it from being hidden or destroyed along
                                  // with the pot.
                                  if (pot) spread->SetParent(pot->Parent(), true);
                                  animation->SetScope(cell, kSpreadRows, kSpreadCols);
                                  animation->Show();
                              }));
    }
    ShowFlexEffect(kBreakParticle, cell);
}

void FlowerPot::SpreadWithoutAnimation(int cell) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    // The cells are chosen now, not when the event fires 0.566667 s later, just as SetScope fixes
    // them before the animation starts.
    std::vector<int> cells = TileMgr::GetScopeListToGenGround(cell, kSpreadRows, kSpreadCols);
    logic->After(GenFlowerFloorToDoAni::kStartDelay + GenFlowerFloorToDoAni::kEventDelay,
                 [cells] { ObserverMgr::Notify_WithArray(GenFlowerFloorToDoAni::kEvent, cells); });
}

}  // namespace vr
