// The level file's sections beyond the grid layers and spawn rules: what they read into, what they write back, the
// older keys they still take, and the documents they refuse.
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"
#include "board/level/TargetArea.h"
#include "board/terrain/ConveyorConfig.h"
#include "board/terrain/ObstructConfig.h"
#include "board/terrain/PortalConfig.h"
#include "board/terrain/TileDirectionConfig.h"
#include "core/JsonU.h"
#include "elements/AreaConfigs.h"
#include "elements/DropConfigs.h"
#include "elements/obstacles/BarrierConfigs.h"
#include "elements/obstacles/LargeConfigs.h"
#include "elements/obstacles/UndirectedGraph.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

using Tiles = std::vector<int>;

// A parse failure is recorded but does not stop the test: the caller gets an empty object, so the
// missing value is never dereferenced.
Json ParseText(std::string_view text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed) << parsed.error;
    return parsed ? *parsed.value : Json::Object();
}

// A level of the given members: the goals are added, and a board of rows x cols, plain cells unless the members
// give the tiles.
std::shared_ptr<LevelConfig> ReadLevel(std::string_view members, int rows = 0, int cols = 0) {
    // With rows left at 0 no board keys are written at all, so sections can be read without any
    // cells behind them.
    std::string layers;
    if (rows > 0) layers = fmt::format(R"("mapRow": {}, "mapCol": {},)", rows, cols);
    // The search is for the quoted key anywhere in the members text. When it is absent, each row
    // gets an empty string: two rows give "tileConfigs": ["",""].
    if (rows > 0 && members.find("\"tileConfigs\"") == std::string_view::npos) {
        std::vector<std::string> empty(static_cast<size_t>(rows), "\"\"");
        layers += fmt::format(R"("tileConfigs": [{}],)", fmt::join(empty, ","));
    }
    // The comma before the members is added only when there are some, since JSON allows none
    // before the closing brace.
    std::string text = fmt::format(R"({{{} "levelTargetConfig": {{"levelTargetList": []}}{}{}}})", layers,
                                   members.empty() ? "" : ", ", members);
    return LevelConfig::LoadLevelConfig(ParseText(text), 1);
}

// Saves the whole level anew on each call, so changes made to the level between two calls show in
// the second text.
std::string Written(LevelConfig& level, std::string_view key) { return level.SaveLevelConfig()[key].Dump(); }

// The layers are rows of comma-separated cells, and a cell's key is row * 1000 + column, so 1001
// is the middle cell of the second row. Values are read here by name (Yes, No, Two) and written
// back as numbers (1, 2, 2).
TEST(LevelSpawnerSections, PrizeLayersFollowTheBoxesAndColourBoxesKeepTheirTrailingComma) {
    // Row 0: shoe boxes 311, 310 (ShoeBox0, no prize) and 312; row 1: a ring box and a jewel.
    auto level = ReadLevel(R"("BarrierConfig": ["311,310,312", ""], "FlexConfig": ["", "300,1,"],
        "shoeBoxGenTypeConfigDic": ["Yes,1,No", ""],
        "ringBoxGenTypeConfigDic": ["", ",1,"],
        "colorBoxGenTypeConfigDic": ["", ",Two,,"])",
                           2, 3);
    ASSERT_TRUE(level);
    // The middle value is given, but box 310 takes no prize, so key 1 has no entry.
    EXPECT_EQ(level->shoeBoxGenTypeConfigDic.Entries(),
              (std::vector<std::pair<int, RandomGenType>>{{0, RandomGenType::Yes}, {2, RandomGenType::No}}));
    // The value on the jewel is dropped; the ring box without one takes part in the draw.
    EXPECT_EQ(level->ringBoxGenTypeConfigDic.Entries(),
              (std::vector<std::pair<int, RandomGenType>>{{1000, RandomGenType::Random}}));
    EXPECT_EQ(level->GetColorBoxHpByConfigByElementIndex(1001), ColorBoxHpType::Two);

    // Values left on cells whose box is gone are not written; colour-box values are, on any cell.
    level->shoeBoxGenTypeConfigDic.Set(1, RandomGenType::Yes);
    // Key 9009 lies in row 9 of a two-row board. It has no cell to be written in and leaves no
    // trace in the layer below.
    level->colorBoxGenTypeConfigDic.Set(9009, ColorBoxHpType::One);
    Json written = level->SaveLevelConfig();
    EXPECT_EQ(written["shoeBoxGenTypeConfigDic"].Dump(), R"(["1,,2",""])");
    // The Random filled in at reading is written out as an explicit 0.
    EXPECT_EQ(written["ringBoxGenTypeConfigDic"].Dump(), R"(["","0,,"])");
    // This layer puts a comma after every cell, the ring-box layer only between cells. For three
    // cells with a value in one of them that makes ",2,," here against "0,," there, while a row
    // without values is an empty text in both.
    EXPECT_EQ(written["colorBoxGenTypeConfigDic"].Dump(), R"(["",",2,,"])");

    // Both boxes that carried a prize are replaced, which leaves the shoe-box layer nothing to
    // write.
    level->GetElementConfig(0, 0)->barrierType = BarrierElementType::WoodBox1;
    level->GetElementConfig(0, 2)->barrierType = BarrierElementType::WoodBox1;
    level->colorBoxGenTypeConfigDic.Remove(1001);
    written = level->SaveLevelConfig();
    // The two layers end differently: the shoe-box key disappears, while the colour-box layer,
    // whose dictionary still holds 9009, is written with empty rows.
    EXPECT_FALSE(written.Has("shoeBoxGenTypeConfigDic"));
    EXPECT_EQ(written["colorBoxGenTypeConfigDic"].Dump(), R"(["",""])");
}

