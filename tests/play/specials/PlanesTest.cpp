// Planes: the cross a plane hits as it goes off, its flight to the cell that most needs a hit, the timetable of the
// flight, what it gives back when it lands to find its target gone, and where the targeting sends it.
#include "app/GameMgr.h"
#include "play/specials/ComboBoard.h"
#include "play/specials/PlaneTargetU.h"
#include "play/specials/SpecialPlane.h"

#include <cmath>

namespace vr::test {
namespace {

class PlanesTest : public ComboBoardTest {
protected:
    // A guest plane standing on the cell, as a launcher places one.
    SpecialPlane* Guest(int row, int col) {
        SpecialPlane* plane = SpecialPlane::TakeGuest(MapU::GetTilePosition(row, col));
        EXPECT_NE(plane, nullptr);
        return plane;
    }
    static int Cell(int row, int col) { return TileU::GetIndex(row, col); }
};

TEST_F(PlanesTest, APlaneHitsItsCrossThenFliesToTheHeaviestCellAndLeavesNothingLocked) {
    Jewels(7, 7);
    SpecialSprite* plane = PutSpecial(3, 3, SpecialElementType::SpecialPlane);
    ElementSprite* biscuit = PutBiscuit(0, 6);
    const int before = GameMgr::totalActivatingComboCount();
    plane->ActiveSpecial(false, false);

    app_.Seconds(0.05);
    EXPECT_TRUE(Standing(3, 2)) << "the cross goes off a frame before 0.1 s";
    app_.Seconds(0.3);
    for (auto [r, c] : {std::pair{3, 2}, {2, 3}, {4, 3}, {3, 4}}) EXPECT_FALSE(Standing(r, c)) << r << "," << c;
    for (auto [r, c] : {std::pair{2, 2}, {4, 4}, {2, 4}, {4, 2}}) EXPECT_TRUE(Standing(r, c)) << "diagonal " << r << c;
    EXPECT_GE(biscuit->LockCount(), 1) << "the biscuit outweighs every jewel: the plane is on its way to it";
    const bool* marked = SpecialPlane::lockGridDic().Find(Cell(0, 6));
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(*marked) << "its cell shows the plane's mark";

    app_.Seconds(2);
    EXPECT_FALSE(Standing(0, 6)) << "the biscuit takes the plane's hit";
    EXPECT_FALSE(*SpecialPlane::lockGridDic().Find(Cell(0, 6)));
    EXPECT_TRUE(NothingLocked(7, 7));
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), before);
    int standing = 0;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) standing += Standing(r, c) ? 1 : 0;
    EXPECT_EQ(standing, 49 - 4 - 1 - 1) << "the cross, the plane's own cell and the biscuit, nothing else";
}

TEST_F(PlanesTest, APlaneWithoutItsAnimationStillGoesOffAndLeaves) {
    Jewels(5, 5);
    SpecialSprite* plane = PutSpecial(2, 2, SpecialElementType::SpecialPlane);
    PutBiscuit(0, 4);
    plane->boneAnimation = Ref<ClipPlayer>();
    const int before = GameMgr::totalActivatingComboCount();
    plane->ActiveSpecial(false, false);
    app_.Seconds(2.5);
    EXPECT_FALSE(Standing(2, 1)) << "its cross";
    EXPECT_FALSE(Standing(0, 4)) << "its flight";
    EXPECT_EQ(At(2, 2), nullptr) << "it left its cell";
    EXPECT_TRUE(NothingLocked(5, 5));
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), before);
}

TEST_F(PlanesTest, AFlightTakesItsTimeFromWhereTheTargetLies) {
    Jewels(7, 7);
    struct Case {
        int fromRow, fromCol, toRow, toCol;
        const char* what;
    };
    const Case cases[] = {
        {3, 6, 3, 0, "level and to the left: 0.7 s flat"},
        {3, 0, 3, 6, "level and to the right: 0.6 s and a twentieth of the length"},
        {6, 3, 0, 3, "straight up"},
        {0, 0, 6, 6, "down and to the right: 0.7 s and a twentieth"},
    };
    for (const Case& c : cases) {
        const glm::vec3 d = MapU::GetTilePosition(c.toRow, c.toCol) - MapU::GetTilePosition(c.fromRow, c.fromCol);
        const float L = std::sqrt(d.x * d.x + d.y * d.y);
        const float expected = d.y == 0 && d.x < 0 ? 0.7f : (d.y < 0 ? 0.7f : 0.6f) + 0.05f * L;
        ElementSprite* target = At(c.toRow, c.toCol);
        ASSERT_TRUE(target->PreSubHp(Cell(c.toRow, c.toCol), false));
        Guest(c.fromRow, c.fromCol)->SetTarget(Cell(c.toRow, c.toCol), target, false, SpecialElementType::None, 0, 40);
        app_.Seconds(expected - 0.05);
        EXPECT_TRUE(Standing(c.toRow, c.toCol)) << c.what;
        app_.Seconds(0.2);
        EXPECT_FALSE(Standing(c.toRow, c.toCol)) << c.what;
    }
}

