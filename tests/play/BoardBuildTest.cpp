#include "app/player/PlayerData.h"
#include "board/BoardFixture.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "board/level/LevelConfigU.h"
#include "board/terrain/PortalConfig.h"
#include "board/terrain/PortalMark.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "elements/obstacles/UndirectedGraph.h"
#include "elements/obstacles/barriers/BowTieLine.h"
#include "elements/obstacles/large/LargeSprite.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/events/BattlePassData.h"
#include "play/PlayBoard.h"
#include "play/build/BuildU.h"
#include "play/flow/LevelSceneMgr.h"
#include "support/DesignTables.h"
#include "support/TestLog.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vr {
namespace {

class BoardBuildTest : public test::PlayBoardTest {
protected:
    // A level scene's controller and pools for the level, with nothing built yet.
    LevelLogic& Level(std::shared_ptr<LevelConfig> level) {
        LevelScene(std::move(level));
        pools_->Init();
        effects_->Init();
        return *logic_;
    }
    // A level of the rows' cells whose main layer is the rows' flex kinds, given as numbers.
    LevelLogic& Level(const std::vector<std::string>& flex, std::string extra = {}) {
        std::vector<std::string> tiles;
        std::string rows;
        for (const auto& row : flex) {
            tiles.emplace_back(static_cast<size_t>(std::ranges::count(row, ',') + 1), 'N');
            rows += (rows.empty() ? "\"" : ", \"") + row + "\"";
        }
        std::vector<std::string_view> cells(tiles.begin(), tiles.end());
        return Level(test::BoardLevel(cells, "\"FlexConfig\": [" + rows + "]," + extra));
    }
    double Now() { return GetWorld().Clock().time; }
    // Plays frames until the condition holds (at most ten seconds); the time it held.
    double Until(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) app_.Frames(1);
        EXPECT_TRUE(done());
        return Now();
    }
    bool HasMatch() { return logic_->CheckMatchAndClear(false, false, false); }
};

TEST_F(BoardBuildTest, TheBoardIsBuiltOnceAndPlacedASecondAfterItIsPrepared) {
    struct Case {
        bool battlePass;
        double placedAfter;
        int bonusSteps;
    };
    for (const Case& c : {Case{false, 1.0, 0}, Case{true, 1.5, 2}}) {
        SCOPED_TRACE(c.battlePass);
        BattlePassData::Instance().ActivityStep2_EndTime = c.battlePass ? TimeU::Now() + 3'600'000 : 0;
        LevelLogic& level = Level({"9,9,9,9", "9,9,9,9", "9,9,9,9", "9,9,9,9"});
        // The placement is timed from "Scene_Prepared": a fill with no move is ready a little later, once reshuffled.
        struct PreparedAt : Object {
            explicit PreparedAt(const World* w) : world(w) {}
            const World* world = nullptr;
            double at = -1;
            void On() { at = world->Clock().time; }
        } prepared(&GetWorld());
        ObserverMgr::Add("Scene_Prepared", &prepared, &PreparedAt::On);
        level.CreateLevelMap();
        level.CreateLevelMap();
        Until([&] { return level.isMapReady; });
        EXPECT_FALSE(level.isMapPosReady);
        const double placed = Until([&] { return level.isMapPosReady; });
        ObserverMgr::Remove("Scene_Prepared", &prepared, &PreparedAt::On);
        EXPECT_NEAR(placed - prepared.at, c.placedAfter, 2.0 / 60);
        EXPECT_EQ(LevelSceneMgr::battlePassAddStep(), c.bonusSteps);
        EXPECT_TRUE(level.isGameStartItemReady) << "no start booster to place";
        int pieces = 0;
        for (Tile* tile : TileMgr::TileList())
            if (tile && tile->elementSprite) ++pieces;
        EXPECT_EQ(pieces, 16) << "built once: one piece a cell";
        EXPECT_FALSE(HasMatch());
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
        TileMgr::Destroy();
    }
}

