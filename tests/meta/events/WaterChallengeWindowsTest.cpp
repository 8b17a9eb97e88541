// The water challenge's windows on a headless game: the join window refuses a run or a cool-down, the race shows
// as many heads as there are survivors and builds only the piers and the obstacle its animation can use (and, in
// developer builds, names each platform of its layout that lacks places), its continue prompt runs what its opener
// left, the guide saves each step as it shows (its bubble holding its text in the longest languages, with the stylist
// beside it, on phones and a tablet), and the prize window counts the share of the pot and the other survivors.
#include "app/player/PlayerData.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "core/PathU.h"
#include "core/TimeU.h"
#include "debug/DebugMgr.h"
#include "engine/widgets/RectTransform.h"
#include "meta/events/WaterChallegeData.h"
#include "meta/events/water/WaterChallendeAlert.h"
#include "meta/events/water/WaterChallengeGuideAlert.h"
#include "meta/events/water/WaterChallengeInfoAlert.h"
#include "meta/events/water/WaterChallengeJoinAlert.h"
#include "meta/events/water/WaterChallengeJoinAnimAlert.h"
#include "meta/events/water/WaterChallengeRewardsAlert.h"
#include "services/ads/ADNormalMgr.h"
#include "services/ads/ADU.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

using Type = WaterChallengeOpenType;

// A new race running for an hour more at its first stage, on the usual curve of survivors, its guide at `guide`.
void RunNewRace(ActivityGuideStep guide) {
    WaterChallegeData& water = WaterChallegeData::Instance();
    water.StartNewRound();
    water.roundEndTime = TimeU::Now() + 3'600'000;
    water._waterChallengeStepWinPlayerCountList = {100, 60, 30, 15, 9, 5, 4, 3};
    water.currentStageId = 0;
    water.guideStep = guide;
}

// The race's window opened on its map, once it has come up and its counters have slid in; null when it did not come.
const WaterChallendeAlert* OpenRaceWindow(test::TestApp& app) {
    AlertMgr& windows = *AlertMgr::Instance();
    const std::string path = PathU::GetWaterChallengePrefebPath(WaterChallendeAlert::kName, false);
    WaterChallendeAlert::Open(WaterChallengeOpenType::StaticProcess);
    if (!app.FramesUntil([&] { return windows.GetAlert<WaterChallendeAlert>(path) != nullptr; })) return nullptr;
    app.Seconds(1);
    return windows.GetAlert<WaterChallendeAlert>(path);
}

class WaterChallengeWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerData::Instance().SetMaxUnlockLevelId(30);
        WaterChallegeData& water = D();
        water.StartNewRound();
        water.guideStep = ActivityGuideStep::ActivityGuideStep_3;
        water.roundEndTime = TimeU::Now() + 3'600'000;
    }
    static WaterChallegeData& D() { return WaterChallegeData::Instance(); }
    static AlertMgr& Mgr() { return *AlertMgr::Instance(); }
    static std::string MainPath() { return PathU::GetWaterChallengePrefebPath(WaterChallendeAlert::kName, false); }

    // A run at `stage` whose curve is given whole.
    static void AtStage(int32_t stage, std::vector<int32_t> curve) {
        D()._waterChallengeStepWinPlayerCountList = std::move(curve);
        D().currentStageId = stage;
    }
    WaterChallendeAlert& OpenMain(Type type) {
        WaterChallendeAlert::Open(type);
        EXPECT_TRUE(app.FramesUntil([&] { return Mgr().GetAlert<WaterChallendeAlert>(MainPath()) != nullptr; }));
        app.Frames(2);
        return *Mgr().GetAlert<WaterChallendeAlert>(MainPath());
    }
    void CloseAll() {
        Mgr().CloseAllAlert();
        app.Frames(3);
    }
    static int32_t HeadsShown(const WaterChallendeAlert& window) {
        int32_t shown = 0;
        for (const Ref<HeadItem>& head : window.heads)
            if (head.Get() && head->root.Get() && head->root->ActiveSelf()) ++shown;
        return shown;
    }

    test::TestApp app;
};

