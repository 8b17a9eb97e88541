#include "app/GameMgr.h"
#include "app/SaveFixture.h"
#include "app/items/RewardMgr.h"
#include "app/modules/ModuleData.h"
#include "app/modules/ModuleMgr.h"
#include "app/player/PlayerData.h"
#include "app/tables/MetaTables.h"
#include "core/AddressU.h"
#include "core/PathU.h"
#include "core/TimeU.h"
#include "engine/scene/World.h"
#include "engine/text/TextEngine.h"
#include "meta/daily/StageRewardBar.h"
#include "meta/daily/StageRewardConfig.h"
#include "meta/daily/StageRewardData.h"
#include "meta/daily/StageRewardItemAni.h"
#include "meta/daily/StageRewardLogic.h"
#include "services/OnlineConfigMgr.h"
#include "support/DesignTables.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

#include <set>
#include <string>
#include <tuple>

namespace vr {
namespace {

constexpr int64_t kDay = 86'400'000;

// Red stages need 10, 20 and 30 (the last a chest); the plane stages 5 and 8. Ids interleave the two rounds.
constexpr std::string_view kStages =
    "1^2^10^2_10^0^\n"
    "2^1^5^2_5^0^\n"
    "3^2^20^2_20^0^\n"
    "4^2^30^21_1|2_30^0^Icon_RewardBox2\n"
    "5^1^8^31_0_900^0^\n";

// kStart is Monday 00:00 at UTC-8: a red round runs to Friday 00:00, a plane round from there to the next Monday.
class StageRewardLogicTest : public test::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        PlayerData::Instance().SetMaxUnlockLevelId(25);
        OpenSeason(1, kStart - kDay, kStart + 30 * kDay);
    }
    void Load() override {
        GameDataFixture::Load();
        StageRewardExcel::Instance().Read(kStages);
        StageRewardConfig::Instance().ReloadConfig();
    }
    static void OpenSeason(int32_t number, int64_t start, int64_t end) {
        OnlineConfigMgr& online = OnlineConfigMgr::Instance();
        online.CollectOpenNo = number;
        online.CollectOpenStartTime = start;
        online.CollectOpenEndTime = end;
        online.SaveData();
    }
    static StageRewardData& D() { return StageRewardData::Instance(); }
    static StageRewardLogic& L() { return StageRewardLogic::Instance(); }
    static void Refresh() { L().RefreshLogic(TimeU::Now()); }
    static std::string Pending() {
        const auto& pending = RewardMgr::Instance().cacheRewardDic;
        auto found = pending.find(static_cast<int32_t>(ModuleType::StageReward));
        return found == pending.end() ? std::string() : found->second.rewardStr;
    }
    // The working copy at a stage and count, as a launch would take it from the record.
    static void At(int32_t stage, int32_t count) {
        L().curTargetCount = 0;
        D().curStageId = stage;
        D().curCount = count;
        L().InitCollectActivity();
        RewardMgr::Instance().cacheRewardDic.clear();
    }
};

