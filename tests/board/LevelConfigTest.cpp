/*
 * Checks how levels are read from JSON text, looked up, changed in memory and written back. Most
 * tests go through Read, which parses a text and loads it; those about refusals call
 * TryLoadLevelConfig and then search the last logged message for the cause. SaveLevelConfig closes
 * the loop, and results are compared as dumped text, so the order of members counts. A cell is
 * named by one number, row times 1000 plus column: 2003 is row 2, column 3. The map keyed by that
 * number and the flat array are separate views, and replacing a record changes the map alone.
 */
#include "board/level/LevelConfig.h"
#include "board/level/LevelConfigU.h"

#include "core/JsonU.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>

namespace vr {
namespace {

// A parse error is recorded as a non-fatal failure with the parser's message, and an empty object
// stands in for the missing value. ASSERT_TRUE cannot be used here, as it needs a function that
// returns void.
Json Parse(std::string_view text) {
    auto parsed = Json::Parse(text);
    EXPECT_TRUE(parsed) << parsed.error;
    return parsed ? *parsed.value : Json::Object();
}

// Loads without the playability checks of TryLoadLevelConfig: a stepLimit of 0 gives a level here
// and a null pointer there. The id ends up in levelId and is not part of the text.
std::shared_ptr<LevelConfig> Read(std::string_view text, int id = 7) {
    return LevelConfig::LoadLevelConfig(Parse(text), id);
}

// A small board holding something in every section, in the written form: reading and writing it gives the same
// text, members in file order.
constexpr std::string_view kEverySection = R"({
    "levelDifficultyType": 3, "stepLimit": 25, "mapRow": 3, "mapCol": 4,
    "useStartPropsRoundNumber": 2, "freePropId": 7,
    "colorWeight": {"1": 40, "5": 0},
    "levelTargetConfig": {"levelTargetList": [
        {"targetType": 1, "collectType": 1, "count": 12}, {"targetType": 2, "collectType": 401, "count": 3}]},
    "tileConfigs": ["2,2,2,2", "", "0,,,3"],
    "tileConfigsExt": ["", "32,,,", ""],
    "FlexConfig": ["", "1,,0,300", "0,,,"],
    "SpecialConfig": ["", ",3,,", ""],
    "BarrierConfig": ["311,341,345,390", "", ",301,,"],
    "LargeConfig": ["", "", ",,401,"],
    "GroundConfig": ["1,1,,", "", ""],
    "SurroundConfig": ["", ",,,1", ""],
    "CoverConfig": ["", "", ",,,1"],
    "SkyConfig": [",,5,", "", ""],
    "AppendConfig": ["", "1,,,", ""],
    "ElementConfigExt": [{"Key": 1001, "Value": {"BubbleMachineGenBubbleCount": 0}}],
    "entranceChanceConfigList": [{"flexType": 1, "weights": 30}, {"specialType": 3, "weights": 5}],
    "customEntranceChanceConfigDic": [
        {"Key": 100001, "Value": {"entranceList": [0, 1], "entranceConfigList": [{"flexType": 2, "weights": 50}]}}],
    "customEntrancePresetConfigDic": [
        {"Key": 3, "Value": {"entranceList": [3], "presetElementConfigList": ["1-3_surround-1_1000003-1"]}}],
    "countControlConfigList": [{"flexType": 1, "subTypeCount": 5, "maxExistCount": 12}, {"minExistCount": 2}],
    "glassPaperConfigDic": [{"Key": 1, "Value": {"direction": 12, "type": 2}}],
    "shoeBoxGenTypeConfigDic": ["1,,,", "", ""],
    "ringBoxGenTypeConfigDic": ["", ",,,2", ""],
    "magicBoxConfigDic": [{"Key": 3, "Value": {"directionType": 2}}],
    "tinCanConfig": [{"entranceConfigList": [{"flexType": 1, "weights": 10}]}],
    "tinCanConfigDic": [{"Key": 2002, "Value": {"entranceConfigList": [{"specialType": 2, "weights": 5}]}}],
    "portalConfigList": [{"enterTileIndex": 1000, "exitTileIndex": 2003}],
    "bottleBoxConfigDic": [{"tileIndex": 1001}],
    "bigFishTankConfigDic": [{"tileIndex": 1}],
    "explodeUmbrellaConfigDic": [{"tileIndex": 2, "umbrellaType": 406}],
    "cakeBombConfigDic": [{"tileIndex": 1000}],
    "tileDirectionDic": [{"Key": 0, "Value": [0, 2000, 2003]}],
    "conveyorDic": [{"Key": 1000, "Value": {"Step": 2, "Points": [1000, 1001, 1002]}}],
    "blindsDic": [{"StartIndex": 2000, "EndIndex": 0}],
    "picnicClothDic": [{"StartIndex": 1, "EndIndex": 1002, "CollectType": 1, "CollectCount": 5, "collectPriority": 2}],
    "puzzleMapCfgDic": [{"IndexList": "1_2_1001", "collectPriority": 1}],
    "Column": [{"StartIndex": 2000, "EndIndex": 0}],
    "stoneColumnDic": [{"StartIndex": 3, "EndIndex": 2003}],
    "tapeMeasure2Dic": [{"StartIndex": 1000, "EndIndex": 1003}],
    "IceCrusherDic": [{"StartIndex": 2001, "EndIndex": 1}],
    "origamiDic": [{"LeftUpIndex": 0, "Direction": 3}],
    "snowConfig": [{"entranceConfigList": [{"flexType": 2, "weights": 20}]}],
    "snowConfigDic": [{"Key": 1001, "Value": {"entranceConfigList": [{"flexType": 3, "weights": 1}]}}],
    "colorBoxGenTypeConfigDic": ["", ",2,,,", ""],
    "bedsideTableConfigDic": [{"tileIndex": 1, "ColorType": 5}],
    "hamsterConfigList": [2],
    "obstructConfigList": [{"boundIndex": "1000_1001", "obstructType": 1}],
    "bowTieGraphList_new": ["2003-2004_2004-2003-2005_2005-2004"],
    "ModuleConfigDic": {"bearBoxGenBearCount": 3, "colorBoxGenBearCount": 1, "ringBoxGenRingCount": 2},
    "TargetAreaConfig": {"bubbleMachineTargetAreaDic": [{"TileIndex": 1, "AreaType": 0}],
        "bedsideTableTargetAreaDic_new": "1002-0_1003-1", "pizzaSpawnTargetAreaDic": "2000-2",
        "bigGummyExceptTargetAreaDic_new": "2001-2", "incubatorTargetAreaDic": [{"TileIndex": 3, "AreaType": 1}]},
    "oilBoxConfigDic": [{"tileIndex": 1001, "oilBoxColorType": 6}],
    "gopherBoxConfigDic": [{"tileIndex": 2}],
    "safeBoxConfigDic": [{"tileIndex": 1, "largeType": 4902}],
    "catBoxConfigDic": [{"tileIndex": 0, "largeType": 4921}],
    "bigCandyConfigDic": [{"tileIndex": 1000, "weight_H": 30, "weight_V": 70, "largeType": 4928}],
    "midCandyConfigDic": [{"tileIndex": 2000, "directionType": 11, "largeType": 4926}],
    "incubatorConfigDic": [{"tileIndex": 1002}],
    "neonLightConfigDic": [{"tileIndex": 0, "circleColorType": 1, "startColorType": 4}],
    "shootingTargetBoxConfigDic": [{"tileIndex": 1}],
    "diskRackList": [[2002, 2003], [1]],
    "trainConfigDic": [{"cornerIndexList": [0, 3, 2003], "tileIndex": 0, "hideLen": 1, "layer": 2}],
    "pizzaConfigDic": [{"tileIndex": 3}]
})";