TEST_F(WaterChallengeWindowsTest, TheJoinWindowRefusesARunningRunAndACoolDown) {
    const std::string path = PathU::GetWaterChallengePrefebPath(WaterChallengeJoinAlert::kName, false);
    auto open = [&]() -> WaterChallengeJoinAlert& {
        Mgr().ShowAlert(path, AlertOpenAnim::None, AlertDim::Own, {}, WaterChallengeJoinAlert::Preload());
        EXPECT_TRUE(app.FramesUntil([&] { return Mgr().GetAlert<WaterChallengeJoinAlert>(path) != nullptr; }));
        app.Frames(2);
        return *Mgr().GetAlert<WaterChallengeJoinAlert>(path);
    };
    // The start page popped up over a run two stages in: joining would throw the run away.
    D().currentStageId = 2;
    const std::string firstOpponent = D().robotList.front().name;
    open().OnJoinClick();
    app.Frames(3);
    EXPECT_EQ(Mgr().GetAlert(path), nullptr) << "the window goes";
    EXPECT_EQ(D().currentStageId, 2);
    EXPECT_EQ(D().robotList.front().name, firstOpponent);

    // After a lost level the cool-down runs: the start page turns to the cool-down page.
    D().LevelFail(false);
    WaterChallengeJoinAlert& cooling = open();
    cooling.OnJoinClick();
    app.Frames(2);
    EXPECT_EQ(D().status, WaterChallegeData::kNoRun);
    EXPECT_TRUE(cooling.pageCD->ActiveSelf());
    EXPECT_FALSE(cooling.pageStart->ActiveSelf());
    CloseAll();

    // Once it is over a join starts a run at stage 0 and plays the matchmaking.
    D().gameCoolOverTime = TimeU::Now() - 1;
    open().OnJoinClick();
    EXPECT_TRUE(app.FramesUntil(
        [&] { return Mgr().GetAlert<WaterChallengeJoinAnimAlert>(std::string(WaterChallengeJoinAnimAlert::kPath)); }));
    EXPECT_EQ(D().status, WaterChallegeData::kRunning);
    EXPECT_EQ(D().currentStageId, 0);
    CloseAll();
}

TEST_F(WaterChallengeWindowsTest, TheMatchmakingAsksForATapOnlyOnceTheHundredAreFound) {
    const std::string path(WaterChallengeJoinAnimAlert::kPath);
    Mgr().ShowAlert(path, AlertOpenAnim::None, AlertDim::Own, {}, WaterChallengeJoinAnimAlert::PreLoad());
    ASSERT_TRUE(app.FramesUntil([&] { return Mgr().GetAlert<WaterChallengeJoinAnimAlert>(path) != nullptr; }));
    WaterChallengeJoinAnimAlert& window = *Mgr().GetAlert<WaterChallengeJoinAnimAlert>(path);
    const Label* prompt = window.continueObj->GetInChildren<Label>(true);
    ASSERT_NE(prompt, nullptr);
    // The prompt's size on the window, whatever the canvas's scale.
    auto promptScale = [&] { return prompt->GetNode().LossyScale().x / window.GetNode().LossyScale().x; };
    // The prompt's pulse must not bring it up while the faces still pop in and taps are held back.
    float largest = 0;
    for (int i = 0; i < 25 && window.clickMask->ActiveSelf(); ++i) {
        largest = std::max(largest, promptScale());
        app.Seconds(0.1);
    }
    EXPECT_LT(largest, 0.01f) << "the prompt to tap shows while the matchmaking runs";
    app.Seconds(6);
    EXPECT_FALSE(window.clickMask->ActiveSelf());
    EXPECT_EQ(window.numTex->Text(), "100/100");
    EXPECT_GT(promptScale(), 0.9f) << "shown once the hundred are found";
    CloseAll();
}

