// What every multi-cell obstacle and every barrier shares: the area an obstacle stands on, its tree lifted in the
// drawing order as one, the skies over its cells that shield it, its cells freed when it leaves; and the throwers'
// claimed cells, their count of what they threw and their choice of targets.
#include "board/grid/SkyU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/level/LevelConfig.h"
#include "board/level/TargetArea.h"
#include "editor/LEMgr.h"
#include "elements/PieceBoard.h"
#include "elements/layers/Cloud.h"
#include "elements/obstacles/barriers/BarrierSprite.h"
#include "elements/obstacles/barriers/SpawnerTargetLocks.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "engine/render/Masks.h"
#include "engine/render/SpriteRenderer.h"
#include "play/flow/LevelTargetMgr.h"

#include <algorithm>
#include <set>

namespace vr::test {
namespace {

// A large obstacle whose freed cells wait, as the kinds' do.
class WaitingBlock : public LargeSprite {
    VR_COMPONENT(WaitingBlock, LargeSprite)
public:
    // Destroyed adds this to passTime for each cell it frees, so a block leaving at 10 stamps its
    // cells 10.25.
    float RemoveDeleyDropTime() const override { return 0.25f; }
};

class ObstacleBaseTest : public PieceBoardTest {
protected:
    // Blocks and barriers built here all carry this blank id, so its row is added before any test
    // body can create one.
    ObstacleBaseTest() { AddElementRow(ElementVo{.Id = std::string(kBlankElementId)}); }
    // The index is row times 1000 plus column: row 1, column 2 gives 1002.
    static int Cell(int row, int col) { return TileU::GetIndex(row, col); }

    // Builds a square obstacle the way the board expects one: Init works out its area from the
    // anchor and side, and only then can SetAreaElementSprite write the block into each of those
    // cells.
    template <typename T = LargeSprite>
    T& Block(int row, int col, int side) {
        Node& node = GetWorld().CreateNode("block");
        // The node stays inactive until voId is set, so the component already has its id when it
        // becomes active.
        node.SetActive(false);
        T& block = node.Add<T>();
        block.voId = std::string(kBlankElementId);
        node.SetActive(true);
        block.Init(std::make_shared<LargeBlockConfig>(Cell(row, col), side));
        LargeSpriteU::SetAreaElementSprite(block.areaIndexList, &block);
        // Both counts start equal, which means no hit is reserved yet: Hp falls when a hit is
        // reserved, ShowHp is what is still shown.
        block.Hp(4);
        block.ShowHp(4);
        return block;
    }

    // Init comes first because AddCloud files the cloud under the tileIndex that Init gives it.
    Cloud& LayCloud(int row, int col) {
        auto& cloud = TakeSky<Cloud>(SkyType::Cloud);
        cloud.Init(Cell(row, col));
        SkyU::AddCloud(cloud.tileIndex, &cloud);
        return cloud;
    }