// The whole text must come back unchanged, so a new section belongs in kEverySection with a value
// that is not its default; the writer may leave a default out.
TEST(LevelDocument, EverySectionSurvivesReadWriteRead) {
    auto level = Read(kEverySection);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->levelId, 7);
    // Grid layers have one string per row, with commas between the cells: row 2 of tileConfigs is
    // "0,,,3", so column 3 holds 3, Exit.
    EXPECT_EQ(level->GetTileConfig(2, 3)->tileType, TileType::Exit);
    // The two digits of a tileConfigsExt cell are the direction of travel into the tile and out of
    // it: 32 is Left (3), then Down (2).
    EXPECT_EQ(level->GetTileConfig(1, 0)->moveFromDirection, DirectionType::Left);
    EXPECT_EQ(level->GetTileConfig(1, 0)->moveToDirection, DirectionType::Down);
    EXPECT_EQ(level->GetElementConfig(2, 0)->flexType, FlexElementType::None);
    EXPECT_EQ(level->GetElementConfig(0, 0)->flexType, FlexElementType::Jewel_Random);
    EXPECT_EQ(level->GetElementConfig(1, 1)->specialType, SpecialElementType::SpecialBomb);
    // Key 1001 of ElementConfigExt is row 1, column 1. Its 0 has to win over the 5 that a cell
    // without an entry gets, such as the one beside it.
    EXPECT_EQ(level->GetElementConfig(1, 1)->BubbleMachineGenBubbleCount, 0);
    EXPECT_EQ(level->GetElementConfig(1, 2)->BubbleMachineGenBubbleCount, 5);
    // Colours 1 to 5 get an entry whether listed or not. The -1 keeps a colour the text does not
    // name apart from one given a weight of 0.
    EXPECT_EQ(level->colorWeightDic.Entries(),
              (std::vector<std::pair<int, int>>{{1, 40}, {2, -1}, {3, -1}, {4, -1}, {5, 0}}));
    // The text has two goals and reading pads the list to four. The padding must not be written,
    // or the comparison of the texts below would fail.
    EXPECT_EQ(level->levelTargetConfig->levelTargetList.size(), 4u);
    auto preset = level->GetEntrance_CustomPresetConfig_ByElementIndex(3);
    ASSERT_TRUE(preset);
    // The script is "1-3_surround-1_1000003-1", its parts joined by underscores. 1-3 is flex kind
    // 1 three times, surround-1 belongs to the step before it, and 1000003-1 is special kind 3,
    // raised by 1000000, once.
    EXPECT_EQ(preset->presetElementConfigList,
              (std::vector<PresetElementConfig>{
                  {FlexElementType::Jewel_Red, SpecialElementType::None, 3, SurroundType::IceCube1},
                  {FlexElementType::None, SpecialElementType::SpecialBomb, 1, SurroundType::None}}));
    // Tile 1 is in the entranceList of group 100001, so both lookups must lead to the same shared
    // record; the comparison is of pointers, not of contents.
    EXPECT_EQ(level->GetEntrance_CustomChanceConfig_ByElementIndex(1),
              level->GetEntrance_CustomChanceConfig_ByGroupId(100001));

    Json written = level->SaveLevelConfig();
    // The expected side is parsed and dumped too, which takes the line breaks and spaces of the
    // literal out of the comparison.
    EXPECT_EQ(written.Dump(), Parse(kEverySection).Dump());
    EXPECT_EQ(Read(written.Dump())->SaveLevelConfig().Dump(), written.Dump());
}