// A start of the newest level counts a try; a count at the top of its range, as a cloud save may bring, stays there.
TEST_F(BoardBuildTest, AStartOfTheNewestLevelCountsATryUpToTheTopOfTheCount) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    for (const auto& [before, after] : {std::pair{3, 4}, std::pair{kTop, kTop}}) {
        SCOPED_TRACE(before);
        LevelLogic& level = Level({"9,9,9,9", "9,9,9,9", "9,9,9,9", "9,9,9,9"});
        PlayerData& player = PlayerData::Instance();
        player.SetMaxUnlockLevelId(level.levelConfig->levelId);
        player.SetMaxUnlockLevelPlayCount(before);
        level.CreateLevelMap();
        Until([&] { return level.isMapReady; });
        EXPECT_EQ(player.MaxUnlockLevelPlayCount(), after);
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
        TileMgr::Destroy();
    }
}

// Every piece rests on its cell, drawn where its cell is and placed where the cell positions say.
void ExpectPiecesOnTheirCells() {
    for (Tile* tile : TileMgr::TileList()) {
        ElementSprite* piece = tile ? tile->elementSprite.Get() : nullptr;
        if (!piece) continue;
        SCOPED_TRACE(tile->tileIndex);
        EXPECT_LT(glm::distance(piece->GetNode().WorldPosition(), MapU::GetTilePosition(tile->tileIndex)), 0.02f);
        EXPECT_LT(glm::distance(piece->GetNode().LocalPosition(), MapU::GetTilePosition_Local(tile->tileIndex)), 0.02f);
    }
}

TEST_F(BoardBuildTest, PiecesLaidAndPiecesThatFallStandOnTheirCellsOnAShiftedBoard) {
    // The board is framed below the middle of the screen, and its empty top row and left column centre it.
    MapU::recordOffY() = -0.77f;
    LevelLogic& level = Level(test::BoardLevel({".....", ".EEEE", ".NNNN", ".NNNN", ".NNNN"},
                                               "\"FlexConfig\": [\"0,0,0,0,0\", \"0,9,9,9,9\", \"0,9,9,9,9\", "
                                               "\"0,9,9,9,9\", \"0,9,9,9,9\"],"));
    level.CreateLevelMap();
    Until([&] { return level.isMapPosReady; });
    ASSERT_NE(LevelSceneMgr::emptyRowOrColOffset(), glm::vec3(0.0f));
    ExpectPiecesOnTheirCells();

    // A piece taken from the bottom row: the column falls and the entrance refills it.
    ElementSprite* gone = TileMgr::GetElementSprite(TileU::GetIndex(4, 2));
    ASSERT_NE(gone, nullptr);
    gone->Destroyed();
    Until([&] {
        if (level.IsRepairingMap() || !TileMgr::GetElementSprite(TileU::GetIndex(1, 2))) return false;
        for (Tile* tile : TileMgr::TileList())
            if (tile && tile->elementSprite && tile->elementSprite->IsMoving()) return false;
        return true;
    });
    ExpectPiecesOnTheirCells();
    MapU::recordOffY() = 0;
}

TEST_F(BoardBuildTest, ABoardThatCannotBeWarmedIsNotBuiltAndTheLevelIsLeft) {
    test::LoadDesignTables(app_);  // for the main scene that the level goes back to
    LevelLogic& level = Level({"9,9", "9,9"});
    effects_->mapGridTileHighLight = nullptr;
    test::ExpectLoggedErrors({"InitPreLoadRes FxPool.Instance.mapGridTileHighLight==null",
                              "level 1: its board could not be built; back to the main scene"});
    level.CreateLevelMap();
    Until([&] { return level.isMapReady; });
    // The level is left for the main scene, whose load may finish at any time from here on, taking the level with
    // it: read its flags first.
    EXPECT_TRUE(level.isMapBuildFailed);
    EXPECT_FALSE(level.isMapPosReady) << "never placed";
    app_.Seconds(2);
    EXPECT_EQ(TileMgr::GetTile(0), nullptr) << "no grid";
}

