/*
 * Checks how the next piece for an entrance is chosen: drawn from weighted lists or colour
 * weights, steered by count-control groups that force or bar kinds, or taken from a script until
 * it runs out. Both fixtures run a level without building its board. The draws share the global
 * random generator and the run recorded at each entrance, so tests seed the one and set or clear
 * the other before measuring. Shares are judged over thousands of draws, while outcomes that leave
 * nothing to chance are compared exactly.
 */
#include "board/spawn/ElementGenU.h"

#include "board/BoardFixture.h"
#include "board/spawn/CountControlCounter.h"
#include "core/CoreState.h"
#include "elements/layers/IceCube.h"
#include "elements/main/JewelSprite.h"
#include "play/flow/LevelLogicU.h"
#include "support/TestLog.h"

#include <map>

namespace vr {
namespace {

using F = FlexElementType;
using S = SpecialElementType;

constexpr int kEntrance = 3;
// A multiple of 99, the number of chances in a full list, so one chance is worth 1000 draws.
constexpr int kDraws = 99'000;

EntranceGenConfig Choice(F flex, int weight) { return {flex, S::None, weight}; }
EntranceGenConfig Choice(S special, int weight) { return {F::None, special, weight}; }

// Counts of what a list produces over many draws, clearing the entrance's run before each, so that damping stays
// out of it.
std::map<int, int> Tally(const std::vector<EntranceGenConfig>& list, int draws = kDraws) {
    std::map<int, int> counts;
    for (int i = 0; i < draws; ++i) {
        LevelLogicU::SetEntranceFixedWightDic(kEntrance, 0, 0);
        EntranceGenConfig choice = ElementGenU::randomEntranceGenConfig(list, kEntrance);
        // Specials are filed under 100 plus their number, so they cannot land on the keys 1 to 5
        // of the base colours.
        ++counts[choice.flexType != F::None ? static_cast<int>(choice.flexType)
                                            : 100 + static_cast<int>(choice.specialType)];
    }
    return counts;
}

int BaseColours(const std::map<int, int>& counts) {
    int sum = 0;
    for (auto [kind, count] : counts) sum += kind >= 1 && kind <= 5 ? count : 0;
    return sum;
}

// Whether count is within 4 standard deviations of draws * chance.
void ExpectShare(int count, double chance, int draws = kDraws) {
    double expected = draws * chance;
    // For 40 chances in 99 the expected count is 40000 and the spread about 619, so 39400 passes
    // and 39300 fails. The added 1 keeps the allowance above zero even for a chance of 0 or 1.
    double spread = 4 * std::sqrt(draws * chance * (1 - chance)) + 1;
    EXPECT_NEAR(count, expected, spread) << "expected about " << expected;
}

// Gives 0 both for an entrance without a record and for a record that does not hold this kind.
int RunOf(int entrance, F kind) {
    const auto* record = LevelLogicU::GetEntranceFixedWightDic(entrance);
    const int* run = record ? record->Find(static_cast<int>(kind)) : nullptr;
    return run ? *run : 0;
}

class ElementGenUTest : public test::BoardTest {
protected:
    void SetUp() override {
        CoreState::Current().GlobalRandom().Seed(5);
        logic_ = &Run(test::FullBoard({"NNNENNNNN"}));
        // The five base colours weigh alike, as a level without colour weights has them.
        for (int colour = 1; colour <= 5; ++colour) logic_->baseColorWeightsDynamicDic.Set(colour, 20.0f);
    }
    // Count-control groups with their counters, as play sets them up.
    void Groups(std::vector<CountControlConfig> groups) {
        // After the starting kind, a group's numbers are how many kinds it spans, its limit on
        // pieces made in all, its limit on pieces in play and its minimum in play; a limit of 0
        // bars nothing. init puts the counts back to 0, so tests set them after this call.
        logic_->levelConfig->countControlConfigList = groups;
        logic_->countControlCounterList.clear();
        for (const auto& group : groups) logic_->countControlCounterList.emplace_back().init(group);
    }
    LevelLogic* logic_ = nullptr;
};

TEST_F(ElementGenUTest, DampingHalvesAWeightRoundingUpForEveryRepeatPastTheSecond) {
    struct Case {
        int weight, run, damped;
    };
    // Runs of 0 and 2 leave 25 alone. A run of 3 halves it to 12.5, rounded up to 13, and a run of
    // 4 halves it again to 7. Rounding up keeps a weight of 1 at 1 however long the run, while 0
    // stays 0.
    for (Case c : {Case{25, 0, 25}, Case{25, 2, 25}, Case{25, 3, 13}, Case{25, 4, 7}, Case{1, 9, 1}, Case{0, 5, 0}})
        EXPECT_EQ(ElementGenU::DampWeight(c.weight, c.run), c.damped) << c.weight << " after " << c.run;
}

// The weights are measured against 100 and the shortfall becomes the chance of a random base
// colour. With the bomb at 60 the shortfall is 40, which leaves the bomb 59 of the 99 chances, one
// less than its weight.
TEST_F(ElementGenUTest, WhatTheWeightsLeaveOfAHundredGoesToARandomBaseColour) {
    // An empty list: always a base colour.
    EXPECT_EQ(BaseColours(Tally({}, 2000)), 2000);
    // Weights of 60: the base colour takes 40 of 99 chances.
    ExpectShare(BaseColours(Tally({Choice(S::SpecialBomb, 60)})), 40.0 / 99);
    // 99: a remainder of 1 is dropped; 98: two chances in 99.
    EXPECT_EQ(BaseColours(Tally({Choice(S::SpecialRow, 99)}, 5000)), 0);
    ExpectShare(BaseColours(Tally({Choice(S::SpecialRow, 98)})), 2.0 / 99);
}

TEST_F(ElementGenUTest, TheLastEntryOfAFullListLosesOneChance) {
    // Drawn over 1..99, a last entry of weight 1 after 99 is never reached.
    auto lastOfOne = Tally({Choice(S::SpecialRow, 99), Choice(S::SpecialCol, 1)}, 20000);
    EXPECT_EQ(lastOfOne[100 + static_cast<int>(S::SpecialCol)], 0);
    // The default 99000 draws would allow a spread of about 630, more than the 500 that separate
    // 50 chances in 99 from an even split. At 400000 draws the spread is about 1266 and the
    // distance 2020, so the lost chance shows.
    constexpr int kMany = 400'000;
    auto counts = Tally({Choice(S::SpecialRow, 50), Choice(S::SpecialCol, 50)}, kMany);
    ExpectShare(counts[100 + static_cast<int>(S::SpecialRow)], 50.0 / 99, kMany);
    ExpectShare(counts[100 + static_cast<int>(S::SpecialCol)], 49.0 / 99, kMany);
    // A weight of 0 is never chosen; a negative one counts as 0.
    auto withZero = Tally({Choice(S::SpecialRow, 0), Choice(S::SpecialCol, -40), Choice(S::SpecialBomb, 100)}, 3000);
    // Added up as it stands, the -40 would bring the sum to 60 and leave 40 for base colours;
    // bombs on all 3000 draws show that it does not.
    EXPECT_EQ(withZero[100 + static_cast<int>(S::SpecialBomb)], 3000);
}

TEST_F(ElementGenUTest, AColourMadeAgainAndAgainAtAnEntranceIsDamped) {
    std::vector<EntranceGenConfig> reds = {Choice(F::Jewel_Red, 100)};
    for (int run = 1; run <= 4; ++run) {
        // The fourth draw meets a run of 3, which damps red's 100 to 50. Red must still come out:
        // the chances lost to damping are not handed to a random base colour, since the shortfall
        // is taken from the undamped weights.
        EXPECT_EQ(ElementGenU::randomEntranceGenConfig(reds, kEntrance).flexType, F::Jewel_Red);
        EXPECT_EQ(RunOf(kEntrance, F::Jewel_Red), run);
    }
    // A special in between keeps the run; another colour starts its own.
    ElementGenU::randomEntranceGenConfig({Choice(S::SpecialBomb, 100)}, kEntrance);
    EXPECT_EQ(RunOf(kEntrance, F::Jewel_Red), 4);
    EXPECT_EQ(RunOf(kEntrance + 1, F::Jewel_Red), 0) << "entrances keep their own runs";
    ElementGenU::randomEntranceGenConfig({Choice(F::Jewel_Green, 100)}, kEntrance);
    EXPECT_EQ(RunOf(kEntrance, F::Jewel_Red), 0);
    EXPECT_EQ(RunOf(kEntrance, F::Jewel_Green), 1);

    // Red 25 after a run of three weighs 13 against green's 75: drawn over 1..87, red takes 13 chances.
    int red = 0;
    for (int i = 0; i < kDraws; ++i) {
        LevelLogicU::SetEntranceFixedWightDic(kEntrance, static_cast<int>(F::Jewel_Red), 3);
        red += ElementGenU::randomEntranceGenConfig({Choice(F::Jewel_Red, 25), Choice(F::Jewel_Green, 75)}, kEntrance)
                   .flexType == F::Jewel_Red;
    }
    // 13 and 75 make 88, and the last entry gives up one chance. Red is expected about 14793
    // times; undamped, at 25 chances in 99, it would come about 25000 times.
    ExpectShare(red, 13.0 / 87);
}

TEST_F(ElementGenUTest, AGroupBelowItsMinimumIsForcedWhateverTheWeights) {
    Groups({{F::Jewel_Red, 5, 0, 0, 4}});
    // One short of the minimum of 4. It stays there through all the draws below, because a draw by
    // itself counts no piece; CountControl_Add does that.
    logic_->countControlCounterList[0].nowExistCount = 3;
    auto counts = Tally({Choice(F::Jewel_Red, 1), Choice(F::Jewel_Blue, 99), Choice(S::SpecialBomb, 0)}, 20000);
    EXPECT_EQ(counts.size(), 2u);
    ExpectShare(counts[static_cast<int>(F::Jewel_Red)], 0.5, 20000);
    // Tally clears the run before each draw but not after the last one, so a forced draw that
    // recorded its colour would leave a 1 here.
    EXPECT_EQ(RunOf(kEntrance, F::Jewel_Red) + RunOf(kEntrance, F::Jewel_Blue), 0) << "forcing records no run";

    // A list that offers none of the group is not forced.
    EXPECT_EQ(Tally({Choice(S::SpecialPlane, 100)}, 500)[100 + static_cast<int>(S::SpecialPlane)], 500);
    // At the minimum, the weights decide again.
    logic_->countControlCounterList[0].nowExistCount = 4;
    ExpectShare(Tally({Choice(F::Jewel_Red, 1), Choice(F::Jewel_Blue, 99)})[static_cast<int>(F::Jewel_Red)], 1.0 / 99);
}

TEST_F(ElementGenUTest, AGroupAtItsLimitIsSkippedAndItsChancesGoToTheBaseColour) {
    // The first group spans red and green and is full with 2 pieces in play. The second is full
    // once 10 blues have been made, however few remain. The third has no limits, so even counts of
    // 500 leave yellow open.
    Groups({{F::Jewel_Red, 2, 0, 2, 0}, {F::Jewel_Blue, 1, 10, 0, 0}, {F::Jewel_Yellow, 1, 0, 0, 0}});
    auto& counters = logic_->countControlCounterList;
    counters[0].nowExistCount = 2;
    counters[1].totalGenCount = 10;
    counters[2].totalGenCount = 500;
    counters[2].nowExistCount = 500;
    std::vector<EntranceGenConfig> skip;
    ElementGenU::getCountLimit_SkipGenList(skip);
    EXPECT_EQ(skip, (std::vector<EntranceGenConfig>{Choice(F::Jewel_Red, 0), Choice(F::Jewel_Green, 0),
                                                    Choice(F::Jewel_Blue, 0)}))
        << "a group without limits is never barred";

    // The barred kinds were the whole list: a random base colour, which may be of a barred group.
    auto counts = Tally({Choice(F::Jewel_Red, 50), Choice(F::Jewel_Blue, 50)}, 5000);
    EXPECT_EQ(BaseColours(counts), 5000);
    EXPECT_GT(counts[static_cast<int>(F::Jewel_Red)], 0);
    counters[1].totalGenCount = 9;
    EXPECT_GT(Tally({Choice(F::Jewel_Blue, 100)}, 100)[static_cast<int>(F::Jewel_Blue)], 0) << "below its limit";
}

TEST_F(ElementGenUTest, PiecesAreCountedOnTheFirstGroupThatHoldsTheirKind) {
    // The second group spans all five colours, so green fits both groups; list order decides which
    // one counts it.
    Groups({{F::Jewel_Green, 1, 0, 0, 0}, {F::Jewel_Red, 5, 0, 0, 0}});
    auto& green = Make<JewelSprite>();
    green.flexType = F::Jewel_Green;
    auto& blue = Make<JewelSprite>();
    blue.flexType = F::Jewel_Blue;
    for (ElementSprite* piece : {static_cast<ElementSprite*>(&green), static_cast<ElementSprite*>(&blue),
                                 static_cast<ElementSprite*>(&Make<IceCube>())})
        logic_->CountControl_Add(*piece);
    // Taking a piece away lowers the count in play only; the total made keeps the blue piece.
    logic_->CountControl_Sub(blue);
    auto& counters = logic_->countControlCounterList;
    EXPECT_EQ(counters[0].nowExistCount, 1);
    EXPECT_EQ(counters[0].totalGenCount, 1);
    EXPECT_EQ(counters[1].nowExistCount, 0);
    EXPECT_EQ(counters[1].totalGenCount, 1) << "a piece of no main-layer kind counts nowhere";
}

TEST_F(ElementGenUTest, ColourDrawsFollowTheLevelsWeightsAndRecordTheirRuns) {
    // SetUp gave all five colours a weight of 20; left in place, colours 3 to 5 would take part
    // and shrink red's share.
    logic_->baseColorWeightsDynamicDic.Clear();
    logic_->baseColorWeightsDynamicDic.Set(1, 50.0f);
    logic_->baseColorWeightsDynamicDic.Set(2, 50.0f);
    // Red after a run of four weighs 5000 / 4 = 1250 against green's 5000.
    int red = 0;
    for (int i = 0; i < kDraws; ++i) {
        LevelLogicU::SetEntranceFixedWightDic(kEntrance, 1, 4);
        red += ElementTypeU::randomBaseColorType_available(kEntrance) == F::Jewel_Red;
    }
    ExpectShare(red, 1250.0 / 6250);

    LevelLogicU::SetEntranceFixedWightDic(kEntrance, 1, 1);
    F colour = ElementTypeU::randomBaseColorType_available(kEntrance);
    EXPECT_EQ(RunOf(kEntrance, colour), colour == F::Jewel_Red ? 2 : 1);

    // Puzzle pieces are drawn by the same weights, damped and recorded as puzzle kinds.
    LevelLogicU::SetEntranceFixedWightDic(kEntrance, static_cast<int>(F::Puzzle_Red), 2);
    F puzzle = ElementTypeU::randomPuzzleColorType_available(kEntrance);
    ASSERT_TRUE(puzzle == F::Puzzle_Red || puzzle == F::Puzzle_Green) << EnumName(puzzle);
    EXPECT_EQ(RunOf(kEntrance, puzzle), puzzle == F::Puzzle_Red ? 3 : 1);

    // A plain draw, for scripted drops, records nothing.
    LevelLogicU::SetEntranceFixedWightDic(-1, 0, 0);
    ElementTypeU::randomBaseColorType_available(-1);
    EXPECT_EQ(RunOf(-1, F::Jewel_Red) + RunOf(-1, F::Jewel_Green), 0);
}

TEST_F(ElementGenUTest, ColourWeightsThatLeaveNoColourStillGiveABaseColour) {
    for (float weight : {0.0f, -20.0f}) {
        for (int colour = 1; colour <= 5; ++colour) logic_->baseColorWeightsDynamicDic.Set(colour, weight);
        std::map<F, int> seen;
        for (int i = 0; i < 500; ++i) ++seen[ElementTypeU::randomBaseColorType_available(kEntrance)];
        EXPECT_EQ(seen.size(), 5u) << weight;
        for (auto [colour, count] : seen) EXPECT_TRUE(static_cast<int>(colour) >= 1 && static_cast<int>(colour) <= 5);
        F puzzle = ElementTypeU::randomPuzzleColorType_available(kEntrance);
        EXPECT_TRUE(static_cast<int>(puzzle) >= 10 && static_cast<int>(puzzle) <= 14) << EnumName(puzzle);
    }
    // A negative weight counts as none beside a positive one.
    logic_->baseColorWeightsDynamicDic.Set(2, 30.0f);
    // The loop leaves the other four colours at -20, so a plain sum would be 30 - 80 = -50. Green
    // on every draw shows that each negative weight counts as 0.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(ElementTypeU::randomBaseColorType_available(-1), F::Jewel_Green);
}

class PresetDropTest : public test::BoardTest {
protected:
    // Two entrances, (0, 3) and (0, 5), share group 100001 with weights of their own and a script of three iced
    // reds and a bomb.
    void SetUp() override {
        // The numbers 3 and 5 in both entranceList members are the cell indices of the two E's in
        // the top row, so the row and the lists have to change together.
        logic_ = &Run(test::FullBoard({"NNNENENNN"}, R"(
            "customEntranceChanceConfigDic": [{"Key": 100001, "Value": {"entranceList": [3, 5],
                "entranceConfigList": [{"flexType": 4, "weights": 70}, {"specialType": 4, "weights": 30}]}}],
            "customEntrancePresetConfigDic": [{"Key": 100001, "Value": {"entranceList": [3, 5],
                "presetElementConfigList": ["1-3_surround-1_1000003-1"]}}],)"));
        for (int colour = 1; colour <= 5; ++colour) logic_->baseColorWeightsDynamicDic.Set(colour, 20.0f);
    }
    // What one spawn at the entrance is, as play chooses it: the script while it lasts, then the weights.
    std::string Spawn(int entrance) {
        LevelConfig& level = *logic_->levelConfig;
        if (level.IsEntrance_CustomPreset_Effective(entrance)) {
            auto script = level.GetEntrance_CustomPresetConfig_ByElementIndex(entrance);
            EntranceGenConfig piece = script->TakeNextPiece();
            SurroundType ice = script->TakeNextSurround();
            return "script " + Name(piece) + (ice != SurroundType::None ? " in " + EnumName(ice) : "");
        }
        auto chance = level.GetEntrance_CustomChanceConfig_ByElementIndex(entrance);
        return Name(ElementGenU::randomEntranceGenConfig(chance->entranceConfigList, entrance));
    }
    static std::string Name(const EntranceGenConfig& c) {
        return c.flexType != F::None ? EnumName(c.flexType) : EnumName(c.specialType);
    }
    // Seed, recorded runs and script position all go back to their start, since each of them
    // affects what drops next. Without ResetDynamicConfig a second call would find the script used
    // up; without Clear, old runs could damp the weights.
    std::vector<std::string> Play(uint64_t seed) {
        CoreState::Current().GlobalRandom().Seed(seed);
        logic_->entranceRecordDic.Clear();
        logic_->levelConfig->ResetDynamicConfig();
        std::vector<std::string> drops;
        for (int i = 0; i < 12; ++i) drops.push_back(Spawn(i % 2 == 0 ? 3 : 5));
        return drops;
    }
    LevelLogic* logic_ = nullptr;
};

TEST_F(PresetDropTest, AGroupPlaysItsScriptOnceAcrossItsEntrancesThenFallsBackToItsWeights) {
    std::vector<std::string> drops = Play(11);
    EXPECT_EQ(std::vector<std::string>(drops.begin(), drops.begin() + 4),
              (std::vector<std::string>{"script Jewel_Red in IceCube1", "script Jewel_Red in IceCube1",
                                        "script Jewel_Red in IceCube1", "script SpecialBomb"}));
    // The group's weights of 70 and 30 add up to 100, so no chance is left for a random base
    // colour and only these two can appear.
    for (size_t i = 4; i < drops.size(); ++i)
        EXPECT_TRUE(drops[i] == "Jewel_Yellow" || drops[i] == "SpecialPlane") << drops[i];
    EXPECT_FALSE(logic_->levelConfig->IsEntrance_CustomPreset_Effective(3));
    // A replay with the same seed repeats the level's spawns exactly.
    EXPECT_EQ(Play(11), drops);
}

TEST_F(PresetDropTest, AScriptedRandomColourIsAPlainDraw) {
    auto script = logic_->levelConfig->GetEntrance_CustomPresetConfig_ByGroupId(100001);
    script->presetElementConfigList = {{F::Jewel_Random, S::None, 2, SurroundType::None},
                                       {F::None, S::None, 5, SurroundType::IceCube2},
                                       {F::Jewel_Blue, S::None, 0, SurroundType::None}};
    // The pieces to hand out are built from the steps at this reset, so steps replaced above take
    // effect only now. The random colour adds 2 entries; the step without a kind and the one with
    // a count of 0 add none.
    script->ResetEntrancePresetDynamicConfig();
    ASSERT_EQ(script->flexTypeDynamicList.size(), 2u) << "steps of no kind or no count add nothing";
    logic_->entranceRecordDic.Clear();
    for (int i = 0; i < 2; ++i) {
        F colour = script->TakeNextPiece().flexType;
        EXPECT_TRUE(static_cast<int>(colour) >= 1 && static_cast<int>(colour) <= 5) << EnumName(colour);
        EXPECT_EQ(script->TakeNextSurround(), SurroundType::None);
    }
    EXPECT_TRUE(logic_->entranceRecordDic.Empty()) << "no run recorded anywhere";
    EXPECT_EQ(script->TakeNextPiece(), (EntranceGenConfig{})) << "an exhausted script gives nothing";
}

TEST(CountControlCounterTest, ACounterTakesItsGroupAndStartsAtZero) {
    CountControlCounter counter;
    counter.nowExistCount = 7;
    // Two kinds starting at green, number 2, cover 2 and 3, green and blue. Red at 1 and yellow at
    // 4 lie just outside on either side.
    counter.init({FlexElementType::Jewel_Green, 2, 10, 5, 1});
    EXPECT_EQ(counter.startFlexType, FlexElementType::Jewel_Green);
    EXPECT_EQ(counter.subTypeCount, 2);
    EXPECT_EQ(counter.nowExistCount, 0);
    EXPECT_EQ(counter.totalGenCount, 0);
    EXPECT_FALSE(counter.CheckHasType(FlexElementType::Jewel_Red));
    EXPECT_TRUE(counter.CheckHasType(FlexElementType::Jewel_Blue));
    EXPECT_FALSE(counter.CheckHasType(FlexElementType::Jewel_Yellow));
}

}  // namespace
}  // namespace vr
