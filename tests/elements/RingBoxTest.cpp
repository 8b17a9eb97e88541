// Ring boxes: rings given by the level's plan at the start and by its share of rings to entrance boxes, and a box
// that peels a layer a hit and opens on its ring or on an empty cushion.
#include "elements/PieceBoard.h"
#include "elements/main/RingBox.h"
#include "elements/main/RingBoxU.h"

namespace vr::test {
namespace {

class RingBoxTest : public PieceBoardTest {};

TEST_F(RingBoxTest, TheBoardsBoxesHoldRingsByTheirCellsChoice) {
    Board({"RGB", "GRB"});
    auto& yes = PutKind<RingBox>(0, 2, FlexElementType::RingBox1);
    auto& no = PutKind<RingBox>(1, 2, FlexElementType::RingBox1);
    logic_->ringBoxGenTypeDynamicDic.Set(yes.tileIndex, RandomGenType::Yes);
    logic_->ringBoxGenTypeDynamicDic.Set(no.tileIndex, RandomGenType::No);
    logic_->ringBoxGenTypeDynamicDic.Set(TileU::GetIndex(0, 0), RandomGenType::Yes);  // a jewel: skipped
    RingBoxU::SetRing();
    EXPECT_TRUE(yes.HasRing);
    EXPECT_FALSE(no.HasRing);
    EXPECT_EQ(logic_->ringGenCount, 1);
    EXPECT_EQ(Picture(yes), "art/pieces/RingBox1");
    EXPECT_EQ(Picture(no), "art/pieces/RingBoxEmpty");
}

TEST_F(RingBoxTest, EntranceBoxesGetRingsOnlyWhileTheLevelHasSomeLeft) {
    Board({"RGB", "GRB"});
    logic_->levelConfig->ringBoxGenRingCount = 2;
    logic_->ringGenCount = 1;
    auto& first = PutKind<RingBox>(0, 2, FlexElementType::RingBox1);
    auto& second = PutKind<RingBox>(1, 2, FlexElementType::RingBox1);
    RingBoxU::SetRing_Entrance(&first);
    RingBoxU::SetRing_Entrance(&second);
    RingBoxU::SetRing_Entrance(At(0, 0));  // not a box
    EXPECT_TRUE(first.HasRing);
    EXPECT_FALSE(second.HasRing);
    EXPECT_EQ(logic_->ringGenCount, 2);
    EXPECT_EQ(Picture(first), "art/pieces/RingBox1");
}

class RingBoxLayersTest : public PieceBoardTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RingBoxLayersTest, ABoxPeelsALayerAHitAndLeavesWithOrWithoutItsRing) {
    const bool ring = GetParam();
    Board({"RGB", "GR."});
    Goal(LevelCollectType::RingBox, 2);
    auto& box = PutKind<RingBox>(1, 2, FlexElementType::RingBox3);
    box.HasRing = ring;
    EXPECT_EQ(Picture(box), "art/pieces/RingBox3");
    Hit(box);
    EXPECT_EQ(Picture(box), "art/pieces/RingBox2");
    Hit(box);
    EXPECT_EQ(Picture(box), ring ? "art/pieces/RingBox1" : "art/pieces/RingBoxEmpty");
    const float now = logic_->passTime;
    Hit(box);
    EXPECT_EQ(At(1, 2), nullptr);
    EXPECT_FALSE(box.HasRing) << "a box starts its next life empty";
    EXPECT_FLOAT_EQ(TileMgr::GetTile(box.tileIndex)->recordDropTime, now + PieceU::kDropHoldSeconds);
}

INSTANTIATE_TEST_SUITE_P(Rings, RingBoxLayersTest, ::testing::Bool());

}  // namespace
}  // namespace vr::test
