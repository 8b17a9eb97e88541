// What the player can still do: trial and real swaps, the no-move test, the inventory of swaps that match, the
// reshuffle of a dead board, the hints for an idle player and the refresh once per move.
#include "app/GameMgr.h"
#include "board/grid/MapU.h"
#include "board/level/LevelRecords.h"
#include "core/ObjectPool.h"
#include "elements/main/Bird.h"
#include "engine/scene/Node.h"
#include "main/guide/GuideConfig.h"
#include "main/guide/GuideData.h"
#include "main/guide/GuideMgr.h"
#include "play/PlayBoard.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/match/MatchDetector.h"
#include "play/specials/SpecialColor.h"
#include "play/specials/SpecialSprite.h"
#include "support/TestLog.h"

#include <glm/geometric.hpp>

#include <functional>
#include <set>

namespace vr {
namespace {

// A board with no line and no swap that makes one.
const std::vector<std::string_view> kDeadBoard = {"RYYBG", "BRBPR", "BYYGR", "GRPBY", "PGYBB"};

// Fixture for boards in play. Cases that need several boards in one test must call ClearBoard
// between them.
class MovesTest : public test::PlayBoardTest {
protected:
    static int Cell(int row, int col) { return TileU::GetIndex(row, col); }
    // The cell itself, where At gives the piece standing on it. Cell locks are set through this
    // one and piece locks through At.
    static Tile* TileAt(int row, int col) { return TileMgr::GetTile(Cell(row, col)); }

    // A special of the kind on the cell, on the special's own design row, in place of the piece there.
    ElementSprite* PutSpecial(int row, int col, SpecialElementType type) {
        // An empty cell is allowed. A piece already there goes back to its pool first, because the
        // model entry made below would leave it in the scene with no cell that holds it.
        if (ElementSprite* replaced = At(row, col)) replaced->MarkDestryAndReturnPool();
        Node& node = GetWorld().CreateNode("special");
        // The node stays inactive while its id and kind are filled in, so both are in place when
        // it is activated and when Init runs.
        node.SetActive(false);
        auto& special = node.Add<SpecialSprite>();
        special.voId = std::string(EnumName(type));
        special.specialType = type;
        node.SetActive(true);
        special.Init(Cell(row, col));
        node.SetWorldPosition(MapU::GetTilePosition(Cell(row, col)));
        // The scene position and the model entry are set separately and both are needed: the
        // picture and At follow the model, while OnItsCell measures the node.
        logic_->SetElementSprite(Cell(row, col), &special);
        return &special;
    }

    // The board in play: laid, placed, with moves left, hints on and the launch over.
    void StartPlay() {
        app_.Seconds(0.6);  // past the game's first half second, which counts as just after a special fired
        logic_->isMapCreated = logic_->isMapReady = logic_->isMapPosReady = logic_->isbigChessBoardReady = true;
        logic_->enableTips = true;
        logic_->MatchTipsDuration = QMC::kOperateTips;
        GameMgr::isLaunchProgressFinish() = true;
        // Level data is reset here, so a test that wants moves already spent sets usedStep after
        // StartPlay, not before.
        LevelSceneMgr::ResetLevelData(logic_->levelConfig);
        // Laying the pieces changed the board just now; the test's clock starts on a quiet one.
        LevelLogic::waitCalmTime() = 0;
    }

    // Takes the board's scene down, so that the next case builds its own.
    void ClearBoard() {
        // Pointers to this board and its pieces must not be used after this. A test takes fresh
        // ones from the next Board call.
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
    }

