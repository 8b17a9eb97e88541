// The fall model on small boards: birth timing, streams of resting pieces, sideways gravity, portals, diagonal
// slides only into cells nothing feeds straight, and the supply walks on looping paths.
#include "board/BoardFixture.h"
#include "board/grid/CellChanges.h"
#include "board/grid/MapU.h"
#include "core/CoreState.h"
#include "core/MotionTuning.h"
#include "core/QMC.h"
#include "debug/DebugMgr.h"
#include "elements/main/JewelSprite.h"
#include "play/BirthU.h"
#include "play/FallPlan.h"
#include "support/TestLog.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vr {
namespace {

// Reads the expected table as one motion: a piece that speeds up evenly, cell after cell, until it
// meets a top speed. Changing the tuned speeds or acceleration moves all three columns of the
// table together.
TEST(BirthUTest, AStreamIsBornAtTheSpeedsAndGapsOfAColumnFallingFromRest) {
    struct Slot {
        int index;
        float speed, fadeIn, gap;
    };
    // The squares of the speeds grow by about 83.5 per index: 6.2 squared is 38.44, plus 83.5
    // gives 121.96, whose root is 11.044. Index 6 would come to 23.23 and is held at 23.2, so
    // index 40 has the same row as 6. The gap is the fade-in time plus 0.0424 in every row, as in
    // 0.1345 + 0.0424 = 0.1769.
    const Slot kSlots[] = {{0, 6.200f, 0.1345f, 0.1769f},  {1, 11.044f, 0.0914f, 0.1338f},
                           {2, 14.335f, 0.0740f, 0.1164f}, {3, 17.000f, 0.0639f, 0.1063f},
                           {4, 19.301f, 0.0571f, 0.0995f}, {5, 21.355f, 0.0520f, 0.0944f},
                           {6, 23.200f, 0.0500f, 0.0924f}, {40, 23.200f, 0.0500f, 0.0924f}};
    BirthU::ClearCatch();
    for (const Slot& slot : kSlots) {
        EXPECT_NEAR(BirthU::GetBirthSpeed(slot.index), slot.speed, 0.002f) << slot.index;
        EXPECT_NEAR(BirthU::GetFadeInTime(slot.index), slot.fadeIn, 0.0002f) << slot.index;
        EXPECT_NEAR(BirthU::GetNextBirthDuretion(slot.index), slot.gap, 0.0002f) << slot.index;
    }
    // The time sum's edge cases: no acceleration, no top speed, a start at the top speed.
    EXPECT_FLOAT_EQ(BirthU::GetTime(6, 20, 0.5f, 10), 0.5f);
    // A top speed of 0.5 counts as none and answers zero, not the 20 s that 10 / 0.5 would give.
    EXPECT_FLOAT_EQ(BirthU::GetTime(6, 0.5f, 36, 10), 0.0f);
    // A start above the top speed is held to it: 10 / 20 = 0.5, with the 25 and the acceleration
    // playing no part.
    EXPECT_FLOAT_EQ(BirthU::GetTime(25, 20, 36, 10), 0.5f);
}

// The two generators share a seed, one skips and the other draws, and their next values must
// agree. Zero draws is included, where skipping must leave the generator untouched.
TEST(FallPlanTest, SkippedDrawsLeaveTheGeneratorWhereAsManyDrawsLeaveIt) {
    for (int draws = 0; draws < 10; ++draws) {
        Random skipped(5), drawn(5);
        FallPlan::SkipDraws(skipped, draws);
        for (int draw = 0; draw < draws; ++draw) drawn.Next();
        EXPECT_EQ(skipped.Next(), drawn.Next()) << draws;
    }
}

// Fixture for boards that are built inside each test. Put and Settle work through logic_, so a
// test must assign it from Build before calling either.
class FallTest : public test::BoardTest {
protected:
    // Two table rows serve all the tests: a jewel that may drop, and a rock whose isDropable is
    // left at its default, so that it stays put and blocks a cell. The seed makes the draws from
    // the global generator repeat from run to run.
    FallTest() {
        ElementVo jewel{.Id = "TestJewel"};
        jewel.Hp = 1;
        jewel.isDropable = 1;
        test::AddElementRow(jewel);
        test::AddElementRow(ElementVo{.Id = "TestRock"});
        CoreState::Current().GlobalRandom().Seed(7);
    }

    // Places a piece at rest on a cell of the board already built. Rocks are JewelSprite objects
    // too; what keeps them from falling is their table row, not their class.
    JewelSprite& Put(int row, int col, std::string_view voId = "TestJewel") {
        auto& piece = Make<JewelSprite>(voId);
        Tile& tile = At(row, col);
        piece.Init(tile.tileIndex);
        // The node is moved to the centre of the cell by hand, so the piece starts out drawn where
        // the board says it stands.
        piece.GetNode().SetLocalPosition(MapU::GetTilePosition_Local(tile.tileIndex));
        logic_->SetElementSprite(&tile, &piece, true);
        return piece;
    }

