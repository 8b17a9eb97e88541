// The main screen: its counters follow the player, a won level's stars and coins fly into them before touches come
// back, the touch blocker is a switch, the dress-up hiding of the hubs, the button columns that fit the room, and the
// dress button's two roads, the release-test mode's buttons; the start button's word is outlined to match a hard
// level's button.
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "debug/LevelSelectView.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "main/MainSceneUI.h"
#include "meta/daily/RemoveAdData.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressGuideAlert.h"
#include "meta/dress/DressLogic.h"
#include "meta/dress/DressU.h"
#include "meta/dress/StoryData.h"
#include "meta/dress/StoryLogic.h"
#include "meta/dress/task/DressTaskAlert.h"
#include "play/flow/windows/GameStartAlert.h"
#include "services/ABMgr.h"
#include "ui/AlertMgr.h"
#include "ui/dialogs/CommonDialogs.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/DesignTables.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

struct MainSceneUITest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path{MainSceneUI::kPath};

    MainSceneUITest() { test::LoadDesignTables(app); }

    MainSceneUI& Open() {
        mgr.ShowAlert_Canvas(path, CanvasType::MainUI, AlertOpenAnim::None, AlertDim::None);
        app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; });
        auto* screen = mgr.GetAlert<MainSceneUI>(path);
        EXPECT_NE(screen, nullptr);
        app.Frames(2);
        return *screen;
    }
    static std::string Text(const Ref<Label>& label) { return label ? label->Text() : "(none)"; }
    static std::string Coins(MainSceneUI& screen) { return Text(screen.coinBar->coinCountText); }
    static std::string Stars(MainSceneUI& screen) { return Text(screen.starBar->starCountText); }
    static bool Blocked(MainSceneUI& screen) { return screen.forbidClickNode->ActiveSelf(); }
};

TEST_F(MainSceneUITest, TheCountersShowThePlayersValuesAndTheStartButtonTheNextLevel) {
    PlayerData& player = PlayerData::Instance();
    player.SetCoinCount(1234);
    GameMgr::currShowCoinCount() = 1234;
    player.SetStarCount(7);
    player.SetMaxUnlockLevelId(12);
    MainSceneUI& screen = Open();
    EXPECT_EQ(Coins(screen), "1234");
    EXPECT_EQ(Stars(screen), "7");
    ASSERT_TRUE(screen.startGameBtn) << "the start button is built under the bottom hub";
    EXPECT_EQ(Text(screen.startGameBtn->txtLevel), "12");
    EXPECT_EQ(screen.startGameBtn->GetNode().Name(), screen.GetNode().Name()) << "named as the window, for the guide";
    EXPECT_FALSE(Blocked(screen));
}

// Once every level is won the button turns grey and a press only says so.
TEST_F(MainSceneUITest, AfterTheLastLevelTheButtonIsGreyAndAPressShowsTheTipAlone) {
    PlayerData::Instance().SetMaxUnlockLevelId(1001);
    MainSceneUI& screen = Open();
    ASSERT_TRUE(screen.startGameBtn);
    StartGameBtn& button = *screen.startGameBtn;
    EXPECT_EQ(Text(button.txtLevel), "1001");
    ASSERT_EQ(button.btnBgSpriteList.size(), 4u);
    EXPECT_EQ(button.startLevelBtn->picture, button.btnBgSpriteList[3]);
    screen.OnLevelStartButton();
    const std::string tipPath(TipAlert::kPath);
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<TipAlert>(tipPath) != nullptr; }));
    EXPECT_EQ(mgr.GetAlert<TipAlert>(tipPath)->txtTip->Text(), TextU::GetText("1002020")) << "every level is done";
    app.Frames(5);
    EXPECT_FALSE(mgr.IsAlertOpening(std::string(GameStartAlert::kPath))) << "no level is left to start";
}