// A level file may hold records that the reader leaves out, and what the reader takes and the board cannot: the
// errors of both say which file, the reader's while another level is the current one.
TEST_F(BoardBuildTest, AnErrorAboutALevelFilesContentNamesTheFile) {
    auto parsed = Json::Parse(R"({"stepLimit": 20, "mapRow": 1, "mapCol": 2, "tileConfigs": ["1,9"],
        "levelTargetConfig": {"levelTargetList": [{"targetType": 1, "collectType": 1, "count": 5}]},
        "safeBoxConfigDic": [{"tileIndex": 0, "largeType": -4}]})");
    ASSERT_TRUE(parsed);
    LevelLogic& logic = Level(test::BoardLevel({"NN"}));
    logic.levelConfig->file = "Configs/Level/12";
    test::ExpectLoggedErrors(
        {"A safe at tile 0 names kind -4, which is none of its kinds; it is left out "
         "(Configs/Level/77)",
         "IsBareTile 存在类型未定义！ (Configs/Level/77)"});
    auto read = LevelConfig::TryLoadLevelConfig(*parsed.value, 77, "Configs/Level/77");
    ASSERT_TRUE(read);
    logic.levelConfig = read;
    EXPECT_TRUE(read->GetTileConfig(0, 1)->IsBareTile());
}

TEST_F(BoardBuildTest, AKindWhoseTemplateTheGameLacksIsRefusedWithAnError) {
    // Small fish tanks are a kind of the level file that the game has never made.
    ElementConfig tank;
    tank.barrierType = BarrierElementType::SmallFishTank;
    // The error names the level's file, so that a damaged level is told from a gap in the game's own content.
    test::ExpectLoggedErrors({"the game has no template at Prefabs/Element/Barrier/SmallFishTank (levels/tank.json)"});
    const LevelConfigU::Reading reading("levels/tank.json");
    EXPECT_FALSE(BuildU::IsShipped(tank));
    ElementConfig biscuit;
    biscuit.flexType = FlexElementType::Cookie1;
    EXPECT_TRUE(BuildU::IsShipped(biscuit));
    EXPECT_TRUE(BuildU::IsShipped(ElementConfig{})) << "a record of nothing lays nothing, with no complaint";
}

TEST_F(BoardBuildTest, StartBoostersArePlacedWhenTheBoardIsPlacedOrWhenTheNewElementWindowCloses) {
    LevelSceneMgr::usingGameStartItemIds() = {21};
    LevelLogic& level = Level({"9,9,9", "9,9,9"});
    level.isGameStartItemReady = false;
    level.CreateLevelMap();
    Until([&] { return level.isMapReady; });
    EXPECT_FALSE(level.isGameStartItemReady) << "not before the board is placed";
    Until([&] { return level.isMapPosReady; });
    Until([&] { return level.isGameStartItemReady; });
    EXPECT_FALSE(level.isCloseNewElementGuide);
    ObserverMgr::Notify_Bool("CheckIsUsedStartItem", true);
    EXPECT_TRUE(level.isCloseNewElementGuide) << "the window's closing is heard";
    LevelSceneMgr::usingGameStartItemIds().clear();
}

TEST_F(BoardBuildTest, ARandomJewelAvoidsTheColoursThatWouldLineUpOrCloseASquare) {
    // The cell marked 9 in the middle row; 1 is red, 2 green, 10 a red puzzle piece.
    struct Case {
        std::vector<std::string> rows;
        std::vector<int> avoid;
    };
    const Case cases[] = {
        {{"0,0,0,0,0", "1,1,9,0,0", "0,0,0,0,0"}, {1}},   // left, left
        {{"0,0,0,0,0", "0,1,9,1,0", "0,0,0,0,0"}, {1}},   // left, right
        {{"0,0,0,0,0", "0,0,9,1,1", "0,0,0,0,0"}, {1}},   // right, right
        {{"0,0,1,0,0", "0,0,9,0,0", "0,0,1,0,0"}, {1}},   // up, down
        {{"0,1,1,0,0", "0,1,9,0,0", "0,0,0,0,0"}, {1}},   // a square's last corner, up and left
        {{"0,0,0,0,0", "0,0,9,2,0", "0,0,2,2,0"}, {2}},   // a square's last corner, down and right
        {{"0,0,0,0,0", "0,2,9,1,0", "0,0,0,0,0"}, {}},    // two different neighbours
        {{"0,0,0,0,0", "10,10,9,0,0", "0,0,0,0,0"}, {}},  // puzzle pieces restrict nothing
        {{"0,0,0,0,0", "9,9,9,0,0", "0,0,0,0,0"}, {}},    // colours not drawn yet restrict nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows[1]);
        LevelLogic& level = Level(c.rows);
        EXPECT_EQ(level.GetFillAvoidColours(TileU::GetIndex(1, 2), {}), c.avoid);
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
    }
    // Two below count too, and a drawn colour of an earlier random cell.
    LevelLogic& level = Level({"0,0,9,0", "0,0,9,0", "0,0,3,0", "0,0,3,0"});
    OrderedMap<int, int> drawn;
    EXPECT_EQ(level.GetFillAvoidColours(TileU::GetIndex(1, 2), drawn), std::vector<int>{3});
    drawn.Set(TileU::GetIndex(1, 2), 3);
    EXPECT_EQ(level.GetFiveColorType(TileU::GetIndex(1, 2), drawn), 3);
    EXPECT_EQ(level.GetFillAvoidColours(TileU::GetIndex(0, 2), drawn), std::vector<int>{3}) << "drawn below";
    EXPECT_EQ(level.GetFiveColorType(-1, drawn), 0);
}

