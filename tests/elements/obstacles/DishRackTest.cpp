// Key cabinets: a group's cabinets each give their key to the first hit and stay on the board empty until the whole
// group is empty, then break together; planes prefer a group's last cabinets; each cabinet draws its quarter of the
// group's case from its neighbours.
#include "elements/ElementSpliceU.h"
#include "elements/obstacles/BarrierBoard.h"
#include "elements/obstacles/barriers/DishRack.h"

namespace vr::test {
namespace {

// Builds groups of cabinets in the level's configuration, empties them hit by hit, and checks when
// they leave the board and which frame pieces they draw. Group returns the cabinets in the order
// of the cells given, so an index in a test stands for a known cell. The frame test runs a splice
// refresh after placing cabinets and before reading their corners.
class DishRackTest : public BarrierBoardTest {
protected:
    // Cabinets on the cells, all in one group of the level.
    std::vector<DishRack*> Group(const std::vector<std::pair<int, int>>& cells) {
        std::vector<int> group;
        for (auto [r, c] : cells) group.push_back(TileU::GetIndex(r, c));
        // The whole group is listed before its first cabinet is placed; a cabinet placed without
        // an entry reads groupIdx -1, as the lone one below does.
        logic_->levelConfig->diskRackList.push_back(group);
        std::vector<DishRack*> cabinets;
        for (auto [r, c] : cells) cabinets.push_back(&PutBarrier<DishRack>(r, c, BarrierElementType::DiskRack));
        return cabinets;
    }
};

TEST_F(DishRackTest, AnEmptiedCabinetWaitsForItsGroupAndTheLastEmptiedTakesItAllAfterTheHitsDelay) {
    Board({"RGBR", "GRBG"});
    Goal(LevelCollectType::Key, 5);
    auto cabinets = Group({{0, 1}, {0, 2}, {1, 2}});
    Hit(*cabinets[0]);
    Hit(*cabinets[1]);
    EXPECT_EQ(Collected(LevelCollectType::Key), 2) << "a key counts as its cabinet empties";
    EXPECT_EQ(At(0, 1), cabinets[0]) << "an empty cabinet stays with its group";
    EXPECT_FALSE(cabinets[0]->animator->GetNode().ActiveSelf()) << "its door is gone";
    EXPECT_EQ(cabinets[0]->GetPlaneTargetWeight(cabinets[0]->tileIndex), 0);
    EXPECT_EQ(cabinets[2]->GetPlaneTargetWeight(cabinets[2]->tileIndex), 10000) << "the last standing is wanted most";
    // The delay holds back the whole group's removal: the cabinet still stands right after the
    // hit, and all three are gone 0.35 s later, past the 0.3 s.
    ASSERT_TRUE(HitWithDelay(*cabinets[2], 0.3f));
    EXPECT_EQ(At(1, 2), cabinets[2]);
    app_.Seconds(0.35);
    EXPECT_EQ(At(0, 1), nullptr);
    EXPECT_EQ(At(0, 2), nullptr);
    EXPECT_EQ(At(1, 2), nullptr);
    EXPECT_EQ(Collected(LevelCollectType::Key), 3);
}

TEST_F(DishRackTest, ACabinetInNoGroupStaysOnTheBoardEmpty) {
    Board({"RGBR", "GRBG"});
    auto& lone = PutBarrier<DishRack>(0, 1, BarrierElementType::DiskRack);
    EXPECT_EQ(lone.groupIdx, -1);
    Hit(lone);
    app_.Seconds(0.5);
    EXPECT_EQ(At(0, 1), &lone);
}

TEST_F(DishRackTest, TheCasesQuartersFollowTheGroupsShape) {
    using P = FrameCorner::Piece;
    Board({"RGBR", "GRBG", "BGRB"});
    auto square = Group({{0, 1}, {0, 2}, {1, 1}, {1, 2}});
    ElementSpliceU::RefreshAllKeyCabinet();
    struct Row {
        int cabinet;
        P leftUp, rightUp, leftDown, rightDown;
    };
    // A joint is drawn by the cabinet to its left or above it. Cabinet 0 has neighbours to the
    // right and below, so it draws Side, Vertical and Full; cabinet 3 has them to the left and
    // above, so only its outer corner is left.
    const std::vector<Row> table = {
        {0, P::Outer, P::Side, P::Vertical, P::Full},
        {1, P::Nothing, P::Outer, P::Nothing, P::Vertical},
        {2, P::Nothing, P::Nothing, P::Outer, P::Side},
        {3, P::Nothing, P::Nothing, P::Nothing, P::Outer},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.cabinet);
        const DishRack& c = *square[static_cast<size_t>(row.cabinet)];
        EXPECT_EQ(c.backLeftUp->Shown(), row.leftUp);
        EXPECT_EQ(c.backRightUp->Shown(), row.rightUp);
        EXPECT_EQ(c.backLeftDown->Shown(), row.leftDown);
        EXPECT_EQ(c.backRightDown->Shown(), row.rightDown);
    }
    // This cell meets the square only diagonally at (1, 2), and it is a group of its own, so all
    // four of its quarters are outer corners.
    auto single = Group({{2, 3}});
    ElementSpliceU::RefreshAllKeyCabinet();
    for (FrameCorner* corner : {static_cast<FrameCorner*>(single[0]->backLeftUp.Get()),
                                static_cast<FrameCorner*>(single[0]->backRightUp.Get()),
                                static_cast<FrameCorner*>(single[0]->backLeftDown.Get()),
                                static_cast<FrameCorner*>(single[0]->backRightDown.Get())})
        EXPECT_EQ(corner->Shown(), P::Outer);
}

}  // namespace
}  // namespace vr::test
