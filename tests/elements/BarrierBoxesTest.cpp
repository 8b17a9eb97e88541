// The single-cell boxes that only take hits, with the game's own templates and design rows: crates, colour boxes,
// paint cans, stone cats, and the hamster houses whose hamster leaps away from a hit.
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/level/LevelConfig.h"
#include "elements/PieceBoard.h"
#include "elements/obstacles/boxes/ColorBox.h"
#include "elements/obstacles/boxes/HamsterBox.h"
#include "elements/obstacles/boxes/PaintCan.h"
#include "elements/obstacles/boxes/StoneCat.h"
#include "elements/obstacles/boxes/WoodBox.h"
#include "play/flow/LevelTargetMgr.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

// The fixture for each barrier test here. A barrier goes through the level's own pools and config,
// and the tests then drive it directly: a neighbouring match through Side, or a delayed hit in its
// separate steps of PreSubHp, LockCount and BeAttacked. References to barriers stay in use after
// the cell is cleared, because a broken barrier goes back to its pool.
class BarrierBoxesTest : public PieceBoardTest {
protected:
    // A barrier of the type from the level's pools, on the cell, warmed as a level warms it.
    template <typename T>
    T& PutBarrier(int row, int col, BarrierElementType type) {
        const int cell = TileU::GetIndex(row, col);
        ObjectPool* pool = pools_->GetBarrierSpritePool(type);
        Node* node = pool ? pool->ApplyObject(true) : nullptr;
        // A missing pool, an empty node or a node without a T all end as null here, so a wrong
        // type/class pair throws below instead of being dereferenced.
        T* barrier = node ? node->Get<T>() : nullptr;
        if (!barrier) throw std::runtime_error("no barrier of that type");
        // The type is written to the cell's config before Init, which is handed nothing but the
        // cell index; the colour box test checks that the barrier ends up with this very type.
        logic_->levelConfig->GetElementConfig(cell)->barrierType = type;
        barrier->Init(cell);
        node->SetLocalPosition(MapU::GetTilePosition_Local(cell));
        logic_->SetElementSprite(cell, barrier);
        barrier->Preload();
        // Runs frames until both pool managers have finished, so no test starts hitting a barrier
        // while its pools are still filling.
        EXPECT_TRUE(app_.FramesUntil([this] { return effects_->IsAllPoolInited() && pools_->IsAllPoolInited(); }));
        return *barrier;
    }
    // A side hit from a match of the colour on the cell beside it.
    static void Side(ElementSprite& barrier, int colour) { barrier.BeSideAttacked(barrier.tileIndex - 1, colour); }
    static int Collected(LevelCollectType type) { return LevelTargetMgr::GetAlreadyCollectCount(type); }
};

TEST_F(BarrierBoxesTest, ACrateLosesALayerAHitAndHoldsItsCellAMomentAfterItBreaks) {
    Board({"R..", "G.."});
    Goal(LevelCollectType::WoodBox, 2);
    auto& crate = PutBarrier<WoodBox>(0, 1, BarrierElementType::WoodBox3);
    EXPECT_EQ(crate.ShowHp(), 3);
    // Matches beside it, whatever their colour.
    for (int left : {2, 1}) {
        // Side names the cell at tileIndex - 1, so the barrier must stand in column 1 or further
        // right; here (0,1) is hit from (0,0). The loop value serves twice, as the match's colour
        // and as the layers left after it: colour 2 leaves 2, colour 1 leaves 1, and the colour 5
        // hit below takes the last.
        Side(crate, left);
        EXPECT_EQ(crate.ShowHp(), left);
        EXPECT_EQ(Picture(crate), "art/barriers/WoodBox" + std::to_string(left));
    }
    // Read before the breaking hit, with no frame run in between, so the recorded drop time can be
    // compared exactly: 16/60 is about 0.267 s after the hit.
    const float now = logic_->passTime;
    Side(crate, 5);
    EXPECT_EQ(At(0, 1), nullptr);
    EXPECT_EQ(Collected(LevelCollectType::WoodBox), 1);
    EXPECT_NEAR(TileMgr::GetTile(crate.tileIndex)->recordDropTime, now + 16.0f / 60.0f, 1e-4f);

    test::ExpectLoggedErrors({"扣血超过实际血量"});
    // The cell no longer holds the crate, so the hit goes straight to the kept reference; the
    // error it logs has to be announced first.
    crate.BeAttacked(crate.tileIndex, 0, true, false);
    EXPECT_EQ(Collected(LevelCollectType::WoodBox), 1) << "a spent crate takes no more hits";
}