    // Frames of 1/60 s, each running the refill pass first as the level loop does; true once the board settled.
    bool Settle(float seconds = 5) {
        // The default of 5 s allows 300 frames. A board still busy after that answers false, so a
        // piece that moves for ever fails the test instead of hanging it.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            logic_->passTime = static_cast<float>(world_.Clock().time);
            // The return comes before the tick, so passTime still equals the world's clock and is
            // the time of the pass that found nothing to do. The tests of kept findings rely on
            // this when they ask Holds(passTime).
            if (!logic_->CheckGenAndMove()) return true;
            world_.Tick(1.0f / 60.0f);
        }
        return false;
    }

    // Null for an empty cell, which is how the tests check that a piece has left.
    ElementSprite* At_(int row, int col) { return At(row, col).elementSprite.Get(); }

    // A settled 3 x 3 board of pieces, its last pass's findings kept.
    void SettledFullBoard() {
        logic_ = &Build(test::BoardLevel({"NNN", "NNN", "NNN"}));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) Put(row, col);
        // A full board with no entrances has nowhere to move a piece, so the pieces stay where
        // they were put and later changes start from a known layout.
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(FallPlan::Current().Holds(logic_->passTime)) << "a still board keeps what the pass found";
    }

    // On a settled full board: the lower right piece taken off, the one above it set falling into its cell, and a
    // walk that keeps the middle piece boxed in by the piece on its way in.
    void SetFallingIntoTheLowerRightCell() {
        logic_->RemoveElementSprite(At(2, 2).tileIndex);
        // Cell (2, 2) is empty now but is the aim of the piece from (1, 2). The middle piece at
        // (1, 1) therefore still has all three of its ways taken: (2, 0) and (2, 1) by standing
        // pieces, (2, 2) by the one coming in.
        At_(1, 2)->AddTargetMovePoint(At(2, 2).tileIndex, false, nullptr);
        logic_->CheckGenAndMove();
        ASSERT_TRUE(FallPlan::Current().FoundBoxed(CellChanges::Compact(At(1, 1))));
    }

    // Null until a test builds a board, and replaced with each further board. Lambdas that capture
    // this read the current value when they run, so they act on the latest board.
    LevelLogic* logic_ = nullptr;
};

// The piece must end as the cell's own, at rest and exactly on the centre: the distance is
// compared with 0 without tolerance, so a landing that stops a little short fails.
TEST_F(FallTest, APieceFallsDownItsColumnAndLandsOnTheFloor) {
    logic_ = &Build(test::FullBoard());
    JewelSprite& piece = Put(0, 4);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At_(10, 4), &piece);
    EXPECT_EQ(At_(0, 4), nullptr);
    EXPECT_FALSE(piece.isDropMoving);
    EXPECT_FALSE(piece.IsGuest());
    EXPECT_EQ(glm::length(piece.GetNode().LocalPosition() - MapU::GetTilePosition_Local(At(10, 4).tileIndex)), 0.0f);
}

TEST_F(FallTest, AColumnAtRestFallsAsAStreamOnePieceADropIntervalBehindTheOther) {
    // One column, so that the upper piece has no free cell to slide into beside the lower one.
    logic_ = &Build(test::BoardLevel(std::vector<std::string_view>(11, "N")));
    JewelSprite& upper = Put(8, 0);
    JewelSprite& lower = Put(9, 0);
    while (world_.Clock().time < 1) world_.Tick(1.0f / 60.0f);
    // From here passTime is set by hand and the world is not ticked between the passes. The pieces
    // can set off but not travel, so the clock alone decides when the upper one starts.
    const auto start = static_cast<float>(world_.Clock().time);
    logic_->passTime = start;
    logic_->CheckGenAndMove();
    EXPECT_TRUE(lower.isDropMoving) << "the lowest piece of a column starts first";
    EXPECT_FALSE(upper.isDropMoving) << "its cell only just started a piece moving";
    EXPECT_FLOAT_EQ(At(9, 0).recordDropTime, start);
    // The two times, 0.04 and 0.0425, lie on either side of the 0.0424 s interval, measured from
    // the drop time that the lower piece left on cell (9, 0).
    logic_->passTime = start + 0.04f;
    logic_->CheckGenAndMove();
    EXPECT_FALSE(upper.isDropMoving);
    logic_->passTime = start + 0.0425f;
    logic_->CheckGenAndMove();
    EXPECT_TRUE(upper.isDropMoving) << "0.0424 s later the piece above follows";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At_(10, 0), &lower);
    EXPECT_EQ(At_(9, 0), &upper);
}

