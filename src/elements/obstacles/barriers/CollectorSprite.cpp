/*
 * Runs the hit queue, the lifts and the shared ending of a collector. A hit goes straight to the
 * subclass's PlayHit when nothing plays or waits; otherwise it is counted, and Update takes one
 * per frame while atkedPlaying is false. Queueing, playing and finishing change waitAtkCount and
 * GameMgr::AnimCollectingCount by the same amount.
 */
#include "elements/obstacles/barriers/CollectorSprite.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/QMC.h"
#include "elements/obstacles/barriers/BarrierU.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"

namespace vr {

VR_REGISTER_COMPONENT(CollectorSprite)

namespace {
// Drawings above this order belong to effects over the board, not to the collector.
constexpr int kLiftableOrder = 9999;

void CollectRenderers(Node& node, std::vector<Ref<Renderable>>& out) {
    // An order of 9999 is taken and 10000 is not, but the children of a skipped drawing are still
    // searched.
    if (auto* renderer = node.Get<Renderable>(); renderer && renderer->sortingOrder <= kLiftableOrder)
        out.emplace_back(renderer);
    for (const auto& child : node.Children()) CollectRenderers(*child, out);
}
}  // namespace

void CollectorSprite::Start() {
    Super::Start();
    Hp(1);
    ShowHp(1);
}

void CollectorSprite::OnEnable() {
    Super::OnEnable();
    isActive = true;
    waitAtkCount = 0;
    atkedPlaying = false;
    atkedPlayingLTDescr = {};
}

// The list is built at the first lift and kept. Lifts add up: a tap during a hit raises the
// drawings by 5800, and each lowering takes back 2900.
void CollectorSprite::OnClickAddOrder() const {
    if (!renderInit) {
        renderInit = true;
        CollectRenderers(const_cast<Node&>(GetNode()), renderList);
    }
    for (const Ref<Renderable>& renderer : renderList)
        if (Renderable* r = renderer.Get()) r->AddSortingOrder(kRenderLift);
    ++liftsInForce;
}

void CollectorSprite::OnClickEndReduceOrder() const {
    // A lowering with no lift in force is dropped, so orders cannot sink below where they began.
    if (!renderInit || liftsInForce < 1) return;
    --liftsInForce;
    for (const Ref<Renderable>& renderer : renderList)
        if (Renderable* r = renderer.Get()) r->AddSortingOrder(-kRenderLift);
}

// The drawings are moved here directly, so the returned 0 leaves nothing more to add.
int CollectorSprite::Excel_OrderAddWhenClick() const {
    OnClickAddOrder();
    return 0;
}

int CollectorSprite::Excel_OrderSubWhenClickRecover() const {
    OnClickEndReduceOrder();
    return 0;
}

int CollectorSprite::GetPlaneTargetWeight(int targetIndex) {
    return Super::GetPlaneTargetWeight(targetIndex) - LockCount();
}

void CollectorSprite::BeAttacked(int, float, bool, bool) {
    if (!isActive || IsSpawnFinish) return;
    // A waiting hit counts as busy even when nothing plays, so a new hit cannot overtake it before
    // the next Update.
    if (waitAtkCount == 0 && !atkedPlaying) {
        PlayHit(false);
        return;
    }
    ++waitAtkCount;
    ++GameMgr::AnimCollectingCount();
}

void CollectorSprite::Update(float dt) {
    Super::Update(dt);
    if (!isActive || waitAtkCount < 1 || atkedPlaying) return;
    // Both counters fall before PlayHit, which may call Finish. With three hits waiting, one is
    // taken off here and Finish then takes off the other two.
    --waitAtkCount;
    --GameMgr::AnimCollectingCount();
    PlayHit(true);
}

void CollectorSprite::Destroyed() {
    // Read before the base removes the collector, so the effect's place does not depend on what
    // that does to tileIndex.
    const glm::vec3 at = BarrierU::CellPosition(tileIndex);
    Super::Destroyed();
    AudioMgr::PlaySound(BreakSound());
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetBarrierParticlePool(BreakEffect()), at);
}

void CollectorSprite::Finish() {
    IsSpawnFinish = true;
    isActive = false;
    GameMgr::AnimCollectingCount() -= waitAtkCount;
    waitAtkCount = 0;
    // The delayed end is cancelled before the hit is ended by hand, otherwise it would be
    // collected twice.
    if (atkedPlaying) {
        if (atkedPlayingLTDescr) GetWorld().Calls().Cancel(atkedPlayingLTDescr);
        atkedPlayingLTDescr = {};
        EndPlayingHit();
    }
    Destroyed();
}

void CollectorSprite::FinishKindIfGoalMet() {
    if (LevelTargetMgr::IsNeedCollect(collectType, false)) return;
    const ComponentKind& kind = Kind();
    for (int slot = QMC::kTileCount - 1; slot >= 0; --slot) {
        ElementSprite* element = TileMgr::GetElementSprite(TileU::GetIndex(slot));
        // The isActive test passes over collectors that have already finished. The caller is
        // normally among those finished here.
        if (element && element->Kind().IsA(kind) && static_cast<CollectorSprite*>(element)->isActive)
            static_cast<CollectorSprite*>(element)->Finish();
    }
}

}  // namespace vr