    // Drops order and duplicates. It compares choices whose order is not fixed, and a set smaller
    // than its list gives away a repeated cell.
    static std::set<int> Set(const std::vector<int>& cells) { return {cells.begin(), cells.end()}; }
};

TEST_F(ObstacleBaseTest, AnObstacleTakesItsAreaFromItsRecordAndStandsOnEveryCell) {
    Board({"....", "....", "....", "...."});
    auto& block = Block(1, 2, 2);
    // The cells run row by row from the anchor: a side of 2 at row 1, column 2 covers columns 2
    // and 3 of rows 1 and 2.
    EXPECT_EQ(block.areaIndexList, (std::vector<int>{1002, 1003, 2002, 2003}));
    EXPECT_EQ(block.tileIndex, 1002) << "the anchor";
    for (int cell : block.areaIndexList) EXPECT_EQ(TileMgr::GetElementSprite(cell), &block);

    // Lines keep their start first and their end last whichever way they run.
    EXPECT_EQ(LargeLineConfig(7002, 3002).areaIndexList, (std::vector<int>{7002, 6002, 5002, 4002, 3002}));
    EXPECT_EQ(LargeLineConfig(3002, 7002).areaIndexList, (std::vector<int>{3002, 4002, 5002, 6002, 7002}));
}

TEST_F(ObstacleBaseTest, TheWholeTreeMovesInTheDrawingOrderAndAGroupMovesAsOne) {
    Board({".."});
    Node& node = GetWorld().CreateNode("tree");
    node.SetActive(false);
    auto& block = node.Add<LargeSprite>();
    block.voId = std::string(kBlankElementId);
    auto& own = node.Add<SpriteRenderer>();
    Node& part = node.AddChild("part");
    auto& partPicture = part.Add<SpriteRenderer>();
    auto& mask = part.Add<SpriteMask>();
    Node& grouped = node.AddChild("grouped");
    auto& group = grouped.Add<SortingGroup>();
    auto& inside = grouped.AddChild("inside").Add<SpriteRenderer>();
    node.SetActive(true);
    // Each part gets its own starting value, so after a shift of 5 the results 15, 16, 17 and 18
    // show that every one moved by the same amount and kept its place among the others.
    own.sortingOrder = 10;
    partPicture.sortingOrder = 11;
    mask.sortingOrder = 12;
    group.sortingOrder = 13;
    inside.sortingOrder = 1;

    block.AddOrder(0);
    EXPECT_TRUE(block.renderInit);
    EXPECT_EQ(own.sortingOrder, 10) << "the first call with nothing to shift only collects";
    block.AddOrder(5);
    EXPECT_EQ(own.sortingOrder, 15);
    EXPECT_EQ(partPicture.sortingOrder, 16);
    EXPECT_EQ(mask.sortingOrder, 17);
    EXPECT_EQ(group.sortingOrder, 18);
    EXPECT_EQ(inside.sortingOrder, 1) << "the group orders what is inside it";
    EXPECT_EQ(block.orderChanged, 5);

    // A tap lifts it for half a second; a second tap meanwhile keeps it lifted and restarts the wait.
    block.OnTouchClick();
    EXPECT_EQ(own.sortingOrder, 15 + 2900);
    // The first tap would end at 0.5 seconds. The second comes at 0.3 and moves the end to 0.8, so
    // the tree is still lifted at 0.7 and back down at 0.9.
    app_.Seconds(0.3);
    block.OnTouchClick();
    // The lift is not added twice: a second tap leaves the order at 2915.
    EXPECT_EQ(own.sortingOrder, 15 + 2900);
    app_.Seconds(0.4);
    EXPECT_EQ(own.sortingOrder, 15 + 2900);
    app_.Seconds(0.2);
    EXPECT_EQ(own.sortingOrder, 15);
}

TEST_F(ObstacleBaseTest, ASkyOnOneCellShieldsTheWholeObstacleUntilItsHitIsReserved) {
    Board({"...", "...", "..."});
    auto& block = Block(0, 0, 2);
    Cloud& cloud = LayCloud(0, 0);
    // Both cells belong to the same two-by-two block, one under the cloud and one clear of it, so
    // the answers differ only by which cell is asked about.
    const int skied = Cell(0, 0), bare = Cell(1, 1);

    EXPECT_TRUE(block.isOtherAreaLockBySky(bare));
    EXPECT_FALSE(block.isOtherAreaLockBySky(skied)) << "the sky on the cell itself does not count";
    EXPECT_FALSE(LargeSpriteU::IsLargeElementCanAttacked(bare));
    EXPECT_TRUE(LargeSpriteU::IsLargeElementCanAttacked(skied)) << "the hit takes the sky there";
    EXPECT_TRUE(block.IsLockBySky());

    // A sky being hit still shields against aimed hits, not against the whole-board blast.
    cloud.LockCount(1);
    EXPECT_TRUE(block.isOtherAreaLockBySky(bare));
    EXPECT_FALSE(block.IsLockBySky());
    // Back to zero, so that the next checks depend on the reserved hit point alone.
    cloud.LockCount(0);

    // Once its last hit point is reserved it shields nothing.
    cloud.Hp(0);
    // The cloud still lies on its cell and only its Hp is zero, so shielding follows the hit
    // points left to reserve and not the mere presence of a sky.
    EXPECT_FALSE(block.isOtherAreaLockBySky(bare));
    EXPECT_TRUE(LargeSpriteU::IsLargeElementCanAttacked(bare));

    EXPECT_FALSE(LargeSpriteU::IsLargeElementCanAttacked(Cell(2, 2))) << "no obstacle there";
    EXPECT_FALSE(LargeSpriteU::IsLargeElementCanAttacked(Cell(5, 5))) << "off the board";
}

TEST_F(ObstacleBaseTest, ALeavingObstacleFreesItsCellsButNotOneItGaveUp) {
    Board({"...", "...", "R.."});
    auto& block = Block<WaitingBlock>(0, 0, 2);
    ElementSprite* piece = At(2, 0);
    // The obstacle gave up a cell while it lived, and a piece came into it.
    logic_->SetElementSprite(Cell(1, 1), piece);
    logic_->passTime = 10.0f;
    // The area worked out in Init covers cell (1, 1) too, so clearing it without looking at what
    // stands in each cell would wipe out the red piece.
    block.Destroyed();
    EXPECT_TRUE(block.isDestory);
    for (int cell : {Cell(0, 0), Cell(0, 1), Cell(1, 0)}) {
        EXPECT_EQ(TileMgr::GetElementSprite(cell), nullptr) << cell;
        EXPECT_FLOAT_EQ(TileMgr::GetTile(cell)->recordDropTime, 10.25f) << cell;
    }
    EXPECT_EQ(TileMgr::GetElementSprite(Cell(1, 1)), piece) << "a piece that came in stays";
}

TEST_F(ObstacleBaseTest, AnEditorPreviewKeepsItsHitPointsAndLookWhenHiddenAndShown) {
    Board({"..", ".."});
    auto& block = Block(0, 0, 2);
    // A scale other than 1 makes a reset visible; with the default one the last check would pass
    // either way.
    block.GetNode().SetLocalScale(glm::vec3(1.3f));
    // The presence of an LEMgr is what marks the block as an editor preview. It must exist before
    // the block is hidden and shown, since the second activation is the one under test.
    GetWorld().CreateNode("LEMgr").Add<LEMgr>();
    block.GetNode().SetActive(false);
    block.GetNode().SetActive(true);
    EXPECT_EQ(block.Hp(), 4);
    EXPECT_EQ(block.ShowHp(), 4);
    EXPECT_FLOAT_EQ(block.GetNode().LocalScale().x, 1.3f) << "no reset of the element's look";
}

TEST_F(ObstacleBaseTest, ABarrierWaitsBeforeItsCellRefills) {
    Board({"."});
    Node& node = GetWorld().CreateNode("barrier");
    node.SetActive(false);
    auto& barrier = node.Add<BarrierSprite>();
    barrier.voId = std::string(kBlankElementId);
    node.SetActive(true);
    // A barrier stands on one cell, so Init takes the cell index itself, and the test then writes
    // the barrier into that tile.
    barrier.Init(Cell(0, 0));
    logic_->SetElementSprite(Cell(0, 0), &barrier);
    logic_->passTime = 2.0f;
    barrier.Destroyed();
    EXPECT_EQ(At(0, 0), nullptr);
    // Seventeen sixtieths of a second is about 0.283, so a barrier leaving at 2 holds its cell
    // until about 2.283.
    EXPECT_NEAR(TileMgr::GetTile(Cell(0, 0))->recordDropTime, 2.0f + 17.0f / 60.0f, 1e-4f);
}

TEST_F(ObstacleBaseTest, ThrowersCountWhatTheyThrewAgainstTheirGoal) {
    Board({"."});
    struct Case {
        int goal;       // 0: the level has no such goal
        int collected;  // by the pieces the goal took in
        int thrown;
        // Goal minus thrown, never below zero: 10 with 9 thrown leaves 1, and with 12 thrown
        // leaves 0. A goal already met by collecting needs 0 even with nothing thrown, and a
        // missing goal gives 999.
        int need;
        // Asks whether thrown plus one more reaches the goal: 9 + 1 meets 10, while 0 + 1 does
        // not.
        bool hatEnough;    // top hat, with 1 more
        bool tableEnough;  // bedside table, with 1 more
    };
    const Case cases[] = {
        {0, 0, 0, 999, false, true},   // without the goal top hats never finish, tables after their first throw
        {10, 8, 0, 10, false, false},  // counted against what was thrown, not what is missing
        {10, 0, 9, 1, true, true},    {10, 0, 12, 0, true, true}, {2, 2, 0, 0, true, true},  // met
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "goal " << c.goal << " collected " << c.collected << " thrown " << c.thrown);
        LevelTargetMgr::ResetLevelData();
        auto& goals = logic_->levelConfig->levelTargetConfig->levelTargetList;
        // The same level config serves every row of the table, so goals left from the row before
        // would be counted again.
        goals.clear();
        for (auto type : {LevelCollectType::TopHatFlower, LevelCollectType::JewelPink}) {
            // Leaving before anything is added keeps the list empty, which is how a goal of 0
            // stands for a level without one.
            if (c.goal == 0) break;
            auto goal = std::make_shared<LevelTarget>();
            goal->targetType = LevelTargetType::Collect;
            goal->collectType = type;
            goal->collectCount = c.goal;
            goals.push_back(goal);
            for (int i = 0; i < c.collected; ++i) LevelTargetMgr::AddAlreadyCollectCount(type);
        }
        // Both thrown counts are overwritten for each row, so none carries over from the row
        // before.
        logic_->topHatCreateList.Set(282, c.thrown);
        logic_->bedsideTableCreateList.Set(5, c.thrown);
        EXPECT_EQ(TopHatU::NeedCollectCount(), c.need);
        EXPECT_EQ(BedTableU::NeedCollectCount(ElementColorType::Pink), c.need);
        EXPECT_EQ(TopHatU::IsEnoughToCollect(1), c.hatEnough);
        EXPECT_EQ(BedTableU::IsEnoughToCollect(ElementColorType::Pink, 1), c.tableEnough);
    }
}

TEST_F(ObstacleBaseTest, AReleaseAimsAtItsAreasInOrderAndClaimsItsCells) {
    Board({"RGBY", "GBYR", "BYRG"});
    auto& areas = logic_->levelConfig->bedsideTableTargetAreaDic;
    const int a = Cell(0, 0), b = Cell(0, 1), c = Cell(2, 3), except = Cell(1, 1);
    areas.Set(a, std::make_shared<TargetArea>(a, TargetAreaType::FirstArea));
    areas.Set(b, std::make_shared<TargetArea>(b, TargetAreaType::FirstArea));
    areas.Set(c, std::make_shared<TargetArea>(c, TargetAreaType::SecondArea));
    areas.Set(except, std::make_shared<TargetArea>(except, TargetAreaType::ExceptArea));

    // No pink goal: the table may throw its three.
    std::vector<int> targets = BedTableU::GetGenList(ElementColorType::Pink, 3);
    ASSERT_EQ(targets.size(), 3u);
    // The two first-area cells must come before the second-area one, but either may lead, so they
    // are compared as a set.
    EXPECT_EQ(Set({targets[0], targets[1]}), Set({a, b}));
    EXPECT_EQ(targets[2], c);
    EXPECT_EQ(logic_->bedsideTableCreateList[5], 3) << "counted as they are chosen";
    for (int cell : targets) {
        EXPECT_TRUE(BedTableU::IsTargetTileLock(cell));
        EXPECT_TRUE(TileMgr::GetTile(cell)->IsStatus_Locked());
        EXPECT_EQ(TileMgr::GetElementSprite(cell)->LockCount(), 1) << "the table holds what stands there";
    }

    // A second release never takes a cell claimed or avoided, and with no cells left throws fewer.
    std::vector<int> again;
    // Four rounds of three ask for twelve cells while only eight are open, so at least one round
    // has to come back short.
    for (int round = 0; round < 4; ++round) {
        for (int cell : BedTableU::GetGenList(ElementColorType::Pink, 3)) again.push_back(cell);
    }
    EXPECT_EQ(std::ranges::count(again, except), 0);
    for (int cell : targets) EXPECT_EQ(std::ranges::count(again, cell), 0);
    EXPECT_EQ(Set(again).size(), again.size()) << "each cell once";
    EXPECT_EQ(again.size(), 12u - 1u - 3u) << "every other cell of the board";

    // A claim outlasts the call that made it and is given back cell by cell; this releases the
    // first cell only.
    BedTableU::UnLockTargetTile(a);
    EXPECT_FALSE(BedTableU::IsTargetTileLock(a));
}

TEST_F(ObstacleBaseTest, ATopHatThrowsWhereItShouldNotOnlyWhenNothingElseIsLeft) {
    Board({"RG"});
    const int avoided = Cell(0, 0);
    logic_->levelConfig->topHatTargetAreaDic.Set(avoided,
                                                 std::make_shared<TargetArea>(avoided, TargetAreaType::ExceptArea));
    Goal(LevelCollectType::TopHatFlower, 2);
    // Three are asked for, but a goal of two with nothing thrown cuts that to two. Only one
    // ordinary cell exists, so the avoided one has to serve as the second.
    std::vector<int> targets = TopHatU::GetGenList(3);
    EXPECT_EQ(targets, (std::vector<int>{Cell(0, 1), avoided})) << "two flowers for a goal of two, avoided last";
    // This differs from the bedside table, whose choice of targets already raises the lock count
    // of the pieces there to 1.
    EXPECT_EQ(At(0, 0)->LockCount(), 0) << "the hat holds a piece only as it throws";
    EXPECT_TRUE(TopHatU::GetGenList(3).empty()) << "the goal is thrown for";
}

}  // namespace
}  // namespace vr::test