// CheckMove is called on one cell with no tick, so only the decision is tested. The back piece at
// speed 12 holds for a front piece at 9 and follows one at 10. The two cases use columns 1 and 3
// so that they don't touch each other.
TEST_F(FallTest, AFallingPieceWaitsBehindASlowerOneAndNotBehindAFastOne) {
    logic_ = &Build(test::FullBoard());
    for (float ahead : {9.0f, 10.0f}) {
        JewelSprite& front = Put(5, ahead == 9.0f ? 1 : 3);
        Tile& frontTile = At(5, front.Col());
        front.isDropMoving = true;
        front.speed = ahead;
        JewelSprite& back = Put(4, front.Col());
        back.isDropMoving = true;
        back.speed = 12;
        logic_->CheckMove(&At(4, front.Col()));
        EXPECT_EQ(back.CurrentMovePointIndex() == frontTile.tileIndex, ahead == 10.0f) << ahead;
        // A piece that has to wait is marked too, so the board still counts it as busy.
        EXPECT_TRUE(back.IsReparing);
    }
}

TEST_F(FallTest, SidewaysGravityCarriesPiecesAlongARowAndDownAtItsTurn) {
    // The first three cells of row 5 carry the piece right and the fourth turns it down. From (5,
    // 3) it falls by the usual rule to the floor at (10, 3).
    logic_ = &Build(test::FullBoard({}, test::FallRows({"", "", "", "", "", "44,44,44,42,,,,,"})));
    JewelSprite& piece = Put(5, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At_(10, 3), &piece);
}

TEST_F(FallTest, UpwardGravityLiftsPiecesToTheTop) {
    // Column 6 falls up from the bottom row to the top.
    std::vector<std::string> rows(11, ",,,,,,11,,");
    // The same text is used for all 11 rows, and its six leading commas skip columns 0 to 5, so
    // the entry lands on column 6.
    logic_ = &Build(test::FullBoard({}, test::FallRows(rows)));
    JewelSprite& piece = Put(8, 6);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At_(0, 6), &piece);
}

TEST_F(FallTest, APortalSendsItsEntrysPieceToItsExitAndElseDownItsOwnColumn) {
    // A cell index is the row times 1000 plus the column: 3002 is row 3, column 2, and 7005 is row
    // 7, column 5.
    logic_ = &Build(test::FullBoard({}, R"("portalConfigList": [{"enterTileIndex": 3002, "exitTileIndex": 7005}],)"));
    JewelSprite& through = Put(3, 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At_(10, 5), &through) << "into the exit and on down the exit's column";
    EXPECT_EQ(At_(10, 2), nullptr);

    // With the exit held by a piece that cannot fall, the entry's piece goes down its own column.
    Put(7, 5, "TestRock");
    // The rock at (7, 5) takes the exit, so the portal has nowhere to put the piece and the fall
    // goes on below the entry, through (4, 2) to (10, 2).
    JewelSprite& blocked = Put(3, 2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At_(10, 2), &blocked);
}

// Frames from a piece resting on its cell setting off to its arrival on the next cell of its way; each frame
// of that step is handed to look.
int FramesOfFirstStep(LevelLogic& logic, World& world, ElementSprite& piece, const std::function<void()>& look) {
    // Arrival is told by the piece's tileIndex changing from this value, so the piece must be at
    // rest on its cell when the function is called.
    const int start = piece.tileIndex;
    int frames = 0;
    for (int frame = 0; frame < 120; ++frame) {
        logic.passTime = static_cast<float>(world.Clock().time);
        logic.CheckGenAndMove();
        // Read between the pass, which may set the piece off, and the tick, which may land it.
        // Read after the tick, the frame of the landing could be missed.
        const bool moving = piece.isDropMoving;
        world.Tick(1.0f / 60.0f);
        if (!moving) continue;
        ++frames;
        // The arrival frame is counted but not handed to look, so look sees the piece only while
        // it is still on its way.
        if (piece.tileIndex != start) return frames;
        look();
    }
    // No arrival within 120 frames, which is two seconds. The value cannot be mistaken for a
    // count, since an arrival gives at least 1.
    return -1;
}