// A level file that cannot be played is refused (and logged with its file); the player is told so, and the button
// stays as it was, so that a second press tries again.
TEST_F(MainSceneUITest, ALevelThatIsRefusedIsToldAndTheButtonStaysUsable) {
    std::filesystem::create_directories(app.Folder() / "Configs/Level");
    std::ofstream(app.Folder() / "Configs/Level/13.json") << R"({"stepLimit": 0, "mapRow": 9, "mapCol": 9})";
    test::ExpectLoggedErrors({"Configs/Level/13"});
    PlayerData::Instance().SetMaxUnlockLevelId(13);
    MainSceneUI& screen = Open();
    const std::string tipPath(TipAlert::kPath);
    for (int press = 0; press < 2; ++press) {
        screen.OnLevelStartButton();
        ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<TipAlert>(tipPath) != nullptr; })) << press;
        EXPECT_EQ(mgr.GetAlert<TipAlert>(tipPath)->txtTip->Text(), TextU::GetText("2003050"));
        EXPECT_FALSE(mgr.IsAlertOpening(std::string(GameStartAlert::kPath)));
        app.FramesUntil([&] { return mgr.GetAlert(tipPath) == nullptr; });
    }
}

// The button's word takes the outline of the background that a hard or super-hard level gives the button.
struct StartButtonLookTest : MainSceneUITest {
    void ExpectPlayOutlined(int32_t level, size_t background, glm::vec3 outline) {
        FontMgr::Instance().Init();  // the named outlines come with the fonts
        LangMgr::Init();
        ASSERT_TRUE(
            app.FramesUntil([] { return LangMgr::isLanguageReady() && FontMgr::Instance().IsDefaultFontReady; }));
        PlayerData::Instance().SetMaxUnlockLevelId(level);
        MainSceneUI& screen = Open();
        ASSERT_TRUE(screen.startGameBtn);
        StartGameBtn& button = *screen.startGameBtn;
        ASSERT_TRUE(button.txtCaption);
        ASSERT_TRUE(app.FramesUntil([&] {
            return button.startLevelBtn->picture == button.btnBgSpriteList[background] &&
                   glm::all(glm::epsilonEqual(glm::vec3(button.txtCaption->outlineColor), outline, 0.01f));
        })) << "the caption's outline is "
            << button.txtCaption->outlineColor.r << " " << button.txtCaption->outlineColor.g << " "
            << button.txtCaption->outlineColor.b;
    }
};

TEST_F(StartButtonLookTest, PlayIsOutlinedInPurpleOnAHardLevelsButton) {
    ExpectPlayOutlined(14, 1, glm::vec3(140, 30, 240) / 255.0f);
}

TEST_F(StartButtonLookTest, PlayIsOutlinedInRedOnASuperHardLevelsButton) {
    ExpectPlayOutlined(10, 2, glm::vec3(160, 0, 0) / 255.0f);
}

TEST_F(MainSceneUITest, AWonLevelsStarAndCoinsFlyInBeforeTouchesComeBack) {
    PlayerData& player = PlayerData::Instance();
    player.SetMaxUnlockLevelId(2);
    player.SetCoinCount(140);
    player.SetStarCount(5);
    GameMgr::lastLevelHadGetCoinCount() = 40;
    GameMgr::mLastLevelWinStarCount() = 1;
    GameMgr::isNeedFlyCoinOrStar() = true;
    MainSceneUI& screen = Open();
    EXPECT_EQ(Coins(screen), "100") << "the coins from before the win";
    EXPECT_EQ(Stars(screen), "4") << "the stars from before the win";
    app.Seconds(1.0);
    EXPECT_EQ(Coins(screen), "100") << "nothing has flown within the first second";
    EXPECT_TRUE(GameMgr::isNeedFlyCoinOrStar());
    ASSERT_TRUE(app.FramesUntil([] { return !GameMgr::isNeedFlyCoinOrStar(); }, std::chrono::seconds(20)));
    EXPECT_EQ(Coins(screen), "140");
    EXPECT_EQ(Stars(screen), "5");
    EXPECT_FALSE(Blocked(screen)) << "touches are back once the rewards have landed";
}