// A weight of 0 is kept in memory when read and filtered out only when the level is saved, so the
// list in the level and the list in the file can differ.
TEST(LevelSpawnerSections, DropWeights) {
    auto level = ReadLevel(R"("tinCanConfig": [{"entranceConfigList": [{"flexType": 1, "weights": 0}]},
                                          {"entranceConfigList": [{"specialType": 3, "weights": 4}]}],
        "snowConfig": [{"entranceConfigList": [{"flexType": 2, "weights": 0}]}],
        "snowConfigDic": [{"Key": 5, "Value": {"entranceConfigList": [{"flexType": 2}]}},
                          {"Key": 6, "Value": {"entranceConfigList": [{"flexType": 3, "weights": 1}]}}])");
    ASSERT_TRUE(level);
    // The two objects of the array are joined into one list, in file order. The save then writes a
    // single object, not two.
    EXPECT_EQ(level->tinCanConfig->entranceConfigList,
              (std::vector<EntranceGenConfig>{{FlexElementType::Jewel_Red, SpecialElementType::None, 0},
                                              {FlexElementType::None, SpecialElementType::SpecialBomb, 4}}));
    // The only entry has weight 0, so the whole config counts as invalid and its key is left out
    // of the save.
    EXPECT_FALSE(LevelConfigU::CheckValidSnowConfig(*level->snowConfig));
    Json written = level->SaveLevelConfig();
    EXPECT_EQ(written["tinCanConfig"].Dump(), R"([{"entranceConfigList":[{"specialType":3,"weights":4}]}])");
    EXPECT_FALSE(written.Has("snowConfig"));
    // Key 5 names no weight and is dropped with its key; key 6 has weight 1 and stays.
    EXPECT_EQ(written["snowConfigDic"].Dump(),
              R"([{"Key":6,"Value":{"entranceConfigList":[{"flexType":3,"weights":1}]}}])");

    // A level-wide tin-can list of nothing but zero weights still leaves its object behind.
    level->tinCanConfig->entranceConfigList = {{FlexElementType::Jewel_Red, SpecialElementType::None, 0}};
    EXPECT_EQ(Written(*level, "tinCanConfig"), R"([{"entranceConfigList":[]}])");
    // A new level owns both configs from the start, so callers may fill the lists directly. With
    // no entry at all the key is left out, unlike the zero-weight list above.
    LevelConfig made;
    EXPECT_TRUE(made.tinCanConfig && made.snowConfig);
    EXPECT_FALSE(made.SaveLevelConfig().Has("tinCanConfig"));
}

TEST(LevelAreaSections, PuzzleMapsReadBackUnderTheirOwnKeys) {
    // A rectangle given from its bottom-right corner beside a list whose top-left cell is that rectangle's.
    auto level =
        ReadLevel(R"("puzzleMapCfgDic": [{"StartIndex": 2002, "EndIndex": 0}, {"IndexList": "6003_5004_x__5003"},
        {"IndexList": "_", "StartIndex": 4004, "EndIndex": 4005}])");
    ASSERT_TRUE(level);
    // The record is keyed by its StartIndex, 2002, even though that is the bottom-right corner,
    // while the cells run row by row from the top-left one, 0.
    EXPECT_EQ((*level->puzzleMapCfgDic.Find(2002))->areaIndexList,
              (Tiles{0, 1, 2, 1000, 1001, 1002, 2000, 2001, 2002}));
    // A list of no cell is read as no list at all.
    EXPECT_EQ((*level->puzzleMapCfgDic.Find(4004))->areaIndexList, (Tiles{4004, 4005}));
    std::string written = Written(*level, "puzzleMapCfgDic");
    // The first record keeps its two corners: as a list it would be keyed by its smallest row and
    // column, 0, which is already the key of the second record. The third one starts at its
    // top-left cell, so the list form gives it the same key, 4004.
    EXPECT_EQ(written, R"([{"StartIndex":2002,"EndIndex":0,"collectPriority":0},)"
                       R"({"IndexList":"6003_5004_0_5003","collectPriority":0},)"
                       R"({"IndexList":"4004_4005","collectPriority":0}])");
    auto again = ReadLevel(R"("puzzleMapCfgDic": )" + written);
    ASSERT_TRUE(again);
    // All three records must come back: a clash of keys between the first two would show up here.
    EXPECT_EQ(again->puzzleMapCfgDic.Size(), 3u);
    EXPECT_EQ(Written(*again, "puzzleMapCfgDic"), written);
}