TEST_F(FallTest, APieceGoesThroughAPortalInsideItsTwoCellsAndAsFastAsThroughOneCell) {
    logic_ = &Build(test::FullBoard());
    JewelSprite& plain = Put(3, 2);
    // The step between two neighbouring cells on a plain board is the measure for each portal
    // below, whatever the tuned speeds are.
    const int oneCell = FramesOfFirstStep(*logic_, world_, plain, [] {});
    // More than two frames are needed for the piece to be seen both in the entry and in the exit
    // before it arrives.
    ASSERT_GT(oneCell, 2);
    // Each board below is built afresh, in a world without the last one.
    auto clear = [this](ElementSprite& piece) {
        world_.DestroyImmediate(piece.GetNode());
        world_.DestroyImmediate(logic_->GetNode());
        TileMgr::Destroy();
    };
    clear(plain);

    struct Way {
        const char* name;
        int entry, exit;
        std::vector<std::string> fall;
    };
    const std::vector<std::string> upward(11, ",,,,,,11,,");
    // The pairs cover the same direction on both sides, a turn, and a reversal, because the piece
    // leaves the entry along one direction and comes out of the exit along another.
    const Way kWays[] = {
        {"down into down", 3002, 7005, {}},
        {"right into down", 5000, 1007, {"", "", "", "", "", "44,,,,,,,,"}},
        {"down into up", 2002, 8006, upward},
        {"left into left",
         4008,
         6001,
         {"", "", "", "", "33,33,33,33,33,33,33,33,33", "", "33,33,33,33,33,33,33,33,33"}},
    };
    const float half = QMC::kTileSizeX / 2;
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        const std::string portal = R"("portalConfigList": [{"enterTileIndex": )" + std::to_string(way.entry) +
                                   R"(, "exitTileIndex": )" + std::to_string(way.exit) + "}],";
        logic_ = &Build(test::FullBoard({}, test::FallRows(way.fall) + portal));
        // Makes sure the portal was read from the level text. Without it the piece would take a
        // plain step and the checks below would fail for a misleading reason.
        ASSERT_TRUE(At(way.entry / 1000, way.entry % 1000).isPortalEnter);
        JewelSprite& piece = Put(way.entry / 1000, way.entry % 1000);
        int outside = 0, inEntry = 0, inExit = 0;
        // Tests the whole drawn square and not just its centre. At full scale the extent equals
        // half a cell, so the piece fits only when centred; at scale 0.5 it may stand up to a
        // quarter of a cell off centre.
        auto within = [half](glm::vec3 at, float extent, int cell) {
            const glm::vec3 centre = MapU::GetTilePosition_Local(cell);
            return std::abs(at.x - centre.x) + extent <= half + 1e-4f &&
                   std::abs(at.y - centre.y) + extent <= half + 1e-4f;
        };
        // Each frame adds to exactly one counter. A piece that slid across the board between the
        // two cells, or hung over an edge at full size, would be counted as outside.
        const int frames = FramesOfFirstStep(*logic_, world_, piece, [&] {
            const glm::vec3 at = piece.GetNode().LocalPosition();
            const float extent = half * piece.GetNode().LocalScale().x;
            if (within(at, extent, way.entry))
                ++inEntry;
            else if (within(at, extent, way.exit))
                ++inExit;
            else
                ++outside;
        });
        EXPECT_EQ(piece.tileIndex, way.exit);
        EXPECT_EQ(frames, oneCell) << "a step through a portal takes as long as a step to the next cell";
        EXPECT_EQ(outside, 0) << "drawn outside the entry and the exit";
        EXPECT_GT(inEntry, 0);
        EXPECT_GT(inExit, 0);
        EXPECT_FLOAT_EQ(piece.GetNode().LocalScale().x, 1.0f) << "whole again once through";
        clear(piece);
    }
}

TEST_F(FallTest, ADiagonalSlideTakesOnlyACellThatNothingFeedsStraight) {
    // The hole at (2, 1) lies under a rock: only a diagonal slide can fill it.
    logic_ = &Build(test::BoardLevel({"NNN", "NNN", "NNN", "NNN", "NNN"}));
    // Fills rows 1 to 4 except (2, 1) and leaves row 0 empty. The cell above the hole gets a rock,
    // or a jewel when rockAbove is false; the rocks below keep the middle column from sinking.
    auto fill = [&](bool rockAbove) {
        for (int row = 1; row <= 4; ++row) {
            Put(row, 0);
            Put(row, 2);
            if (row != 2) Put(row, 1, row == 1 && !rockAbove ? "TestJewel" : "TestRock");
        }
    };
    fill(true);
    JewelSprite& slider = *static_cast<JewelSprite*>(At_(1, 0));
    // Two jewels, at (1, 0) and (1, 2), could take the hole, but once one has set off the hole is
    // spoken for and the other stays.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At_(2, 1), &slider) << "the first piece scanned beside the hole slides into it";
    EXPECT_EQ(At_(1, 0), nullptr);
    EXPECT_NE(At_(1, 2), nullptr) << "one hole takes one piece";
}

