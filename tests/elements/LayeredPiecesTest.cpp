// The layered goal pieces: a layer a hit, each shown by its own picture; side hits as their rows and hit points allow;
// the cookie tin's crumbs and the hat flower's two looks.
#include "elements/PieceBoard.h"
#include "elements/main/Biscuit.h"
#include "elements/main/Rozuz.h"
#include "elements/main/ShellPiece.h"
#include "elements/main/TopHatFlower.h"

namespace vr::test {
namespace {

// Each case puts pieces on a small board with PutKind, strikes them with Hit, and reads back their
// hit points, their look and what the tile then holds. One case walks a table of kinds from full
// piece to empty cell; the other two follow the walnut's answer to side hits and the flower's
// change of look over time.
class LayeredPiecesTest : public PieceBoardTest {};

// The length of the list is also the expected starting hit points: Rozuz3 lists three pictures, so
// it must start at 3 and be gone after three hits.
struct Layers {
    FlexElementType kind;
    std::vector<std::string> pictures;  // from the full piece down to its last layer
};

TEST_F(LayeredPiecesTest, EachHitShowsTheNextLayerAndTheLastTakesThePieceOff) {
    const std::vector<Layers> table = {
        {FlexElementType::NutFruit2, {"art/pieces/NutFruit2", "art/pieces/NutFruit1"}},
        {FlexElementType::Pizza2, {"art/pieces/Pizza2", "art/pieces/Pizza1"}},
        {FlexElementType::Rozuz3, {"art/pieces/Rozuz3", "art/pieces/Rozuz2", "art/pieces/Rozuz1"}},
        {FlexElementType::Cookie3, {"art/pieces/Biscuit3", "art/pieces/Biscuit2", "art/pieces/Biscuit1"}},
        {FlexElementType::Locket, {"art/pieces/Locket"}},
    };
    Board({"RGB.....", "GRB....."});
    // Columns 0 to 2 hold coloured pieces, so the five kinds take columns 3 to 7 and fill the
    // eight-wide row. A sixth kind needs a wider board.
    int col = 3;
    for (const Layers& layers : table) {
        SCOPED_TRACE(static_cast<int>(layers.kind));
        ElementSprite& piece = PutKind(0, col++, layers.kind);
        ASSERT_EQ(piece.ShowHp(), static_cast<int>(layers.pictures.size()));
        for (const std::string& picture : layers.pictures) {
            EXPECT_EQ(Picture(piece), picture);
            Hit(piece);
        }
        EXPECT_EQ(TileMgr::GetElementSprite(piece.tileIndex), nullptr);
        EXPECT_FLOAT_EQ(TileMgr::GetTile(piece.tileIndex)->recordDropTime, logic_->passTime + PieceU::kDropHoldSeconds);
        // Drops the hold just checked, so this column does not carry it into the hits on the next
        // kinds.
        TileMgr::GetTile(piece.tileIndex)->recordDropTime = 0;
    }
}

TEST_F(LayeredPiecesTest, AHuskedWalnutRefusesSideHitsUntilItsLastLayer) {
    Board({"RGB", "GRB"});
    auto& nut = PutKind<NutFruit>(0, 2, FlexElementType::NutFruit2);
    EXPECT_FALSE(nut.PreSubHp(nut.tileIndex, true)) << "its row refuses side hits";
    Hit(nut);
    ASSERT_EQ(nut.ShowHp(), 1);
    EXPECT_TRUE(nut.PreSubHp(nut.tileIndex, true)) << "cracked, a match beside it finishes it";
}

TEST_F(LayeredPiecesTest, TheHatFlowerOpensOnItsFirstHit) {
    Board({"RGB", "GRB"});
    auto& flower = PutKind<TopHatFlower>(0, 2, FlexElementType::MagicFlower);
    ASSERT_EQ(flower.ShowHp(), 2);
    EXPECT_TRUE(flower.close->GetNode().ActiveSelf());
    EXPECT_FALSE(flower.open->GetNode().ActiveSelf());
    Hit(flower);
    EXPECT_TRUE(flower.spineRender->GetNode().ActiveSelf()) << "the opening plays";
    // The opening look is still active right after the hit, so the swap to the open look can be
    // checked only once this time has run.
    app_.Seconds(0.6);
    EXPECT_TRUE(flower.open->GetNode().ActiveSelf());
    EXPECT_FALSE(flower.close->GetNode().ActiveSelf());
    EXPECT_FALSE(flower.spineRender->GetNode().ActiveSelf());
    Hit(flower);
    EXPECT_EQ(At(0, 2), nullptr);
}

}  // namespace
}  // namespace vr::test
