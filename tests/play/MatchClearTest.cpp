// Clearing found matches: the reserved hits, when they land, and the matches that must not be resolved yet.
#include "board/grid/GroundU.h"
#include "elements/layers/Carpet.h"
#include "play/MatchBoard.h"
#include "support/TestLog.h"

namespace vr::test {
namespace {

class MatchClearTest : public MatchBoardTest {
protected:
    void Advance(float seconds) {
        constexpr float kFrame = 1.0f / 60.0f;
        for (float t = 0; t < seconds; t += kFrame) world_.Tick(kFrame);
    }
    ElementSprite* PieceAt(int row, int col) { return At(row, col).elementSprite.Get(); }
};

TEST_F(MatchClearTest, APlainThreeReservesItsHitsAndLandsThemASixthOfASecondLater) {
    Board({"rrrg"});
    std::vector<ElementSprite*> line = {PieceAt(0, 0), PieceAt(0, 1), PieceAt(0, 2)};
    EXPECT_TRUE(logic_->CheckMatchAndClear(true, false, false));
    for (ElementSprite* piece : line) {
        EXPECT_EQ(piece->LockCount(), 1) << "reserved, so nothing moves it or matches it again";
        EXPECT_EQ(piece->Hp(), 0);
    }
    EXPECT_FALSE(logic_->CheckMatchAndClear(true, false, false)) << "a reserved match is not found twice";
    Advance(0.1f);
    EXPECT_EQ(PieceAt(0, 0), line[0]) << "still in its cell before the hit lands";
    Advance(0.2f);
    for (int col = 0; col < 3; ++col) EXPECT_EQ(PieceAt(0, col), nullptr) << col;
    EXPECT_NE(PieceAt(0, 3), nullptr) << "the odd piece stays";
}

TEST_F(MatchClearTest, AMatchWithAPieceStillLockedWaitsForALaterCheck) {
    Board({"bbb"});
    PieceAt(0, 2)->LockCount(1);
    logic_->CheckMatchAndClear(true, false, false);
    EXPECT_EQ(PieceAt(0, 0)->LockCount(), 0) << "no hit reserved on a match that is not ready";
}

TEST_F(MatchClearTest, ALineWaitsForAPieceAboutToLandBesideIt) {
    // A red piece stands in the cell right of the line but cannot match yet (it is still locked).
    Board({"rrrr"});
    PieceAt(0, 3)->LockCount(1);
    logic_->CheckMatchAndClear(true, false, false);
    EXPECT_EQ(PieceAt(0, 0)->LockCount(), 0) << "the three wait to become four";
    QMC::Tune().matchWaitMoreGridCount = 0;
    logic_->CheckMatchAndClear(true, false, false);
    EXPECT_EQ(PieceAt(0, 0)->LockCount(), 1) << "with waiting off the three clear at once";
    QMC::ResetTuning();
}

TEST_F(MatchClearTest, NearestCarpetSourceIsTheFirstOfTheClosest) {
    const int target = TileU::GetIndex(5, 6);
    EXPECT_EQ(LevelLogic::getNearesTileIndex({}, target), -1);
    EXPECT_EQ(LevelLogic::getNearesTileIndex({TileU::GetIndex(5, 8), TileU::GetIndex(5, 4)}, target),
              TileU::GetIndex(5, 8));
    EXPECT_EQ(LevelLogic::getNearesTileIndex({TileU::GetIndex(0, 0)}, target), -1) << "11 away is too far";
}

TEST_F(MatchClearTest, ACarpetSpreadsOnlyFromAnOpenCellWhosePieceReachesTheGround) {
    AddElementRow(
        ElementVo{.Id = "TestGroundJewel", .Hp = 1, .isMatchable = 1, .isCanEffectGround = 1, .MatchColorType = 1});
    Board({"xx"});
    auto& carpet = Make<Carpet>();
    const int cell = TileU::GetIndex(0, 0);
    GroundU::AddCarpet(cell, &carpet);
    EXPECT_TRUE(logic_->CanCreateCarpet(&At(0, 0), true)) << "an empty carpet cell is a source";
    EXPECT_FALSE(logic_->CanCreateCarpet(&At(0, 0), false));
    EXPECT_TRUE(logic_->CanCreateCarpet(&At(0, 1), false)) << "a free cell may be given carpet";

    auto& piece = Make<FlexSprite>("TestGroundJewel");
    piece.tileIndex = cell;
    At(0, 0).elementSprite = &piece;
    EXPECT_TRUE(logic_->CanCreateCarpet(&At(0, 0), true));
    auto& blind = Make<FlexSprite>();  // a row that does not reach the ground
    blind.tileIndex = cell;
    At(0, 0).elementSprite = &blind;
    EXPECT_FALSE(logic_->CanCreateCarpet(&At(0, 0), true));
    EXPECT_FALSE(logic_->CanCreateCarpet(nullptr, true));
}

// With no special pools warmed, a special-making match names the special it asked for in the log; the pieces
// still merge away and leave their cells.
TEST_F(MatchClearTest, EachShapeAsksForItsSpecialAndItsPiecesMergeAway) {
    struct Case {
        std::vector<std::string_view> picture;
        std::string special;
    };
    const std::vector<Case> cases = {
        {{"rrrrg"}, "SpecialCol to place on 0"},
        {{"g", "g", "g", "g"}, "SpecialRow to place on 0"},
        {{"bbbbb"}, "SpecialColor to place on 0"},
        // With no player's piece the host is on the match's top row: for a square the last of it in match order.
        {{"yy", "yy"}, "SpecialPlane to place on 1"},
        {{"pxx", "pxx", "ppp"}, "SpecialBomb to place on 0"},
        {{"xxrxx", "rrrrr", "xxrxx"}, "SpecialColor to place on 2"},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) expected.push_back("No special of type " + c.special);
    ExpectLoggedErrors(expected);
    for (const auto& c : cases) {
        Board(c.picture);
        EXPECT_TRUE(logic_->CheckMatchAndClear(true, false, false)) << c.special;
        Advance(0.3f);
        for (int r = 0; r < static_cast<int>(c.picture.size()); ++r) {
            for (int col = 0; col < static_cast<int>(c.picture[r].size()); ++col) {
                if (c.picture[r][col] == 'x' || c.picture[r][col] == 'g') continue;
                EXPECT_EQ(PieceAt(r, col), nullptr) << c.special << " at " << r << "," << col;
            }
        }
        TileMgr::Destroy();
    }
}

}  // namespace
}  // namespace vr::test