TEST_F(FallTest, ACellItsOwnColumnWillFeedIsNeverFilledDiagonally) {
    logic_ = &Build(test::BoardLevel({"NNN", "NNN", "NNN", "NNN", "NNN"}));
    for (int row = 1; row <= 4; ++row) {
        Put(row, 0);
        Put(row, 2);
        if (row != 2) Put(row, 1, row == 1 ? "TestJewel" : "TestRock");
    }
    // The layout differs from the test before in one cell: a jewel, not a rock, stands at (1, 1),
    // so the hole will be filled from straight above.
    JewelSprite& above = *static_cast<JewelSprite*>(At_(1, 1));
    Tile* aim = nullptr;
    // Asked directly before any pass has run, so the refusal comes from what the column holds and
    // not from a piece already on its way.
    EXPECT_FALSE(logic_->CanObliqueFill(&At(1, 0), DirectionType::RightDown, aim));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At_(2, 1), &above) << "the piece above falls straight in";
    EXPECT_NE(At_(1, 0), nullptr);
    EXPECT_NE(At_(1, 2), nullptr);
}

// The rocks leave the jewel at (0, 1) just two ways, (1, 0) and (1, 2), and since rocks fill (0,
// 0) and (0, 2) nothing feeds those cells straight.
TEST_F(FallTest, WhenBothDiagonalsAreOpenAFairCoinChooses) {
    int toLeft = 0;
    const int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        logic_ = &Build(test::BoardLevel({"NNN", "NNN"}));
        Put(0, 0, "TestRock");
        Put(0, 2, "TestRock");
        Put(1, 1, "TestRock");
        JewelSprite& piece = Put(0, 1);
        logic_->passTime = 1;
        logic_->CheckGenAndMove();
        ASSERT_TRUE(piece.isDropMoving);
        // The aim is known as soon as the pass has run, so the round ends there without letting
        // the piece land.
        if (piece.CurrentMovePointIndex() == At(1, 0).tileIndex) ++toLeft;
        TileMgr::Destroy();
    }
    // Of 200 rounds, more than 60 and fewer than 140 must go left. A fair coin gives 100 with a
    // spread of about 7, so chance alone hardly ever leaves this band, while a lasting lean to one
    // side does.
    EXPECT_GT(toLeft, kRounds * 3 / 10);
    EXPECT_LT(toLeft, kRounds * 7 / 10);
}

// The pass may take a short way past boxed-in pieces, but it must use up the shared generator just
// as the full tests do, or later draws in the level would differ. The test runs the full tests,
// rewinds the generator, then runs the pass and compares.
TEST_F(FallTest, APieceBoxedInByTakenCellsDrawsItsDiagonalSideAsTheFullFallTestsDo) {
    SettledFullBoard();
    Random& random = CoreState::Current().SharedRandom();
    const Random start = random;
    std::vector<ElementSprite*> pieces;
    // The drop list can hold null entries and empty cells, so both are passed over. The count of
    // nine afterwards shows that no piece was missed.
    for (Tile* tile : TileMgr::TileDropList())
        if (ElementSprite* piece = tile ? tile->elementSprite.Get() : nullptr) {
            pieces.push_back(piece);
            logic_->CheckMove(tile);
        }
    ASSERT_EQ(pieces.size(), 9u);
    // A copy, so that comparing draws later does not disturb the shared generator.
    Random full = random;
    Random nineDraws = start;
    for (int draw = 0; draw < 9; ++draw) nineDraws.Unit();

    // Puts the generator back to where the full tests began, so the pass starts from the same
    // point in the sequence.
    random = start;
    TileMgr::NoteChange();  // so that the pass walks the board instead of repeating its findings
    EXPECT_FALSE(logic_->CheckGenAndMove());
    Random walked = random;
    // Several values in a row are compared, since one equal value could be chance while the
    // generators stood at different places.
    for (int draw = 0; draw < 4; ++draw) {
        const uint64_t expected = full.Next();
        EXPECT_EQ(nineDraws.Next(), expected) << "each resting piece's diagonal try draws once";
        EXPECT_EQ(walked.Next(), expected) << "the pass draws as the full tests do";
    }
    for (const ElementSprite* piece : pieces) {
        EXPECT_FALSE(piece->IsReparing);
        EXPECT_FALSE(piece->isDropMoving);
    }
}