// Unlimited-life time handed back after an ad tells the life bar, which shows it at once.
TEST_F(MainSceneUITest, LifeTimeGivenBackAfterAnAdShowsOnTheLifeBar) {
    PlayerData& player = PlayerData::Instance();
    player.SetLifeEndlessEndTime(0);
    player.SetLifeCount(3);
    MainSceneUI& screen = Open();
    LifeBar& bar = *screen.lifeBar;
    ASSERT_TRUE(bar.lifeEndlessImg);
    EXPECT_FALSE(bar.lifeEndlessImg->ActiveSelf());
    player.AddEndlessLifeTime_OnlyForADFix(60'000);
    EXPECT_TRUE(bar.lifeEndlessImg->ActiveSelf());
}

// Banners come from level 4 on, and the bottom hub makes room for one; an ad-free player keeps it low.
TEST_F(MainSceneUITest, TheBottomHubRisesForABannerFromLevelFourUnlessAdsAreGone) {
    struct Case {
        int32_t level;
        bool adFree;
        float rise;
    };
    for (const Case c : {Case{3, false, 0}, Case{4, false, 130}, Case{4, true, 0}}) {
        PlayerData::Instance().SetMaxUnlockLevelId(c.level);
        RemoveAdData::Instance().isHadBuy = c.adFree;
        MainSceneUI& screen = Open();
        EXPECT_FLOAT_EQ(screen.bottomHub->LocalPosition().y - screen.bottomPos.y, c.rise) << c.level << c.adFree;
        mgr.CallBaseAlert_OnCloseBtn(path, false);
        app.Seconds(0.5);
    }
}

// The release-test mode's two buttons show and hide together in a developer build, and the quick-level one opens
// the level list.
TEST_F(MainSceneUITest, TheReleaseTestModesQuickLevelButtonOpensTheLevelList) {
    MainSceneUI& screen = Open();
    ObserverMgr::Notify_WithArray("MainSceneUI_RTABForce", true);
    app.Frames(1);
    ASSERT_TRUE(screen.releaseTestQuickLevelBtn->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(screen.releaseTestBtn->GetNode().ActiveInHierarchy());
    screen.releaseTestQuickLevelBtn->Click();
    EXPECT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(std::string(LevelSelectView::kPath)) != nullptr; }));
    ObserverMgr::Notify_WithArray("MainSceneUI_RTABForce", false);
    app.Frames(1);
    EXPECT_FALSE(screen.releaseTestQuickLevelBtn->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(screen.releaseTestBtn->GetNode().ActiveInHierarchy());
}

TEST_F(MainSceneUITest, TheTouchBlockerIsASwitchNotACounter) {
    MainSceneUI& screen = Open();
    MainSceneUIEx::SetTouchEnable(&screen, false);
    MainSceneUIEx::SetTouchEnable(&screen, false);
    EXPECT_TRUE(Blocked(screen));
    MainSceneUIEx::SetTouchEnable(&screen, true);
    EXPECT_FALSE(Blocked(screen));
    MainSceneUIEx::SetTouchEnable(nullptr, false);
}

TEST_F(MainSceneUITest, DressModeSendsTheHubsAwayAndAQuickReturnKeepsTheScreen) {
    MainSceneUI& screen = Open();
    ObserverMgr::Notify_WithArray("MainSceneUI_HideBtn", true);
    EXPECT_EQ(screen.topHub->LocalPosition().z, 0) << "a payload of one element is ignored";
    ObserverMgr::Notify_WithArray("MainSceneUI_HideBtn", true, false);
    for (const Ref<Node>* hub : {&screen.topHub, &screen.bottomHub, &screen.leftHub, &screen.rightHub})
        EXPECT_EQ((*hub)->LocalPosition().z, MainSceneUI::kHiddenHubZ);
    app.Seconds(0.5);
    ObserverMgr::Notify_WithArray("MainSceneUI_HideBtn", false, false);
    app.Seconds(1.0);
    EXPECT_TRUE(screen.rootObj->ActiveSelf()) << "showing again within the second cancels the root's hiding";
    EXPECT_EQ(screen.bottomHub->LocalPosition().z, 0);
    ObserverMgr::Notify_WithArray("MainSceneUI_HideBtn", true, false);
    app.Seconds(1.1);
    EXPECT_FALSE(screen.rootObj->ActiveSelf()) << "the root goes a second after the hubs";
}