// Every value of the full level replaced in turn by something of another kind, or by a number out of range: each
// read gives a level, whose written form reads back and settles, or a logged error. A replacement a test, as the
// whole set takes minutes under the sanitisers.
class MutatedLevelTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MutatedLevelTest, GivesALevelOrAnError) {
    // Records of a kind their section does not hold, or lines off any row or column, are left out with a word.
    test::ExpectLoggedErrors({"关卡配置读取错误", "is left out"});
    using Step = std::variant<std::string, size_t>;
    // A path is the chain of object keys (strings) and array positions (numbers) that leads to one
    // value. Containers are listed as well as what they hold, so whole sections get replaced, not
    // just single numbers.
    std::vector<std::vector<Step>> paths;
    // The lambda calls itself through the std::function it captures by reference. One path vector
    // serves the whole walk, so each step pushed for a child is popped once that child is done.
    std::function<void(JsonValue, std::vector<Step>&)> collect = [&](JsonValue node, std::vector<Step>& path) {
        paths.push_back(path);
        if (node.IsObject())
            for (const auto& key : node.Keys()) {
                path.emplace_back(key);
                collect(node[key], path);
                path.pop_back();
            }
        if (node.IsArray())
            for (size_t i = 0; i < node.Size(); ++i) {
                path.emplace_back(i);
                collect(node[i], path);
                path.pop_back();
            }
    };
    Json original = Parse(kEverySection);
    std::vector<Step> root;
    collect(original, root);
    const char* const replacement = GetParam();
    int levels = 0, errors = 0;
    for (const auto& path : paths) {
        // The walk lists the root first, with an empty path. It is skipped because replacements go
        // inside the document, not in place of it.
        if (path.empty()) continue;
        // A fresh copy for each path keeps it to one replacement at a time. With a shared
        // document, replacing a section would remove the values that later paths lead to.
        Json mutated = original.Copy();
        // The node is a handle into the copy: each step moves it one level down, and Assign then
        // writes the replacement where it stands, so the document loaded next carries the change.
        JsonValue node = mutated;
        for (const auto& step : path)
            node =
                std::holds_alternative<size_t>(step) ? node[std::get<size_t>(step)] : node[std::get<std::string>(step)];
        node.Assign(Parse(replacement));
        auto level = LevelConfig::TryLoadLevelConfig(mutated, 1, "1.json");
        if (!level) {
            ++errors;
            continue;
        }
        ++levels;
        // One write may still drop what does nothing (weights of 0 leave an empty section behind); from the
        // second on, the text stays put.
        std::string written = level->SaveLevelConfig().Dump();
        // The written form goes through TryLoadLevelConfig again, so the writer must not turn an
        // accepted level into one that the checks refuse.
        auto again = LevelConfig::TryLoadLevelConfig(Parse(written), 1, "1.json");
        ASSERT_TRUE(again) << written;
        std::string rewritten = again->SaveLevelConfig().Dump();
        auto third = LevelConfig::TryLoadLevelConfig(Parse(rewritten), 1, "1.json");
        ASSERT_TRUE(third) << rewritten;
        ASSERT_EQ(third->SaveLevelConfig().Dump(), rewritten);
    }
    // Both counts must move for each replacement; otherwise the loop would also pass if all the
    // changed texts were refused, or none.
    EXPECT_GT(levels, 0);
    EXPECT_GT(errors, 0);
}

// Each string is JSON text, so the ones with inner quotes are JSON strings. 2147483648 is one
// above the largest 32-bit int, while -2147483648 is the smallest that still fits.
INSTANTIATE_TEST_SUITE_P(EveryValueReplacedBy, MutatedLevelTest,
                         ::testing::Values("null", "-1", "2147483648", "-2147483648", "99999", R"("x")", R"("1,2,")",
                                           "{}", "[]", "[[]]", "true"));

TEST(LevelDocument, OlderKeysAreReadUnderTheNewNames) {
    auto level = Read(R"({"mapRow": 0, "mapCol": 0,
        "levelGoalConfig": {"levelGoalList": [{"goalType": 1, "collectType": 3, "count": 9}]},
        "levelTargetConfig": {"levelTargetList": [{"targetType": 2, "collectType": 401, "count": 4}]},
        "customEntrancePresetConfigDic": [{"Key": 5, "Value": {"entranceList": [5],
            "presetElementConfigList": [{"2": 4, "surround": 1}, {"1": 2, "3": 5}]}}]})");
    ASSERT_TRUE(level);
    Json written = level->SaveLevelConfig();
    EXPECT_FALSE(written.Has("levelGoalConfig"));
    // With both keys present the older levelGoalConfig wins: kind 3 with count 9 is kept and the
    // goal for 401 is gone. Its goalType is written as targetType.
    EXPECT_EQ(written["levelTargetConfig"].Dump(),
              R"({"levelTargetList":[{"targetType":1,"collectType":3,"count":9}]})");
    // Steps in the older object form become one script text. The second object names two kinds, 1
    // and 3, and just the later one, 3-5, is kept.
    EXPECT_EQ(written["customEntrancePresetConfigDic"].Dump(),
              R"([{"Key":5,"Value":{"entranceList":[5],"presetElementConfigList":["2-4_surround-1_3-5"]}}])");
}