// The sections hold only corners, a direction or a list; the cells are worked out while reading.
// The order of areaIndexList is part of what is checked, not just the set of cells.
TEST(LevelAreaSections, RecordsDeriveTheirCells) {
    auto level = ReadLevel(R"("glassPaperConfigDic": [{"Key": 1002, "Value": {"direction": 12, "type": 2}}, {"Key": 7}],
        "blindsDic": [{"StartIndex": 5001, "EndIndex": 2001}],
        "picnicClothDic": [{"StartIndex": 1, "EndIndex": 1002, "CollectType": 1, "CollectCount": 5}],
        "puzzleMapCfgDic": [{"StartIndex": 2002, "EndIndex": 3004}, {"IndexList": "6003_5004_x__5003"}],
        "origamiDic": [{"LeftUpIndex": 2003, "Direction": 4}],
        "ModuleConfigDic": {"colorBoxGenBearCount": 2})");
    ASSERT_TRUE(level);
    // File numbers map straight to the enums: direction 12 is Vertical, and type 2 is the value
    // named ZhaoPian3.
    auto photo = *level->glassPaperConfigDic.Find(1002);
    EXPECT_EQ(photo->Type, ZhaoPianType::ZhaoPian3);
    EXPECT_EQ(photo->Direction, DirectionType::Vertical);
    // A record with a Key and no Value is accepted in this section and gets defaults.
    EXPECT_EQ((*level->glassPaperConfigDic.Find(7))->Direction, DirectionType::None);

    // Blinds are keyed by their StartIndex and run from it to the EndIndex, so 5001 to 2001 points
    // Up and lists the bottom cell first.
    auto blinds = *level->blindsDic.Find(5001);
    EXPECT_EQ(blinds->Direction, DirectionType::Up);
    EXPECT_EQ(blinds->areaIndexList, (Tiles{5001, 4001, 3001, 2001}));
    // Two opposite corners span a rectangle: 1 and 1002 cover rows 0 and 1, columns 1 and 2.
    EXPECT_EQ((*level->picnicClothDic.Find(1))->areaIndexList, (Tiles{1, 2, 1001, 1002}));

    auto rectangle = *level->puzzleMapCfgDic.Find(2002);
    EXPECT_EQ(rectangle->areaIndexList, (Tiles{2002, 2003, 2004, 3002, 3003, 3004}));
    // The count is the number of cells: two rows of three.
    EXPECT_EQ(rectangle->collectCount, 6);
    // Read without a priority it has 0, not a new record's 99.
    EXPECT_EQ(rectangle->collectPriority, 0);
    // The list form is keyed by the smallest row and column in it; a piece that is no number is cell 0.
    auto listed = *level->puzzleMapCfgDic.Find(0);
    EXPECT_EQ(listed->areaIndexList, (Tiles{6003, 5004, 0, 5003}));
    // The end joins the largest row, 6, with the largest column, 4. It need not be a cell of the
    // list, and 6004 is not.
    EXPECT_EQ(listed->EndElementIndex, 6004);

    // The 4 x 4 square from 2003 is listed in shrinking portions: the right half (8 cells), the
    // lower half of what is left (4), the right half of that (2), then 3003 and last the corner
    // 2003 itself.
    EXPECT_EQ((*level->origamiDic.Find(2003))->areaIndexList,
              (Tiles{2006, 3006, 4006, 5006, 2005, 3005, 4005, 5005, 4004, 5004, 4003, 5003, 2004, 3004, 3003, 2003}));
    EXPECT_EQ(level->colorBoxGenCount, 2);

    // 3001 is a cell of the blinds, 3004 of the puzzle rectangle and the origami, and 1006 lies in
    // none of the cell lists checked above.
    EXPECT_TRUE(level->IsCoveredByArea(3001));
    EXPECT_TRUE(level->IsCoveredByArea(3004));
    EXPECT_FALSE(level->IsCoveredByArea(1001 + 5));

    // The shoe count is saved under the key bearBoxGenBearCount, so the name in the file does not
    // tell which field it fills. A count of 0 is left out.
    level->shoeBoxGenShoeCount = 3;
    level->colorBoxGenCount = 0;
    Json written = level->SaveLevelConfig();
    EXPECT_EQ(written["ModuleConfigDic"].Dump(), R"({"bearBoxGenBearCount":3})");
    // This rectangle starts at its top-left cell, so unlike one given from another corner it is
    // rewritten as a list of cells.
    EXPECT_EQ(written["puzzleMapCfgDic"].Dump(),
              R"([{"IndexList":"2002_2003_2004_3002_3003_3004","collectPriority":0},)"
              R"({"IndexList":"6003_5004_0_5003","collectPriority":0}])");
    // Picnic cloths keep their two corners and gain an explicit collectPriority, even when the
    // file had none.
    EXPECT_EQ(written["picnicClothDic"].Dump(),
              R"([{"StartIndex":1,"EndIndex":1002,"CollectType":1,"CollectCount":5,"collectPriority":0}])");
    EXPECT_EQ(written["blindsDic"].Dump(), R"([{"StartIndex":5001,"EndIndex":2001}])");
}

TEST(LevelObstacleSections, FootprintsAndDefaults) {
    // Two records below cannot be given a footprint. Each is logged and left out, and the level
    // still loads with everything else.
    test::ExpectLoggedErrors({"A middle candy at tile 8005 lies neither across nor upright",
                              "stoneColumnDic: tiles 1002 and 2003 share neither a row nor a column"});
    auto level = ReadLevel(R"("safeBoxConfigDic": [{"tileIndex": "2003"}],
        "midCandyConfigDic": [{"tileIndex": 4005, "directionType": 11}, {"tileIndex": 6005, "directionType": 12},
                              {"tileIndex": 8005}],
        "neonLightConfigDic": [{"tileIndex": 1002}],
        "bigCandyConfigDic": [{"tileIndex": 10008, "weight_H": "x"}],
        "Column": [{"StartIndex": 7002, "EndIndex": 3002}],
        "IceCrusherDic": [{"StartIndex": 2001, "EndIndex": 2006}],
        "stoneColumnDic": [{"StartIndex": 1002, "EndIndex": 2003}])");
    ASSERT_TRUE(level);
    // The index was given as the text "2003" and is read as a number. With no kind in the file the
    // safe falls back to SafeBox5 on a 2 x 2 footprint.
    auto safe = *level->safeBoxConfigDic.Find(2003);
    EXPECT_EQ(safe->largeType, LargeElementType::SafeBox5);
    EXPECT_EQ(safe->areaIndexList, (Tiles{2003, 2004, 3003, 3004}));
    // The candy's kind is its own field; the base record's stays None.
    auto candy = *level->midCandyConfigDic.Find(4005);
    EXPECT_EQ(candy->largeType, LargeElementType::MidCandy2);
    // Both classes declare a largeType, so the one you reach depends on the static type: code that
    // holds the candy as a LargeConfig sees None. The cast is needed to get at the hidden field.
    EXPECT_EQ(static_cast<const LargeConfig&>(*candy).largeType, LargeElementType::None);
    // Direction 11 puts the second cell to the right, 4006; direction 12 puts it below, so 6005 is
    // followed by 7005.
    EXPECT_EQ(candy->areaIndexList, (Tiles{4005, 4006}));
    EXPECT_EQ((*level->midCandyConfigDic.Find(6005))->areaIndexList, (Tiles{6005, 7005}));
    // Footprints that leave the board are still read; the board build is the one to skip them. A candy with no
    // direction has no second cell at all, and is left out.
    EXPECT_EQ(level->midCandyConfigDic.Find(8005), nullptr);
    EXPECT_EQ((*level->bigCandyConfigDic.Find(10008))->areaIndexList, (Tiles{10008, 10009, 11008, 11009}));
    auto neon = *level->neonLightConfigDic.Find(1002);
    // A neon light covers 3 x 3 cells from its tile, which is the top-left one. The two colour
    // fields below were not in the file and show their defaults.
    EXPECT_EQ(neon->areaIndexList, (Tiles{1002, 1003, 1004, 2002, 2003, 2004, 3002, 3003, 3004}));
    EXPECT_EQ(neon->circleColorType, NeonLightCircleColorType::FourColor);
    EXPECT_EQ(static_cast<int>(neon->startColorType), 0);

    // A column is keyed by the EndIndex of the file, and its cells run from there back to the
    // StartIndex. The file's 7002 to 3002 thus becomes key 3002, end 7002, direction Down.
    auto column = *level->columnDic.Find(3002);
    EXPECT_EQ(column->EndElementIndex, 7002);
    EXPECT_EQ(column->Direction, DirectionType::Down);
    EXPECT_EQ(column->areaIndexList, (Tiles{3002, 4002, 5002, 6002, 7002}));
    // Crushers turn their ends round in the same way: written 2001 to 2006, keyed by 2006 and
    // pointing Left.
    auto crusher = *level->iceCrusherDic.Find(2006);
    EXPECT_EQ(crusher->Direction, DirectionType::Left);
    EXPECT_EQ(crusher->areaIndexList, (Tiles{2006, 2005, 2004, 2003, 2002, 2001}));
    EXPECT_TRUE(level->stoneColumnDic.Empty()) << "a line off any row or column has no head";

    Json written = level->SaveLevelConfig();
    // The default kind, absent from the file, is written out as a number, so a saved record always
    // names its kind.
    EXPECT_EQ(written["midCandyConfigDic"][0].Dump(), R"({"tileIndex":4005,"directionType":11,"largeType":4927})");
    // The save swaps the ends back, giving the file's own order again.
    EXPECT_EQ(written["Column"].Dump(), R"([{"StartIndex":7002,"EndIndex":3002}])");
    // The weight "x" is no number and was read as 0; the missing weight_V is 0 too.
    EXPECT_EQ(written["bigCandyConfigDic"].Dump(),
              R"([{"tileIndex":10008,"weight_H":0,"weight_V":0,"largeType":4931}])");
}

