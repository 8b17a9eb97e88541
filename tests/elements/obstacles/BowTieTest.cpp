// Bow ties: a linked group goes together when one of its bows loses its last layer, in a wave of one link per 0.1 s
// that stops at a gap; a hit that leaves a bow standing quivers the ribbons of its row and column ring after ring;
// planes only aim at a group's weakest bows.
#include "elements/obstacles/BarrierBoard.h"
#include "elements/obstacles/barriers/BowTie.h"
#include "elements/obstacles/barriers/BowTieLine.h"

namespace vr::test {
namespace {

class BowTieTest : public BarrierBoardTest {
protected:
    using Cells = std::vector<std::pair<int, int>>;

    // Bow ties of the kinds on the cells, linked one to the next in a chain of the level, with its ribbons drawn.
    std::vector<BowTie*> Chain(const Cells& cells, const std::vector<BarrierElementType>& kinds) {
        std::vector<int> chain;
        for (auto [r, c] : cells) chain.push_back(TileU::GetIndex(r, c));
        auto graph = std::make_shared<BowTie::Graph>();
        graph->Init(chain);
        logic_->levelConfig->bowTieGraphList.push_back(graph);
        std::vector<BowTie*> bows;
        for (size_t i = 0; i < cells.size(); ++i)
            if (kinds[i] != BarrierElementType::None)
                bows.push_back(&PutBarrier<BowTie>(cells[i].first, cells[i].second, kinds[i]));
        logic_->InitBowTieLine();
        return bows;
    }

    BowTieGraphLine& Lines(size_t graph = 0) {
        const auto* lines = logic_->bowTieGraphLineDic.Find(logic_->levelConfig->bowTieGraphList[graph].get());
        if (!lines || !*lines) throw std::runtime_error("no ribbons for the group");
        return **lines;
    }

    // What the ribbon between two cells plays now; "gone" once it has been taken away.
    std::string Ribbon(std::pair<int, int> a, std::pair<int, int> b) {
        const std::string ia = std::to_string(TileU::GetIndex(a.first, a.second));
        const std::string ib = std::to_string(TileU::GetIndex(b.first, b.second));
        auto line = Lines().GetLine(ia + ib, ib + ia);
        if (!line) return "gone";
        const ClipPlayer* clips = line->lineAni.Get();
        return clips ? std::string(clips->Current()) : std::string();
    }

    static std::string Spine(const BowTie& bow) {
        const ClipPlayer* clips = bow.spineAnimation.Get();
        return clips ? std::string(clips->Current()) : std::string();
    }

