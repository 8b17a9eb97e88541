/*
 * Splits a collected piece's way to its goal into counting, taking an icon and showing it.
 * CountGoal's result steers the rest: a slot means the panel still waits for a flying icon, while
 * -1 means there is nothing to fly.
 */
#include "elements/GoalIconU.h"

#include "core/BoardOrder.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "elements/ElementSprite.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/TilePool.h"

namespace vr {

namespace {

// The engine layer of the icons flying to the goal panel.
constexpr int kFlyGoalLayer = 13;

}  // namespace

int GoalIconU::CountGoal(const ElementSprite& piece) {
    const int slot = LevelTargetUI::GetLevelTargetIndex(piece.collectType);
    if (slot == -1) return -1;
    // The count rises before the choice below, so a piece whose icon is still in flight is already
    // counted.
    LevelTargetMgr::AddAlreadyCollectCount(piece.collectType);
    if (!LevelTargetUI::IsNeedFlyTopUI(piece.collectType, piece.excel.isFlyToCollectTarget == 1)) {
        ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", slot, false);
        return -1;
    }
    return slot;
}

Node* GoalIconU::Take(const ElementSprite& piece) {
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetCollectTargetPool(piece.collectType) : nullptr;
    return pool ? pool->ApplyObject(false) : nullptr;
}

void GoalIconU::Show(Node& icon, glm::vec3 from, float scale) {
    icon.SetWorldPosition(from);
    icon.SetLocalScale(scale);
    icon.SetLayer(kFlyGoalLayer);
    // A sorting group orders everything beneath it, so the single renderer is set only when the
    // icon has no group.
    if (auto* group = icon.Get<SortingGroup>())
        group->sortingOrder = BoardOrder::LevelOrder_FlyGoal;
    else if (auto* renderer = icon.Get<Renderable>())
        renderer->sortingOrder = BoardOrder::LevelOrder_FlyGoal;
    // Switched on last, so the icon does not appear at the place or scale of its previous use.
    icon.SetActive(true);
}

}  // namespace vr