// Each section accepts only its own kinds. A foreign one costs just that record, whereas a record
// of the wrong shape makes the whole level unreadable.
TEST(LevelObstacleSections, ARecordOfAKindItsSectionDoesNotHoldIsLeftOutAndTheRestReads) {
    test::ExpectLoggedErrors({"A safe at tile 2003 names kind 4921", "A cat box at tile 4003 names kind 4901",
                              "A big candy at tile 6003 names kind 4926", "A middle candy at tile 8003 names kind 4928",
                              "An umbrella at tile 1 names kind 4941"});
    // Next to the refused safe stands one that names no kind, and next to the refused umbrella one
    // of a kind the section holds, to show that reading goes on after a refusal. The middle candy
    // has a direction, so its kind is the only reason left to drop it.
    auto level = ReadLevel(R"("safeBoxConfigDic": [{"tileIndex": 2003, "largeType": 4921}, {"tileIndex": 2006}],
        "catBoxConfigDic": [{"tileIndex": 4003, "largeType": 4901}],
        "bigCandyConfigDic": [{"tileIndex": 6003, "largeType": 4926}],
        "midCandyConfigDic": [{"tileIndex": 8003, "directionType": 11, "largeType": 4928}],
        "explodeUmbrellaConfigDic": [{"tileIndex": 1, "umbrellaType": 4941}, {"tileIndex": 5, "umbrellaType": 405}])");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->safeBoxConfigDic.Size(), 1u);
    EXPECT_NE(level->safeBoxConfigDic.Find(2006), nullptr);
    EXPECT_TRUE(level->catBoxConfigDic.Empty());
    EXPECT_TRUE(level->bigCandyConfigDic.Empty());
    EXPECT_TRUE(level->midCandyConfigDic.Empty());
    ASSERT_EQ(level->explodeUmbrellaConfigDic.Size(), 1u);
    // Umbrellas give their kind under umbrellaType, not largeType; 405 is ExplodeUmbrella4.
    EXPECT_EQ((*level->explodeUmbrellaConfigDic.Find(5))->umbrellaType, LargeElementType::ExplodeUmbrella4);
}

// A train is given by the corners of its rail, and the cells between them are filled in. Of the
// nine trains below two are kept.
TEST(LevelObstacleSections, TrainsFollowTheirCorners) {
    // Five of the dropped trains have a message here. The other two, with a single corner or none,
    // make no rail and have no message listed.
    test::ExpectLoggedErrors({"corners 1002 and 2003 share neither a row nor a column",
                              "corners 5003 and 6004 share neither a row nor a column",
                              "the rail from 7001 passes a cell twice", "the train at 8001 hides -1 cars",
                              "the train at 9001 hides 2147483646 cars"});
    auto level = ReadLevel(R"("trainConfigDic": [
        {"cornerIndexList": [2001, 2005, 6005], "tileIndex": 2001},
        {"cornerIndexList": [3001, 3003, 3005], "tileIndex": 3001, "hideLen": 2, "layer": 1},
        {"cornerIndexList": [4001]},
        {"cornerIndexList": []},
        {"cornerIndexList": [1002, 2003, 2005], "tileIndex": 1002},
        {"cornerIndexList": [5001, 5003, 6004], "tileIndex": 5001},
        {"cornerIndexList": [7001, 7004, 7002], "tileIndex": 7001},
        {"cornerIndexList": [8001, 8003], "tileIndex": 8001, "hideLen": -1},
        {"cornerIndexList": [9001, 9003], "tileIndex": 9001, "hideLen": 2147483646}])");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->trainConfigDic.Size(), 2u);
    auto turning = *level->trainConfigDic.Find(2001);
    EXPECT_EQ(turning->cornerIndexList, (Tiles{2001, 2005, 6005}));
    // A corner ends one run and begins the next but is listed once: five cells across and four
    // more down make nine.
    EXPECT_EQ(turning->areaIndexList, (Tiles{2001, 2002, 2003, 2004, 2005, 3005, 4005, 5005, 6005}));
    // A corner in the middle of a straight run merges into it.
    auto straight = *level->trainConfigDic.Find(3001);
    // The merged corner 3003 is gone from the corner list as well, though its cell stays on the
    // rail.
    EXPECT_EQ(straight->cornerIndexList, (Tiles{3001, 3005}));
    EXPECT_EQ(straight->areaIndexList, (Tiles{3001, 3002, 3003, 3004, 3005}));
    EXPECT_EQ(straight->hideLen, 2);
    // A train whose rail breaks anywhere, first corners or last, is left out whole.
    EXPECT_EQ(level->trainConfigDic.Find(1002), nullptr);
    EXPECT_EQ(level->trainConfigDic.Find(5001), nullptr);
    // So is one that doubles back over its own cells, one that hides fewer than no cars, and one with more cars
    // and cells than its hit points can count.
    EXPECT_EQ(level->trainConfigDic.Find(7001), nullptr);
    EXPECT_EQ(level->trainConfigDic.Find(8001), nullptr);
    // The rail has three cells, and 2147483646 + 3 is beyond the largest 32-bit int, 2147483647.
    EXPECT_EQ(level->trainConfigDic.Find(9001), nullptr);

    Json written = level->SaveLevelConfig();
    // hideLen and layer are written even at their default of 0.
    EXPECT_EQ(written["trainConfigDic"][0].Dump(),
              R"({"cornerIndexList":[2001,2005,6005],"tileIndex":2001,"hideLen":0,"layer":0})");
}