TEST_F(BoardBuildTest, AFillOfRandomJewelsNeverMatchesAndLeavesNoColourUnusable) {
    // Only two colours on a 6 x 6 board: the rules still leave one colour to every cell.
    LevelLogic& level =
        Level({"9,9,9,9,9,9", "9,9,9,9,9,9", "9,9,9,9,9,9", "9,9,9,9,9,9", "9,9,9,9,9,9", "9,9,9,9,9,9"},
              "\"colorWeight\": {\"3\": 0, \"4\": 0, \"5\": 0},");
    TileMgr::Init();
    for (int seed = 0; seed < 20; ++seed) {
        CoreState::Current().SharedRandom().Seed(static_cast<uint64_t>(seed));
        level.initElementSprite();
        level.CheckMapNoMatch();
        EXPECT_FALSE(HasMatch()) << seed;
        for (Tile* tile : TileMgr::TileList())
            if (ElementSprite* piece = tile ? tile->elementSprite.Get() : nullptr) {
                piece->MarkDestryAndReturnPool();
                tile->elementSprite = nullptr;
            }
    }
}

TEST_F(BoardBuildTest, FixedPiecesThatAlreadyMatchKeepTheirFillAfterTheLastTry) {
    LevelLogic& level = Level({"1,1,1", "9,9,9"});
    TileMgr::Init();
    level.initElementSprite();
    test::ExpectLoggedErrors({"initElementSprite Error!!!!!!!"});
    level.CheckMapNoMatch();
    EXPECT_EQ(Picture()[0], "RRR") << "the line stays for play to clear";
    EXPECT_TRUE(At(1, 0) && At(1, 1) && At(1, 2));
}

TEST_F(BoardBuildTest, PrizesGoToTheYesCellsAndToAsManyRandomCellsAsTheCountLeaves) {
    LevelLogic& level = Level({"0,0,0,0,0"});
    auto& plan = level.levelConfig->shoeBoxGenTypeConfigDic;
    for (int col : {0, 1, 2}) plan.Set(col, RandomGenType::Random);
    plan.Set(3, RandomGenType::Yes);
    plan.Set(4, RandomGenType::No);
    struct Case {
        int count;
        int randomWinners;
    };
    for (const Case& c : {Case{2, 1}, Case{0, 0}, Case{5, 3}}) {
        level.levelConfig->shoeBoxGenShoeCount = c.count;
        level.ResetBearBoxGenTypeDynamicDic();
        const auto& drawn = level.bearBoxGenTypeDynamicDic;
        EXPECT_EQ(drawn.Size(), 5u);
        EXPECT_EQ(*drawn.Find(3), RandomGenType::Yes);
        EXPECT_EQ(*drawn.Find(4), RandomGenType::No);
        int winners = 0;
        for (int col : {0, 1, 2}) winners += *drawn.Find(col) == RandomGenType::Yes;
        EXPECT_EQ(winners, c.randomWinners) << c.count;
    }
}

