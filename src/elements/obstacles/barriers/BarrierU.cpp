/*
 * Gives single-cell obstacles the world position of a cell and sends a pooled icon towards the
 * goal panel, handing it to the level logic once it is placed, scaled and layered.
 */
#include "elements/obstacles/barriers/BarrierU.h"

#include "board/grid/MapU.h"
#include "core/ObjectPool.h"
#include "elements/ElementSprite.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/TilePool.h"

namespace vr {

namespace {
// The engine layer of the icons flying to the goal panel.
constexpr int kFlyGoalLayer = 13;
// Obstacles beyond this column send their icons out on the right.
constexpr int kFlyLeftFromCol = 5;
}  // namespace

glm::vec3 BarrierU::CellPosition(int tileIndex) { return MapU::GetTilePosition(tileIndex); }

bool BarrierU::FlyGoalIcon(const ElementSprite& element, int slot, glm::vec3 from, float scale, int sortingOrder,
                           bool needUpdateFlyingCount, std::optional<bool> leavesLeft) {
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetCollectTargetPool(element.collectType) : nullptr;
    Node* icon = pool ? pool->ApplyObject(false) : nullptr;
    LevelLogic* logic = LevelLogic::Instance();
    if (!icon || !logic) return false;
    icon->SetWorldPosition(from);
    icon->SetLocalScale(scale);
    icon->SetLayer(kFlyGoalLayer);
    // A SortingGroup on the icon takes the order for the whole icon; without one, only the one
    // renderer looked up among its children gets it.
    if (auto* group = icon->Get<SortingGroup>())
        group->sortingOrder = sortingOrder;
    else if (auto* renderer = icon->GetInChildren<Renderable>(true))
        renderer->sortingOrder = sortingOrder;
    icon->SetActive(true);
    // Without a given side the column decides: column 6 passes true and column 5 passes false. A
    // given value wins, even when it is false.
    logic->MoveToUIGoalItem(icon, element.collectType, slot, leavesLeft.value_or(element.Col() > kFlyLeftFromCol),
                            needUpdateFlyingCount);
    return true;
}

}  // namespace vr