// In the text form an underscore parts the nodes and a dash parts a node's tile from its
// neighbours: 2004-2003-2005 is node 2004 linked to 2003 and 2005.
TEST(LevelGraphSections, BowTiesAndKeyCabinets) {
    auto level = ReadLevel(R"("bowTieGraphList_new": ["2003-2004_2004-2003-2005_2005-2004", "2003", "", null,
                                                 "7001-7001-7002_7002-7001-9999_--_7001-7002"],
        "bowTieGraphList": [[{"NodeIndex": 1, "Neighbors": []}]],
        "diskRackList": [[3004, 3005], [], [5001]], "keyCabinetList": [[6006, "x"]])");
    ASSERT_TRUE(level);
    // The newer key wins: the older one is not read.
    ASSERT_EQ(level->bowTieGraphList.size(), 5u);
    const auto& line = *level->bowTieGraphList[0];
    ASSERT_EQ(line.Nodes.size(), 3u);
    const auto& middle = *line.Nodes[1];
    ASSERT_EQ(middle.Neighbors.size(), 2u);
    // Neighbours are plain pointers to nodes that the graph owns through Nodes. They are compared
    // by address, and they are valid only as long as those nodes live.
    EXPECT_EQ(middle.Neighbors[0], line.Nodes[0].get());
    EXPECT_EQ(middle.Neighbors[1], line.Nodes[2].get());
    EXPECT_TRUE(level->bowTieGraphList[2]->Nodes.empty());
    // No self link from text; a link to no node of the graph and an item of only separators are skipped; a
    // repeated tile makes a second node, and links find the first.
    const auto& odd = *level->bowTieGraphList[4];
    ASSERT_EQ(odd.Nodes.size(), 3u);
    EXPECT_EQ(odd.Nodes[0]->Neighbors, (std::vector<UndirectedGraphNode<int>*>{odd.Nodes[1].get()}));
    EXPECT_EQ(odd.Nodes[1]->Neighbors, (std::vector<UndirectedGraphNode<int>*>{odd.Nodes[0].get()}));
    // Links go one way, as written: the second 7001 points to 7002, but the link from 7002 leads
    // to the first 7001 and not to this node.
    EXPECT_EQ(odd.Nodes[2]->Neighbors, (std::vector<UndirectedGraphNode<int>*>{odd.Nodes[1].get()}));
    EXPECT_EQ(UndirectedGraphU::GetGraphNodeByValue(odd, 7001), odd.Nodes[0].get());
    EXPECT_EQ(UndirectedGraphU::GetGraphNodeByValue(odd, 5), nullptr);

    // The cabinets are appended after the racks into one list. The empty group is dropped, and "x"
    // becomes tile 0.
    EXPECT_EQ(level->diskRackList, (std::vector<Tiles>{{3004, 3005}, {5001}, {6006, 0}}));

    Json written = level->SaveLevelConfig();
    // The text is built from the nodes, so whatever reading skipped is gone, and so are the two
    // graphs without nodes.
    EXPECT_EQ(written["bowTieGraphList_new"].Dump(),
              R"(["2003-2004_2004-2003-2005_2005-2004","2003","7001-7002_7002-7001_7001-7002"])");
    EXPECT_FALSE(written.Has("bowTieGraphList"));
    EXPECT_EQ(written["diskRackList"].Dump(), "[[3004,3005],[5001],[6006,0]]");

    // The older form keeps self links.
    auto older = ReadLevel(R"("bowTieGraphList": [[{"NodeIndex": 2003, "Neighbors": [2003, 2004]}, {"NodeIndex": 2004,
                                               "Neighbors": [2003]}]])");
    ASSERT_TRUE(older);
    // The older form nests objects, one per node, and a save turns it into the text form.
    EXPECT_EQ(Written(*older, "bowTieGraphList_new"), R"(["2003-2003-2004_2004-2003"])");
}