TEST_F(FallTest, SupplyWalksEndOnALoopOfPortalsAndTheColumnTestsKeepToOneColumn) {
    // The entry of each portal is the exit of the other, between (3, 3) and (1, 3). A search
    // upward for a source goes round between the two and has to notice that it has been there
    // before.
    logic_ = &Build(test::FullBoard(
        {"NNNNNNNNN", "NNNNNNNNN", "NNN.NNNNN", "NNNNNNNNN"},
        R"("portalConfigList": [{"enterTileIndex": 3003, "exitTileIndex": 1003}, {"enterTileIndex": 1003,)"
        R"( "exitTileIndex": 3003}],)"));
    // Two empty cells that feed each other through portals and nothing else: no source, and no endless walk.
    EXPECT_FALSE(logic_->CanBeFill(&At(3, 3)));
    EXPECT_TRUE(logic_->IsCanDropBetweenTwoTile(At(4, 0).tileIndex, At(4, 0).tileIndex));
    EXPECT_FALSE(logic_->IsCanDropBetweenTwoTile(At(4, 0).tileIndex, At(4, 1).tileIndex));
    // The lower cell is given first. Column 0 is clear between rows 9 and 2, and the rock then put
    // at (5, 0) lies between them and turns the answer to false.
    EXPECT_TRUE(logic_->IsCanDropBetweenTwoTile(At(9, 0).tileIndex, At(2, 0).tileIndex));
    Put(5, 0, "TestRock");
    EXPECT_FALSE(logic_->IsCanDropBetweenTwoTile(At(9, 0).tileIndex, At(2, 0).tileIndex));
}

// The pass repeats its last answer while the findings hold, so a setter that changed the board
// without dropping them would leave pieces hanging. Anything new that the pass reads needs its own
// row here.
TEST_F(FallTest, EveryChangeToWhatThePassReadsDropsTheFindingsOfTheLastPass) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change kChanges[] = {
        {"a cell locked", [] { At(1, 1).LockTile(TileLockType::Other); }},
        {"a piece taken off", [this] { logic_->RemoveElementSprite(At(2, 1).tileIndex); }},
        {"a piece put on", [this] { Put(1, 1); }},
        {"hit points", [this] { At_(1, 1)->Hp(0); }},
        {"a hit reserved", [this] { At_(1, 1)->LockCount(1); }},
        {"a swap", [this] { At_(1, 1)->SetExchanging(true); }},
        {"a later drop time", [this] { TileMgr::SetDropTime(At(0, 0).tileIndex, logic_->passTime + 1); }},
        {"a birth run ended",
         [] {
             At(0, 0).birthQueueIndex = 2;
             TileMgr::EndBirthRun(At(0, 0));
         }},
        {"a piece set falling", [this] { At_(2, 2)->AddTargetMovePoint(At(2, 2).tileIndex, false, nullptr); }},
        {"a piece gone for good", [this] { world_.DestroyImmediate(At_(0, 2)->GetNode()); }},
        {"a new board", [] { TileMgr::Init(); }},
    };
    for (const Change& change : kChanges) {
        // Each change gets a fresh settled board, because findings already dropped by one change
        // would hide that the next one fails to drop them.
        SettledFullBoard();
        change.make();
        // Asked at the same passTime as the last pass, so the answer can be false only through the
        // change and not through the clock.
        EXPECT_FALSE(FallPlan::Current().Holds(logic_->passTime)) << change.what;
        TileMgr::Destroy();
    }
}

TEST_F(FallTest, TheFindingsOfAPassLastUntilItsFirstClockTestWouldAnswerOtherwise) {
    SettledFullBoard();
    const float now = logic_->passTime;
    TileMgr::SetDropTime(At(1, 0).tileIndex, now + 0.5f);
    EXPECT_TRUE(logic_->CheckGenAndMove()) << "the piece rests after its drop time";
    // The cell's rest ends a drop interval after its drop time. With an interval of 0.0424 s that
    // is 0.5424 s after now, the first moment at which the pass could decide differently.
    const float restEnds = now + 0.5f + MotionTuning::Live().kDropIntervalDuration;
    const FallPlan& plan = FallPlan::Current();
    EXPECT_TRUE(plan.Holds(now + 0.1f));
    EXPECT_FALSE(plan.Holds(restEnds)) << "the rest is over: the pass must look again";
    EXPECT_FALSE(plan.Holds(now - 0.1f)) << "a clock that went back";
}

TEST_F(FallTest, DeveloperBuildsReportABoardChangedBehindTheRefillsBack) {
    // The mode is a compile-time constant, so in other builds the test is reported as skipped.
    if constexpr (!DebugMgr::IsDevMode()) GTEST_SKIP() << "only developer builds check the kept findings";
    SettledFullBoard();
    // Written straight to the field and not through LockTile, so no change is noted and the
    // findings still claim to hold.
    At(1, 1).lockedByOther = true;
    constexpr std::string_view kReport = "the refill kept findings that no longer held";
    // The cell's own finding, that its piece was boxed in, is reported too.
    test::ExpectLoggedErrors({std::string(kReport), "for boxed in, but it is not"});
    EXPECT_TRUE(logic_->CheckGenAndMove()) << "the pass itself walks the board and sees the lock";
    const std::vector<std::string> logged = test::LoggedMessages();
    // Looks for the report inside each message, since the logged text may carry more than this
    // sentence.
    EXPECT_TRUE(std::ranges::any_of(logged, [&](const std::string& m) { return m.find(kReport) != m.npos; }));
}

