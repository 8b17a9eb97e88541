// A board for the specials' tests: the level's pools with the effects the specials play warmed, specials and
// biscuits put on cells, swaps made through the level's own swap, and a picture of what still stands.
#pragma once
#include "board/grid/Tile.h"
#include "play/PlayBoard.h"
#include "play/specials/SpecialSprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace vr::test {

class ComboBoardTest : public PlayBoardTest {
protected:
    // The board, with the effects the level warms for its specials.
    LevelLogic& Board(const std::vector<std::string_view>& rows) {
        LevelLogic& logic = PlayBoardTest::Board(rows);
        for (std::string_view name :
             {"Total/SpecialRowColSpreadEffect", "Total/SpecialRowColStripeEffect", "Total/SpecialRowColStripe2Effect",
              "Total/SpecialRowColHitEffect", "Total/SpecialBombExplode_B", "Total/DoubleBombExplode",
              "Total/SpecialColorTargetLightning", "Total/SpecialColorTargetRed", "Total/SpecialColorTargetGreen",
              "Total/SpecialColorTargetBlue", "Total/SpecialColorTargetYellow", "Total/SpecialColorTargetPurple"})
            effects_->SetSpecialParticlePool(name);
        for (std::string_view name : {"Total/SpecialTwoBombAnimation"}) effects_->SetSpecialSpinePool(name);
        effects_->SetSpecialSpinePool(SpecialElementType::SpecialPlane);
        effects_->SetTerrianParticlePool("Total/ElementExchangeLight");
        effects_->SetFlexParticlePool(FlexElementType::Cookie1);
        app_.Frames(3);
        return logic;
    }
    // A rows x cols board of jewels with no line of three: each row is the one above moved on by a colour. Red, the
    // board's goal, is left out, so that a jewel weighs less than any obstacle to a plane.
    LevelLogic& Jewels(int rows, int cols) {
        constexpr std::string_view kCycle = "GBYP";
        pictures_.clear();
        for (int r = 0; r < rows; ++r) {
            std::string row;
            for (int c = 0; c < cols; ++c) row += kCycle[(r + c) % kCycle.size()];
            pictures_.push_back(row);
        }
        return Board(std::vector<std::string_view>(pictures_.begin(), pictures_.end()));
    }
    SpecialSprite* PutSpecial(int row, int col, SpecialElementType type) {
        ElementSprite* piece =
            logic_->CreateSpecialElementSprite(type, TileU::GetIndex(row, col), false, true, false, false);
        EXPECT_NE(piece, nullptr);
        app_.Frames(1);
        return static_cast<SpecialSprite*>(piece);
    }
    ElementSprite* PutBiscuit(int row, int col) {
        const int index = TileU::GetIndex(row, col);
        Node* node = pools_->GetFlexSpritePool(FlexElementType::Cookie1)->ApplyObject(true);
        auto* piece = node->Get<ElementSprite>();
        piece->Init(index);
        node->SetLocalPosition(MapU::GetTilePosition_Local(index));
        logic_->SetElementSprite(index, piece);
        app_.Frames(1);
        return piece;
    }
    // Drags the piece on the cell one cell over, as the player would.
    void Swap(int row, int col, DirectionType direction) {
        const int cell = TileU::GetIndex(row, col);
        ElementSprite* piece = TileMgr::GetElementSprite(cell);
        ASSERT_NE(piece, nullptr);
        logic_->TrySwap(piece, cell, direction);
    }
    // The piece on the cell still stands with its hit points whole.
    static bool Standing(int row, int col) {
        ElementSprite* piece = At(row, col);
        return piece && piece->ShowHp() > 0;
    }
    // What stands: 'o' for a piece still whole, '.' for a cell cleared.
    std::vector<std::string> Cleared() const {
        std::vector<std::string> rows;
        const auto& level = *logic_->levelConfig;
        for (int r = 0; r < level.mapRow; ++r) {
            std::string row;
            for (int c = 0; c < level.mapCol; ++c) row += Standing(r, c) ? 'o' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    // No piece on the board is still reserved.
    static bool NothingLocked(int rows, int cols) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (ElementSprite* piece = At(r, c); piece && piece->LockCount() != 0) return false;
        return true;
    }
    float Now() { return static_cast<float>(GetWorld().Clock().time); }

    std::vector<std::string> pictures_;
};

}  // namespace vr::test