TEST(LevelDocument, HeaderIntegersAreStrictAndDefaultsApply) {
    // A string holding a whole number is accepted, blanks around it included. The other values
    // read as 0, so 25.5 is not cut to 25 and true does not count as 1.
    struct Case {
        const char* stepLimit;
        int expected;
    } cases[] = {{R"("25")", 25}, {"25.5", 0}, {R"(" -3 ")", -3}, {"4294967296", 0}, {"null", 0}, {"true", 0}};
    for (const auto& c : cases) {
        // Doubled braces are fmt's escape for literal ones; the single pair takes the value under
        // test as raw JSON.
        auto level =
            Read(fmt::format(R"({{"stepLimit": {}, "levelTargetConfig": {{"levelTargetList": []}}}})", c.stepLimit));
        ASSERT_TRUE(level);
        EXPECT_EQ(level->stepLimit, c.expected) << c.stepLimit;
    }
    auto bare = Read(R"({"levelTargetConfig": {"levelTargetList": []}})");
    // A stepLimit missing from the text reads as 0, whereas a LevelConfig built in code starts at
    // 30.
    EXPECT_EQ(bare->stepLimit, 0);
    EXPECT_EQ(bare->levelDifficultyType, LevelDifficultyType::Normal);
    EXPECT_EQ(bare->freePropId, -1);
    EXPECT_EQ(bare->levelTargetConfig->levelTargetList.size(), 4u);
    EXPECT_TRUE(bare->tileConfigDic.Empty());
    Json written = bare->SaveLevelConfig();
    // These sections are written even for a level that sets nothing, while a freePropId at its
    // default of -1 is left out. The keys come in written order, so moving a section in the writer
    // breaks this check.
    EXPECT_EQ(written.Keys(),
              (std::vector<std::string>{"levelDifficultyType", "stepLimit", "mapRow", "mapCol", "colorWeight",
                                        "levelTargetConfig", "tileConfigs", "FlexConfig"}));
    // A level that was read writes the section even with no weights to put in it; one built in
    // code leaves it out.
    EXPECT_EQ(written["colorWeight"].Dump(), "{}");
}

TEST(LevelDocument, LevelsThatCannotBePlayedAreRefusedWithFileAndReason) {
    test::ExpectLoggedErrors({"关卡配置读取错误"});
    // A playable header, with one member replaced in each case.
    auto header = [](std::string_view key, std::string_view value) {
        Json document = Parse(R"({"levelDifficultyType": 2, "stepLimit": 25, "mapRow": 1, "mapCol": 2,
            "levelTargetConfig": {"levelTargetList": [{"targetType": 1, "collectType": 1, "count": 5}]},
            "tileConfigs": [""]})");
        // An empty key leaves the header as it is. Otherwise the value takes the place of the
        // member with that name, or is added if the header has none, as with picnicClothDic.
        if (!key.empty()) document.Set(key, Parse(value));
        return document;
    };
    // The unchanged header has to load first, as only then can a refusal below be put down to the
    // member that was replaced.
    ASSERT_TRUE(LevelConfig::TryLoadLevelConfig(header("", ""), 12, "levels/12.json"));
    // Empty goals, as the editor keeps for the rows left blank, take none of the goal bar's places.
    ASSERT_TRUE(LevelConfig::TryLoadLevelConfig(
        header("levelTargetConfig", R"({"levelTargetList": [{}, {"targetType": 1, "collectType": 1, "count": 4},
            {"targetType": 0}, {"targetType": 1, "collectType": 2, "count": 4}, {"targetType": 1, "collectType": 3,
            "count": 4}, {"targetType": 1, "collectType": 4, "count": 4}]})"),
        12, "levels/12.json"));
    // The cause quotes a step limit as the document has it, so 25.5 is reported as 25.5 although
    // it would be read as 0.
    struct Case {
        const char* key;
        const char* value;
        // Goals are numbered from 1 by their place in the list, blanks included, while the goal
        // bar counts the filled ones. In the list of six with a blank in second place, the fifth
        // filled goal is item 6, so goal 6 is the one past the four places.
        const char* cause;
    } cases[] = {
        {"stepLimit", "0", "\"stepLimit\" is 0"},
        {"stepLimit", "-3", "\"stepLimit\" is -3"},
        {"stepLimit", "100000", "\"stepLimit\" is 100000"},
        {"stepLimit", "25.5", "\"stepLimit\" is 25.5"},
        {"mapCol", "0", "no cells"},
        {"mapRow", "0", "no cells"},
        {"levelTargetConfig", R"({"levelTargetList": [{"targetType": 1, "collectType": 1, "count": -4}]})",
         "goal 1 counts -4"},
        {"levelTargetConfig", R"({"levelTargetList": [{"targetType": 1, "collectType": 100000, "count": 4}]})",
         "goal 1 collects kind 100000"},
        {"levelTargetConfig", R"({"levelTargetList": [{"targetType": 1, "collectType": 0, "count": 4}]})",
         "goal 1 collects nothing"},
        {"levelTargetConfig", R"({"levelTargetList": [{"targetType": 1, "collectType": 1, "count": 4}, {},
            {"targetType": 1, "collectType": 2, "count": 4}, {"targetType": 1, "collectType": 3, "count": 4},
            {"targetType": 1, "collectType": 4, "count": 4}, {"targetType": 1, "collectType": 5, "count": 4}]})",
         "goal 6 stands past the goal bar's 4 places"},
        {"levelTargetConfig", R"({"levelTargetList": [{"targetType": 0, "collectType": 2, "count": 4},
            {"targetType": 1, "collectType": 1, "count": 4}]})",
         "goal 1 has no target type but collects kind 2"},
        {"picnicClothDic", R"([{"StartIndex": 1, "EndIndex": 1002, "CollectType": {"": null}, "CollectCount": 0}])",
         "the cloth at tile 1 collects nothing"},
        {"picnicClothDic", R"([{"StartIndex": 1, "EndIndex": 1002, "CollectType": 77777, "CollectCount": 3}])",
         "the cloth at tile 1 collects kind 77777"},
        {"levelDifficultyType", R"("hard")", "not a whole number"},
        {"levelDifficultyType", "2.5", "not a whole number"},
        {"levelDifficultyType", "9", "no difficulty the game knows"},
    };
    for (const auto& c : cases) {
        // Messages pile up from case to case, so the count is taken before the load. Without a new
        // message, back() would return the one left by an earlier case.
        size_t before = test::LoggedMessages().size();
        EXPECT_EQ(LevelConfig::TryLoadLevelConfig(header(c.key, c.value), 12, "levels/12.json"), nullptr) << c.value;
        auto messages = test::LoggedMessages();
        ASSERT_GT(messages.size(), before) << c.value;
        EXPECT_NE(messages.back().find("levels/12.json"), std::string::npos) << messages.back();
        EXPECT_NE(messages.back().find(c.cause), std::string::npos) << c.value << ": " << messages.back();
    }
}

