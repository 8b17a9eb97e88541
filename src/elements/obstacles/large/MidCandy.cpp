/*
 * Runs a two-cell pack from its pose through its hits to the two small gummies it leaves. ShowHp
 * is the layer count that picks the clips and bursts, and directionType picks their upright or
 * lying variant, so InitDir has to run before the pose is right. BeAttacked plays the reaction,
 * lowers ShowHp and, at zero, holds the cells and schedules Destroyed. Destroyed then empties the
 * cells and launches the gummies from them.
 */
#include "elements/obstacles/large/MidCandy.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "board/level/LevelConfig.h"
#include "core/BoardKinds.h"
#include "core/ObjectPool.h"
#include "core/RandomU.h"
#include "debug/DebugMgr.h"
#include "elements/main/PieceU.h"
#include "engine/scene/Node.h"
#include "play/AreaTargetU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(MidCandy)

VR_BOARD_KIND(LargeElementType::MidCandy1, LargeElementType::MidCandy2, .folder = "BigCandy/", .art = {"MidCandy"},
              .palette = "MidCandy")

namespace {

constexpr const char* kBurst2H = "BigCandy_B/CandyMediumBreakParticle_2_H";
constexpr const char* kBurst2V = "BigCandy_B/CandyMediumBreakParticle_2_V";
constexpr const char* kBurst1H = "BigCandy_B/CandyMediumBreakParticle_1_H";
constexpr const char* kBurst1V = "BigCandy_B/CandyMediumBreakParticle_1_V";

}  // namespace

void MidCandy::OnEnable() {
    Super::OnEnable();
    // Developer builds play every pack with both of its layers.
    if constexpr (DebugMgr::IsDevMode()) {
        Hp(2);
        ShowHp(2);
    }
}

void MidCandy::InitDir(DirectionType dir) {
    directionType = dir;
    PlayIdleAnimation();
    // Advancing by zero time applies the first frame of the new clip now instead of at the next
    // animation update.
    if (ClipPlayer* clips = animator.Get()) clips->Advance(0);
}

void MidCandy::PlayIdleAnimation() {
    if (ShowHp() == 2)
        PlayAnimation(Across() ? "idle2_h" : "idle2");
    else
        PlayAnimation(Across() ? "idle1_h" : "idle1");
}

void MidCandy::PlayFlyEndAnimation() {
    if (ClipPlayer* shake = shakAnimator.Get()) shake->Play("GummyMediumClip_Click2", {.normalizedTime = 0});
}

void MidCandy::PlayAttackedAnimation() {
    // Runs before ShowHp is lowered: a hit at 2 goes straight to the one-layer pose, and a hit at
    // 1 plays the breaking clip.
    if (ShowHp() == 2)
        PlayAnimation(Across() ? "idle1_h" : "idle1");
    else
        PlayAnimation(Across() ? "active1_h" : "active1");
}

void MidCandy::PlayAttackedParticle() {
    const char* name = kBurst1H;
    // Runs after ShowHp is lowered, so 1 left means the second layer has just burst and picks the
    // _2_ effect, while 0 left picks _1_. A pack without a direction keeps the lying _1_ burst.
    if (directionType == DirectionType::Horizontal)
        name = ShowHp() == 1 ? kBurst2H : kBurst1H;
    else if (directionType == DirectionType::Vertical)
        name = ShowHp() == 1 ? kBurst2V : kBurst1V;
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    if (Node* burst = EffectPool::Spawn(effects->GetLargeParticlePool(name), GetNode().WorldPosition()))
        burst->SetAsFirstSibling();
}

void MidCandy::BeAttacked(int, float, bool, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    AddOrder_ByAtk(0.5f);
    PlaySound_BeAttacked();
    PlayAttackedAnimation();
    ShowHp(ShowHp() - 1);
    if (ShowHp() > 0) {
        if (Across()) {
            if (ClipPlayer* shake = attackAnimator_H.Get()) shake->Play("CandyMidClip_Attack", {.normalizedTime = 0});
        } else if (ClipPlayer* shake = attackAnimator.Get()) {
            shake->Play("GummyBigClip_Click", {.normalizedTime = 0});
        }
        PlayAttackedParticle();
        return;
    }
    PlayAttackedParticle();
    // The hold is set at the hit, not at the break. It lasts about 0.267 s and the break comes
    // after about 0.167 s, so refilling waits some 0.1 s beyond the break.
    for (int cell : areaIndexList) TileMgr::SetDropTime(cell, LevelLogicU::PassTime() + kDropHold);
    const int life = returnToPoolTimes;
    After(kBreakDelay, [this, life] {
        // The pack may have gone back to the pool and be in use again when the delay ends; a
        // changed returnToPoolTimes keeps this call from destroying that later life.
        if (returnToPoolTimes == life) Destroyed();
    });
}

void MidCandy::Destroyed() {
    // Copied first, so the launch cells do not depend on what the return to the pool does to the
    // member.
    const std::vector<int> own = areaIndexList;
    LargeSprite::Destroyed();
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || own.size() < 2) return;
    std::vector<int> targets = AreaTargetU::GetNormalJewel_IndexList();
    if (logic->levelConfig)
        std::erase_if(targets, [&except = logic->levelConfig->bigCandyExceptTargetAreaDic](int cell) {
            return except.Find(cell) != nullptr;
        });
    // Added after the filtering, so the exception list cannot remove them and there are at least
    // two targets. With 10 jewels of which 3 are excepted, 9 cells are shuffled and the first two
    // taken; with no jewels left, the gummies land on the pack's own cells.
    targets.push_back(own[0]);
    targets.push_back(own[1]);
    RandomU::Shuffle(targets);
    for (size_t k = 0; k < 2; ++k) logic->CreateSmallGummy(own[k], targets[k]);
}

void MidCandy::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/Gummy_2Pack_Break"); }

void MidCandy::OnTouchClick() {
    if (ClipPlayer* shake = shakAnimator.Get()) shake->Play("GummyMediumClip_Click", {.normalizedTime = 0});
    AudioMgr::PlaySound("LevelScene/SFX_MidSmallGummy_Click");
    AddOrder_ByClick(0.5f);
}

void MidCandy::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance())
        for (const char* name : {kBurst2H, kBurst2V, kBurst1H, kBurst1V}) effects->SetLargeParticlePool(name);
    // One small gummy made now, so that the first break does not build one.
    TilePool* pools = TilePool::Instance();
    ObjectPool* gummies = pools ? pools->GetBarrierSpritePool(BarrierElementType::SmallCandy) : nullptr;
    if (Node* gummy = gummies ? gummies->ApplyObject(false) : nullptr) gummies->ReturnObject(*gummy);
}

}  // namespace vr