// The four cells hold a bedside table (341), a pizza (390), a hamster (345) and a wooden box
// (301). The reader takes records for any tile; the check against the barrier comes only with the
// save.
TEST(LevelBarrierSections, WritersKeepOnlyTilesThatStillHoldTheirBarrier) {
    auto level = ReadLevel(R"("BarrierConfig": ["341,390,345,301"],
        "bedsideTableConfigDic": [{"tileIndex": 0, "ColorType": 5}, {"tileIndex": 3, "ColorType": 2},
                                  {"tileIndex": 9005}],
        "pizzaConfigDic": [{"tileIndex": 1}, {"tileIndex": 2}],
        "hamsterConfigList": [2, 2, 3, 9005])",
                           1, 4);
    ASSERT_TRUE(level);
    auto table = *level->bedsideTableConfigDic.Find(0);
    EXPECT_EQ(table->colorType, ElementColorType::Pink);
    // The jewel count is not in the file and starts at 3.
    EXPECT_EQ(table->genJewelCount, 3);
    // Repeats and tiles without a hamster are all kept in memory.
    EXPECT_EQ(level->hamsterConfigList, (Tiles{2, 2, 3, 9005}));
    (*level->pizzaConfigDic.Find(1))->genJewelCount = 7;

    // Tile 3 holds a wooden box now, and tile 9005 has no cell at all.
    Json written = level->SaveLevelConfig();
    EXPECT_EQ(written["bedsideTableConfigDic"].Dump(), R"([{"tileIndex":0,"ColorType":5}])");
    // The record at tile 2 is dropped because that cell holds a hamster. The count of 7 set above
    // is not written either.
    EXPECT_EQ(written["pizzaConfigDic"].Dump(), R"([{"tileIndex":1}])");
    // The filter goes by barrier alone, so the repeated 2 stays twice.
    EXPECT_EQ(written["hamsterConfigList"].Dump(), "[2,2]");
    // After a save and a load the count is back at its default, which shows that a change to it
    // lives only in memory.
    EXPECT_EQ((*LevelConfig::LoadLevelConfig(written, 1)->pizzaConfigDic.Find(1))->genJewelCount, 3);

    level->GetElementConfig(0, 0)->barrierType = BarrierElementType::WoodBox1;
    // The record is still in the dictionary, only its table is gone, and the section is then
    // written as an empty list, not left out.
    EXPECT_EQ(Written(*level, "bedsideTableConfigDic"), "[]");
}

// Areas are written as tile-type pairs joined by underscores; the older form is a list of objects.
TEST(LevelTargetAreas, FormsAndOlderKeys) {
    auto level = ReadLevel(R"("TargetAreaConfig": {
        "bedsideTableTargetAreaDic_new": "", "bedsideTableTargetAreaDic": [{"TileIndex": 9, "AreaType": 1}],
        "pizzaSpawnTargetAreaDic": "5_5-_1-2-3_5-2__6-x",
        "bigGummyExceptTargetAreaDic": [{"TileIndex": 1002, "AreaType": 2}, {"TileIndex": 1003}]})");
    ASSERT_TRUE(level);
    // The newer key wins by being present, even with an empty text, so the older list beside it is
    // not read.
    EXPECT_TRUE(level->bedsideTableTargetAreaDic.Empty());
    ASSERT_EQ(level->pizzaSpawnTargetAreaDic.Size(), 2u);
    // Tile 5 takes its type from the piece 5-2. Pieces that are not a pair, such as 1-2-3, make no
    // record.
    EXPECT_EQ((*level->pizzaSpawnTargetAreaDic.Find(5))->areaType, TargetAreaType::ExceptArea);
    // A type that is no number is read as 0, which is FirstArea.
    EXPECT_EQ((*level->pizzaSpawnTargetAreaDic.Find(6))->areaType, TargetAreaType::FirstArea);
    // Whether a key gets the _new ending differs by section: the pizza key has none. The missing
    // AreaType of 1003 is written as 0, and the empty bedside table areas are left out.
    EXPECT_EQ(level->SaveLevelConfig()["TargetAreaConfig"].Dump(),
              R"({"pizzaSpawnTargetAreaDic":"5-2_6-0","bigGummyExceptTargetAreaDic_new":"1002-2_1003-0"})");

    // These two pairs share cell 13; the pairs in the next check have no cell in common.
    EXPECT_TRUE(TwoConnectArea(12, 13).isCross(TwoConnectArea(13, 22)));
    EXPECT_FALSE(TwoConnectArea(12, 13).isCross(TwoConnectArea(22, 23)));
    EXPECT_FALSE(ReadLevel("")->SaveLevelConfig().Has("TargetAreaConfig"));
}

TEST(LevelTerrainSections, PortalsWallsPathsBoxesAndBelts) {
    auto level = ReadLevel(R"("portalConfigList": [{"enterTileIndex": 3002}],
        "obstructConfigList": [{"boundIndex": "3002_3003_4003", "obstructType": 1}, {"boundIndex": "x_"}],
        "tileDirectionDic": [{"Key": 2003, "Value": [2003, 2003, 5003, "5006"]}],
        "magicBoxConfigDic": [{"Key": 4}],
        "conveyorDic": [{"Key": 1, "Value": {"Points": [1, 2, 1002, 1]}}])");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->portalConfigList[0]->exitElementIndex, 0);
    // Only the first two pieces of boundIndex count, so 4003 is ignored and missing from the save.
    EXPECT_EQ(level->obstructConfigList[0]->tileIndex2, 3003);
    // Pieces that are no numbers become 0, so "x_" is saved as "0_0".
    EXPECT_EQ(level->obstructConfigList[1]->tileIndex1, 0);
    // The check is handed no level, and this one was read without being played, so its wall
    // between 3002 and 3003 does not count.
    EXPECT_FALSE(WoodObstructU::CheckObstructBetweenTwoIndex(3002, 3003));
    EXPECT_EQ(*level->magicBoxConfigDic.Find(4), DirectionType::None);

    auto path = *level->tileDirectionDic.Find(2003);
    // The repeated start is taken once, and the text "5006" is read as a number.
    EXPECT_EQ(path->keyPointIndexs, (Tiles{2003, 5003, 5006}));
    EXPECT_EQ(path->allPointIndexs, (Tiles{2003, 3003, 4003, 5003, 5004, 5005, 5006}));
    // At a bend the two maps differ: the first holds the direction the path arrives by, the second
    // the one it leaves by. At 5003 the path comes Down and goes on Right.
    EXPECT_EQ(*path->index_MoveDirection1.Find(5003), DirectionType::Down);
    EXPECT_EQ(*path->index_MoveDirection2.Find(5003), DirectionType::Right);
    EXPECT_EQ(*path->index_MoveDirection1.Find(5006), DirectionType::Right);

    auto belt = *level->conveyorDic.Find(1);
    EXPECT_TRUE(belt->IsFirstEqualLast);
    // The closing 1 only marks the ring as closed and gets no link of its own, so four points give
    // three links.
    ASSERT_EQ(belt->linkedPointIndexList.size(), 3u);
    EXPECT_EQ(belt->linkedPointIndexList[0]->FrontPoint, belt->linkedPointIndexList[2].get());
    EXPECT_EQ(belt->linkedPointIndexList[2]->NextPoint, belt->linkedPointIndexList[0].get());

    // Step is written only when it is not 1, its default, as the two saves show.
    belt->Step = 3;
    Json written = level->SaveLevelConfig();
    EXPECT_EQ(written["obstructConfigList"].Dump(),
              R"([{"boundIndex":"3002_3003","obstructType":1},{"boundIndex":"0_0","obstructType":0}])");
    EXPECT_EQ(written["tileDirectionDic"].Dump(), R"([{"Key":2003,"Value":[2003,5003,5006]}])");
    EXPECT_EQ(written["conveyorDic"].Dump(), R"([{"Key":1,"Value":{"Step":3,"Points":[1,2,1002,1]}}])");
    EXPECT_EQ(written["magicBoxConfigDic"].Dump(), R"([{"Key":4,"Value":{"directionType":0}}])");
    belt->Step = 1;
    EXPECT_EQ(Written(*level, "conveyorDic"), R"([{"Key":1,"Value":{"Points":[1,2,1002,1]}}])");
}

