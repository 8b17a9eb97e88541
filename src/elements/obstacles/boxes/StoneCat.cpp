/*
 * Wears a layered barrier down hit by hit and pays out its goal when the last layer goes.
 * BeAttacked lowers the shown hit points, and the points left then pick the particle and the
 * sound. The final hit runs Crumble, at once or after its delay; Crumble destroys the piece,
 * prepares the goal icon and leaves Collected to a timer. collectIndex, isNeedFly and
 * collectTargetObj carry the outcome from Crumble to Collected, so they must be filled first. The
 * timed sprite refreshes compare returnToPoolTimes with a captured value, because a pooled cat may
 * be in another life by then.
 */
#include "elements/obstacles/boxes/StoneCat.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "core/BoardOrder.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "elements/main/PieceU.h"
#include "engine/render/SpriteRenderer.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

namespace vr {

VR_REGISTER_COMPONENT(StoneCat)

VR_BOARD_KIND(BarrierElementType::StoneCat1, BarrierElementType::StoneCat3, .folder = "StoneCat/",
              .particleFolder = "StoneCat/", .goal = LevelCollectType::StoneCat, .goalPicture = "OwlStatue1",
              .palette = "StoneCat")

namespace {

constexpr float kNoDelay = 0.0001f;
constexpr int kFlyGoalLayer = 13;
constexpr int kFlyLeftFromCol = 5;

// Relies on the StoneCat values being consecutive: 2 layers left gives StoneCat3, 0 gives
// StoneCat1.
BarrierElementType LayerParticle(int layersLeft) {
    return static_cast<BarrierElementType>(static_cast<int>(BarrierElementType::StoneCat1) + layersLeft);
}

void ShowParticle(ObjectPool* pool, int cell) { EffectPool::Spawn(pool, PieceU::CellPosition(cell)); }

}  // namespace

void StoneCat::OnEnable() {
    Super::OnEnable();
    // A pooled cat keeps its fields from one life to the next, so the previous goal slot and icon
    // are cleared here.
    collectIndex = -1;
    isNeedFly = false;
    collectTargetObj = {};
}

// Expects the hit to be taken off already: going from 3 to 2 plays Break3, 2 to 1 plays Break2,
// and 1 to 0 the closing sound.
void StoneCat::PlaySound_BeAttacked() {
    if (ShowHp() >= 2)
        AudioMgr::PlaySound("LevelScene/StoneCat_Statue_Break3");
    else if (ShowHp() == 1)
        AudioMgr::PlaySound("LevelScene/StoneCat_Statue_Break2");
    else
        AudioMgr::PlaySound("LevelScene/SFX_Elements_OwlStatue");
}

void StoneCat::Preload() {
    BarrierSprite::Preload();
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    // With three hit points this readies indices 0, 1 and 2, exactly those that three hits will
    // ask for.
    for (int layer = 0; layer < excel.Hp; ++layer) effects->SetBarrierParticlePool(LayerParticle(layer));
    effects->SetBarrierParticlePool(kSmoke);
    effects->SetBarrierParticlePool(kCollectParticle);
}

void StoneCat::OnTouchClick() {
    BarrierSprite::OnTouchClick();
    AudioMgr::PlaySound("LevelScene/StoneCat_Statue_Click");
    // The cell is copied so that the delayed puff reads nothing from the cat, which may have gone
    // or changed by then.
    const int cell = tileIndex;
    After(kLayerDelay, [cell] {
        if (EffectPool* effects = EffectPool::Instance()) ShowParticle(effects->GetBarrierParticlePool(kSmoke), cell);
    });
}

void StoneCat::BeAttacked(int, float delay, bool, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    AddOrder_ByAtk(kAttackRaiseTime);
    ShowHp(ShowHp() - 1);
    EffectPool* effects = EffectPool::Instance();
    if (ShowHp() > 0) {
        if (effects) ShowParticle(effects->GetBarrierParticlePool(LayerParticle(ShowHp())), tileIndex);
        const int life = returnToPoolTimes;
        After(kLayerDelay, [this, life] {
            if (returnToPoolTimes == life) UpdateElementSprite();
        });
    } else {
        // Counted the moment the last layer is hit, whether or not the level still wants stone cats.
        const bool needed = LevelTargetMgr::IsNeedCollect(collectType, false);
        // The need is read before this count; counting first could make the last wanted cat look
        // unneeded and cost it its icon.
        LevelTargetMgr::AddAlreadyCollectCount(collectType);
        if (delay < kNoDelay)
            Crumble(needed);
        else
            After(delay, [this, needed] { Crumble(needed); });
    }
    PlaySound_BeAttacked();
}

void StoneCat::Crumble(bool wasNeeded) {
    if (EffectPool* effects = EffectPool::Instance())
        ShowParticle(effects->GetBarrierParticlePool(LayerParticle(0)), tileIndex);
    Destroyed();
    if (!wasNeeded) return;
    const int index = LevelTargetUI::GetLevelTargetIndex(collectType);
    if (index == -1) return;
    collectIndex = index;
    isNeedFly = LevelTargetUI::IsNeedFlyTopUI(collectType, excel.isFlyToCollectTarget == 1);
    if (isNeedFly) {
        TilePool* pools = TilePool::Instance();
        ObjectPool* pool = pools ? pools->GetCollectTargetPool(collectType) : nullptr;
        if (Node* icon = pool ? pool->ApplyObject(true) : nullptr) {
            icon->SetWorldPosition(GetNode().WorldPosition() + glm::vec3(0, kIconLift * ScreenU::GetPadMapScale(), 0));
            icon->SetLocalScale(CollectedScale());
            if (auto* renderer = icon->Get<SpriteRenderer>()) renderer->sortingOrder = kIconOrder;
            icon->SetLayer(kFlyGoalLayer);
            collectTargetObj = Ref<Node>(icon);
        }
    }
    const int life = returnToPoolTimes;
    After(kLayerDelay, [this, life] {
        if (returnToPoolTimes != life) return;
        UpdateElementSprite();
        Collected();
    });
}

void StoneCat::Collected() {
    if (!isNeedFly) {
        ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", collectIndex, false);
        return;
    }
    Node* icon = collectTargetObj.Get();
    LevelLogic* logic = LevelLogic::Instance();
    // Without an icon or a level there is no flight, and the panel is not notified from here
    // either.
    if (!icon || !logic) return;
    if (auto* renderer = icon->Get<SpriteRenderer>()) renderer->sortingOrder = BoardOrder::LevelOrder_FlyGoal;
    // Columns 6 and up pass true, columns 0 to 5 false.
    logic->MoveToUIGoalItem(icon, collectType, collectIndex, Col() > kFlyLeftFromCol, true);
}

}  // namespace vr