TEST_F(WaterChallengeWindowsTest, TheRaceShowsAsManyHeadsAsThereAreSurvivorsAndTheStagesLeft) {
    const std::vector<int32_t> curve{100, 60, 30, 15, 9, 5, 4, 3};
    const struct {
        int32_t stage;
        int32_t heads;
        std::string message;
    } cases[] = {
        {0, 11, TextU::GetText("2016037")},
        {4, 9, TextU::GetFormatText("2016052", 3)},
        {6, 4, TextU::GetText("2016050")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        AtStage(c.stage, curve);
        WaterChallendeAlert& window = OpenMain(Type::StaticProcess);
        EXPECT_EQ(HeadsShown(window), c.heads) << "the player's and the opponents' among the survivors";
        EXPECT_TRUE(window.heads.front()->root->ActiveSelf()) << "the player is always there";
        EXPECT_EQ(window.playerTex->Text(), fmt::format("{}/100", curve[static_cast<size_t>(c.stage)]));
        EXPECT_EQ(window.stepTex->Text(), fmt::format("{}/7", c.stage));
        EXPECT_EQ(window.winMsgTex->Text(), c.message);
        for (int32_t i = 0; i < 8; ++i)
            EXPECT_EQ(window.platforms[static_cast<size_t>(i)]->root->ActiveSelf(), i >= c.stage) << i;
        CloseAll();
    }
}

TEST_F(WaterChallengeWindowsTest, AnAnimatedOpeningMakesOnlyThePiersAndTheObstacleItCanUse) {
    AtStage(3, {100, 60, 30, 15, 9, 5, 4, 3});
    WaterChallendeAlert& lost = OpenMain(Type::LoseAnim);
    EXPECT_EQ(lost.bridgePierSpinList.size(), 4u) << "piers 3 to 6";
    EXPECT_NE(lost.ChainHammerSpine_Left.Get(), nullptr) << "the hammer that strikes stage 3";
    EXPECT_FALSE(lost.ChainHammerSpine_Left->GetNode().ActiveSelf()) << "hidden until it strikes";
    EXPECT_TRUE(lost.losePage->ActiveSelf());
    EXPECT_FALSE(lost.winPage->ActiveSelf());
    CloseAll();

    WaterChallendeAlert& won = OpenMain(Type::WinStepAnim);
    EXPECT_EQ(won.bridgePierSpinList.size(), 5u) << "piers 2 to 6: the heads leave stage 2";
    EXPECT_EQ(won.ChainHammerSpine_Left.Get(), nullptr);
    EXPECT_EQ(won.stepTex->Text(), "2/7") << "the counter starts a stage lower";
    // The stage turns after about 1.6 s, then the survivors count down over a second.
    app.Seconds(4);
    EXPECT_EQ(won.stepTex->Text(), "3/7");
    EXPECT_EQ(won.playerTex->Text(), "15/100") << "the count ends exactly at the stage's survivors";
    CloseAll();
}

TEST_F(WaterChallengeWindowsTest, DeveloperBuildsNameAPlatformShortOfPlacesAmongTheEight) {
    if constexpr (!DebugMgr::IsDevMode()) GTEST_SKIP() << "the layout is checked in developer builds";
    test::ExpectLoggedErrors({"跳台2胜利位置数量10错误", "跳台5失败位置数量2错误"});
    // The layout is spoiled after the window is made and before it starts, where the check runs.
    Mgr().ShowAlert(MainPath(), AlertOpenAnim::None, AlertDim::Own,
                    OpenedAs<WaterChallendeAlert>([](WaterChallendeAlert& window) {
                        window.platforms[2]->posArr.pop_back();
                        window.platforms[5]->loseArr.pop_back();
                    }),
                    WaterChallendeAlert::Preload(Type::None));
    EXPECT_TRUE(app.FramesUntil([&] { return Mgr().GetAlert<WaterChallendeAlert>(MainPath()) != nullptr; }));
    app.Frames(2);
    const std::vector<std::string> logged = test::LoggedMessages();
    for (std::string_view fault : {"跳台2胜利位置数量10错误", "跳台5失败位置数量2错误"})
        EXPECT_NE(std::find_if(logged.begin(), logged.end(),
                               [&](const std::string& line) { return line.find(fault) != std::string::npos; }),
                  logged.end())
            << fault;
    CloseAll();
}

TEST_F(WaterChallengeWindowsTest, AnUnknownOpenTypeLeavesThePagesAsTheLayoutHasThem) {
    AtStage(2, {100, 60, 30, 15, 9, 5, 4, 3});
    for (auto type : {Type::None, static_cast<Type>(8)}) {
        WaterChallendeAlert& window = OpenMain(type);
        EXPECT_EQ(window.CurStep(), 2);
        EXPECT_TRUE(window.winPage->ActiveSelf());
        EXPECT_FALSE(window.losePage->ActiveSelf());
        EXPECT_EQ(HeadsShown(window), 0);
        CloseAll();
    }
}

TEST_F(WaterChallengeWindowsTest, TheContinuePromptRunsWhatItsOpenerLeftOnceAndOtherwiseCloses) {
    AtStage(1, {100, 60, 30, 15, 9, 5, 4, 3});
    int runs = 0;
    WaterChallendeAlert::staticCallback() = [&runs] { ++runs; };
    WaterChallendeAlert& window = OpenMain(Type::TimeOutLose);
    window.OnContinueClick();
    app.Frames(2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(WaterChallendeAlert::staticCallback()) << "cleared when it ran";
    ASSERT_NE(Mgr().GetAlert(MainPath()), nullptr) << "the window stays under what the action opened";
    window.OnContinueClick();
    app.Frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Mgr().GetAlert(MainPath()), nullptr);
}

TEST_F(WaterChallengeWindowsTest, TheGuideSavesEachStepAsItShowsAndEndsWithTheContinuePrompt) {
    AtStage(0, {100, 60, 30, 15, 9, 5, 4, 3});
    D().guideStep = ActivityGuideStep::ActivityGuideStep_None;
    WaterChallendeAlert& window = OpenMain(Type::StaticProcess);
    const std::string guidePath(WaterChallendeAlert::kGuidePath);
    ASSERT_TRUE(app.FramesUntil([&] { return D().guideStep == ActivityGuideStep::ActivityGuideStep_1; }))
        << "the first step counts as soon as it shows";
    WaterChallengeGuideAlert* guide = Mgr().GetAlert<WaterChallengeGuideAlert>(guidePath);
    ASSERT_NE(guide, nullptr);
    for (auto next : {ActivityGuideStep::ActivityGuideStep_2, ActivityGuideStep::ActivityGuideStep_3}) {
        app.Seconds(0.5);
        guide->bgButton->Click();
        ASSERT_TRUE(app.FramesUntil([&] { return D().guideStep == next; }));
    }
    app.Seconds(0.5);
    guide->bgButton->Click();
    app.Seconds(1.2);
    EXPECT_EQ(Mgr().GetAlert(guidePath), nullptr);
    EXPECT_TRUE(window.tapToContinue->ActiveSelf()) << "the race's prompt follows the guide";
    CloseAll();

    // Opened again at step 2, only the last step shows; a skip finishes the guide.
    D().guideStep = ActivityGuideStep::ActivityGuideStep_1;
    OpenMain(Type::StaticProcess);
    ASSERT_TRUE(app.FramesUntil([&] { return D().guideStep == ActivityGuideStep::ActivityGuideStep_2; }));
    Mgr().GetAlert<WaterChallengeGuideAlert>(guidePath)->OnSkipButton();
    app.Frames(3);
    EXPECT_EQ(D().guideStep, ActivityGuideStep::ActivityGuideStep_3);
    CloseAll();
}

TEST_F(WaterChallengeWindowsTest, ThePrizeCountsTheShareAndTheOtherSurvivors) {
    const std::string path(WaterChallengeRewardsAlert::kPath);
    const struct {
        int32_t survivors;
        std::string share;
    } cases[] = {{3, "3334"}, {100, "100"}, {1, "10000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.survivors);
        AtStage(7, {100, 60, 30, 15, 9, 5, 4, c.survivors});
        Mgr().ShowAlert(path, AlertOpenAnim::None, AlertDim::Own, {}, WaterChallengeRewardsAlert::PreLoad());
        ASSERT_TRUE(app.FramesUntil([&] { return Mgr().GetAlert<WaterChallengeRewardsAlert>(path) != nullptr; }));
        app.Seconds(4);
        WaterChallengeRewardsAlert& window = *Mgr().GetAlert<WaterChallengeRewardsAlert>(path);
        EXPECT_EQ(window.rewardsCoinCountTex->Text(), c.share);
        EXPECT_EQ(window.rewardsPlayerCountTex->Text(), TextU::GetFormatText("2016043", c.survivors - 1));
        EXPECT_FALSE(window.mask->ActiveSelf());
        CloseAll();
    }
}

TEST_F(WaterChallengeWindowsTest, TheRulesPopInAndThenTheirHintToTapShows) {
    const std::string path(WaterChallengeInfoAlert::kPath);
    Mgr().ShowAlert(path, AlertOpenAnim::None, AlertDim::Own, {}, WaterChallengeInfoAlert::PreLoad());
    ASSERT_TRUE(app.FramesUntil([&] { return Mgr().GetAlert<WaterChallengeInfoAlert>(path) != nullptr; }));
    WaterChallengeInfoAlert& rules = *Mgr().GetAlert<WaterChallengeInfoAlert>(path);
    const CanvasGroup* hint = rules.tapToContinue->GetNode().Get<CanvasGroup>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->alpha, 0.0f) << "hidden while the blocks pop in";
    EXPECT_TRUE(rules.mask->ActiveSelf());
    app.Seconds(2);
    EXPECT_FALSE(rules.mask->ActiveSelf());
    for (const Ref<Node>& block : rules.aniObjs) EXPECT_FLOAT_EQ(block->LocalScale().x, 1.0f);
    EXPECT_GT(hint->alpha, 0.3f) << "the hint's clip brings up the alpha that hid it";
    CloseAll();
}

TEST(WaterChallengeInfoAlertTest, TheRuleBlocksSpreadWithTheScreenAndLessWithABanner) {
    const struct {
        float height;
        bool banner;
        float spacing;
    } cases[] = {{2400, true, 120}, {2160, false, 90}, {2160, true, 60}, {1920, true, 20}, {1800, false, 60}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(WaterChallengeInfoAlert::SpacingFor(c.height, c.banner), c.spacing) << c.height << c.banner;
}

// A tablet's screen is too short for the map laid out for a phone: it is fitted between the timer and the page's
// plate, the prize box beside the finish, and nothing of the race stands on another part.
TEST(WaterChallengeOnATablet, TheMapStandsBetweenTheTimerAndThePagesPlate) {
    test::TestApp tablet({1536, 2048});
    PlayerData::Instance().SetMaxUnlockLevelId(30);
    RunNewRace(ActivityGuideStep::ActivityGuideStep_3);
    const WaterChallendeAlert* window = OpenRaceWindow(tablet);
    ASSERT_NE(window, nullptr);
    const Node& root = window->GetNode();
    auto rect = [&](std::string_view at) {
        Node* node = root.Find(at);
        EXPECT_NE(node, nullptr) << at;
        return node ? RectTransform::Of(*node).WorldRect() : Rect{};
    };
    const Rect timer = rect("Root/TopLayout/TopAnimRoot/Timer");
    const Rect counters = rect("Root/TopLayout/TopAnimRoot/Counters/Players");
    const Rect plate = rect("Root/WinPage/Plate");
    const Rect finish = rect("Root/BottomLayout/Map/Final/Island");
    const Rect start = rect("Root/BottomLayout/Map/Start");
    const Rect box = rect("Root/BigRewardLayout/Box");
    EXPECT_LE(finish.max.y, timer.min.y) << "the finish stands under the timer";
    EXPECT_GE(start.min.y, plate.max.y) << "the start stands over the page's plate";
    EXPECT_LE(box.max.y, counters.min.y) << "the prize box stands clear of the counters";
    EXPECT_TRUE(box.min.x >= timer.max.x || box.max.y <= timer.min.y) << "and of the timer";
    EXPECT_GE(window->BottomLayout->LocalScale().x, 0.5f) << "not shrunk to a toy";
}

// A tall phone shows a banner at the screen's foot under the race, and the continue prompt over the banner: the page's
// plate, whose message the banner hid, stands over them both.
TEST(WaterChallengeWithABanner, ThePagesPlateStandsOverTheBannerAndThePrompt) {
    constexpr float kBannerHeight = 140;
    test::TestApp phone({1080, 2400});
    PlayerData::Instance().SetMaxUnlockLevelId(30);
    ADNormalMgr::State().gBanner_IsLogicShowing = true;
    ASSERT_TRUE(ADU::IsMatchAdShowEnv_Banner());
    RunNewRace(ActivityGuideStep::ActivityGuideStep_3);
    const WaterChallendeAlert* window = OpenRaceWindow(phone);
    ASSERT_NE(window, nullptr);
    const Node& root = window->GetNode();
    const RectTransform& prompt = RectTransform::Of(*window->tapToContinue);
    EXPECT_EQ(prompt.AnchoredPosition().y, 210.0f) << "raised over the banner";
    const float promptTop = prompt.AnchoredPosition().y + prompt.Height() / 2;
    for (std::string_view plate : {"Root/WinPage/Plate", "Root/LosePage/Plate"}) {
        const RectTransform& box = RectTransform::Of(*root.Find(plate));
        EXPECT_GE(box.AnchoredPosition().y - box.Height() / 2, std::max(promptTop, kBannerHeight)) << plate;
    }
}

// Each step's bubble holds its text at the text's own size, three lines of Thai too, and stays on the screen; the
// stylist stands on the screen beside it, her head (the top of her picture) off the bubble.
class WaterChallengeGuideFit : public testing::TestWithParam<glm::ivec2> {};

TEST_P(WaterChallengeGuideFit, TheBubbleHoldsItsTextAndTheStylistStandsBesideIt) {
    test::TestApp app(GetParam());
    FontMgr::Instance().Init();
    LangMgr::Init();
    ASSERT_TRUE(app.FramesUntil([] { return LangMgr::isLanguageReady() && FontMgr::Instance().IsDefaultFontReady; }));
    PlayerData::Instance().SetMaxUnlockLevelId(30);
    AlertMgr& windows = *AlertMgr::Instance();
    const std::string guidePath(WaterChallendeAlert::kGuidePath);
    for (const LangType language : {LangType::TH, LangType::DE, LangType::RU, LangType::JP}) {
        SCOPED_TRACE(static_cast<int>(language));
        LangMgr::SetCurrentLangType(language);
        ASSERT_TRUE(
            app.FramesUntil([&] { return LangMgr::isLanguageReady() && LangMgr::CurrentLangType() == language; }));
        RunNewRace(ActivityGuideStep::ActivityGuideStep_None);
        WaterChallegeData& water = WaterChallegeData::Instance();
        WaterChallendeAlert::Open(Type::StaticProcess);
        for (int step = 1; step <= 3; ++step) {
            SCOPED_TRACE(step);
            ASSERT_TRUE(app.FramesUntil([&] { return static_cast<int>(water.guideStep) == step; }));
            app.Seconds(0.5);
            WaterChallengeGuideAlert& guide = *windows.GetAlert<WaterChallengeGuideAlert>(guidePath);
            Node& role = guide.guideRoleAndTextUI->GetNode();
            const Label& text = *guide.guideRoleAndTextUI->dialogText;
            const Rect screen = RectTransform::Of(guide.GetNode()).WorldRect();
            const Rect bubble = RectTransform::Of(*role.Find("Bubble")).WorldRect();
            const Rect figure = RectTransform::Of(*role.Find("Guide")).WorldRect();
            EXPECT_EQ(text.ShownFontSize(), text.fontSize) << "shrunk to fit: " << text.Text();
            for (const Rect& shown : {bubble, figure}) {
                EXPECT_GE(shown.min.x, screen.min.x);
                EXPECT_LE(shown.max.x, screen.max.x);
            }
            const glm::vec2 head{figure.Center().x, figure.max.y};
            EXPECT_FALSE(bubble.Contains(head)) << "her head on the bubble";
            EXPECT_TRUE(figure.Center().x < bubble.min.x || figure.Center().x > bubble.max.x) << "she stands beside it";
            guide.bgButton->Click();
        }
        app.Seconds(1.2);
        windows.CloseAllAlert();
        app.Frames(3);
    }
}

INSTANTIATE_TEST_SUITE_P(PhonesAndATablet, WaterChallengeGuideFit,
                         testing::Values(glm::ivec2{1080, 1920}, glm::ivec2{1080, 2400}, glm::ivec2{1536, 2048}),
                         [](const testing::TestParamInfo<glm::ivec2>& size) {
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

}  // namespace
}  // namespace vr