    // Checks the scene against the model: the node must be within 0.01 of the cell that the
    // piece's own tileIndex names. The limit is on the squared distance, so an offset of 0.005
    // gives 0.000025 and passes, while 0.02 gives 0.0004 and fails. A piece still moving fails
    // even while it passes over its cell.
    static bool OnItsCell(const ElementSprite* piece) {
        const glm::vec3 off = piece->GetNode().WorldPosition() - MapU::GetTilePosition(piece->tileIndex);
        return glm::dot(off, off) < 1e-4f && !piece->IsMoving();
    }
    // True for an empty list, so a caller that could get no pieces has to check the count itself.
    static bool AllOnTheirCells(const std::vector<ElementSprite*>& pieces) {
        for (const ElementSprite* piece : pieces)
            if (!OnItsCell(piece)) return false;
        return true;
    }
    // Lists the pieces row by row over the whole configured board and skips empty cells. The order
    // follows the cells, so after a reshuffle the same pieces come back in another order.
    std::vector<ElementSprite*> Pieces() const {
        std::vector<ElementSprite*> pieces;
        for (int r = 0; r < logic_->levelConfig->mapRow; ++r)
            for (int c = 0; c < logic_->levelConfig->mapCol; ++c)
                if (ElementSprite* piece = At(r, c)) pieces.push_back(piece);
        return pieces;
    }
};

// --- Swaps ----------------------------------------------------------------------------------------------------------

TEST_F(MovesTest, ASwapStaysOnlyWhenItMatchesAndIsRealAndATrialLeavesTheBoardAsItWas) {
    struct Case {
        const char* name;
        std::vector<std::string_view> board;
        int fromRow, fromCol, toRow, toCol;
        bool real;
        // Left empty in the rows that need no preparation, and tested before the call, since
        // calling an empty std::function throws.
        std::function<void(MovesTest&)> setUp;
        bool answer;
        std::vector<std::string> after;
    };
    // In RGRR, swapping the first two cells gives GRRR, three reds in columns 1 to 3. The trial
    // answers true and leaves RGRR; the real swap answers true and leaves GRRR. Moving into a hole
    // is for real swaps only: R.RR becomes .RRR when real, but the same move as a trial is
    // refused.
    const std::vector<Case> cases = {
        {"a trial that matches", {"RGRR", "BYBY"}, 0, 0, 0, 1, false, {}, true, {"RGRR", "BYBY"}},
        {"a real swap that matches", {"RGRR", "BYBY"}, 0, 0, 0, 1, true, {}, true, {"GRRR", "BYBY"}},
        {"a swap that makes nothing", {"RGRR", "BYBY"}, 1, 0, 1, 1, true, {}, false, {"RGRR", "BYBY"}},
        {"a trial into an empty cell", {"R.RR"}, 0, 0, 0, 1, false, {}, false, {"R.RR"}},
        {"a real move into an empty cell that matches", {"R.RR"}, 0, 0, 0, 1, true, {}, true, {".RRR"}},
        {"a real move into an empty cell that does not", {"R.GG"}, 0, 0, 0, 1, true, {}, false, {"R.GG"}},
        {"a locked piece",
         {"RGRR", "BYBY"},
         0,
         0,
         0,
         1,
         true,
         [](MovesTest&) { At(0, 0)->LockCount(1); },
         false,
         {"RGRR", "BYBY"}},
        {"a locked target cell",
         {"RGRR", "BYBY"},
         0,
         0,
         0,
         1,
         true,
         [](MovesTest&) { TileAt(0, 1)->LockTile(TileLockType::Other); },
         false,
         {"RGRR", "BYBY"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board(c.board);
        if (c.setUp) c.setUp(*this);
        // Taken before the call, because after a kept swap this cell holds the other piece, or
        // none.
        ElementSprite* moved = At(c.fromRow, c.fromCol);
        // Lowered after the board is laid and prepared, so that a raised flag further down can
        // only come from the call under test.
        LevelLogic::mapChanged() = false;
        EXPECT_EQ(logic_->TryExchangeAndFindMatch(moved, Cell(c.toRow, c.toCol), c.real), c.answer);
        EXPECT_EQ(Picture(), c.after);
        const bool kept = c.real && c.answer;
        // The piece's own index is checked besides the picture, as the two are separate records of
        // one place. A refused real swap must have put both back.
        EXPECT_EQ(moved->tileIndex, kept ? Cell(c.toRow, c.toCol) : Cell(c.fromRow, c.fromCol));
        if (!c.real) {
            EXPECT_FALSE(LevelLogic::mapChanged()) << "a trial leaves the board's calm alone";
        }
        ClearBoard();
    }
}

// --- The no-move test -----------------------------------------------------------------------------------------------

TEST_F(MovesTest, AMoveIsASwapOfTwoFreePiecesThatMakesALine) {
    struct Case {
        const char* name;
        std::vector<std::string_view> board;
        // Needs no fixture argument: TileAt is static, so a lambda without captures can call it.
        std::function<void()> setUp;
        bool hasMove;
    };
    // R.RR has no move here although a real swap into its hole is accepted in the test above: the
    // search counts only swaps of two pieces. The row with the lock uses the board of the first
    // row, so the lock alone turns the answer to false.
    const std::vector<Case> cases = {
        {"one swap lines up three", {"RGRR", "BYBY"}, {}, true},
        {"a square counts", {"RRB", "GBR"}, {}, true},
        {"a dead board", kDeadBoard, {}, false},
        {"the only line needs a move into an empty cell", {"R.RR"}, {}, false},
        {"the only swap has a locked piece",
         {"RGRR", "BYBY"},
         [] { TileAt(0, 1)->LockTile(TileLockType::Other); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board(c.board);
        if (c.setUp) c.setUp();
        // The search must leave no trace whichever way it answers, so the picture is taken after
        // the set-up and compared after the call.
        const std::vector<std::string> before = Picture();
        EXPECT_EQ(logic_->IsHaveExchageToMatch(), c.hasMove);
        EXPECT_EQ(Picture(), before);
        ClearBoard();
    }
}

TEST_F(MovesTest, SpecialsCountAsMovesUntilEveryGoalIsMet) {
    Board(kDeadBoard);
    ElementSprite* rocket = PutSpecial(0, 0, SpecialElementType::SpecialRow);
    // The out parameter is optional, as the later call without it shows. When given, it receives
    // the special that was found.
    ElementSprite* found = nullptr;
    EXPECT_TRUE(logic_->IsHaveSpecialElement_ToDoubleClick(&found));
    EXPECT_EQ(found, rocket);
    EXPECT_FALSE(logic_->IsHaveSpecialElement_ToCombine()) << "one special has no partner";
    // Placed right beside the first one, which makes the two a pair that can be combined.
    PutSpecial(0, 1, SpecialElementType::SpecialBomb);
    EXPECT_TRUE(logic_->IsHaveSpecialElement_ToCombine());
    // True with only a row special and a bomb on the board, so the answer does not depend on a
    // SpecialColor being there.
    EXPECT_TRUE(logic_->IsHasAnyCanMoveFiveColorElement());

    // Only the first goal is brought to zero, so the test relies on the fixture's level having at
    // least one goal and no other that is still open.
    logic_->levelConfig->levelTargetConfig->levelTargetList.front()->collectCount = 0;
    EXPECT_FALSE(logic_->IsHaveSpecialElement_ToDoubleClick()) << "a met goal leaves nothing to fire for";
    EXPECT_FALSE(logic_->IsHaveSpecialElement_ToCombine());
}

// --- The inventory --------------------------------------------------------------------------------------------------

TEST_F(MovesTest, TheInventoryHoldsOneEntryPerMatchASwapMakesAndPointsAtTheCellToMoveTo) {
    // Swapping the middle column makes a red row on top and a green row below it.
    Board({"RGR", "GRG"});
    // Both pieces are remembered by pointer before the search, so that each entry can be matched
    // to the piece it wants moved.
    ElementSprite* redBelow = At(1, 1);
    ElementSprite* greenAbove = At(0, 1);
    auto& list = logic_->GetAllExchangedMatchable();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(Picture(), (std::vector<std::string>{"RGR", "GRG"})) << "the model is put back";
    // Piece and destination are collected in a set, so the order of the list does not matter.
    std::set<std::pair<const ElementSprite*, int>> seen;
    for (const auto& info : list) {
        EXPECT_EQ(info->matchType, MatchType::H);
        EXPECT_EQ(info->elementSpriteList.size(), 3u);
        // Here moveTile holds the piece to move, not a cell. The destination is in moveY as the
        // row and moveX as the column.
        seen.insert({info->moveTile.Get(), Cell(info->moveY, info->moveX)});
    }
    EXPECT_TRUE(seen.contains({redBelow, Cell(0, 1)})) << "the red below goes up";
    EXPECT_TRUE(seen.contains({greenAbove, Cell(1, 1)})) << "the green above goes down";
    // The trial swaps must restore each piece's own index as well as the picture.
    EXPECT_EQ(redBelow->tileIndex, Cell(1, 1));
}

// Swapping the green at 0,2 with the red below it makes RRRR on the top row. The moving red is
// named by the cell it stands on now, 1,2, and not by 0,2 where it would land. Swapping 0,2 with
// 0,3 makes only three reds and adds nothing.
TEST_F(MovesTest, TheSwapsThatMakeASpecialNameEveryPieceOfTheirMatch) {
    Board({"RRGR", "GBRB", "YGYP"});
    const std::vector<int> tiles = logic_->GetSpecialMatchTiles();
    EXPECT_EQ(std::set(tiles.begin(), tiles.end()), (std::set{Cell(0, 0), Cell(0, 1), Cell(1, 2), Cell(0, 3)}))
        << "the red that moves up, and the three it joins";
    // The set above hides duplicates, so the length of the list is checked too.
    EXPECT_EQ(tiles.size(), 4u) << "each once";
    // The swap is still on the board; the ended game alone empties the answer.
    logic_->gameStatus(LevelGameStatus::Over);
    EXPECT_TRUE(logic_->GetSpecialMatchTiles().empty());
    ClearBoard();
    Board({"RGRR", "BYBY"});
    EXPECT_TRUE(logic_->GetSpecialMatchTiles().empty()) << "a plain three makes nothing";
}

// Red and green have three pieces each, blue two and yellow one. The tie goes to red, which gives
// 1. With red taken the answer is green, 2, and with both taken it is blue, 3, ahead of the single
// yellow.
TEST_F(MovesTest, TheColourABallIsClearingIsNotOfferedAgain) {
    Board({"RRG", "BGB", "RGY"});  // three reds and three greens; red is met first, column by column
    EXPECT_EQ(logic_->GetMaxColorType(), 1);
    SpecialColor::matchTypes().push_back(FlexElementType::Jewel_Red);
    EXPECT_EQ(logic_->GetMaxColorType(), 2);
    SpecialColor::matchTypes().push_back(FlexElementType::Jewel_Green);
    EXPECT_EQ(logic_->GetMaxColorType(), 3) << "then the next most held";
    // The list is static and outlives the board, so colours left in it would be skipped in later
    // tests.
    SpecialColor::matchTypes().clear();
}

// --- The reshuffle --------------------------------------------------------------------------------------------------

TEST_F(MovesTest, ADeadBoardReshufflesIntoOneWithAMoveAndNoLineAndThePiecesGlideThere) {
    Board(kDeadBoard);
    const std::vector<ElementSprite*> before = Pieces();
    // Lowered so that the check further down proves the reshuffle itself raises it again.
    logic_->isMapReady = false;
    // False means the reshuffle was attempted and true that it was refused. False does not promise
    // success: a shuffle that gives up returns it too.
    EXPECT_FALSE(logic_->RegenerateLevel()) << "it ran";
    EXPECT_FALSE(logic_->CheckMatchAndClear(false, false, false)) << "no ready-made line";
    EXPECT_TRUE(logic_->IsHaveExchageToMatch());
    std::vector<ElementSprite*> after = Pieces();
    // Compared as sets of pointers, because the order of Pieces changes with the cells. A piece
    // replaced by a new one of the same colour would fail.
    EXPECT_EQ(std::set(after.begin(), after.end()), std::set(before.begin(), before.end()))
        << "the same pieces, on other cells";
    // The model changes at once and the nodes follow, so right after the call at least one piece
    // is away from the cell its index names.
    EXPECT_FALSE(AllOnTheirCells(after)) << "they are still on their way";
    // The board has to be ready again within a quarter of a second; the glides get two more
    // seconds to end.
    app_.Seconds(0.25);
    EXPECT_TRUE(logic_->isMapReady);
    app_.Seconds(2);
    EXPECT_TRUE(AllOnTheirCells(after));
}

TEST_F(MovesTest, AReshuffleIsRefusedWhileACellIsLockedOrASpecialCanBeFired) {
    for (bool special : {false, true}) {
        SCOPED_TRACE(special ? "a special" : "a locked cell");
        Board(kDeadBoard);
        if (special)
            PutSpecial(4, 4, SpecialElementType::SpecialCol);
        else
            TileAt(2, 2)->LockTile(TileLockType::Other);
        // Taken once the special or the lock is in place, so any difference would come from
        // RegenerateLevel.
        const std::vector<std::string> before = Picture();
        EXPECT_TRUE(logic_->RegenerateLevel());
        EXPECT_EQ(Picture(), before);
        ClearBoard();
    }
}

TEST_F(MovesTest, ADeadBoardWaitsForTheNewElementsGuideToCloseBeforeItReshuffles) {
    Board(kDeadBoard);
    StartPlay();
    GuideMgr::IsGuideEnable() = true;
    logic_->isHaveNewElement = true;
    // Nothing here calls RegenerateLevel; in play the running frames reshuffle a dead board by
    // themselves. The picture therefore has to hold for a full second while the guide is open.
    const std::vector<std::string> before = Picture();
    app_.Seconds(1);
    EXPECT_EQ(Picture(), before) << "the guide points at these pieces";

    logic_->isCloseNewElementGuide = true;
    logic_->IsRepairingMap(true);  // the next settle looks again
    app_.Seconds(1);
    EXPECT_NE(Picture(), before);
    EXPECT_TRUE(logic_->IsHaveExchageToMatch());
}

TEST_F(MovesTest, AShuffleThatNeverFindsAMoveGivesUpAndStillShowsWhatTheModelHolds) {
    // Four pieces in a square can never hold a line of three, and all of one colour would be a ready match.
    test::ExpectLoggedErrors({"Regenerate Level fail"});
    Board({"RG", "GR"});
    // This only says that the shuffle ran. The failure shows in the event flag below and in the
    // expected log entry.
    EXPECT_FALSE(logic_->RegenerateLevel());
    EXPECT_TRUE(LevelSceneMgr::hadEventLevelResortFail());
    const std::vector<ElementSprite*> pieces = Pieces();
    // Stops the test on a wrong count, since AllOnTheirCells would pass on an empty list.
    ASSERT_EQ(pieces.size(), 4u);
    app_.Seconds(2);
    EXPECT_TRUE(AllOnTheirCells(pieces)) << "each piece went to the cell the model gives it";
}

// --- Hints ----------------------------------------------------------------------------------------------------------

TEST_F(MovesTest, AfterTwoQuietSecondsTheSwapThatMakesASpecialIsSuggestedNeverThePlainOne) {
    // Two swaps: one lines up four reds on top, the other three.
    Board({"RRGR", "GBRB", "YGYP"}, "\"stepLimit\": 20,");
    StartPlay();
    // The two waits bracket the two seconds, at 1.9 and 2.1, counted from the calm time that
    // StartPlay sets to zero.
    app_.Seconds(1.9);
    EXPECT_EQ(logic_->suggestedMatch, nullptr) << "not yet";
    app_.Seconds(0.2);
    ASSERT_NE(logic_->suggestedMatch, nullptr);
    const MatchInfo& hint = *logic_->suggestedMatch;
    ASSERT_NE(hint.hMatch, nullptr);
    EXPECT_EQ(hint.hMatch->Count(), 4);
    EXPECT_TRUE(logic_->NormalMatchExchangeList.empty()) << "a plain line is not worth pointing at";

    // Starts at the resting scale and keeps the highest value seen over 30 frames, because the
    // peak of the pulse can fall on any of them.
    float largest = 1;
    for (int frame = 0; frame < 30; ++frame) {
        app_.Frames(1);
        for (const auto& piece : hint.elementSpriteList) largest = std::max(largest, piece->GetNode().LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.05f, 0.01f) << "the pieces pulse";

    // Copied before the hints are cleared: clearing drops suggestedMatch, and the reference to it
    // may not be used after that.
    const std::vector<Ref<ElementSprite>> pulsed = hint.elementSpriteList;
    logic_->ClearAllTips();
    EXPECT_EQ(logic_->suggestedMatch, nullptr);
    // A few frames pass first, so that a pulse still running would change the scale again and be
    // caught.
    app_.Frames(10);
    for (const auto& piece : pulsed) EXPECT_FLOAT_EQ(piece->GetNode().LocalScale().x, 1.0f);
}

TEST_F(MovesTest, TwoNeighbouringSpecialsAreTheFirstHintWithTheirMarkerBetweenThem) {
    Board({"RRGR", "GBRB", "YGYP"}, "\"stepLimit\": 20,");
    // The pair goes on the bottom row and leaves the swap for four reds intact, so both hints are
    // possible and the test shows which comes first. The specials are placed before StartPlay,
    // whose last step resets the calm time.
    PutSpecial(2, 2, SpecialElementType::SpecialRow);
    PutSpecial(2, 3, SpecialElementType::SpecialPlane);
    StartPlay();
    app_.Seconds(2.1);
    ASSERT_TRUE(logic_->curDoubleSpecialInfo.has_value());
    EXPECT_EQ(logic_->curDoubleSpecialInfo->index1, Cell(2, 2));
    EXPECT_EQ(logic_->curDoubleSpecialInfo->index2, Cell(2, 3));
    EXPECT_TRUE(logic_->curDoubleSpecialInfo->isH);
    Node* marker = logic_->specialCombTipObj.Get();
    ASSERT_NE(marker, nullptr);
    // The marker belongs halfway between the two cell centres.
    const glm::vec3 between = (MapU::GetTilePosition(Cell(2, 2)) + MapU::GetTilePosition(Cell(2, 3))) * 0.5f;
    EXPECT_LT(glm::distance(marker->WorldPosition(), between), 1e-3f);

    app_.Seconds(5.5);
    EXPECT_NE(logic_->suggestedMatch, nullptr) << "then the special match takes its turn";
    EXPECT_FALSE(logic_->curDoubleSpecialInfo.has_value());
    EXPECT_FALSE(marker->ActiveSelf()) << "the marker went back to its pool";
}

TEST_F(MovesTest, NoHintWhileSomethingElseHasThePlayersAttention) {
    struct Case {
        const char* name;
        // Gets the level as an argument because each case builds a new one.
        std::function<void(LevelLogic&)> set;
    };
    const std::vector<Case> cases = {
        {"hints switched off", [](LevelLogic& l) { l.enableTips = false; }},
        {"a booster is selected", [](LevelLogic& l) { l.IsUsingBooster(true); }},
        {"a conveyor moves", [](LevelLogic& l) { l.ConveyorIsMoving = true; }},
        {"the game is over", [](LevelLogic& l) { l.gameStatus(LevelGameStatus::Over); }},
        {"no move left", [](LevelLogic&) { LevelSceneMgr::usedStep() = 20; }},
        {"a match check is due", [](LevelLogic&) { LevelLogic::isNeedCheckMatch() = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board({"RRGR", "GBRB", "YGYP"}, "\"stepLimit\": 20,");
        StartPlay();
        // A hint must be possible before the change, so that the refusal after it is due to that
        // one change. The step limit of 20 matters to the row that spends 20 moves.
        EXPECT_TRUE(logic_->CheckTip());
        c.set(*logic_);
        EXPECT_FALSE(logic_->CheckTip());
        // This flag is static and would outlive the board, so it is lowered by hand before
        // anything else runs.
        LevelLogic::isNeedCheckMatch() = false;
        ClearBoard();
    }
}

TEST_F(MovesTest, GoalMarksThatStoppedBeingWantedDoNotKeepMatchHintsOff) {
    Board({"RRGR", "GBRB", "YGYP"}, "\"stepLimit\": 20,");
    StartPlay();
    logic_->aimTiped = true;  // marks were on show when the goal count rose again
    // Marks were shown but are no longer asked for. This left-over state must not hold back the
    // match hint, which still comes after two seconds.
    logic_->isNeedTipAimStatus = false;
    app_.Seconds(2.1);
    EXPECT_NE(logic_->suggestedMatch, nullptr);
}

// --- The refresh once per move --------------------------------------------------------------------------------------

TEST_F(MovesTest, TheRefreshRunsOncePerSpentMoveOnABoardAtRest) {
    Board({"RGRR", "BYBY"}, "\"stepLimit\": 20,");
    StartPlay();
    logic_->RoundRefreshLogic();
    EXPECT_EQ(logic_->lastProcRoundRefreshLogicUsedStepCount, 0) << "no move spent yet";
    LevelSceneMgr::usedStep() = 2;
    logic_->IsRepairingMap(true);
    logic_->RoundRefreshLogic();
    // A refused call leaves the recorded step at 0, so the spent moves are not lost: the next call
    // at rest sees 2 against 0 and records 2.
    EXPECT_EQ(logic_->lastProcRoundRefreshLogicUsedStepCount, 0) << "not while the board moves";
    logic_->IsRepairingMap(false);
    logic_->RoundRefreshLogic();
    EXPECT_EQ(logic_->lastProcRoundRefreshLogicUsedStepCount, 2) << "two moves since: one refresh";
}

// The tutorial's tap guide names the cell of the special it shows: it waits for the spent move's own step, here a
// ghost that climbs into the special's cell and sends the special a row down, or the hand points at the ghost and the
// guide, which takes only a tap on the cell it names, leaves the player no tap that works.
TEST_F(MovesTest, TheTapGuideWaitsForTheSpentMovesStepAndNamesTheCellTheSpecialThenStandsOn) {
    Board({"RGBY", "GBYR", "BYRG", "YRGB"}, "\"stepLimit\": 20,");
    StartPlay();
    // A special from its template, whose art the shake at the end of its step down moves.
    At(1, 1)->MarkDestryAndReturnPool();
    // Pooled pieces need the same care as in PutSpecial: the old piece leaves first, then come the
    // cell index, the position and the model entry. An empty pool gives a null node, which the
    // assertion below catches.
    Node* rocket = pools_->GetSpecialSpritePool(SpecialElementType::SpecialCol)->ApplyObject(true);
    auto* special = rocket ? rocket->Get<SpecialSprite>() : nullptr;
    ASSERT_NE(special, nullptr);
    special->Init(Cell(1, 1));
    rocket->SetLocalPosition(MapU::GetTilePosition_Local(Cell(1, 1)));
    logic_->SetElementSprite(Cell(1, 1), special);
    Node* node = pools_->GetFlexSpritePool(FlexElementType::Ghost)->ApplyObject(true);
    auto* ghost = node ? node->Get<Ghost>() : nullptr;
    ASSERT_NE(ghost, nullptr);
    // The ghost stands directly below the special, so its climb exchanges the two: ghost to 1,1
    // and special to 2,1.
    At(2, 1)->MarkDestryAndReturnPool();
    ghost->Init(Cell(2, 1));
    node->SetLocalPosition(MapU::GetTilePosition_Local(Cell(2, 1)));
    logic_->SetElementSprite(Cell(2, 1), ghost);

    auto tap = std::make_shared<GuideVo>();
    tap->Id = 2;
    tap->Step = 1;
    tap->Type = GuideConfig::kTypeSpecialClick;
    tap->TriggerScene = GuideMgr::kLevelScene;
    tap->TriggerType = 2;
    tap->TriggerValue = "1_1000";
    GuideConfig::Instance().ReloadConfig({tap});
    GameMgr::SetLastSelectLevelId(3);
    GuideMgr::IsGuideEnable() = true;
    // Guide state is static, so a guide left from earlier is dropped before the check.
    GuideMgr::currGuideVo() = nullptr;
    GuideData::Instance().totalClickSpecialCount = 0;
    // Asked while no move is spent and the ghost is still below. A guide opened now would name
    // 1,1, the cell the special is about to leave.
    GuideMgr::CheckGuide(GuideMgr::kLevelScene);
    ASSERT_FALSE(GuideMgr::IsInGuide());

    LevelSceneMgr::usedStep() = 1;  // a move was just made, and the board is at rest
    // From here only frames run; the guide has to open by itself once the step is done.
    ASSERT_TRUE(app_.FramesUntil([] { return GuideMgr::IsInGuide(); }));
    EXPECT_EQ(At(1, 1), ghost) << "the ghost climbed";
    EXPECT_EQ(At(2, 1), special);
    // The value is row and column joined by an underscore. 1_1 would point at the ghost.
    EXPECT_EQ(tap->ParameterValue, "2_1") << "the guide names the special's cell after the climb";
}

TEST_F(MovesTest, OnlyTheStartCellOfAMovingTilePathIsOne) {
    Board({"RGRR", "BYBY"});
    EXPECT_FALSE(logic_->IsHaveMoveGrid(Cell(0, 0)));
    auto path = std::make_shared<MoveGridValue>();
    // A point is column first, then row, with the fractions dropped: 2.7 and 1.2 give row 1,
    // column 2. Rounding would give column 3, which is the cell of the second point and must
    // answer false.
    path->path = {{2.7f, 1.2f}, {3, 1}};
    logic_->levelConfig->moveGrids.push_back(path);
    EXPECT_TRUE(logic_->IsHaveMoveGrid(Cell(1, 2)));
    EXPECT_FALSE(logic_->IsHaveMoveGrid(Cell(1, 3))) << "a later point of the path";
}

}  // namespace
}  // namespace vr
