// Boards with the game's own multi-cell obstacles on them: the templates and design rows of the level's pools, set up
// from a record and stood over their cells as a level's board build does, with hits reserved and landed through a
// chosen cell as play lands them.
#pragma once
#include "elements/PieceBoard.h"
#include "elements/obstacles/LargeConfigs.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "play/flow/LevelTargetMgr.h"

#include <memory>
#include <stdexcept>

namespace vr::test {

class BlockBoardTest : public PieceBoardTest {
protected:
    // An obstacle of the kind from the level's pools, set up from the record and made the element of its cells.
    template <typename T, typename Config>
    T& PutLarge(LargeElementType type, std::shared_ptr<Config> record, int side = 2) {
        ObjectPool* pool = pools_->GetLargeSpritePool(type);
        Node* node = pool ? pool->ApplyObject(true) : nullptr;
        T* large = node ? node->Get<T>() : nullptr;
        if (!large) throw std::runtime_error("no obstacle of that kind");
        large->Init(record);
        node->SetWorldPosition(LargeSpriteU::GetElementPos(record->areaIndexList.front(), side, side));
        LargeSpriteU::SetAreaElementSprite(record->areaIndexList, large);
        large->Preload();
        LetPoolsLoad();
        return *large;
    }

    // A blast's hit through one cell: reserved, then landed.
    static void HitAt(ElementSprite& element, int cell, float delay = 0) {
        ASSERT_TRUE(element.PreSubHp(cell, false));
        element.LockCount(element.LockCount() - 1);
        element.BeAttacked(cell, delay, true, false);
    }

    // A match of the colour beside the cell.
    static void SideHitAt(ElementSprite& element, int cell, FlexElementType colour) {
        element.BeSideAttacked(cell, static_cast<int>(colour));
    }

    static int Cell(int row, int col) { return TileU::GetIndex(row, col); }

    static int Collected(LevelCollectType type) { return LevelTargetMgr::GetAlreadyCollectCount(type); }
};

}  // namespace vr::test
