/*
 * Plays the flight of pooled flower floors from the pot's cell to the cells around it, then
 * announces those cells and destroys itself. SetScope must come before Show, because the routine
 * reads the centre and the cell list that it stores. Counted from Show, the copies start at 0.1 s,
 * the event goes out at about 0.567 s and the node is destroyed at 0.85 s.
 */
#include "elements/main/GenFlowerFloorToDoAni.h"

#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/TilePool.h"

namespace vr {

VR_REGISTER_COMPONENT(GenFlowerFloorToDoAni)

void GenFlowerFloorToDoAni::SetScope(int centerTileIndex, int rowScope, int colScope) {
    if (!LevelLogic::Instance()) return;
    centerElementIndex = centerTileIndex;
    indexList = TileMgr::GetScopeListToGenGround(centerTileIndex, rowScope, colScope);
}

void GenFlowerFloorToDoAni::Show() { StartRoutine(Play()); }

Routine GenFlowerFloorToDoAni::Play() {
    co_await Seconds(kStartDelay);
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetGroundPool(GroundType::FlowerFloor) : nullptr;
    Tweens* tweens = Tweens::Of(GetWorld());
    const glm::vec3 centre = MapU::GetTilePosition(centerElementIndex);
    for (int cell : indexList) {
        Node* node = pool ? pool->ApplyObject(true) : nullptr;
        FlowerFloor* leaf = node ? node->Get<FlowerFloor>() : nullptr;
        // A cell without a copy only loses its flight; it stays in indexList, so the event still
        // names it.
        if (!leaf) continue;
        leaf->Init(cell);
        if (cell == centerElementIndex) node->SetAsFirstSibling();
        // The tween reads its start on its first step, so the copy flies from the pot's cell to its own.
        if (tweens) tweens->Move(node, MapU::GetTilePosition(cell), kFlyTime);
        node->SetWorldPosition(centre);
        leaf->PlayGrowAni();
        if (root) node->SetParent(root.Get(), true);
        leafList.emplace_back(leaf);
    }
    // This wait is 0.1 s longer than the flight, so the copies have landed when the event goes
    // out.
    co_await Seconds(kEventDelay);
    ObserverMgr::Notify_WithArray(kEvent, indexList);
    co_await Seconds(kEndDelay);
    GetWorld().Destroy(GetNode());
}

}  // namespace vr