TEST_F(FallTest, AWalkAfterAChangeTestsAgainOnlyThePiecesThatTheChangedCellReaches) {
    SettledFullBoard();
    const FallPlan& plan = FallPlan::Current();
    // The mark is kept per cell and grows when a later walk finds the piece boxed in again. An
    // unchanged mark means that the earlier finding was reused.
    auto mark = [&](int row, int col) { return plan.BoxedAt(CellChanges::Compact(At(row, col))); };
    uint64_t before[3][3];
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            ASSERT_TRUE(plan.FoundBoxed(CellChanges::Compact(At(row, col))));
            before[row][col] = mark(row, col);
        }

    // A lock on the lower right cell: its own piece is no longer boxed in, and the two that would fall into it are
    // tested again (and still boxed in); the others keep what the walk before found.
    constexpr std::pair<int, int> kUnreached[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {2, 1}};
    // The piece at (1, 2) would fall straight into this cell and the one at (1, 1) diagonally.
    // With the cell's own piece that makes three of the nine, and the other six are listed as
    // unreached.
    At(2, 2).LockTile(TileLockType::Other);
    EXPECT_TRUE(logic_->CheckGenAndMove());
    EXPECT_FALSE(plan.FoundBoxed(CellChanges::Compact(At(2, 2))));
    EXPECT_GT(mark(1, 2), before[1][2]);
    EXPECT_GT(mark(1, 1), before[1][1]);
    for (const auto& [row, col] : kUnreached) EXPECT_EQ(mark(row, col), before[row][col]) << row << " " << col;

    // A change that names the whole board has every piece tested again.
    TileMgr::NoteChange();
    EXPECT_TRUE(logic_->CheckGenAndMove());
    for (const auto& [row, col] : kUnreached) EXPECT_GT(mark(row, col), before[row][col]) << row << " " << col;
}

// Each change is played twice from the same seed, once with the findings kept and once with the
// whole board named so that nothing is reused. Any difference means that a change did not reach a
// piece it affects.
TEST_F(FallTest, AWalkThatKeptFindingsDoesWhatAWalkTestingEveryPieceDoes) {
    // Each change is made to a settled board whose last walk kept its findings; the walk after it must set off,
    // hold and draw as a walk that tests every piece (the whole board named) does.
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change kChanges[] = {
        {"the piece below taken off", [this] { logic_->RemoveElementSprite(At(2, 1).tileIndex); }},
        {"a piece beside below taken off", [this] { logic_->RemoveElementSprite(At(2, 2).tileIndex); }},
        {"the piece below set falling", [this] { At_(2, 1)->AddTargetMovePoint(At(2, 1).tileIndex, false, nullptr); }},
        {"the piece below gone for good", [this] { world_.DestroyImmediate(At_(2, 1)->GetNode()); }},
        {"its cell locked", [] { At(1, 1).LockTile(TileLockType::Other); }},
        {"its piece out of hit points", [this] { At_(1, 1)->Hp(0); }},
        {"a hit reserved on its piece", [this] { At_(1, 1)->LockCount(1); }},
        {"its piece swapping", [this] { At_(1, 1)->SetExchanging(true); }},
        {"its piece moving", [this] { At_(1, 1)->IsMoving(true); }},
        {"a later drop time", [this] { TileMgr::SetDropTime(At(1, 1).tileIndex, logic_->passTime + 0.01f); }},
        // The piece beside the one falling into the cell below on its right is kept boxed in by it, until it goes.
        {"the piece falling in beside below gone for good",
         [this] {
             // The destroyed piece was on its way from (1, 2) and belonged to that cell, yet its
             // going frees (2, 2), which the middle piece had counted as taken.
             SetFallingIntoTheLowerRightCell();
             world_.DestroyImmediate(At_(1, 2)->GetNode());
         }},
    };
    struct Outcome {
        bool busy;
        uint64_t nextDraw;
        std::vector<int> falling;
    };
    auto play = [&](const Change& change, bool wholeBoard) {
        SettledFullBoard();
        TileMgr::NoteChange();
        logic_->CheckGenAndMove();  // a walk that keeps its findings, as after any change elsewhere
        change.make();
        // Noted after the change, so that the next walk cannot keep any finding and tests every
        // piece.
        if (wholeBoard) TileMgr::NoteChange();
        Outcome outcome{logic_->CheckGenAndMove(), 0, {}};
        // The next value is drawn from a copy. It shows whether the walk used as many draws as its
        // counterpart, even when the same pieces fall.
        Random after = CoreState::Current().SharedRandom();
        outcome.nextDraw = after.Next();
        // Both runs list the falling pieces in drop-list order, so the two vectors can be compared
        // directly.
        for (Tile* tile : TileMgr::TileDropList())
            if (const ElementSprite* piece = tile ? tile->elementSprite.Get() : nullptr; piece && piece->isDropMoving)
                outcome.falling.push_back(tile->tileIndex);
        TileMgr::Destroy();
        return outcome;
    };
    for (const Change& change : kChanges) {
        // Seeded again before each run, as building and settling the board may draw as well. Both
        // runs must reach the change with the generator in the same state.
        CoreState::Current().SharedRandom().Seed(3);
        const Outcome kept = play(change, false);
        CoreState::Current().SharedRandom().Seed(3);
        const Outcome tested = play(change, true);
        EXPECT_EQ(kept.busy, tested.busy) << change.what;
        EXPECT_EQ(kept.nextDraw, tested.nextDraw) << change.what;
        EXPECT_EQ(kept.falling, tested.falling) << change.what;
    }
}