TEST(LevelDocument, UnreadableLevelsLogAnErrorAndGiveNoLevel) {
    test::ExpectLoggedErrors({"关卡配置读取错误"});
    // This is passed to fmt as an argument, so its braces stay single while those in the format
    // strings are doubled. It supplies the goal list that the reader insists on, so that a case
    // does not fail for lacking one.
    constexpr std::string_view kGoals = R"("levelTargetConfig": {"levelTargetList": []})";
    struct Case {
        const char* name;
        std::string text;
        // A piece of the message expected. Rows are counted from 0: with mapCol 3 the empty row 0
        // is accepted, and row 1, which has two cells, is the one named.
        const char* cause;
    } cases[] = {
        {"short row", fmt::format(R"({{"mapRow": 2, "mapCol": 3, {}, "tileConfigs": ["", "1,1"]}})", kGoals), "row 1"},
        {"missing row", fmt::format(R"({{"mapRow": 2, "mapCol": 3, {}, "tileConfigs": [""]}})", kGoals), "1 rows"},
        {"duplicate key",
         fmt::format(R"({{{}, "customEntranceChanceConfigDic": [
            {{"Key": 4, "Value": {{"entranceList": [4], "entranceConfigList": []}}}},
            {{"Key": 4, "Value": {{"entranceList": [5], "entranceConfigList": []}}}}]}})",
                     kGoals),
         "twice"},
        {"missing goal list", R"({"levelTargetConfig": {}})", "levelTargetList"},
        {"no goals", R"({"mapRow": 0})", "no goals"},
        {"wrong kind", fmt::format(R"({{"mapRow": 1, "mapCol": 1, {}, "tileConfigs": {{}}}})", kGoals), "not an array"},
        {"no tiles", fmt::format(R"({{"mapRow": 1, "mapCol": 1, {}}})", kGoals), "tileConfigs"},
        {"negative size", fmt::format(R"({{"mapRow": -2, "mapCol": 9, {}}})", kGoals), "mapRow"},
        {"huge size", fmt::format(R"({{"mapRow": 11, "mapCol": 1000000, {}}})", kGoals), "mapCol"},
        {"count off the board",
         fmt::format(R"({{"mapRow": 1, "mapCol": 1, {}, "tileConfigs": [""],
            "ElementConfigExt": [{{"Key": 5005, "Value": {{"BubbleMachineGenBubbleCount": 1}}}}]}})",
                     kGoals),
         "5005"},
        {"script entrance",
         fmt::format(R"({{{}, "customEntrancePresetConfigDic": [
            {{"Key": 1, "Value": {{"entranceList": ["x"]}}}}]}})",
                     kGoals),
         "\"x\""},
        {"not an object item", fmt::format(R"({{{}, "entranceChanceConfigList": [3]}})", kGoals), "not an object"},
    };
    for (const auto& c : cases) {
        size_t before = test::LoggedMessages().size();
        EXPECT_EQ(LevelConfig::TryLoadLevelConfig(Parse(c.text), 12, "12.json"), nullptr) << c.name;
        auto messages = test::LoggedMessages();
        ASSERT_GT(messages.size(), before) << c.name;
        EXPECT_NE(messages.back().find("关卡配置读取错误：12"), std::string::npos) << c.name;
        EXPECT_NE(messages.back().find(c.cause), std::string::npos) << c.name << ": " << messages.back();
    }
}

TEST(LevelDocument, BoardSizesThatMustStillRead) {
    // Naming std::pair in the first item fixes the element type of the list, and the plain braces
    // after it convert to that. The sizes are an empty board, a tall one and one wider than 9
    // columns.
    for (auto [rows, cols] : {std::pair{0, 0}, {22, 9}, {3, 18}}) {
        // One empty string per row lets the whole row take its defaults; 3 rows give three of them
        // joined by commas, and 0 rows an empty array.
        auto level =
            Read(fmt::format(R"({{"mapRow": {}, "mapCol": {}, "levelTargetConfig": {{"levelTargetList": []}},
            "tileConfigs": [{}]}})",
                             rows, cols, fmt::format("{}", fmt::join(std::vector<std::string>(rows, "\"\""), ","))));
        ASSERT_TRUE(level) << rows << "x" << cols;
        EXPECT_EQ(level->tileConfigDic.Size(), static_cast<size_t>(rows * cols));
        EXPECT_EQ(level->elementConfigDic.Size(), static_cast<size_t>(rows * cols));
        EXPECT_EQ(level->tileConfigArr.size(), static_cast<size_t>(rows * cols));
    }
}