TEST_F(BoardBuildTest, ABlockStandsCentredOnItsCellsAndBowTieLinksAreDrawnOnce) {
    Level({"0,0,0,0,0,0", "0,0,0,0,0,0", "0,0,0,0,0,0", "0,0,0,0,0,0", "0,0,0,0,0,0"});
    const float s = ScreenU::GetPadMapScale();
    const glm::vec3 key = MapU::GetTilePosition(TileU::GetIndex(3, 4));
    const glm::vec3 block = LargeSpriteU::GetElementPos(TileU::GetIndex(3, 4), 2, 2);
    EXPECT_NEAR(block.x - key.x, QMC::kTileSizeX * 0.5f * s, 1e-4f);
    EXPECT_NEAR(block.y - key.y, -QMC::kTileSizeY * 0.5f * s, 1e-4f);

    // Two bow ties that list each other, and three in an L.
    auto pair = std::make_shared<UndirectedGraph<int>>();
    auto& a = pair->AddNode(TileU::GetIndex(0, 0));
    auto& b = pair->AddNode(TileU::GetIndex(0, 1));
    a.Neighbors.push_back(&b);
    b.Neighbors.push_back(&a);
    auto corner = std::make_shared<UndirectedGraph<int>>();
    auto& c = corner->AddNode(TileU::GetIndex(2, 2));
    auto& d = corner->AddNode(TileU::GetIndex(3, 2));
    auto& e = corner->AddNode(TileU::GetIndex(3, 3));
    c.Neighbors = {&d};
    d.Neighbors = {&c, &e};
    e.Neighbors = {&d};
    logic_->levelConfig->bowTieGraphList = {pair, corner};
    TileMgr::Init();
    logic_->InitBowTieLine();
    ASSERT_EQ(logic_->bowTieGraphLineDic.Size(), 2u);
    const auto& pairLines = (*logic_->bowTieGraphLineDic.Find(pair.get()))->lineList;
    ASSERT_EQ(pairLines.size(), 1u);
    EXPECT_EQ(pairLines[0]->id1, "01");
    EXPECT_EQ(pairLines[0]->id2, "10");
    const auto& cornerLines = (*logic_->bowTieGraphLineDic.Find(corner.get()))->lineList;
    ASSERT_EQ(cornerLines.size(), 2u);
    EXPECT_TRUE((*logic_->bowTieGraphLineDic.Find(corner.get()))->Contain("30023003", "30033002"));
}

TEST_F(BoardBuildTest, ALargeObstacleTakesThePiecesFromUnderItAndOneThatCannotStandIsLeftOut) {
    // An oil box over cells the level also fills with jewels; a gopher box over the oil box's cells; a two-cell
    // candy whose second cell lies off the board's right edge; a stone column over two more jewels.
    test::ExpectLoggedErrors({"the large obstacle at tile 0 covers tile 0, where the level also puts",
                              "the large obstacle at tile 0 covers tile 1, where the level also puts",
                              "the large obstacle at tile 0 covers tile 1000, where the level also puts",
                              "the large obstacle at tile 0 covers tile 1001, where the level also puts",
                              "the large obstacle at tile 1 overlaps the one on tile 1; it is left out",
                              "the large obstacle at tile 3003 reaches tile 3004, which is no cell of the board",
                              "the large obstacle at tile 3 covers tile 3, where the level also puts",
                              "the large obstacle at tile 3 covers tile 1003, where the level also puts"});
    LevelLogic& level = Level({"9,9,9,9", "9,9,9,9", "9,9,9,9", "9,9,9,9"},
                              R"("oilBoxConfigDic": [{"tileIndex": 0, "oilBoxColorType": 6}],
                                 "gopherBoxConfigDic": [{"tileIndex": 1}],
                                 "midCandyConfigDic": [{"tileIndex": 3003, "directionType": 11, "largeType": 4927}],
                                 "stoneColumnDic": [{"StartIndex": 3, "EndIndex": 1003}],)");
    level.CreateLevelMap();
    Until([&] { return level.isMapPosReady; });
    const ElementSprite* box = TileMgr::GetElementSprite(0);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Kind().IsA(LargeSprite::StaticKind()));
    for (int cell : {1, 1000, 1001}) EXPECT_EQ(TileMgr::GetElementSprite(cell), box) << cell;
    EXPECT_FALSE(TileMgr::GetElementSprite(2)->Kind().IsA(LargeSprite::StaticKind())) << "no gopher box";
    EXPECT_FALSE(TileMgr::GetElementSprite(3003)->Kind().IsA(LargeSprite::StaticKind())) << "no candy";
    EXPECT_TRUE(TileMgr::GetElementSprite(1003)->Kind().IsA(LargeSprite::StaticKind())) << "the stone column";
    // Every element still shown stands on a cell: the covered jewels went back to their pools.
    std::vector<const ElementSprite*> onCells;
    for (Tile* tile : TileMgr::TileList())
        if (tile && tile->elementSprite) onCells.push_back(tile->elementSprite.Get());
    for (const ElementSprite* shown : logic_->GetNode().GetAllInChildren<ElementSprite>(false))
        EXPECT_NE(std::ranges::find(onCells, shown), onCells.end()) << shown->GetNode().Name() << " off the board";
}

