// Boards of real obstacle pieces for the main-layer kinds' tests: the game's own templates and design rows, put on
// the cells of a small level, with hits reserved and landed the way play lands them.
#pragma once
#include "board/grid/TileMgr.h"
#include "board/level/LevelConfig.h"
#include "board/level/LevelRecords.h"
#include "play/PlayBoard.h"

namespace vr::test {

class PieceBoardTest : public PlayBoardTest {
protected:
    // A piece of the kind from the level's pools, on the cell.
    template <typename T = ElementSprite>
    T& PutKind(int row, int col, FlexElementType type, bool warm = true) {
        const int index = TileU::GetIndex(row, col);
        ObjectPool* pool = pools_->GetFlexSpritePool(type);
        Node* node = pool ? pool->ApplyObject(true) : nullptr;
        T* piece = node ? node->Get<T>() : nullptr;
        if (!piece) throw std::runtime_error("no piece of that kind");
        piece->Init(index);
        node->SetLocalPosition(MapU::GetTilePosition_Local(index));
        logic_->SetElementSprite(index, piece);
        // The kind warms its effects and pools as a level does before play.
        if (!warm) return *piece;
        piece->Preload();
        LetPoolsLoad();
        return *piece;
    }

    // Reserves a hit on the piece and lands it at once, as a blast on its cell does.
    static void Hit(ElementSprite& piece) {
        ASSERT_TRUE(piece.PreSubHp(piece.tileIndex, false));
        piece.LockCount(piece.LockCount() - 1);
        piece.BeAttacked(piece.tileIndex, 0, true, false);
    }

    // The goal list of the running level becomes this one goal.
    void Goal(LevelCollectType type, int count) {
        auto& goals = logic_->levelConfig->levelTargetConfig->levelTargetList;
        goals.clear();
        auto goal = std::make_shared<LevelTarget>();
        goal->targetType = LevelTargetType::Collect;
        goal->collectType = type;
        goal->collectCount = count;
        goals.push_back(goal);
    }

    static std::string Picture(const ElementSprite& piece) {
        const SpriteRenderer* renderer = piece.spriteRenderer.Get();
        return renderer ? renderer->picture.str() : std::string();
    }
};

}  // namespace vr::test