// Dress mode entered and left by hand: the screen goes back and its root hides a second later; leaving brings the
// root back at once and the star counter up to date.
TEST_F(MainSceneUITest, DressModeByHandHidesTheScreenAndLeavingRefreshesTheStars) {
    MainSceneUI& screen = Open();
    screen.EnterDressModule(true);
    EXPECT_EQ(screen.animState(), 2);
    app.Seconds(1.1);
    EXPECT_FALSE(screen.rootObj->ActiveSelf());
    PlayerData::Instance().SetStarCount(7);
    screen.OnEventExitDressModule({});
    EXPECT_EQ(screen.animState(), 1);
    EXPECT_TRUE(screen.rootObj->ActiveSelf());
    EXPECT_EQ(Stars(screen), "7");
    app.Seconds(0.5);
    EXPECT_TRUE(screen.rootObj->ActiveSelf());
}

// The left column gets room for four rows and some of its entries; it scrolls only when they do not fit.
TEST_F(MainSceneUITest, AColumnScrollsOnlyWhenItsButtonsDoNotFit) {
    MainSceneUI& screen = Open();
    ScrollView& scroll = *screen.leftBtnScroll;
    RectTransform& viewport = *scroll.Viewport();
    Node& content = scroll.Content()->GetNode();
    const float canvasScale = mgr.canvas_MainUI->GetNode().LocalScale().x;
    const float h = ScreenU::GetPadMainLeftRightHubScale(true) * canvasScale * screen.GetNode().LocalScale().x;
    const glm::vec3 top = viewport.GetNode().WorldPosition();
    const glm::vec3 bottom = screen.bottomHub->WorldPosition();
    screen.bottomHub->SetWorldPosition({bottom.x, top.y - canvasScale * 100 - 4.5f * 220 * h, bottom.z});
    const auto activate = [&](int count) {
        int n = 0;
        for (const auto& child : content.Children()) child->SetActive(n++ < count);
        screen.RefreshLeftBtnScroll();
    };
    activate(3);
    EXPECT_FALSE(scroll.Enabled());
    EXPECT_FALSE(screen.leftScrollMark->ActiveSelf());
    activate(6);
    EXPECT_TRUE(scroll.Enabled());
    EXPECT_TRUE(screen.leftScrollMark->ActiveSelf());
    EXPECT_FLOAT_EQ(viewport.Height(), 890);
    app.Frames(2);
    EXPECT_EQ(screen.leftScrollMark->LocalScale().y, 1) << "more lies below";
    RectTransform& box = *scroll.Content();
    box.SetAnchoredPosition({box.AnchoredPosition().x, box.Height() - viewport.Height()});
    app.Frames(1);
    EXPECT_EQ(screen.leftScrollMark->LocalScale().y, -1) << "at the end the mark turns to point back up";
}

TEST_F(MainSceneUITest, TheRightColumnShowsFiveButtonsAndCountsEachOnce) {
    MainSceneUI& screen = Open();
    Node& content = screen.rightBtnScroll->Content()->GetNode();
    for (const auto& child : content.Children()) child->SetActive(true);
    screen.RefreshMainRightBtnVisible();
    int shown = 0;
    for (const auto& child : content.Children()) shown += child->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 5);
    EXPECT_TRUE(screen.battlePassBtnRoot->ActiveSelf()) << "the battle pass keeps its place among the five";
    EXPECT_FALSE(screen.endlessBtnRoot->ActiveSelf()) << "the last one in the order gives way";
}

