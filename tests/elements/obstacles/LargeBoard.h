// Boards with the multi-cell obstacles of the level file: the board of a picture, the obstacles of the level's records
// (given as members of the level file) placed over it as the board build places them, with their pools and effects
// warmed as before play.
#pragma once
#include "elements/PieceBoard.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "play/flow/LevelTargetMgr.h"

#include <string>
#include <vector>

namespace vr::test {

class LargeBoardTest : public PieceBoardTest {
protected:
    // The picture's board with the level file's records in extra ("\"oilBoxConfigDic\": [...],").
    LevelLogic& LargeBoard(const std::vector<std::string_view>& rows, std::string extra) {
        Board(rows, std::move(extra));
        logic_->InitLargeType();
        for (int r = 0; r < logic_->levelConfig->mapRow; ++r)
            for (int c = 0; c < logic_->levelConfig->mapCol; ++c)
                if (auto* large = LargeAt(r, c); large && !std::ranges::count(warmed_, large)) {
                    warmed_.push_back(large);
                    large->Preload();
                }
        Settle();
        return *logic_;
    }

    // Lets the pools' loads finish and the obstacles start.
    void Settle() {
        LetPoolsLoad();
        app_.Frames(1);
    }

    template <typename T = LargeSprite>
    static T* LargeAt(int row, int col) {
        ElementSprite* element = At(row, col);
        return element && element->Kind().IsA(T::StaticKind()) ? static_cast<T*>(element) : nullptr;
    }

    // Reserves a hit through the cell and lands it at once, as a blast on that cell does.
    static void HitAt(int row, int col) {
        ElementSprite* element = At(row, col);
        ASSERT_NE(element, nullptr);
        const int cell = TileU::GetIndex(row, col);
        ASSERT_TRUE(element->PreSubHp(cell, false));
        element->LockCount(element->LockCount() - 1);
        element->BeAttacked(cell, 0, true, false);
    }

    // The clip the element's animator plays now.
    static std::string State(const ElementSprite& element) {
        const ClipPlayer* clips = element.animator.Get();
        return clips ? std::string(clips->Current()) : std::string();
    }

    static int Collected(LevelCollectType type) { return LevelTargetMgr::GetAlreadyCollectCount(type); }

    std::vector<LargeSprite*> warmed_;
};

}  // namespace vr::test