TEST(LevelDocument, BubbleCountsAreWrittenForEveryCellInRowOrder) {
    // 18 columns: the cells right of column 8 share array slots with the next row's, so only the map sees them all.
    auto level = Read(R"({"mapRow": 2, "mapCol": 18, "levelTargetConfig": {"levelTargetList": []},
        "tileConfigs": ["", ""]})");
    ASSERT_TRUE(level);
    // Row 0, column 12 falls in array slot 12, which is also the slot of row 1, column 3 (9 + 3).
    level->GetElementConfig(0, 12)->BubbleMachineGenBubbleCount = 2;
    level->GetElementConfig(1, 17)->BubbleMachineGenBubbleCount = 0;
    // Replacing a record leaves the arrays holding the old one; the writer follows the map.
    auto replaced = std::make_shared<ElementConfig>(*level->GetElementConfig(0, 3));
    replaced->BubbleMachineGenBubbleCount = 8;
    level->SetElementConfigByElementIndex(3, replaced);
    Json written = level->SaveLevelConfig();
    // Entries follow the cells, not the edits: 3 was set last and stands first. Cells at the
    // default of 5 are left out, but a 0 has to be written, as the next read would otherwise put 5
    // back.
    EXPECT_EQ(
        written["ElementConfigExt"].Dump(),
        R"([{"Key":3,"Value":{"BubbleMachineGenBubbleCount":8}},{"Key":12,"Value":{"BubbleMachineGenBubbleCount":2}},)"
        R"({"Key":1017,"Value":{"BubbleMachineGenBubbleCount":0}}])");
    auto again = Read(written.Dump());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetElementConfig(1, 17)->BubbleMachineGenBubbleCount, 0);
    EXPECT_EQ(again->GetElementConfig(0, 12)->BubbleMachineGenBubbleCount, 2);
}

TEST(LevelDocument, GridLayerDefaults) {
    auto level = Read(R"({"mapRow": 1, "mapCol": 4, "levelTargetConfig": {"levelTargetList": []},
        "tileConfigs": ["0,1,,2"], "tileConfigsExt": ["0,22,,x"], "BarrierConfig": ["x,,,"]})");
    ASSERT_TRUE(level);
    // Without FlexConfig an Empty tile holds nothing and every other a random jewel.
    EXPECT_EQ(level->GetElementConfig(0, 0)->flexType, FlexElementType::None);
    EXPECT_EQ(level->GetElementConfig(0, 3)->flexType, FlexElementType::Jewel_Random);
    EXPECT_EQ(level->GetTileConfig(0, 0)->moveFromDirection, DirectionType::None);
    // A blank direction cell falls back to Down, an explicit 0 means no direction, and text that
    // is not a number, the x here, is taken as none too.
    EXPECT_EQ(level->GetTileConfig(0, 2)->moveToDirection, DirectionType::Down);
    EXPECT_EQ(level->GetTileConfig(0, 3)->moveToDirection, DirectionType::None);
    EXPECT_EQ(level->GetElementConfig(0, 0)->barrierType, BarrierElementType::None);
    Json written = level->SaveLevelConfig();
    // The None derived for the Empty tile is written as an explicit 0, and random jewels as
    // blanks.
    EXPECT_EQ(written["FlexConfig"].Dump(), R"(["0,,,"])");
    // 22 is the default and becomes a blank, while the x comes back as 0 because it was read as no
    // direction.
    EXPECT_EQ(written["tileConfigsExt"].Dump(), R"(["0,,,0"])");
    // The one barrier cell with text in it was read as None, so the layer has nothing to write and
    // its section is dropped.
    EXPECT_FALSE(written.Has("BarrierConfig"));
    EXPECT_EQ(Read(written.Dump())->GetElementConfig(0, 0)->flexType, FlexElementType::None);
}

TEST(LevelGoals, ListsAndCounts) {
    auto level = Read(R"({"levelTargetConfig": {"levelTargetList": [
        {"targetType": 2, "collectType": 401, "count": 5}, {"targetType": 1, "collectType": 0, "count": 3},
        {"targetType": 2, "collectType": 401, "count": 7}, {"targetType": 1, "collectType": 1, "count": 1},
        {"targetType": 1, "collectType": 2, "count": 1}]}})");
    auto& goals = *level->levelTargetConfig;
    // Reading pads a list shorter than four but does not cut a longer one.
    EXPECT_EQ(goals.levelTargetList.size(), 5u);
    // Both goals of kind 401 grow by 3, from 5 to 8 and from 7 to 10. getLevelCollectTypeCount
    // answers from the first of them and does not add the two up.
    goals.addCollectTypeCount(LevelCollectType::Blanket, 3);
    EXPECT_EQ(goals.getLevelCollectTypeCount(LevelCollectType::Blanket), 8);
    EXPECT_EQ(goals.levelTargetList[2]->RealCollectCount(), 10);
    EXPECT_TRUE(goals.levelTargetList[2]->chenged);
    // The reset brings back the count that was read but leaves chenged set, so the flag does not
    // tell whether the count differs now.
    goals.ResetAllCollectTypeCount();
    EXPECT_EQ(goals.getLevelCollectTypeCount(LevelCollectType::Blanket), 5);
    EXPECT_TRUE(goals.levelTargetList[2]->chenged);
    EXPECT_EQ(goals.getLevelCollectTypeCount(LevelCollectType::Cloud), 0);
    // The goal of kind 0 was read and is dropped by the next write.
    EXPECT_EQ(level->SaveLevelConfig()["levelTargetConfig"]["levelTargetList"].Size(), 4u);
}