TEST_F(BarrierBoxesTest, AColourBoxTakesOnlyAMatchOfItsColourButAnyBlast) {
    Board({"...."});
    auto& box = PutBarrier<ColorBox>(0, 2, BarrierElementType::ColorBoxBlue2);
    EXPECT_EQ(box.barrierType, BarrierElementType::ColorBoxBlue2) << "the type the level gave the cell";
    Side(box, 1);
    EXPECT_EQ(box.ShowHp(), 2) << "red does nothing to blue";
    // The pair is red (1) and blue (3). Only the second matches the box, and one layer goes, 2 to
    // 1. The hit counter then reads 1, which also shows that the refused red match was not
    // counted.
    box.BeSideAttacked2(box.tileIndex - 1, 1, 3);
    EXPECT_EQ(box.ShowHp(), 1) << "a two-colour match counts with either colour";
    EXPECT_EQ(box.beAttackedCount, 1);
    Hit(box);
    EXPECT_EQ(At(0, 2), nullptr) << "a blast whatever the colours";

    // From the pool again, it counts its wrappings from its own type once more.
    auto& again = PutBarrier<ColorBox>(0, 2, BarrierElementType::ColorBoxBlue2);
    // The same address proves that the pool reused the object, so the counter's 0 comes from a
    // reset and not from a fresh instance.
    EXPECT_EQ(&again, &box);
    EXPECT_EQ(again.beAttackedCount, 0);
}

TEST_F(BarrierBoxesTest, APaintCanStandsEveryBlastUntilAMatchSplashesItThenOnlyThatColourOrABlastBreaksIt) {
    Board({"....", "...."});
    Goal(LevelCollectType::PaintCan, 1);
    auto& can = PutBarrier<PaintCan>(0, 2, BarrierElementType::PaintBottle);
    EXPECT_FALSE(can.PreSubHp(can.tileIndex, false)) << "no rocket or bomb reaches an empty can";
    // -1 marks a can that a plane gets nothing from; the weight rises above 0 once a match has
    // coloured it.
    EXPECT_EQ(can.GetPlaneTargetWeight(can.tileIndex), -1);
    EXPECT_TRUE(can.IgnoreAddWidget());

    // A side hit with no colour is refused before it reserves anything, so the can stays breakable.
    Side(can, 0);
    EXPECT_EQ(can.Hp(), 2);
    EXPECT_EQ(can.ShowHp(), 2);

    // The first coloured match does two things at once: it sets the can's colour and takes one of
    // its two layers. From then on the can behaves like a box of that colour.
    Side(can, 3);
    EXPECT_EQ(can.color, 3);
    EXPECT_EQ(can.ShowHp(), 1);
    EXPECT_EQ(Picture(can), "art/barriers/PaintCanBlue");
    Side(can, 1);
    EXPECT_EQ(can.ShowHp(), 1) << "red does nothing to a blue can";
    EXPECT_GT(can.GetPlaneTargetWeight(can.tileIndex), 0);
    Hit(can);
    EXPECT_EQ(At(0, 2), nullptr);
    EXPECT_EQ(Collected(LevelCollectType::PaintCan), 1);

    // From the pool it is an empty can again.
    auto& again = PutBarrier<PaintCan>(1, 2, BarrierElementType::PaintBottle);
    EXPECT_EQ(again.color, 0);
    EXPECT_EQ(Picture(again), "art/barriers/PaintCanEmpty");
}

