/*
 * Marks board cells that hold wanted goal elements, using pooled effect nodes. PlayAimTipEffect
 * picks the cells and PlayPlaneLockEffect places one mark on each, restarts it once and later
 * forgets it. Two maps keyed by cell index hold the marks and their pending restarts, and they
 * must change together. StopAllAimTipEffect cancels the restarts, returns live marks to their
 * pools and empties both maps.
 */
#include "play/flow/EffectMgr.h"

#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/ObjectPool.h"
#include "elements/ElementSprite.h"
#include "elements/layers/Bubble.h"
#include "elements/layers/CoverSprite.h"
#include "elements/layers/GroundSprite.h"
#include "elements/layers/SkySprite.h"
#include "elements/layers/SurroundSprite.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"

namespace vr {

VR_REGISTER_COMPONENT(EffectMgr)

namespace {

constexpr float kRestartAfter = 1.5f;
constexpr float kForgetAfter = 3.5f;

}  // namespace

bool EffectMgr::IsAimTarget(const ElementSprite* element) {
    return element && element->excel.isTip > 0 && LevelTargetMgr::IsNeedCollect(element->collectType, false);
}

bool EffectMgr::PlayAimTipEffect() {
    // Set before the search, even if no cell is wanted, because StopAllAimTipEffect does nothing
    // without it.
    aimTiping = true;
    LevelLogic* logic = LevelLogic::Instance();
    bool any = false;
    for (Tile* tile : TileMgr::TileList()) {
        if (!tile || tile->isTileBare) continue;
        bool wanted = false;
        if (const ElementSprite* sky = tile->skySprite.Get()) {
            // What lies under a sky is hidden by it: only the sky itself counts.
            wanted = IsAimTarget(sky);
        } else {
            const ElementSprite* element = tile->elementSprite.Get();
            const Ref<Bubble>* bubble = logic ? logic->bubbleDic.Find(tile->tileIndex) : nullptr;
            // One wanted layer is enough. The cell's own element counts only while its
            // IsSpawnFinish is false.
            wanted = IsAimTarget(tile->coverSprite.Get()) || IsAimTarget(tile->surroundSprite.Get()) ||
                     (element && !element->IsSpawnFinish && IsAimTarget(element)) ||
                     (bubble && IsAimTarget(bubble->Get())) || IsAimTarget(tile->groundSprite.Get());
        }
        if (!wanted) continue;
        PlayPlaneLockEffect(tile->tileIndex);
        // Counts wanted cells, including one whose earlier mark is still showing.
        any = true;
    }
    return any;
}

void EffectMgr::PlayPlaneLockEffect(int tileIndex) {
    // An entry whose node is gone or inactive does not block a new mark; it is overwritten below.
    if (const Ref<Node>* held = lockEffectDic.Find(tileIndex))
        if (Node* mark = held->Get(); mark && mark->ActiveSelf()) return;
    EffectPool* effects = EffectPool::Instance();
    Node* mark =
        effects ? EffectPool::Spawn(effects->GetTerrianParticlePool(kMark), MapU::GetTilePosition(tileIndex)) : nullptr;
    if (!mark) return;
    Ref<Node> ref(*mark);
    lockEffectDic[tileIndex] = ref;
    // Off and on again: the mark starts over, so that it keeps drawing the eye.
    restartCalls[tileIndex] = DelayCallU::DelayCall(mark, kRestartAfter, [ref] {
        if (Node* m = ref.Get()) {
            m->SetActive(false);
            m->SetActive(true);
        }
    });
    DelayCallU::DelayCall(kForgetAfter, [owner = Ref<EffectMgr>(*this), tileIndex, ref] {
        EffectMgr* self = owner.Get();
        if (!self) return;
        // The entry may belong to a newer mark by now. If cell 12 was cleared and marked again
        // with another node, the first mark's timer finds a different reference and leaves the
        // entry alone.
        if (const Ref<Node>* held = self->lockEffectDic.Find(tileIndex); held && *held == ref) {
            self->lockEffectDic.Remove(tileIndex);
            self->restartCalls.Remove(tileIndex);
        }
    });
}

void EffectMgr::StopAllAimTipEffect() {
    if (!aimTiping) return;
    aimTiping = false;
    for (auto& [cell, ref] : lockEffectDic) {
        // Cancelled before the return, since a late restart would switch on a node already lying
        // in the pool.
        if (const DelayCallHandle* call = restartCalls.Find(cell)) DelayCallU::CancelCall(*call);
        Node* mark = ref.Get();
        if (!mark || !mark->ActiveSelf()) continue;
        PooledObject* pooled = mark->Get<PooledObject>();
        if (ObjectPool* pool = pooled ? pooled->pool.Get() : nullptr) pool->ReturnObject(*mark);
    }
    // Emptied only after the loop, which is still walking the map.
    lockEffectDic.Clear();
    restartCalls.Clear();
}

}  // namespace vr