    static std::string Flutter(const BowTie& bow) {
        const ClipPlayer* clips = bow.animator.Get();
        return clips ? std::string(clips->Current()) : std::string();
    }
};

using B = BarrierElementType;

TEST_F(BowTieTest, TheLastLayerOfOneBowTakesItsWholeGroupInAWaveAndEachIsCountedOnce) {
    Board({"RGBRG", "GRBGB"});
    Goal(LevelCollectType::BowTie, 10);
    auto bows = Chain({{0, 1}, {0, 2}, {0, 3}}, {B::BowTie3, B::BowTie1, B::BowTie2});
    BowTie& a = *bows[0];
    BowTie& b = *bows[1];
    BowTie& c = *bows[2];
    ASSERT_EQ(Lines().lineList.size(), 2u) << "one ribbon a link";
    EXPECT_EQ(a.GetPlaneTargetWeight(a.tileIndex), -1) << "a bow with a weaker bow in its group is no target";
    EXPECT_EQ(c.GetPlaneTargetWeight(c.tileIndex), -1);
    EXPECT_GT(b.GetPlaneTargetWeight(b.tileIndex), 0) << "the weakest keeps its own weight";

    Hit(b);
    EXPECT_EQ(At(0, 2), nullptr);
    EXPECT_EQ(At(0, 1), nullptr) << "the linked bows leave the board at once";
    EXPECT_EQ(At(0, 3), nullptr);
    EXPECT_TRUE(a.isInClearing);
    EXPECT_TRUE(c.isInClearing);
    EXPECT_EQ(Collected(LevelCollectType::BowTie), 1);
    EXPECT_EQ(Ribbon({0, 1}, {0, 2}), "gone") << "the ribbons go with the first bow";
    EXPECT_EQ(Ribbon({0, 2}, {0, 3}), "gone");

    const int aLayers = a.ShowHp();
    a.BeAttacked(a.tileIndex, 0, true, false);
    EXPECT_EQ(a.ShowHp(), aLayers) << "a bow in clearing ignores a hit that still reaches it";

    app_.Seconds(BowTie::kRingSeconds + BowTie::kDisappearSeconds - 0.05);
    EXPECT_EQ(Collected(LevelCollectType::BowTie), 1) << "not counted before it has disappeared";
    EXPECT_EQ(Spine(a), "Disappear3");
    app_.Seconds(0.1);
    EXPECT_EQ(Collected(LevelCollectType::BowTie), 3);
    EXPECT_FALSE(a.isInClearing) << "back in the pool, ready to take hits when it is used again";
    EXPECT_FALSE(a.GetNode().ActiveSelf());
    app_.Seconds(1);
    EXPECT_EQ(Collected(LevelCollectType::BowTie), 3);
}

TEST_F(BowTieTest, AWaveStopsAtALinkedCellThatHoldsNoBow) {
    Board({"RGBRG", "GRBGB"});
    Goal(LevelCollectType::BowTie, 10);
    auto bows = Chain({{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {B::BowTie1, B::None, B::BowTie2, B::BowTie2});
    Hit(*bows[0]);
    app_.Seconds(1);
    EXPECT_EQ(Collected(LevelCollectType::BowTie), 1);
    EXPECT_EQ(At(0, 2), bows[1]) << "the bows beyond the gap stay";
    EXPECT_EQ(At(0, 3), bows[2]);
    EXPECT_EQ(bows[1]->ShowHp(), 2);
}

TEST_F(BowTieTest, AHitQuiversTheRibbonsOfItsRowAndColumnRingAfterRing) {
    Board({"RGBRG", "GRBGB", "BGRBR"});
    // S at (2,1); U straight above it at (1,1); the chain turns left there to L at (1,0).
    auto bows = Chain({{2, 1}, {1, 1}, {1, 0}}, {B::BowTie2, B::BowTie2, B::BowTie2});
    BowTie& s = *bows[0];
    BowTie& u = *bows[1];
    BowTie& l = *bows[2];
    Hit(s);
    app_.Frames(1);
    EXPECT_EQ(Ribbon({2, 1}, {1, 1}), "ShakeRight");
    EXPECT_EQ(Flutter(u), "ButterflyClip_Up") << "the bow at the far end flutters away from the hit";
    EXPECT_EQ(Spine(s), "Break2");
    app_.Seconds(BowTie::kRingSeconds + 0.02);
    EXPECT_EQ(Ribbon({2, 1}, {1, 1}), "ShakeLeft") << "the next ring comes back along the ribbon";
    EXPECT_EQ(Flutter(s), "ButterflyClip_Down");
    EXPECT_FALSE(Ribbon({1, 1}, {1, 0}).starts_with("Shake"))
        << "the ribbon off the hit bow's row and column never quivers";
    EXPECT_EQ(Flutter(l), "");
    app_.Seconds(0.5);
    EXPECT_EQ(Spine(s), "ide1") << "after its break the bow idles with the layers it has left";
    EXPECT_EQ(Picture(s), "art/obstacles/BowTie1");
}

TEST_F(BowTieTest, TheInLineNodesOfACellFollowItsRowAndColumnOnly) {
    // An L: (0,0)-(0,1)-(0,2) along row 0, then down column 2 to (1,2) and (2,2).
    BowTie::Graph graph;
    graph.Init({0, 1, 2, 1002, 2002});
    struct Row {
        int cell;
        std::vector<int> inLine;
    };
    const std::vector<Row> table = {
        {2, {1, 1002, 0, 2, 2002}},  // the corner: both arms
        {0, {1, 0, 2}},              // the far end of one arm: its arm up to the corner
        {2002, {1002, 2, 2002}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.cell);
        std::vector<int> found;
        for (const auto* node : BowTieU::GetAllInLineNodes(graph, row.cell)) found.push_back(node->Data);
        EXPECT_EQ(found, row.inLine);
    }
}

TEST_F(BowTieTest, ALoneBowBreaksLayerByLayerAndLeavesOnItsLast) {
    Board({"RGBRG", "GRBGB"});
    Goal(LevelCollectType::BowTie, 3);
    auto& bow = PutBarrier<BowTie>(1, 2, B::BowTie5);
    const int weight = bow.GetPlaneTargetWeight(bow.tileIndex);
    EXPECT_GT(weight, 0);
    for (const char* clip : {"Break5", "Break4", "Break3", "Break2"}) {
        Hit(bow);
        EXPECT_EQ(Spine(bow), clip);
        app_.Seconds(0.4);
    }
    EXPECT_EQ(bow.ShowHp(), 1);
    EXPECT_EQ(bow.currentGraph, nullptr);
    bow.OnTouchClick();
    EXPECT_EQ(bow.ShowHp(), 1) << "a tap takes no layer";
    Hit(bow);
    EXPECT_EQ(At(1, 2), nullptr);
    EXPECT_EQ(Collected(LevelCollectType::BowTie), 1);
}

}  // namespace
}  // namespace vr::test