TEST_F(StageRewardLogicTest, ItOpensFromLevel25InsideTheSeasonAndTheRoundUntilTheRoundIsDone) {
    Refresh();
    ASSERT_EQ(D().collectionType, CollectionType::Red);
    EXPECT_TRUE(L().IsModuleOpen());
    EXPECT_TRUE(StageRewardLogic::IsCollecting_Red());
    EXPECT_FALSE(StageRewardLogic::IsCollecting_Plane());

    PlayerData::Instance().SetMaxUnlockLevelId(24);
    EXPECT_FALSE(L().IsModuleOpen()) << "below the gate, whatever the round";
    PlayerData::Instance().SetMaxUnlockLevelId(25);

    OnlineConfigMgr::Instance().CollectForceClose = true;
    EXPECT_FALSE(L().IsModuleOpen()) << "switched off online";
    OnlineConfigMgr::Instance().CollectForceClose = false;

    D().isCollectFinish = true;
    EXPECT_FALSE(L().IsModuleOpen()) << "the round is done";
    D().isCollectFinish = false;

    OpenSeason(1, kStart - kDay, kStart + 60'000);
    Refresh();
    Advance(60'000);
    EXPECT_FALSE(L().IsModuleOpen()) << "the season ended";
}

TEST_F(StageRewardLogicTest, ARoundBegunBelowTheGateStaysClosedAndTakesItsTypeOnceTheGateIsReached) {
    PlayerData::Instance().SetMaxUnlockLevelId(10);
    Refresh();
    EXPECT_EQ(D().collectionType, CollectionType::None);
    EXPECT_FALSE(L().IsModuleOpen()) << "a round of no type is still below the gate";
    EXPECT_FALSE(StageRewardLogic::CheckLevelAvailable());

    PlayerData::Instance().SetMaxUnlockLevelId(25);
    Advance(kDay);
    Refresh();
    EXPECT_EQ(D().collectionType, CollectionType::Red) << "the next refresh of the same round gives it its type";
    EXPECT_TRUE(StageRewardLogic::IsCollecting_Red());
}

TEST_F(StageRewardLogicTest, RedRunsMondayToThursdayAndFridayStartsAPlaneRoundAtStageOne) {
    Refresh();
    EXPECT_EQ(D().roundEndTime, kStart + 4 * kDay);
    L().AddCollectActivityItems(CollectionType::Red, 12);
    ASSERT_EQ(L().curStageId, 2);

    Advance(4 * kDay);  // Friday 00:00 still belongs to the red round
    Refresh();
    EXPECT_EQ(D().collectionType, CollectionType::Red);
    EXPECT_EQ(L().curStageId, 2);

    Advance(1);
    EXPECT_FALSE(L().IsModuleOpen()) << "past the round's end and before the next refresh";
    L().AddCollectActivityItems(CollectionType::Red, 5);
    EXPECT_EQ(L().curHaveCount, 2) << "a level won then adds nothing";

    Refresh();
    EXPECT_EQ(D().collectionType, CollectionType::Plane);
    EXPECT_EQ(D().roundEndTime, kStart + 7 * kDay);
    EXPECT_EQ(L().curStageId, 1);
    EXPECT_EQ(L().curHaveCount, 0);
    EXPECT_EQ(L().curTargetCount, 5) << "the plane round's first target";
    EXPECT_TRUE(StageRewardLogic::IsCollecting_Plane());

    Advance(3 * kDay);  // the next Monday, 00:00 + 1 ms
    Refresh();
    EXPECT_EQ(D().collectionType, CollectionType::Red);
    EXPECT_EQ(D().curStageId, 1);
}

TEST_F(StageRewardLogicTest, AGainWalksTheStagesAndQueuesEachPassedStagesRewardOnce) {
    Refresh();
    struct Case {
        const char* what;
        int32_t stage, count, added;
        int32_t wantStage, wantCount, wantTarget;
        const char* wantPending;
    };
    const Case cases[] = {
        {"short of the target", 1, 0, 9, 1, 9, 10, ""},
        {"exactly the target", 1, 6, 4, 2, 0, 20, "2_10"},
        {"two stages with some over", 1, 0, 35, 3, 5, 30, "2_10|2_20"},
        {"all three in one win", 1, 0, 60, 4, 0, 30, "2_10|2_20|21_1|2_30"},
        {"the last stage with more than it needs", 3, 25, 10, 4, 5, 30, "21_1|2_30"},
        // Done and paid, but not yet marked finished by the bar: the round finishes and pays nothing more.
        {"past the last stage", 4, 0, 1, 3, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D().isCollectFinish = false;
        At(c.stage, c.count);
        L().AddCollectActivityItems(CollectionType::Red, c.added);
        EXPECT_EQ(L().curStageId, c.wantStage);
        EXPECT_EQ(L().curHaveCount, c.wantCount);
        EXPECT_EQ(D().curStageId, c.wantStage);
        if (c.stage <= 3) {
            EXPECT_EQ(L().curTargetCount, c.wantTarget);
        }
        EXPECT_EQ(Pending(), c.wantPending);
        EXPECT_EQ(L().levelCollectNum, c.added);
        EXPECT_EQ(L().lastStageId, c.stage) << "the bar animates from where it was";
        EXPECT_EQ(D().isCollectFinish, c.stage == 4);
    }
    EXPECT_FALSE(L().IsModuleOpen());
}

// A won level collects at its win and again for what its bonus cleared, before anything is shown.
TEST_F(StageRewardLogicTest, AGainInTwoPartsEndsAsTheWholeGainWouldAndQueuesEachStageOnce) {
    Refresh();
    // The working and shown stages, counts and targets, what the level added and the queued rewards.
    auto seen = [] {
        return std::make_tuple(L().curStageId, L().curHaveCount, L().curTargetCount, L().lastStageId, L().LastHaveCount,
                               L().LastTargetCount, L().levelCollectNum, Pending());
    };
    struct Case {
        const char* what;
        int32_t first, second;
    };
    const Case cases[] = {
        {"both short of the target", 4, 5},
        {"the second finishes the stage", 6, 4},
        {"each passes a stage", 15, 20},
        {"the first passes two stages", 35, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        At(1, 2);
        L().AddCollectActivityItems(CollectionType::Red, c.first + c.second);
        const auto whole = seen();
        At(1, 2);
        L().AddCollectActivityItems(CollectionType::Red, c.first);
        L().AddCollectActivityItems(CollectionType::Red, c.second);
        EXPECT_EQ(seen(), whole);
    }
}

TEST_F(StageRewardLogicTest, AWonLevelCountsOnlyTheRunningRoundsKindAndKeepsItsStageAndRewardsAcrossARestart) {
    Refresh();
    GameMgr::generatePlaneCountInOneLevel() = 4;
    StageRewardLogic::CollectActivityItems();
    EXPECT_EQ(L().curHaveCount, 0) << "planes count nothing in a red round";

    GameMgr::clearRedJewelCountInOneLevel() = 12;
    StageRewardLogic::CollectActivityItems();
    EXPECT_EQ(GameMgr::clearRedJewelCountInOneLevel(), 0);
    EXPECT_EQ(L().levelCollectNum, 12);
    EXPECT_EQ(Pending(), "2_10");

    Reload();
    EXPECT_EQ(D().curStageId, 2);
    EXPECT_EQ(D().curCount, 2);
    EXPECT_EQ(Pending(), "2_10") << "a restart before the main screen keeps the stage's reward pending";

    Refresh();
    EXPECT_EQ(L().curStageId, 2);
    EXPECT_EQ(L().curHaveCount, 2);
    EXPECT_EQ(L().curTargetCount, 20);
    EXPECT_EQ(L().levelCollectNum, 0) << "nothing left to count up after a restart";
    L().AddCollectActivityItems(CollectionType::Red, 18);
    EXPECT_EQ(Pending(), "2_10|2_20") << "the next stage's reward joins the one still pending";
}

TEST_F(StageRewardLogicTest, AHigherSeasonNumberRestartsTheRunningRoundAtStageOne) {
    Refresh();
    L().AddCollectActivityItems(CollectionType::Red, 15);
    ASSERT_EQ(D().curStageId, 2);
    OpenSeason(2, kStart, kStart + 30 * kDay);
    Advance(60'000);
    Refresh();
    EXPECT_EQ(D().openNo, 2);
    EXPECT_EQ(D().collectionType, CollectionType::Red);
    EXPECT_EQ(D().curStageId, 1);
    EXPECT_EQ(L().curStageId, 1);
    EXPECT_EQ(L().curHaveCount, 0);

    Advance(60'000);
    Refresh();
    L().AddCollectActivityItems(CollectionType::Red, 3);
    OpenSeason(2, kStart, kStart + 30 * kDay);
    Refresh();
    EXPECT_EQ(L().curHaveCount, 3) << "the same season number changes nothing";
}

TEST_F(StageRewardLogicTest, ATableWithAGapOrAStrayTypeIsReportedAndItsRoundsStopThere) {
    test::ExpectLoggedErrors({"no row 3 of 3", "CollectType 7"});
    StageRewardExcel::Instance().Read("1^2^10^2_10^0^\n2^7^5^2_5^0^\n4^2^30^2_30^0^\n");
    StageRewardConfig::Instance().ReloadConfig();
    EXPECT_EQ(StageRewardConfig::Instance().stageRewardVoList_Red.size(), 1u);
    EXPECT_TRUE(StageRewardConfig::Instance().stageRewardVoList_Plane.empty());

    Refresh();
    At(1, 0);
    L().AddCollectActivityItems(CollectionType::Red, 50);
    EXPECT_EQ(L().curStageId, 2) << "the one stage is done, and nothing runs past the list";
    EXPECT_EQ(Pending(), "2_10");
    EXPECT_EQ(L().GetStageRewardVo(9)->Id, 1) << "a stage past the end reads the last row";
}

// Every chest that the shipped stages can hand over opens from a skeleton the game finds where it looks for one: the
// chest art is kept in its large size alone, so the address is read in its large-size folder on every device.
TEST(StageRewardBarChests, EveryShippedStageChestHasItsSkeleton) {
    test::TestApp app;
    test::LoadDesignTables(app);
    StageRewardConfig::Instance().ReloadConfig();
    std::set<std::string> icons{""};  // a chest row with no icon of its own opens the default chest
    for (CollectionType type : {CollectionType::Red, CollectionType::Plane})
        for (const StageRewardVo& row : StageRewardConfig::Instance().GetStageRewardVoList(type))
            icons.insert(row.ChestIcon);
    ASSERT_GT(icons.size(), 1U) << "the shipped stages name their chests";
    for (const std::string& icon : icons) {
        const std::string path = StageRewardBar::ChestSpinePath(icon);
        EXPECT_TRUE(AddressU::IsAssetExist(PathU::GetResLowHighPath(path))) << icon << ": " << path;
    }
}

// While the double-reward time runs a gain counts twice toward the stages, and the collection's refresh is what tells
// every activity that it runs: it stops counting twice the moment the time is over.
TEST(StageRewardDoubleTime, AGainCountsTwiceWhileTheDoubleTimeRunsAndTheRefreshEndsIt) {
    test::TestApp app;
    test::LoadDesignTables(app);
    StageRewardConfig::Instance().ReloadConfig();
    app.GetEngine().GetWorld().CreateNode("ModuleMgr").Add<ModuleMgr>();
    PlayerData::Instance().SetMaxUnlockLevelId(25);
    OnlineConfigMgr& online = OnlineConfigMgr::Instance();
    online.CollectOpenNo = 1;
    online.CollectOpenStartTime = TimeU::Now() - 1000;
    online.CollectOpenEndTime = TimeU::Now() + 30 * kDay;
    StageRewardLogic& logic = StageRewardLogic::Instance();
    logic.RefreshLogic(TimeU::Now());
    ASSERT_TRUE(logic.IsModuleOpen());
    ASSERT_EQ(logic.curTargetCount, 40) << "the shipped rounds begin with 40";

    ModuleData::Instance().LevelDoubleRewardEndTime = TimeU::Now() + 60'000;
    logic.CheckStatus();
    ASSERT_TRUE(ModuleMgr::instance()->isDoubleTime);
    // A hard level's 12 red jewels, three times over: 36 shown, 72 counted, 40 of them the first stage's.
    logic.AddCollectActivityItems(StageRewardLogic::IsCollecting_Red() ? CollectionType::Red : CollectionType::Plane,
                                  36);
    EXPECT_EQ(logic.levelCollectNum, 36);
    EXPECT_EQ(logic.curStageId, 2);
    EXPECT_EQ(logic.curHaveCount, 32);

    app.Seconds(61);
    logic.CheckStatus();
    EXPECT_FALSE(ModuleMgr::instance()->isDoubleTime);
    logic.updateLastStageInfo();
    logic.AddCollectActivityItems(StageRewardLogic::IsCollecting_Red() ? CollectionType::Red : CollectionType::Plane,
                                  5);
    EXPECT_EQ(logic.curHaveCount, 37) << "once the time is over a gain counts once";
}

// A gain rising from the board reads "R+12" in gold over "lacd", its outline: each letter of the outline sits behind
// its own glyph, so both fonts draw every glyph at one height, the round's piece (a larger picture) included.
TEST(StageRewardGainNumbers, TheCounterAndItsOutlineDrawEachGlyphAtOneHeight) {
    test::TestApp app;
    StageRewardItemAni::RegisterFonts();
    const FontTable& fonts = app.GetEngine().Text().Fonts();
    const PictureFont* front = fonts.FindPictureFont(StageRewardItemAni::kFont);
    const PictureFont* back = fonts.FindPictureFont(StageRewardItemAni::kBackFont);
    ASSERT_TRUE(front && back);
    EXPECT_EQ(front->size, back->size);
    const std::pair<char32_t, char32_t> pairs[] = {
        {U'R', U'l'}, {U'P', U'm'}, {U'+', U'a'}, {U'0', U'b'}, {U'9', U'k'}};
    for (auto [shown, outline] : pairs) {
        ASSERT_TRUE(front->glyphs.contains(shown) && back->glyphs.contains(outline)) << static_cast<char>(shown);
        EXPECT_EQ(front->glyphs.at(shown).size, back->glyphs.at(outline).size) << static_cast<char>(shown);
    }
}

}  // namespace
}  // namespace vr