// Both columns find their entries in their content, where the fitting counts them, and put them in the set order.
TEST_F(MainSceneUITest, TheColumnsSortTheirEntriesByTheOrderLists) {
    MainSceneUI& screen = Open();
    Node& left = screen.leftBtnScroll->Content()->GetNode();
    left.Find("WaterChallengeBtnRoot")->SetSiblingIndex(0);
    screen.RefreshMainBtnSort();
    std::vector<std::string> names;
    for (const Ref<Node>& entry : screen.leftBtnList) names.push_back(entry->Name());
    const std::vector<std::string> order = MainSceneUI::leftOrderNameList();
    std::vector<std::string> expected;
    for (const std::string& name : order)
        if (left.Find(name)) expected.push_back(name);
    EXPECT_EQ(names, expected);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(left.Children().front()->Name(), expected.front());
    EXPECT_EQ(left.Find("WaterChallengeBtnRoot")->SiblingIndex(), static_cast<int>(expected.size()) - 1);
}

TEST_F(MainSceneUITest, TheCoinHitEffectTakesItselfAway) {
    Node* effect = AddressU::GetTemplates().InstantiateNow("Effects/Particle/UI/MainScene_high/CoinCollectParticle_Hit",
                                                           &app.GetEngine().GetWorld().SceneRoot());
    ASSERT_NE(effect, nullptr);
    Ref<Node> placed(*effect);
    app.Seconds(1.2);
    EXPECT_FALSE(placed);
}

// The dress-up room asks the button to look again once a step is paid for; a glow it keeps would promise a task the
// player can no longer afford.
TEST_F(MainSceneUITest, TheDressButtonsGlowFollowsTheStarsWhenTheRoomAsksItToLookAgain) {
    ABMgr::abVersion_DressTaskBtnEffect() = 1;
    PlayerData::Instance().SetDressChapterId(1);
    DressData::Instance().finishedStepIdList.clear();
    const int32_t cheapest = DressLogic::GetShowingStepMinStarCount();
    ASSERT_GT(cheapest, 0);
    ASSERT_LT(cheapest, 100);
    PlayerData::Instance().SetStarCount(cheapest);
    MainSceneUI& screen = Open();
    Node& glow = *screen.dressTaskBtn->bgParticle;
    EXPECT_TRUE(glow.ActiveSelf());
    PlayerData::Instance().SetStarCount(cheapest - 1);
    for (const char* event : {"MainSceneUI_RefreshDressTaskBtn_NormalView", "MainSceneUI_RefreshDressTaskBtn"}) {
        glow.SetActive(true);
        ObserverMgr::Notify_WithArray(event);
        EXPECT_FALSE(glow.ActiveSelf()) << event;
    }
}

// The dress button opens the task window while the chapter has tasks left, where the guide that pointed at the button
// moves on to the first task, and plays the chapter's finish story once every task is done.
TEST_F(MainSceneUITest, TheDressButtonOpensTheTasksOrTheFinishedChaptersStory) {
    MainSceneUI& screen = Open();
    PlayerData::Instance().SetDressChapterId(3);
    DressData& dress = DressData::Instance();
    dress.finishedStepIdList.clear();
    DressU::ShowDressGuide(DressGuideStep::Step1, &screen.dressTaskBtn->GetNode());
    app.FramesUntil([&] { return mgr.GetAlert(std::string(DressGuideAlert::kPath)) != nullptr; });
    ASSERT_NE(mgr.GetAlert(std::string(DressGuideAlert::kPath)), nullptr);

    screen.OnDressButton();
    app.Seconds(1);
    EXPECT_EQ(dress.guideStep, DressGuideStep::Step2) << "the guide left the button for the task window's first row";
    EXPECT_NE(mgr.GetAlert(std::string(DressTaskAlert::kPath)), nullptr);
    EXPECT_EQ(StoryLogic::Instance().storyType, StoryType::None);
    mgr.CallBaseAlert_OnCloseBtn(std::string(DressTaskAlert::kPath), false);
    app.Seconds(1);

    for (const DressStepPtr& step : DressConfig::CurrentChapter()->stepConfigList)
        dress.finishedStepIdList.push_back(step->stepId);
    StoryData::Instance().hasShowFinishStory = false;
    screen.OnDressButton();
    app.Seconds(1);
    EXPECT_EQ(mgr.GetAlert(std::string(DressTaskAlert::kPath)), nullptr);
    EXPECT_EQ(StoryLogic::Instance().storyType, StoryType::DressFinish);
}

}  // namespace
}  // namespace vr