TEST_F(BarrierBoxesTest, AStoneCatCountsAtItsLastHitAndBreaksAndFliesAfterTheHitsDelay) {
    Board({"...."});
    Goal(LevelCollectType::StoneCat, 3);
    auto& cat = PutBarrier<StoneCat>(0, 2, BarrierElementType::StoneCat1);
    // The hit is played by hand to give it a delay: PreSubHp reserves the hit point, the lock
    // taken with it is released, and BeAttacked lands 0.2 s later.
    ASSERT_TRUE(cat.PreSubHp(cat.tileIndex, false));
    cat.LockCount(cat.LockCount() - 1);
    cat.BeAttacked(cat.tileIndex, 0.2f, true, false);
    EXPECT_EQ(Collected(LevelCollectType::StoneCat), 1) << "counted the moment its last layer is hit";
    EXPECT_EQ(At(0, 2), &cat);
    // Just past the 0.2 s delay: the cat has left the cell, while its icon still waits beside the
    // goal flight that begins within the next 0.17 s.
    app_.Seconds(0.22);
    EXPECT_EQ(At(0, 2), nullptr);
    Node* icon = cat.collectTargetObj.Get();
    ASSERT_NE(icon, nullptr) << "its icon is ready to fly";
    EXPECT_TRUE(cat.isNeedFly);
    EXPECT_EQ(icon->Get<SpriteRenderer>()->sortingOrder, StoneCat::kIconOrder);
    EXPECT_GT(icon->WorldPosition().y, cat.GetNode().WorldPosition().y);
    app_.Seconds(0.17);
    EXPECT_EQ(icon->Get<SpriteRenderer>()->sortingOrder, 21000) << "on its way to the goal panel";
}

TEST_F(BarrierBoxesTest, AStoneCatWithoutItsGoalStillCountsButShowsNoIcon) {
    Board({"...."});
    auto& cat = PutBarrier<StoneCat>(0, 2, BarrierElementType::StoneCat2);
    Hit(cat);
    Hit(cat);
    // Longer than the 0.39 s in which the test above sees its icon appear and set off.
    app_.Seconds(0.4);
    EXPECT_EQ(At(0, 2), nullptr);
    EXPECT_EQ(Collected(LevelCollectType::StoneCat), 1);
    EXPECT_FALSE(cat.collectTargetObj);
}

class HamsterTest : public BarrierBoxesTest {
protected:
    // Hamster houses on the cells of the picture ('1' to '3' layers, 'H' a two-layer house with a hamster on it).
    void Houses(const std::vector<std::string_view>& rows) {
        std::vector<std::string_view> cells;
        std::vector<std::string> plain;
        for (std::string_view row : rows) plain.emplace_back(row.size(), '.');
        // The views are taken in a second pass, after the last string is added: growing the vector
        // moves its strings, and a short string's characters move with it, which would leave
        // earlier views dangling.
        for (const auto& row : plain) cells.push_back(row);
        Board(cells);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (rows[r][c] == 'H')
                    logic_->levelConfig->hamsterConfigList.push_back(TileU::GetIndex(int(r), int(c)));
        // Houses are put only after the whole hamster list is filled, since PutBarrier passes a
        // house nothing about its hamster.
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const char mark = rows[r][c];
                if (mark == '.') continue;
                // '3' gives 3 layers and so HamsterBox1 + 2, while 'H' gives HamsterBox1 + 1. This
                // relies on the house types following one another in the enum by layer count.
                const int layers = mark == 'H' ? 2 : mark - '0';
                PutBarrier<HamsterBox>(
                    int(r), int(c),
                    static_cast<BarrierElementType>(static_cast<int>(BarrierElementType::HamsterBox1) + layers - 1));
            }
    }
    // An unchecked cast: the cell must still hold a house, so take the reference before a hit that
    // may break it.
    static HamsterBox& House(int row, int col) { return *static_cast<HamsterBox*>(At(row, col)); }
};

TEST_F(HamsterTest, ACorneredHamsterStaysWhileItsHouseStandsAndIsCaughtWhenItFalls) {
    Houses({"H."});
    Goal(LevelCollectType::MovingHamster, 1);
    HamsterBox& house = House(0, 0);
    // The pointer stays usable after the catch, because the hamster's node is switched off and not
    // destroyed.
    MovingHamster* hamster = house.hamster.Get();
    ASSERT_NE(hamster, nullptr);
    Hit(house);
    EXPECT_EQ(house.hamster.Get(), hamster) << "nowhere to go";
    EXPECT_EQ(Collected(LevelCollectType::MovingHamster), 0);
    Hit(house);
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(Collected(LevelCollectType::MovingHamster), 1);
    EXPECT_FALSE(hamster->GetNode().ActiveSelf());
}

