// Boards of real single-cell obstacles: the game's own templates and design rows on the cells of a small level, warmed
// as a level warms them before play, with hits reserved and landed the way play lands them.
#pragma once
#include "elements/PieceBoard.h"
#include "elements/obstacles/barriers/BarrierSprite.h"
#include "play/flow/LevelTargetMgr.h"

#include <stdexcept>

namespace vr::test {

class BarrierBoardTest : public PieceBoardTest {
protected:
    // An obstacle of the kind from the level's pools, on the cell.
    template <typename T = BarrierSprite>
    T& PutBarrier(int row, int col, BarrierElementType type, bool warm = true) {
        const int index = TileU::GetIndex(row, col);
        ObjectPool* pool = pools_->GetBarrierSpritePool(type);
        Node* node = pool ? pool->ApplyObject(true) : nullptr;
        T* barrier = node ? node->Get<T>() : nullptr;
        if (!barrier) throw std::runtime_error("no obstacle of that kind");
        barrier->Init(index);
        node->SetLocalPosition(MapU::GetTilePosition_Local(index));
        logic_->SetElementSprite(index, barrier);
        if (warm) Warm(*barrier);
        return *barrier;
    }

    // The kind warms its effects and pools as a level does before play.
    void Warm(ElementSprite& element) {
        element.Preload();
        LetPoolsLoad();
    }

    // A hit reserved and landed after delay, as a blast's wave lands it.
    static bool HitWithDelay(ElementSprite& element, float delay) {
        if (!element.PreSubHp(element.tileIndex, false)) return false;
        element.LockCount(element.LockCount() - 1);
        element.BeAttacked(element.tileIndex, delay, true, false);
        return true;
    }

    static int Collected(LevelCollectType type) { return LevelTargetMgr::GetAlreadyCollectCount(type); }
};

}  // namespace vr::test