TEST_F(PlanesTest, AVolleyLeavesATenthApartAndEachFlightIsATenthLonger) {
    Jewels(7, 7);
    // Three planes from one cell to the same distance: they land at T, 0.1 + 1.1 T and 0.2 + 1.2 T.
    const float T = 0.7f;
    const int targets[3][2] = {{6, 0}, {5, 0}, {4, 0}};
    for (int i = 0; i < 3; ++i) {
        ElementSprite* target = At(targets[i][0], 0);
        ASSERT_TRUE(target->PreSubHp(target->tileIndex, false));
    }
    // Level and to the left flies 0.7 s whatever the distance, so put each plane level with its target.
    for (int i = 0; i < 3; ++i)
        Guest(targets[i][0], 6)
            ->SetTarget(Cell(targets[i][0], 0), At(targets[i][0], 0), false, SpecialElementType::None, i, 40);
    const float lands[3] = {T, 0.1f + 1.1f * T, 0.2f + 1.2f * T};
    float now = 0;
    for (int i = 0; i < 3; ++i) {
        app_.Seconds(lands[i] - 0.04f - now);
        EXPECT_TRUE(Standing(targets[i][0], 0)) << "plane " << i << " not yet down";
        app_.Seconds(0.08);
        EXPECT_FALSE(Standing(targets[i][0], 0)) << "plane " << i << " down";
        now = lands[i] + 0.04f;
    }
}

TEST_F(PlanesTest, ALandingOnAChangedCellGivesBackOnlyWhatItTookAndHitsTheNewcomer) {
    Jewels(3, 5);
    const int cell = Cell(1, 0);
    // Its reservation was refused, so the target's hit points must come back untouched.
    ElementSprite* old = At(1, 0);
    const int hp = old->Hp();
    SpecialPlane* plane = Guest(1, 4);
    plane->SetClaim({.reserved = false});
    plane->SetTarget(cell, old, false, SpecialElementType::None, 0, 40);
    // Before it lands, the piece trades cells with another.
    ElementSprite* newcomer = At(2, 4);
    old->tileIndex = Cell(2, 4);
    newcomer->tileIndex = cell;
    logic_->ExchangeElementSprite(cell, old, Cell(2, 4), newcomer, false);
    ASSERT_EQ(At(1, 0), newcomer);
    app_.Seconds(1.5);
    EXPECT_EQ(old->Hp(), hp) << "a refused reservation is not undone";
    EXPECT_EQ(old->LockCount(), 0) << "the launch lock is let go";
    EXPECT_EQ(At(1, 0), nullptr) << "the newcomer takes the hit";
}

TEST_F(PlanesTest, TheLaunchLockOfATargetRecycledMeanwhileIsLeftToItsNextLife) {
    Jewels(3, 5);
    ElementSprite* target = At(1, 0);
    ASSERT_TRUE(target->PreSubHp(target->tileIndex, false));
    Guest(1, 4)->SetTarget(Cell(1, 0), target, false, SpecialElementType::None, 0, 40);
    // Something else clears the piece, and it comes back from its pool onto another cell, reserved by someone else.
    const char letter = LetterOf(target);
    logic_->SetElementSprite(Cell(1, 0), nullptr);
    target->MarkDestryAndReturnPool();
    ElementSprite* again = Put(2, 4, letter);
    ASSERT_EQ(again, target) << "the pool hands the same piece back";
    again->LockCount(1);
    app_.Seconds(1.5);
    EXPECT_EQ(again->LockCount(), 1) << "the flight does not free a reservation that is not its own";
    EXPECT_FALSE(TileMgr::GetTile(Cell(1, 0))->IsStatus_Locked()) << "the empty cell it landed on is let go";
}

TEST_F(PlanesTest, WithNoCellToAimAtThePlaneFliesAndHitsNothing) {
    Board({"#."});
    logic_->SetElementSprite(Cell(0, 1), nullptr);
    SpecialSprite* plane = PutSpecial(0, 1, SpecialElementType::SpecialPlane);
    const int before = GameMgr::totalActivatingComboCount();
    plane->ActiveSpecial(false, false);
    app_.Seconds(2.5);
    EXPECT_EQ(GameMgr::totalActivatingComboCount(), before);
    EXPECT_EQ(At(0, 1), nullptr) << "the plane left its cell";
}

TEST_F(PlanesTest, TheTargetingWeighsCellsLinesAndSquaresByTheirRule) {
    // Biscuits outweigh jewels: one alone at the top right, two in row 4, three in a clump at the bottom left.
    Jewels(7, 7);
    for (auto [r, c] : {std::pair{0, 6}, {4, 2}, {4, 5}, {5, 0}, {6, 0}, {6, 1}}) {
        logic_->SetElementSprite(Cell(r, c), nullptr);
        PutBiscuit(r, c);
    }
    std::vector<int> best;
    PlaneTargetU::GetMaxWeightList(Cell(3, 3), PlaneType::Normal, best);
    EXPECT_EQ(best.size(), 6u) << "every biscuit weighs the same";
    PlaneTargetU::GetMaxWeightList(Cell(3, 3), PlaneType::Row, best);
    // Row 6 holds two biscuits and so does row 4; the line walk stops at a biscuit, so row 4's sum from (4, 2)
    // reaches the one at (4, 5) only from cells between them.
    for (int index : best) EXPECT_TRUE(TileU::GetRow(index) == 4 || TileU::GetRow(index) == 6) << index;
    for (int index : best) EXPECT_NE(At(TileU::GetRow(index), TileU::GetCol(index))->Kind().Name(), "JewelSprite");
    PlaneTargetU::GetMaxWeightList(Cell(3, 3), PlaneType::Bomb, best);
    ASSERT_FALSE(best.empty());
    for (int index : best)
        EXPECT_TRUE(TileU::GetRow(index) >= 4 && TileU::GetCol(index) <= 2)
            << "the square that takes in the clump, " << index;
}

}  // namespace
}  // namespace vr::test