TEST_F(FallTest, AnElementsChangeNamesTheCellThatHoldsItAndAPieceThatNoCellHoldsNamesNone) {
    SettledFullBoard();
    const CellChanges& changes = CellChanges::Current();
    // The revision is one counter for the whole board, and each cell keeps the revision of its own
    // last change. Comparing the two tells which cell the latest change named.
    const uint64_t start = TileMgr::Revision();
    At_(1, 1)->LockCount(1);
    EXPECT_EQ(changes.cellAt[CellChanges::Compact(At(1, 1))], TileMgr::Revision());
    // Only a change that names the whole board would make this false; a change to one cell must
    // not, or every piece would be tested again.
    EXPECT_TRUE(changes.BoardUnchangedSince(start));

    // Fetched before the removal, after which the cell no longer leads to the piece.
    ElementSprite* piece = At_(0, 1);
    logic_->RemoveElementSprite(At(0, 1).tileIndex);
    const uint64_t removed = TileMgr::Revision();
    EXPECT_EQ(changes.cellAt[CellChanges::Compact(At(0, 1))], removed);
    // The piece still knows where it stood, but the cell no longer holds it. Naming that cell
    // would have its neighbours tested again for nothing.
    piece->LockCount(1);
    EXPECT_GT(TileMgr::Revision(), removed) << "the count moves all the same";
    EXPECT_EQ(changes.cellAt[CellChanges::Compact(At(0, 1))], removed) << "a guest is no cell's piece";
    EXPECT_TRUE(changes.BoardUnchangedSince(start));
}

TEST_F(FallTest, DeveloperBuildsReportAFindingKeptPastAChangeThatNamedTheWrongCell) {
    if constexpr (!DebugMgr::IsDevMode()) GTEST_SKIP() << "only developer builds test the kept findings";
    SettledFullBoard();
    TileMgr::NoteChange();
    logic_->CheckGenAndMove();
    // The piece under the middle one is taken off behind the setters' back, and the change named elsewhere.
    At(2, 1).elementSprite = nullptr;
    // Some change has to be noted, or the pass would not walk with part of its findings kept. Cell
    // (0, 0) lies above the middle piece and is none of the cells it could fall into, so the stale
    // finding stays in use.
    NoteCellChange(At(0, 0));
    constexpr std::string_view kReport = "for boxed in, but it is not";
    test::ExpectLoggedErrors({std::string(kReport)});
    logic_->CheckGenAndMove();
    const std::vector<std::string> logged = test::LoggedMessages();
    EXPECT_TRUE(std::ranges::any_of(logged, [&](const std::string& m) { return m.find(kReport) != m.npos; }));
}

// The setter acts on changes of value. Going busy clears the mark of the finished move test, and
// going idle starts the 0.1 s delay.
TEST_F(FallTest, TheBusyFlagHoldsTheEndCheckBackForATenthOfASecondAfterTheBoardSettles) {
    logic_ = &Build(test::FullBoard());
    logic_->hadCheckMapCanExchangeAfterOpt = true;
    logic_->IsRepairingMap(true);
    EXPECT_FALSE(logic_->hadCheckMapCanExchangeAfterOpt) << "the move test runs again once settled";
    // A value that the setter would not leave behind, so any write to the delay by the repeated
    // call would show.
    logic_->checkEndGameDelayTime = -1;
    logic_->IsRepairingMap(true);
    EXPECT_EQ(logic_->checkEndGameDelayTime, -1) << "setting the same value does nothing";
    logic_->IsRepairingMap(false);
    EXPECT_NEAR(logic_->checkEndGameDelayTime, 0.1f, 1e-6f);
}

}  // namespace
}  // namespace vr