TEST_F(BoardBuildTest, TerrainTakesTheLevelsExitsPortalsAndAreasAsTheyStand) {
    LevelLogic& level = Level({"1,2,3", "2,3,1", "3,1,2"},
                              "\"SkyConfig\": [\"7,7,\", \"\", \"\"],"
                              "\"portalConfigList\": [{\"enterTileIndex\": 0, \"exitTileIndex\": 2000}, "
                              "{\"enterTileIndex\": 2000, \"exitTileIndex\": 2002}],");
    auto& tiles = level.levelConfig->tileConfigDic;
    (*tiles.Find(2000))->tileType = TileType::Exit;
    (*tiles.Find(2000))->moveFromDirection = DirectionType::Left;
    (*tiles.Find(2001))->tileType = TileType::Exit;
    (*tiles.Find(2001))->moveFromDirection = DirectionType::Down;
    (*tiles.Find(0))->tileType = TileType::Empty;
    TileMgr::Init();
    level.InitExit();
    level.InitPortal();
    level.InitSkyType();
    EXPECT_EQ(level.exitIndexList, (std::vector<int>{2000, 2001}));
    std::vector<Node*> markers;
    for (const auto& child : pools_->GetCommonPool("Prefabs/Element/Tile/", "Total/exit")->GetNode().Children())
        if (child->ActiveSelf()) markers.push_back(child.get());
    ASSERT_EQ(markers.size(), 2u);
    const glm::vec3 left = markers[0]->WorldPosition() - MapU::GetTilePosition(2000);
    EXPECT_NEAR(left.x, 0.6f, 1e-4f);
    EXPECT_NEAR(markers[0]->LocalEuler().z, -90.0f, 1e-4f);
    const glm::vec3 down = markers[1]->WorldPosition() - MapU::GetTilePosition(2001);
    EXPECT_NEAR(down.y, -0.8f, 1e-4f);
    EXPECT_NEAR(markers[1]->LocalEuler().z, 0.0f, 1e-4f);

    // Cell 2000 is the exit of the first portal and the entrance of the second: the later record holds.
    EXPECT_EQ(level.GetPortalConfig_ByOut(2000), nullptr);
    ASSERT_NE(level.GetPortalConfig_ByIn(2000), nullptr);
    EXPECT_EQ(level.GetPortalConfig_ByIn(2000)->exitElementIndex, 2002);

    EXPECT_FALSE(TileMgr::IsSkyed(0)) << "no cloud on a cell of type Empty";
    EXPECT_TRUE(TileMgr::IsSkyed(1)) << "the cloud beside it";
    EXPECT_TRUE(level.picnicClothLocatedArr.empty());
    EXPECT_TRUE(level.puzzleMapLocatedArr.empty());
}