TEST(LevelGoals, ColourWeights) {
    test::ExpectLoggedErrors({"FlexElementType has no member 'Purple' (levels/7.json)"});
    // The expected error carries this file name, which Read is not given. The object has to be a
    // named variable that lives through the read; an unnamed temporary would be gone before it.
    const LevelConfigU::Reading reading("levels/7.json");
    auto level = Read(R"({"levelTargetConfig": {"levelTargetList": []},
        "colorWeight": {"Jewel_Pink": 0, "7": 50, "Purple": 3, "2": "x", "3": 30}})");
    // Keys may be names or numbers: Jewel_Pink is 5. The 7 lies outside 1 to 5 and is ignored,
    // Purple is logged and ignored, and the weight "x" reads as 0.
    EXPECT_EQ(level->colorWeightDic.Entries(),
              (std::vector<std::pair<int, int>>{{1, -1}, {2, 0}, {3, 30}, {4, -1}, {5, 0}}));
    EXPECT_EQ(level->GetElementColorCount(), 2);
    // An entry at -1 and a missing entry are written differently. Colour 1, at -1, is left out,
    // while colour 4, removed here, is added after the others with 0. Removing an entry is
    // therefore not a way to make a colour unlisted.
    level->colorWeightDic.Remove(4);
    EXPECT_EQ(level->SaveLevelConfig()["colorWeight"].Dump(), R"({"2":0,"3":30,"5":0,"4":0})");
    LevelConfig made;
    EXPECT_FALSE(made.SaveLevelConfig().Has("colorWeight"));
}

TEST(LevelSpawn, ScriptsAndWeightsThatDoNothingAreLeftOut) {
    auto level = Read(R"({"levelTargetConfig": {"levelTargetList": []},
        "entranceChanceConfigList": [{"flexType": 1, "weights": 0}],
        "customEntranceChanceConfigDic": [{"Key": 4, "Value": {"entranceList": [4], "entranceConfigList": [{"flexType": 2}]}}],
        "customEntrancePresetConfigDic": [
            {"Key": 1, "Value": {"entranceList": [1], "presetElementConfigList": ["surround-2_1-2_surround-IceCube1"]}},
            {"Key": 2, "Value": {"entranceList": [2], "presetElementConfigList": []}},
            {"Key": 3, "Value": {"entranceList": [3], "presetElementConfigList": [3]}}],
        "countControlConfigList": [{"flexType": 1, "subTypeCount": 5}, {"maxExistCount": 2}]})");
    ASSERT_TRUE(level);
    // A surround before any step binds nothing; one that is not a number binds none.
    EXPECT_EQ(level->GetEntrance_CustomPresetConfig_ByGroupId(1)->presetElementConfigList,
              (std::vector<PresetElementConfig>{
                  {FlexElementType::Jewel_Red, SpecialElementType::None, 2, SurroundType::None}}));
    // An empty script list and a list holding a bare number both give a group without steps;
    // neither stops the level from loading.
    EXPECT_TRUE(level->GetEntrance_CustomPresetConfig_ByGroupId(2)->presetElementConfigList.empty());
    EXPECT_TRUE(level->GetEntrance_CustomPresetConfig_ByGroupId(3)->presetElementConfigList.empty());
    EXPECT_EQ(level->countControlConfigList.size(), 2u);

    Json written = level->SaveLevelConfig();
    // An entry with a weight of 0, or with none, is dropped, but the section itself stays as an
    // empty array.
    EXPECT_EQ(written["entranceChanceConfigList"].Dump(), "[]");
    EXPECT_EQ(written["customEntranceChanceConfigDic"].Dump(), "[]");
    // Groups 2 and 3 have no steps and are dropped whole. In group 1 the two surround parts that
    // bound nothing are gone as well.
    EXPECT_EQ(written["customEntrancePresetConfigDic"].Dump(),
              R"([{"Key":1,"Value":{"entranceList":[1],"presetElementConfigList":["1-2"]}}])");
    // A record with neither a minimum nor a maximum is dropped, even though it names a kind and a
    // subTypeCount.
    EXPECT_EQ(written["countControlConfigList"].Dump(), R"([{"maxExistCount":2}])");
    // Saving also prunes the level in memory: the list held two records before the call. Positions
    // in it taken before a save may no longer fit.
    EXPECT_EQ(level->countControlConfigList.size(), 1u);
}

TEST(LevelSpawn, LookupsByTileAndGroup) {
    LevelConfig level;
    auto group = std::make_shared<EntranceCustomChanceConfig>();
    group->tileIndexList = {3, 4};
    EXPECT_TRUE(level.AddEntrance_CustomChanceConfigByGroupId(100001, group));
    // A group id can be taken once, and a second add returns false.
    EXPECT_FALSE(level.AddEntrance_CustomChanceConfigByGroupId(100001, group));
    EXPECT_EQ(level.GetEntrance_CustomChanceConfig_ByElementIndex(4), group);
    EXPECT_EQ(level.GetEntrance_CustomChanceConfig_ByElementIndex(5), nullptr);
    // Removal by a tile takes the whole group with it, so tile 4 loses its group too although tile
    // 3 was named.
    level.RemoveEntrance_CustomChanceConfig_ByElementIndex(3);
    EXPECT_EQ(level.GetEntrance_CustomChanceConfig_ByGroupId(100001), nullptr);
    // The record covers subTypeCount kinds starting at its flexType. Jewel_Red is 1, so five kinds
    // run from 1 to 5, and Jewel_Pink, 5, is the last one in.
    CountControlConfig jewels{FlexElementType::Jewel_Red, 5};
    EXPECT_TRUE(jewels.CheckHasType(FlexElementType::Jewel_Pink));
    EXPECT_FALSE(jewels.CheckHasType(FlexElementType::Jewel_Random));
    EXPECT_FALSE(CountControlConfig{}.CheckHasType(FlexElementType::None));
}