TEST(LevelSections, OlderKeysComeBackUnderTheNewOnes) {
    // The first text is the members to read, the second the key to look up in the save, and the
    // third what must stand there. The older tape measures and key cabinets join records already
    // under the current key, after them.
    struct Case {
        const char* older;
        const char* current;
        const char* written;
    } cases[] = {
        {R"("appleBoxConfigDic": [{"tileIndex": 5}])", "bottleBoxConfigDic", R"([{"tileIndex":5}])"},
        {R"("tntConfigDic": [{"tileIndex": 5}])", "cakeBombConfigDic", R"([{"tileIndex":5}])"},
        {R"("balloonBoxConfigDic": [{"tileIndex": 5, "balloonBoxColorType": 3}])", "oilBoxConfigDic",
         R"([{"tileIndex":5,"oilBoxColorType":3}])"},
        {R"("snowmanConfigDic": [{"tileIndex": 5, "largeType": 4922}])", "catBoxConfigDic",
         R"([{"tileIndex":5,"largeType":4922}])"},
        {R"("bigGummyConfigDic": [{"tileIndex": 5, "weight_H": 1, "weight_V": 2, "largeType": 4929}])",
         "bigCandyConfigDic", R"([{"tileIndex":5,"weight_H":1,"weight_V":2,"largeType":4929}])"},
        {R"("Column": [{"StartIndex": 3002, "EndIndex": 1002}], "tapeMeasureDic": [{"StartIndex": 3005, "EndIndex": 1005}])",
         "Column", R"([{"StartIndex":3002,"EndIndex":1002},{"StartIndex":3005,"EndIndex":1005}])"},
        {R"("diskRackList": [[3004]], "keyCabinetList": [[6006, 6007]])", "diskRackList", "[[3004],[6006,6007]]"},
        {R"("bowTieGraphList": [[{"NodeIndex": 5, "Neighbors": []}]])", "bowTieGraphList_new", R"(["5"])"},
        {R"("TargetAreaConfig": {"bedsideTableTargetAreaDic": [{"TileIndex": 9, "AreaType": 1}]})", "TargetAreaConfig",
         R"({"bedsideTableTargetAreaDic_new":"9-1"})"},
    };
    for (const auto& c : cases) {
        auto level = ReadLevel(c.older);
        ASSERT_TRUE(level) << c.older;
        Json written = level->SaveLevelConfig();
        EXPECT_EQ(written[c.current].Dump(), c.written) << c.older;
        // Keys inside TargetAreaConfig need no check here, because the expected text of that case
        // covers the whole section.
        for (const char* older : {"appleBoxConfigDic", "tntConfigDic", "balloonBoxConfigDic", "snowmanConfigDic",
                                  "bigGummyConfigDic", "tapeMeasureDic", "keyCabinetList", "bowTieGraphList"})
            EXPECT_FALSE(written.Has(older)) << older;
    }
}