TEST_F(BoardBuildTest, EachEndOfAPortalPairIsMarkedOnTheEdgePiecesCrossInThePairsColour) {
    // Two pairs: one across the board's middle row with pieces falling down, one whose cells fall to the right.
    LevelLogic& level = Level({"1,2,3", "2,3,1", "3,1,2"},
                              "\"portalConfigList\": [{\"enterTileIndex\": 1, \"exitTileIndex\": 2001}, "
                              "{\"enterTileIndex\": 1000, \"exitTileIndex\": 1002}],");
    auto& tiles = level.levelConfig->tileConfigDic;
    for (int cell : {1000, 1002}) {
        (*tiles.Find(cell))->moveFromDirection = DirectionType::Right;
        (*tiles.Find(cell))->moveToDirection = DirectionType::Right;
    }
    TileMgr::Init();
    level.InitPortal();

    const std::vector<PortalMark*> marks = level.GetNode().GetAllInChildren<PortalMark>(false);
    ASSERT_EQ(marks.size(), 4u);
    struct Expected {
        int cell;
        bool exit;
        glm::vec3 offset;  // from the cell's centre
        float rotation;
    };
    const float edge = PortalMark::kEdgeOffset;
    const std::array<Expected, 4> expected = {
        Expected{1, false, {0, -edge, 0}, 0.0f},      // leaves through the bottom edge
        Expected{2001, true, {0, edge, 0}, 0.0f},     // comes in through the top edge
        Expected{1000, false, {edge, 0, 0}, 90.0f},   // leaves through the right edge
        Expected{1002, true, {-edge, 0, 0}, 90.0f}};  // comes in through the left edge
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(expected[k].cell);
        EXPECT_EQ(marks[k]->tileIndex, expected[k].cell);
        EXPECT_EQ(marks[k]->isExit, expected[k].exit);
        const glm::vec3 offset = marks[k]->GetNode().WorldPosition() - MapU::GetTilePosition(expected[k].cell);
        EXPECT_NEAR(offset.x, expected[k].offset.x, 1e-4f);
        EXPECT_NEAR(offset.y, expected[k].offset.y, 1e-4f);
        EXPECT_NEAR(marks[k]->GetNode().LocalEuler().z, expected[k].rotation, 1e-4f);
    }
    // The ends of a pair share a colour, and the second pair has another.
    const auto picture = [](const PortalMark* mark) {
        return std::string(mark->GetNode().GetInChildren<SpriteRenderer>()->picture.str());
    };
    EXPECT_EQ(picture(marks[0]), "art/board/PortalMouth");
    EXPECT_EQ(picture(marks[1]), "art/board/PortalSpout");
    EXPECT_EQ(picture(marks[2]), "art/board/PortalMouthAmber");
    EXPECT_EQ(picture(marks[3]), "art/board/PortalSpoutAmber");
}

TEST_F(BoardBuildTest, ABoardWithoutPortalsShowsNoPortalMark) {
    LevelLogic& level = Level({"1,2,3", "2,3,1", "3,1,2"});
    TileMgr::Init();
    level.InitPortal();
    EXPECT_TRUE(level.GetNode().GetAllInChildren<PortalMark>(false).empty());
}

TEST_F(BoardBuildTest, TheNeedListNamesEveryKindOnceInOrderOfFirstAppearance) {
    const std::vector<int> colours = {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 100005, 100003, 100004, 100001, 100002};
    struct Case {
        std::string name;
        std::vector<std::string> flex;
        std::string extra;
        std::vector<int> before;
    };
    const Case cases[] = {
        {"random jewels", {"9,9", "9,15"}, "\"entranceChanceConfigList\": [{\"flexType\": 9, \"weights\": 50}],", {}},
        {"kinds on the board and in the spawns",
         {"206,1", "9,0"},
         "\"GroundConfig\": [\"1,6\", \"\"], \"SkyConfig\": [\"7,7\", \"\"], \"CoverConfig\": [\"\", \"2,\"],"
         "\"entranceChanceConfigList\": [{\"flexType\": 230, \"weights\": 0}, {\"flexType\": 231, \"weights\": "
         "10}],",
         {206, 300007, 400001, 400006, 600002, 231}},
        {"safe boxes and big candies",
         {"0,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0"},
         "\"safeBoxConfigDic\": [{\"tileIndex\": 0, \"largeType\": 4901}, {\"tileIndex\": 2, \"largeType\": 4903}],"
         "\"bigCandyConfigDic\": [{\"tileIndex\": 2000, \"largeType\": 4929}],",
         {704901, 704903, 704931}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelLogic& level = Level(c.flex, c.extra);
        std::vector<int> needs;
        int exits = -1;
        level.PreWarmPool_BuildList(needs, exits);
        std::vector<int> expected = c.before;
        expected.insert(expected.end(), colours.begin(), colours.end());
        EXPECT_EQ(needs, expected);
        EXPECT_EQ(exits, 0);
        GetWorld().Destroy(logic_->GetNode());
        app_.Frames(1);
    }
}

}  // namespace
}  // namespace vr