TEST(LevelInMemory, ConstructorLookupsAndRowSpan) {
    LevelConfig made;
    EXPECT_EQ(made.stepLimit, 30);
    EXPECT_EQ(made.freePropId, -1);
    EXPECT_TRUE(made.tileConfigArr.empty());
    // A board without a single tile spans no rows.
    EXPECT_EQ(made.GetRealRowCount(), 0);

    auto level = Read(R"({"mapRow": 11, "mapCol": 9, "levelTargetConfig": {"levelTargetList": []},
        "tileConfigs": ["0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "", "", "", "", "", "", "",
                        "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0"]})");
    ASSERT_TRUE(level);
    // Of the 11 rows, the two at the top and the two at the bottom have no tile, which leaves a
    // span of 7.
    EXPECT_EQ(level->GetRealRowCount(), 7);
    // Index 9 is row 0, column 9, one past the last column. The tenth cell of the board is row 1,
    // column 0, with index 1000.
    EXPECT_EQ(level->GetElementConfigByElementIndex(9), nullptr);
    // The array slot is row times 9 plus column: 1002 is row 1, column 2, so 9 + 2 = 11.
    EXPECT_EQ(level->elementConfigArr[11], level->GetElementConfig(1002));

    test::ExpectLoggedErrors({"tileIndex out of range"});
    auto record = ElementConfig::createRandomFlex(1002);
    // Row 11 is one past the end of an 11-row board, so the write is logged and the record is not
    // stored.
    level->SetElementConfigByElementIndex(11000, record);
    EXPECT_NE(level->GetElementConfig(11000), record);
    level->SetElementConfigByElementIndex(1002, record);
    EXPECT_EQ(level->GetElementConfig(1002), record);
    EXPECT_NE(level->elementConfigArr[11], record);
    EXPECT_EQ(level->GetColorBoxHpByConfigByElementIndex(5), ColorBoxHpType::None);
}

TEST(LevelInMemory, RelativeNeighboursFollowTheFall) {
    using D = DirectionType;
    // The first two directions are the travel into the tile and out of it, and the wanted one is
    // relative to that travel: Up is where things come from, Down where they go. With travel to
    // the left, Up is therefore the cell on the right, 3005, and Down the one on the left, 3003.
    struct Case {
        D from, to, wanted;
        // Sides turn with the travel. Moving up, Up is row 4 and Left is column 5, so LeftUp gives
        // 4005. On a tile that turns, Down follows the way out, but Left has no answer and gives
        // -1, as do Cross and an Up with no way in.
        int expected;
    } cases[] = {
        {D::Down, D::Down, D::Up, 2004},  {D::Down, D::Down, D::Down, 4004},
        {D::Left, D::Left, D::Up, 3005},  {D::Left, D::Left, D::Down, 3003},
        {D::Down, D::Left, D::Left, -1},  {D::Down, D::Right, D::Down, 3005},
        {D::None, D::Down, D::Up, -1},    {D::Up, D::Up, D::LeftUp, 4005},
        {D::Down, D::Down, D::Cross, -1}, {D::Right, D::Right, D::RightDown, 2005},
    };
    for (const auto& c : cases) {
        TileConfig tile{3004, TileType::Normal, c.from, c.to};
        EXPECT_EQ(tile.GetIndexByRelativeDirection(c.wanted), c.expected)
            << EnumName(c.from) << EnumName(c.to) << " " << EnumName(c.wanted);
    }
}

TEST(LevelInMemory, EditorCheckRefusesAFixedColourMatchingUnderSky) {
    // Both arguments are the bare contents of a JSON array, with their own quotes and commas, and
    // need six rows of nine cells.
    auto board = [](std::string_view flex, std::string_view sky) {
        return Read(fmt::format(R"({{"mapRow": 6, "mapCol": 9, "levelTargetConfig": {{"levelTargetList": []}},
            "tileConfigs": ["", "", "", "", "", ""], "FlexConfig": [{}], "SkyConfig": [{}]}})",
                                flex, sky));
    };
    // Column 4 holds kind 1 on rows 3 and 4, and the braces take the kind for row 5. It is
    // constexpr because fmt can check format strings while compiling, which needs a constant.
    constexpr auto kColumn = R"("", "", "", ",,,,1,,,,", ",,,,1,,,,", ",,,,{},,,,")";
    constexpr auto kSky = R"("", "", "", ",,,,6,,,,", ",,,,6,,,,", "")";
    // The sky lies over rows 3 and 4 of the column and leaves row 5 open. A 1 there lines up with
    // the two covered ones and is refused; a 9 or a 2 passes.
    EXPECT_FALSE(board(fmt::format(kColumn, 1), kSky)->CheckEditLevelConfig());
    EXPECT_TRUE(board(fmt::format(kColumn, 9), kSky)->CheckEditLevelConfig());
    EXPECT_TRUE(board(fmt::format(kColumn, 2), kSky)->CheckEditLevelConfig());
    // A sky cell ends its row's check, so the same jewel after one on row 5 is not looked at.
    EXPECT_TRUE(
        board(fmt::format(kColumn, 1), R"("", "", "", ",,,,6,,,,", ",,,,6,,,,", "6,,,,,,,,")")->CheckEditLevelConfig());
}

}  // namespace
}  // namespace vr
