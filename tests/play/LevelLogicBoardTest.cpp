/*
 * Exercises the level logic on small boards drawn as rows of letters, with one cell per letter.
 * The tests place and remove elements, draw pieces by record or by random colour, look up portals,
 * share out colour weights and let an over level stall. A board has to be laid first, because that
 * gives the logic, its level configuration and the tiles that the helpers and checks use. Map
 * change flag, tiles and log are reached through static calls, so tests reset the flag by hand and
 * announce expected errors before causing them.
 */
#include "play/flow/LevelLogic.h"

#include "board/terrain/PortalConfig.h"
#include "debug/DebugMgr.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "play/PlayBoard.h"
#include "play/specials/SpecialSprite.h"
#include "support/TestLog.h"

#include <set>

namespace vr {
namespace {

class LevelLogicBoardTest : public test::PlayBoardTest {
protected:
    template <typename T>
    T& MakeElement() {
        // The node stays inactive while the component is added and given its id, so the element is
        // switched on with the id already set.
        Node& node = GetWorld().CreateNode("element");
        node.SetActive(false);
        T& element = node.Add<T>();
        element.voId = "Jewel_Red";
        node.SetActive(true);
        return element;
    }
    static int Cell(int row, int col) { return TileU::GetIndex(row, col); }
    // What the developer build's watchdog has said of an over level that does not end.
    static std::vector<std::string> StallReports() {
        // Picks from everything logged so far, in log order, so the size of the result is the
        // number of reports up to now.
        std::vector<std::string> told;
        for (const std::string& message : test::LoggedMessages())
            if (message.find("still waiting") != std::string::npos) told.push_back(message);
        return told;
    }
    // Replaces the whole table: a colour not listed has no entry afterwards rather than its old
    // weight. Call it after laying the board, which provides the configuration.
    void Colours(std::initializer_list<std::pair<int, int>> weights) {
        logic_->levelConfig->colorWeightDic.Clear();
        for (auto [colour, weight] : weights) logic_->levelConfig->colorWeightDic.Set(colour, weight);
    }
};

TEST_F(LevelLogicBoardTest, ACellChangesOnlyWhenItsElementDoes) {
    Board({"R#"});
    ElementSprite* red = At(0, 0);
    // Laying the board may have raised the flag, so it is lowered before each step that is
    // checked.
    LevelLogic::mapChanged() = false;
    logic_->SetElementSprite(Cell(0, 0), red);
    EXPECT_FALSE(LevelLogic::mapChanged()) << "the same element again is no change";
    logic_->SetElementSprite(Cell(0, 1), red);
    EXPECT_EQ(TileMgr::GetTile(Cell(0, 1))->elementSprite.Get(), nullptr) << "a bare cell takes nothing";

    // The new piece pushes the old one out of the cell; the one without a cell becomes the guest.
    ElementSprite* blue = Put(0, 0, 'B');
    EXPECT_TRUE(red->IsGuest());
    EXPECT_FALSE(blue->IsGuest());
    EXPECT_TRUE(LevelLogic::mapChanged());
    LevelLogic::mapChanged() = false;
    // With the last argument true the red piece is set into the blue one's cell, and the flag
    // still stays down.
    logic_->SetElementSprite(Cell(0, 0), red, true);
    EXPECT_FALSE(LevelLogic::mapChanged()) << "a trial swap marks nothing";
}

TEST_F(LevelLogicBoardTest, ResidentSpecialsAreListedOnceAndLargeElementsStayWhileTheyShowHitPoints) {
    Board({"..", ".."});
    auto& rocket = MakeElement<SpecialSprite>();
    rocket.specialType = SpecialElementType::SpecialRow;
    logic_->SetElementSprite(Cell(0, 0), &rocket);
    // Setting the same special twice must not list it twice, or clearing its cell once would leave
    // an entry behind.
    logic_->SetElementSprite(Cell(0, 0), &rocket);
    EXPECT_EQ(logic_->specialElementSprites.size(), 1u);
    logic_->SetElementSprite(Cell(0, 0), nullptr);
    EXPECT_TRUE(logic_->specialElementSprites.empty());

    auto& block = MakeElement<LargeSprite>();
    // One element fills both cells of the lower row, so losing one of them does not yet make it
    // homeless.
    for (int col : {0, 1}) logic_->SetElementSprite(Cell(1, col), &block);
    block.ShowHp(1);
    Put(1, 0, 'G');
    EXPECT_FALSE(block.IsGuest()) << "still on its other cell";
    // With no hit points shown and its second cell taken over as well, nothing keeps the block on
    // the board.
    block.ShowHp(0);
    Put(1, 1, 'G');
    EXPECT_TRUE(block.IsGuest());
}

TEST_F(LevelLogicBoardTest, RemovingFromAnEmptyOrMissingCellFailsWithAReason) {
    Board({".#"});
    // The two cells fail for different reasons: cell 0 exists but is empty, cell 1 is bare. Each
    // message ends with the index asked for.
    test::ExpectLoggedErrors(
        {"RemoveElementSprite False element == null 0", "RemoveElementSprite False element row col out 1"});
    EXPECT_FALSE(logic_->RemoveElementSprite(Cell(0, 0)));
    EXPECT_FALSE(logic_->RemoveElementSprite(Cell(0, 1)));
}

TEST_F(LevelLogicBoardTest, ARecordOnAnOccupiedCellGivesTheResidentAndCountsNothing) {
    Board({"R"});
    logic_->countControlCounterList.resize(1);
    logic_->countControlCounterList[0].startFlexType = FlexElementType::Jewel_Red;
    logic_->countControlCounterList[0].subTypeCount = 1;
    ElementConfig record;
    record.tileIndex = Cell(0, 0);
    record.flexType = FlexElementType::Jewel_Blue;
    test::ExpectLoggedErrors({"创建失败！元素已存在！"});
    // The record asks for blue, but the red resident is returned and stays where it is, so a
    // caller must not assume it got the kind it asked for.
    EXPECT_EQ(logic_->CreateElementSprite_ByConfig(record), At(0, 0));
    EXPECT_EQ(logic_->countControlCounterList[0].nowExistCount, 0);
    EXPECT_EQ(logic_->CreateFlexSprite_ByPool(FlexElementType::Puzzle_Red, Cell(0, 0)), nullptr)
        << "only plain jewels by kind";
}

TEST_F(LevelLogicBoardTest, RandomPiecesComeInTheEnabledColoursOnlyAndEquallyOften) {
    Board({"."});
    // For plain pieces 5, -1 and 1 enable a colour, while 0 and -2 leave it out, so three colours
    // remain.
    Colours({{1, 5}, {2, 0}, {3, -1}, {4, -2}, {5, 1}});
    std::map<char, int> drawn;
    for (int i = 0; i < 300; ++i) {
        ElementSprite* piece = logic_->CreateFlexSprite_RandomColor_ByPool(Cell(0, 0), true, nullptr);
        ++drawn[LetterOf(piece)];
        // Each piece goes back to the pool before the next draw, so 300 draws don't pile up
        // pieces.
        piece->MarkDestryAndReturnPool();
    }
    EXPECT_EQ(drawn.size(), 3u);
    // Equal chances give about 100 of 300 each. Were the weights 5 and 1 used as proportions, the
    // colour at 1 would get 50 at most and miss the bound of 70.
    for (char letter : {'R', 'B', 'P'}) EXPECT_GT(drawn[letter], 70) << letter << ": weights only enable a colour";

    // An avoid list that leaves no colour is dropped; a puzzle cell gets puzzle pieces of every colour not at 0.
    const std::vector<int> all = {1, 3, 5};
    // The list names all three enabled colours; obeying it would leave nothing to draw.
    EXPECT_NE(logic_->CreateFlexSprite_RandomColor_ByPool(Cell(0, 0), true, &all), nullptr);
    logic_->levelConfig->elementConfigDic[Cell(0, 0)] = std::make_shared<ElementConfig>();
    logic_->levelConfig->elementConfigDic[Cell(0, 0)]->flexType = FlexElementType::Puzzle_Random;
    // The colour at -2 now takes part too, giving four possible letters; only green, at 0, is
    // missing.
    const char puzzle = LetterOf(logic_->CreateFlexSprite_RandomColor_ByPool(Cell(0, 0), false, nullptr));
    EXPECT_NE(std::string_view("rbyp").find(puzzle), std::string_view::npos) << puzzle << ": any weight but 0";
}

TEST_F(LevelLogicBoardTest, ALevelWithNoColourStillGetsPiecesAndSaysWhy) {
    Board({"."});
    Colours({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    test::ExpectLoggedErrors({"enables no colour"});
    // Even with every weight at 0 the call gives a piece, so callers need no special path for a
    // level without colours.
    ElementSprite* piece = logic_->CreateFlexSprite_RandomColor_ByPool(Cell(0, 0), true, nullptr);
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(std::string_view("RGBYP").find(LetterOf(piece)), std::string_view::npos);
}

TEST_F(LevelLogicBoardTest, AReshuffleSetWithNoColourThriceIsReplacedInPlace) {
    struct Case {
        std::string_view row;
        bool replaced;
    };
    // In the first row no colour comes more than twice, so the set is replaced. The second has
    // three reds and is kept; its empty last cell gives a set of four.
    for (Case c : {Case{"RRBBG", true}, Case{"RRRB.", false}}) {
        Board({c.row});
        std::vector<Ref<ElementSprite>> set;
        std::vector<int> recycled;
        for (int col = 0; col < 5; ++col)
            if (ElementSprite* piece = At(0, col)) {
                set.emplace_back(piece);
                // The recycle count is noted because the pool may hand out the same object again,
                // which comparing pointers alone would not show as a replacement.
                recycled.push_back(piece->returnToPoolTimes);
            }
        // The call may overwrite entries of the set, so the old pieces are kept in a copy to
        // compare against.
        const auto before = set;
        logic_->IsClearElement(set);
        for (size_t i = 0; i < set.size(); ++i) {
            EXPECT_EQ(before[i]->returnToPoolTimes != recycled[i], c.replaced) << c.row << " at " << i;
            EXPECT_EQ(At(0, static_cast<int>(i)), set[i].Get()) << "the new piece stands in the old one's cell";
        }
        // Tiles and logic are taken down, and a frame is run, before the next case lays its own
        // board.
        TileMgr::Destroy();
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
    }
}

TEST_F(LevelLogicBoardTest, APortalIsFoundFromTheEndItWasAskedFor) {
    Board({"."});
    auto portal = std::make_shared<PortalConfig>(PortalConfig{.enterElementIndex = 1002, .exitElementIndex = 5006});
    // The same record is stored under both ends, so finding an entry is not enough: asked for an
    // entrance at 5006, the lookup must notice that this is the exit and give null.
    logic_->portalConfigArr.Set(1002, portal);
    logic_->portalConfigArr.Set(5006, portal);
    EXPECT_EQ(logic_->GetPortalConfig_ByIn(1002), portal);
    EXPECT_EQ(logic_->GetPortalConfig_ByIn(5006), nullptr);
    EXPECT_EQ(logic_->GetPortalConfig_ByOut(5006), portal);
    EXPECT_EQ(logic_->GetPortalConfig_ByOut(1002), nullptr);
}

TEST_F(LevelLogicBoardTest, ColoursLeftUnweighedShareWhatTheWeighedOnesLeave) {
    struct Case {
        std::vector<std::pair<int, int>> weights;
        std::vector<float> percent;  // colours 1..5
    };
    Board({"R"});
    // A weight of -1 means a share of the rest, and 0 stays 0 and takes none. With 60 fixed, the
    // remaining 40 is split over two colours as 20 each; with 80 and 40 the rest would be -20, so
    // the others get 0.
    const Case cases[] = {
        {{{1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}}, {20, 20, 20, 20, 20}},
        {{{1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, 0}}, {25, 25, 25, 25, 0}},
        {{{1, 60}, {2, -1}, {3, -1}, {4, 0}, {5, 0}}, {60, 20, 20, 0, 0}},
        {{{1, 80}, {2, 40}, {3, -1}, {4, -1}, {5, -1}}, {80, 40, 0, 0, 0}},  // over 100 leaves nothing to share
    };
    for (const Case& c : cases) {
        logic_->levelConfig->colorWeightDic.Clear();
        for (auto [colour, weight] : c.weights) logic_->levelConfig->colorWeightDic.Set(colour, weight);
        logic_->InitBaseColorWeights();
        for (int colour = 1; colour <= 5; ++colour) {
            const float* got = logic_->baseColorWeightsDynamicDic.Find(colour);
            ASSERT_NE(got, nullptr) << "colour " << colour;
            EXPECT_FLOAT_EQ(*got, c.percent[static_cast<size_t>(colour - 1)]) << "colour " << colour;
        }
    }
}

TEST_F(LevelLogicBoardTest, AnOverLevelWhoseBoardNeverSettlesSaysEveryHalfMinuteWhichCellsHoldItUp) {
    if constexpr (!DebugMgr::IsDevMode()) GTEST_SKIP() << "a developer build's report";
    LevelLogic& logic = Board({"RGB"});
    // The flags are set by hand so that the level counts as fully laid.
    logic.isMapCreated = logic.isMapReady = logic.isMapPosReady = true;
    logic.gameStatus(LevelGameStatus::Over);
    // Never unlocked, so the board can't settle for the rest of the test.
    TileMgr::GetTile(Cell(0, 1))->LockTile(TileLockType::Other);
    // The cell's own watchdog speaks up at ten seconds, with where the lock was taken.
    test::ExpectLoggedErrors({"tileIndex:1", "Set LockType=Other"});
    // Reports fall due at about 30 s and 60 s; 65 s leaves room for both and stops well before a
    // third at 90 s.
    app_.Seconds(65);
    std::vector<std::string> told = StallReports();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[0].find("cells held: 1,"), std::string::npos) << told[0];
}

// A long win bonus keeps the board busy for over a minute, changing all the while: that is no stall.
TEST_F(LevelLogicBoardTest, AnOverLevelIsReportedOnlyOnceItsBusyBoardHasStoodStillForHalfAMinute) {
    if constexpr (!DebugMgr::IsDevMode()) GTEST_SKIP() << "a developer build's report";
    LevelLogic& logic = Board({"RGB"});
    logic.isMapCreated = logic.isMapReady = logic.isMapPosReady = true;
    logic.gameStatus(LevelGameStatus::Over);
    Tile* held = TileMgr::GetTile(Cell(0, 1));
    Tile* busy = TileMgr::GetTile(Cell(0, 2));
    held->LockTile(TileLockType::Other);
    test::ExpectLoggedErrors({"tileIndex:1", "Set LockType=Other"});
    // Eight rounds of 9 s make 72 s. The longest quiet stretch is about 8 s, so the half minute
    // starts over with each lock change, although the first cell stays locked throughout.
    for (int change = 0; change < 8; ++change) {
        app_.Seconds(8);
        busy->LockTile(TileLockType::Other);
        app_.Seconds(1);
        busy->UnlockTile(TileLockType::Other);
    }
    EXPECT_TRUE(StallReports().empty()) << "72 s of a board that keeps changing";
    // Counted from the last unlock, 31 s passes the 30 s limit once, so exactly one report is due.
    app_.Seconds(31);
    std::vector<std::string> told = StallReports();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("stood still for 30 s"), std::string::npos) << told[0];
}

}  // namespace
}  // namespace vr