TEST(LevelSections, UnreadableSectionsLogAnErrorAndGiveNoLevel) {
    // One expected text serves all cases, since it is common to their messages; the loop checks
    // the particular cause.
    test::ExpectLoggedErrors({"关卡配置读取错误"});
    // All cases are valid JSON, so it is the level reader that refuses them. The first needs the
    // shoe box 311 under its value, as values on other cells are dropped. The two Column records
    // start apart but share the EndIndex 1002, which is their key.
    struct Case {
        const char* members;
        const char* cause;
    } cases[] = {
        {R"("BarrierConfig": ["311"], "shoeBoxGenTypeConfigDic": ["Maybe"])", "Maybe"},
        {R"("colorBoxGenTypeConfigDic": [])", "rows"},
        {R"("tinCanConfig": [{}])", "entranceConfigList"},
        {R"("snowConfigDic": [{"Key": 1, "Value": []}])", "entranceConfigList"},
        {R"("tinCanConfigDic": [{"Key": 1, "Value": {"entranceConfigList": []}},
                                {"Key": 1, "Value": {"entranceConfigList": []}}])",
         "twice"},
        {R"("glassPaperConfigDic": [{"Key": 1}, {"Key": 1}])", "twice"},
        {R"("cakeBombConfigDic": [{"tileIndex": 5}, {"tileIndex": 5}])", "twice"},
        {R"("Column": [{"StartIndex": 3002, "EndIndex": 1002}], "tapeMeasureDic": [{"StartIndex": 2, "EndIndex": 1002}])",
         "twice"},
        {R"("bottleBoxConfigDic": {})", "not an array"},
        {R"("safeBoxConfigDic": [5])", "not an object"},
        {R"("trainConfigDic": [{"tileIndex": 5}])", "cornerIndexList"},
        {R"("bowTieGraphList_new": [["5"]])", "not a text"},
        {R"("bowTieGraphList": [{}])", "not an array"},
        {R"("bowTieGraphList": [[{"NodeIndex": 5}]])", "Neighbors"},
        {R"("diskRackList": [5])", "group"},
        {R"("bedsideTableConfigDic": [{"tileIndex": 1}, {"tileIndex": 1}])", "twice"},
        {R"("hamsterConfigList": {})", "not an array"},
        {R"("obstructConfigList": [{"obstructType": 1}])", "boundIndex"},
        {R"("obstructConfigList": [{"boundIndex": "3002"}])", "3002"},
        {R"("tileDirectionDic": [{"Key": 1}])", "Value"},
        {R"("magicBoxConfigDic": [{"Key": 1}, {"Key": 1}])", "twice"},
        {R"("conveyorDic": [{"Key": 1}])", "Value"},
        {R"("conveyorDic": [{"Key": 1, "Value": {"Step": 2}}])", "Points"},
        {R"("TargetAreaConfig": {"incubatorTargetAreaDic": [{"TileIndex": 4}, {"TileIndex": 4}]})", "twice"},
        {R"("TargetAreaConfig": [])", "not an object"},
        {R"("ModuleConfigDic": [])", "not an object"},
        // Cells no board has: their footprints would overflow or grow without bound.
        {R"("neonLightConfigDic": [{"tileIndex": 2147483647}])", "off any board"},
        {R"("puzzleMapCfgDic": [{"StartIndex": 0, "EndIndex": 900000}])", "further apart"},
        {R"("trainConfigDic": [{"cornerIndexList": [0, -2147483648]}])", "off any board"},
        {R"("conveyorDic": [{"Key": 1, "Value": {"Points": [1, -2147483648]}}])", "off any board"},
    };
    for (const auto& c : cases) {
        // The board is one cell, enough for the layers that need a row: a colour-box layer with no
        // rows then fails on its row count.
        std::string text = fmt::format(R"({{"mapRow": 1, "mapCol": 1, "tileConfigs": [""],
            "levelTargetConfig": {{"levelTargetList": []}}, {}}})",
                                       c.members);
        // The count is taken before the load so that a message left by an earlier case cannot pass
        // for this one's.
        size_t before = test::LoggedMessages().size();
        EXPECT_EQ(LevelConfig::TryLoadLevelConfig(ParseText(text), 3, "3.json"), nullptr) << c.members;
        auto messages = test::LoggedMessages();
        // This must stop the test, because back() on an empty list is undefined.
        ASSERT_GT(messages.size(), before) << c.members;
        EXPECT_NE(messages.back().find(c.cause), std::string::npos) << c.members << ": " << messages.back();
    }
}

TEST(TerrainRecords, GravityPathsDeriveDirectionsAndWriteThemIntoCells) {
    TileDirectionConfig path;
    path.addKeyPoint(2003);
    // A direction needs a run between two key points, so a single point has none.
    EXPECT_TRUE(path.index_MoveDirection1.Empty());
    EXPECT_EQ(path.getFirstKeyPointIndex(), 2003);
    // A closed loop: the start ends with the last run's direction and is not listed twice.
    for (int key : {2005, 4005, 4003, 2003}) path.addKeyPoint(key);
    EXPECT_EQ(path.allPointIndexs, (Tiles{2003, 2004, 2005, 3005, 4005, 4004, 4003, 3003}));
    // The first run leaves 2003 to the Right, but the closing run from 4003 comes in Up, and its
    // direction stands in both maps.
    EXPECT_EQ(*path.index_MoveDirection1.Find(2003), DirectionType::Up);
    EXPECT_EQ(*path.index_MoveDirection2.Find(2003), DirectionType::Up);
    EXPECT_EQ(*path.index_MoveDirection1.Find(2005), DirectionType::Right);
    EXPECT_EQ(*path.index_MoveDirection2.Find(2005), DirectionType::Down);

    // Cell 4003, with tile 0, is the bare one; the other cells on the path are plain.
    auto level = ReadLevel(R"("tileConfigs": ["", "", ",,,,,", "", ",,,0,,"])", 5, 6);
    ASSERT_TRUE(level);
    // Writing through a copy shows that the copy carries the derived directions too, not just the
    // key points.
    path.Dcpy()->updateTileConfig(*level);
    EXPECT_EQ(level->GetTileConfig(2005)->moveToDirection, DirectionType::Down);
    // moveFromDirection is the direction of travel into the cell: the path climbs from 4003
    // through 3003.
    EXPECT_EQ(level->GetTileConfig(3003)->moveFromDirection, DirectionType::Up);
    // The bare cell keeps its directions.
    EXPECT_EQ(level->GetTileConfig(4003)->moveFromDirection, DirectionType::Down);
    EXPECT_EQ(level->GetTileConfig(4004)->moveFromDirection, DirectionType::Left);
    path.clearTileConfig(*level);
    // Clearing puts back Down, the same value an untouched cell has.
    EXPECT_EQ(level->GetTileConfig(4004)->moveFromDirection, DirectionType::Down);
    path.Reset();
    // With no key points left, -1 stands for none.
    EXPECT_EQ(path.getLastKeyPointIndex(), -1);
}

TEST(TerrainRecords, BeltRings) {
    ConveyorConfig open;
    open.Init({1, 2, 1002});
    EXPECT_FALSE(open.IsFirstEqualLast);
    ASSERT_EQ(open.linkedPointIndexList.size(), 3u);
    // The links form a ring even when the points do not return to the start: after 1002 comes 1
    // again.
    EXPECT_EQ(open.linkedPointIndexList[2]->NextPoint, open.linkedPointIndexList[0].get());
    EXPECT_EQ(open.linkedPointIndexList[1]->FrontPoint, open.linkedPointIndexList[0].get());
    open.Step = 4;
    open.Reset();
    // Reset puts the editing values back, Step to 1 and the first edit point to 0, but leaves the
    // links in place.
    EXPECT_EQ(open.Step, 1);
    EXPECT_EQ(open.GetFirstEditTilePoint(), 0);
    EXPECT_EQ(open.linkedPointIndexList.size(), 3u);

    ConveyorConfig single;
    single.Init({5});
    // A lone point is both first and last, so it counts as closed, and with the closing point left
    // out no link remains.
    EXPECT_TRUE(single.IsFirstEqualLast);
    EXPECT_TRUE(single.linkedPointIndexList.empty());
}

}  // namespace
}  // namespace vr