TEST_F(HamsterTest, AHitHamsterLeapsToAFreeHouseButNeverOntoAnotherHamsters) {
    Houses({"2H2", ".H."});
    HamsterBox& middle = House(0, 1);
    MovingHamster* hamster = middle.hamster.Get();
    Hit(middle);
    EXPECT_FALSE(middle.hamster) << "it left";
    // tileIndex already names the landing cell when the leap starts, before a frame has run. Both
    // free houses are valid, so the test accepts either.
    const int landing = hamster->tileIndex;
    EXPECT_TRUE(landing == TileU::GetIndex(0, 0) || landing == TileU::GetIndex(0, 2)) << landing;
    // The remainder by 1000 is the column of a tile index; the row is known to be 0.
    HamsterBox& target = House(0, landing % 1000);
    EXPECT_TRUE(target.isHamBoxLockedByHamster());
    EXPECT_EQ(target.LockCount(), 1);
    Hit(middle);
    EXPECT_EQ(hamster->tileIndex, landing) << "a hit on the house it left does not move it";
    app_.Seconds(0.55);
    EXPECT_FALSE(target.isHamBoxLockedByHamster());
    EXPECT_EQ(target.LockCount(), 0);
    EXPECT_EQ(glm::round(hamster->GetNode().WorldPosition() * 100.0f),
              glm::round(MapU::GetTilePosition(landing) * 100.0f));

    // The lower hamster has only the house of the other above it, which is taken.
    HamsterBox& lower = House(1, 1);
    MovingHamster* other = lower.hamster.Get();
    Hit(lower);
    EXPECT_EQ(lower.hamster.Get(), other);
}

TEST_F(HamsterTest, AHamsterWhoseLandingHouseBreaksUnderItIsCaughtOnce) {
    Houses({"H1"});
    Goal(LevelCollectType::MovingHamster, 2);
    HamsterBox& from = House(0, 0);
    HamsterBox& to = House(0, 1);
    MovingHamster* hamster = from.hamster.Get();
    Hit(from);
    // The landing house takes over the hamster at take-off, which is why breaking it in mid-air
    // has to settle the catch.
    ASSERT_EQ(to.hamster.Get(), hamster);
    Hit(to);  // breaks while the hamster is in the air, and takes it back to the pool
    EXPECT_EQ(At(0, 1), nullptr);
    app_.Seconds(0.55);
    EXPECT_EQ(Collected(LevelCollectType::MovingHamster), 1) << "caught where it came down";
}

TEST_F(HamsterTest, AHitStillOnItsWayToTheLandingHouseDoesNotCatchTheHamsterTwice) {
    Houses({"H1"});
    Goal(LevelCollectType::MovingHamster, 2);
    HamsterBox& from = House(0, 0);
    HamsterBox& to = House(0, 1);
    Hit(from);
    // A blast reserves the landing house's last hit point while the hamster is in the air; the hit lands later.
    ASSERT_TRUE(to.PreSubHp(to.tileIndex, false));
    // The leap ends on a house whose only hit point is already reserved, so the hamster is caught
    // on landing although the house still stands.
    app_.Seconds(0.55);
    EXPECT_EQ(Collected(LevelCollectType::MovingHamster), 1);
    EXPECT_FALSE(to.hamster) << "the house forgets a hamster caught on it";
    // Releases the lock that the reservation above took, then lands its hit; the house breaks with
    // no hamster left to count.
    to.LockCount(to.LockCount() - 1);
    to.BeAttacked(to.tileIndex, 0, true, false);
    EXPECT_EQ(At(0, 1), nullptr);
    EXPECT_EQ(Collected(LevelCollectType::MovingHamster), 1);
}

TEST_F(HamsterTest, APlaneWantsAHouseWithItsHamsterMore) {
    Houses({"H2"});
    // 'H' and '2' both make two-layer houses, so layers cannot account for the difference in
    // weight.
    const int withHamster = House(0, 0).GetPlaneTargetWeight(TileU::GetIndex(0, 0));
    const int empty = House(0, 1).GetPlaneTargetWeight(TileU::GetIndex(0, 1));
    EXPECT_EQ(empty, House(0, 1).excel.Weight);
    EXPECT_GT(withHamster, empty);
}

}  // namespace
}  // namespace vr::test
