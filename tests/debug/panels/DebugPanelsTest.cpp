// The debug hub and its windows, opened from their templates in a headless game: what each switch stores, how it
// labels itself, and the places where the tools keep the player's records sound.
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/text/TextU.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "debug/DebugData.h"
#include "debug/ReleaseTestData.h"
#include "debug/VideoMakeData.h"
#include "debug/panels/DebugLabels.h"
#include "debug/panels/MainDebugHub.h"
#include "debug/panels/MainDebugModuleAlert.h"
#include "debug/panels/MainDebugRmTestAlert.h"
#include "debug/panels/MainDebug_FuncAlert.h"
#include "debug/panels/SmallDebugPanels.h"
#include "engine/scene/World.h"
#include "engine/widgets/TextInput.h"
#include "main/guide/GuideMgr.h"
#include "play/SuperColorData.h"
#include "services/OnlineConfigMgr.h"
#include "services/SeasonRecord.h"
#include "services/ads/ADIDU.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADNormalMgr.h"
#include "support/DebugGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vr {
namespace {

struct DebugPanelsTest : test::DebugGameTest {
    MainDebugHub& Hub() { return Panel<MainDebugHub>("Prefabs/UI/MainScene/Debug/MainDebugHub"); }
    static std::string Text(const Label* label) { return label ? label->Text() : "<none>"; }
    static glm::vec4 Colour(const Label* label) { return label ? label->color : glm::vec4(-1); }
};

// The ad switch steps through three modes, and a press has to change four things together: the
// label's text, its colour, the stored mode and the banner. The banner must be judged by the new
// mode, so each press checks both the hub's own banner state and what ADMgr reports.
TEST_F(DebugPanelsTest, TheAdSwitchCyclesItsModeStoresItAndTheBannerFollowsTheModeJustChosen) {
    PlayerData::Instance().SetMaxUnlockLevelId(10);
    World& world = app->GetEngine().GetWorld();
    ASSERT_NE(app->GetEngine().GetTemplates().InstantiateNow("ui/ads/ADMgr", &world.PersistentRoot()), nullptr);
    ADIDU::InitSelfMedConfig();
    ADMgr::InitSDK();
    app->Seconds(2);
    MainDebugHub& hub = Hub();
    Label* mode = DebugLabels::Of(hub.adSwitchBtn.Get());
    EXPECT_EQ(Text(mode), "广告正常");
    EXPECT_EQ(Colour(mode), debugcolor::kWhite);

    // What one press must leave behind. The stored value is compared with AD_ForceShowMode.
    struct Press {
        const char* label;
        glm::vec4 colour;
        int32_t stored;
        bool bannerWanted;
    };
    // The hub opens in mode 0, so the rows list the results of the presses, not the starting
    // state. Three presses go 0 to 1 to 2 and back to 0; the fourth gives 1 again, which shows
    // that the cycle goes on after wrapping.
    const std::vector<Press> presses{{"广告强开", debugcolor::kRed, 1, true},
                                     {"广告强关", debugcolor::kGrey, 2, false},
                                     {"广告正常", debugcolor::kWhite, 0, true},
                                     {"广告强开", debugcolor::kRed, 1, true}};
    for (const Press& press : presses) {
        hub.OnAdSwitchBtn();
        EXPECT_EQ(Text(mode), press.label);
        EXPECT_EQ(Colour(mode), press.colour);
        EXPECT_EQ(DebugData::Instance().AD_ForceShowMode, press.stored);
        // The switch state runs opposite to the flag: 0 is a wanted banner and 1 is one switched
        // off. The banner's own button is not pressed in this loop, so a change here comes from
        // the ad mode.
        EXPECT_EQ(hub.bannerSwitchState, press.bannerWanted ? 0 : 1) << press.label;
        // Back from "forced off", the banner is asked for under the new mode and shows.
        EXPECT_EQ(ADMgr::IsBannerLogicShowing(), press.bannerWanted) << press.label;
    }
    // The last press left mode 1 with the banner state at 0, and the banner button's label has to
    // agree although that button was never pressed.
    EXPECT_EQ(Text(DebugLabels::Of(hub.bannerSwitchBtn.Get())), "banner开");
}

TEST_F(DebugPanelsTest, TheHubFoldsAndShowsOneToolPanelAtATimeAndKeepsTheFoldAcrossARestart) {
    MainDebugHub& hub = Hub();
    // The fold is read from the group's first child and not from the group node, so the group must
    // have children before its state can be tested.
    const Node* group = hub.debugLevelGo.Get();
    ASSERT_NE(group, nullptr);
    ASSERT_FALSE(group->Children().empty());
    EXPECT_FALSE(group->Children().front()->ActiveSelf()) << "a first install starts folded";
    hub.OnDebugShowBtn();
    EXPECT_TRUE(group->Children().front()->ActiveSelf());

    // The tool panels exclude each other: opening the second has to hide the first. Pressing the
    // button of the panel already open closes it, so the auto test button is pressed twice.
    hub.OnDebugDropEndBtn();
    EXPECT_TRUE(hub.dropTest.Get()->ActiveSelf()) << "the two tuning buttons show each other's panel";
    hub.OnDebugAutoTestLevelBtn();
    EXPECT_TRUE(hub.autoRunTest.Get()->ActiveSelf());
    EXPECT_FALSE(hub.dropTest.Get()->ActiveSelf());
    hub.OnDebugAutoTestLevelBtn();
    EXPECT_FALSE(hub.autoRunTest.Get()->ActiveSelf());

    // The flag has to survive in storage, as the game is started anew. The hub is fetched again
    // for the same reason: the reference taken above belongs to the game before the restart.
    Launch();
    EXPECT_TRUE(DebugData::Instance().DebugExpandMain);
    EXPECT_TRUE(Hub().debugLevelGo.Get()->Children().front()->ActiveSelf());
}

// The load-test button asks for a picture by address; one the game does not ship is a logged error (the test's log
// fails on it), which the monkey found the button raising.
TEST_F(DebugPanelsTest, TheLoadTestButtonFindsThePictureItAsksFor) {
    MainDebugHub& hub = Hub();
    hub.OnDebugBtn1();
    app->Frames(5);
    EXPECT_TRUE(app->GetEngine().Assets().Exists(MainDebugHub::kLoadTestSprite));
}

// A typed id that is not one document's name (empty, or a path) is refused with the panel's toast and copies
// nothing; it is the tester's typing, not a fault of the game, so nothing is logged as an error.
TEST_F(DebugPanelsTest, TheSaveCopyRefusesAnIdThatIsNotOneDocumentsName) {
    auto& panel = Open<MainDebug_GMAlert>(MainDebugHub::kGMAlert);
    // The unlocked level is the witness that nothing was copied. It is read once before the loop
    // and compared after every refusal, a few frames later, so that a change arriving after the
    // call would also show.
    const int32_t level = PlayerData::Instance().MaxUnlockLevelId();
    for (const char* typed : {"", "../Player", "a/b"}) {
        if (TextInput* input = panel.playerId_InputField.Get()) input->SetText(typed);
        panel.OnDebugSynchronousPlayerData();
        app->Frames(3);
        EXPECT_EQ(PlayerData::Instance().MaxUnlockLevelId(), level) << typed;
    }
}

TEST_F(DebugPanelsTest, TheReleaseTestPanelCyclesTheGroupAndTierAndItsResetHoldsAfterARestart) {
    // Stored before the panel opens, so that it starts on the highest tier and the single press
    // further down wraps from 4 to 0.
    PrefsDB::SetForcePerformLevel(4);
    auto& panel = Open<MainDebugRmTestAlert>(MainDebugRmTestAlert::kPath);
    EXPECT_EQ(Text(panel.abText.Get()), TextU::GetText("2119001"));

    // Each pair holds the label's text id and the group stored by that press. The panel starts on
    // group 0, so the first press is expected to give 1 and the third returns to 0.
    const std::vector<std::pair<const char*, int32_t>> groups{{"2119002", 1}, {"2119003", 2}, {"2119001", 0}};
    for (const auto& [textId, stored] : groups) {
        panel.OnABTestBtn();
        EXPECT_EQ(Text(panel.abText.Get()), TextU::GetText(textId));
        EXPECT_EQ(ReleaseTestData::Instance().ABForceGroup, stored);
    }

    panel.OnForceLowModeOpen();
    EXPECT_EQ(PrefsDB::ForcePerformLevel(), 0) << "from the highest tier back to none";
    EXPECT_EQ(Colour(DebugLabels::Of(panel.forceLowModeBtn.Get())), debugcolor::kWhite);

    // The reset is stored and shown at once: neither the open panel nor a restart brings group B back.
    panel.OnABTestBtn();
    // Two presses take the group from 0 to 2, so the reset has a value to clear.
    panel.OnABTestBtn();
    panel.OnResetAllSettingsBtn();
    EXPECT_EQ(Text(panel.abText.Get()), TextU::GetText("2119001"));
    Launch();
    EXPECT_EQ(ReleaseTestData::Instance().ABForceGroup, 0);
    auto& again = Open<MainDebugRmTestAlert>(MainDebugRmTestAlert::kPath);
    EXPECT_EQ(Text(again.abText.Get()), TextU::GetText("2119001"));
    // This press tells a true reset from one that only changed the label: from 0 it gives 1, while
    // a surviving group 2 would wrap to 0.
    again.OnABTestBtn();
    EXPECT_EQ(ReleaseTestData::Instance().ABForceGroup, 1) << "the next press starts from no group";
}

TEST_F(DebugPanelsTest, TheModulePanelMovesTheWindowsAndOnlyTheTutorialRowTouchesTheTutorial) {
    GuideMgr::IsGuideEnable() = true;
    // Mode 2 is the closed state, as the merge row shows below. It is set before the panel opens
    // so that the first refresh already meets a closed row.
    DebugData::Instance().ForceMode_StageReward = 2;
    auto& panel = Open<MainDebugModuleAlert>(MainDebugHub::kModuleAlert);
    EXPECT_TRUE(GuideMgr::IsGuideEnable()) << "opening refreshes every row, and the closed collection row is no guide";

    // Read once, with no frame run before the presses, because the window ends are compared with
    // it to the millisecond.
    const int64_t now = TimeU::Now();
    panel.OnMergeCloseBtn();
    EXPECT_EQ(OnlineConfigMgr::Instance().MergeOpenEndTime, now - MainDebugModuleAlert::kClosedAgoMs);
    EXPECT_EQ(DebugData::Instance().ForceMode_Merge, 2);
    panel.OnWinStreakOpenBtn();
    EXPECT_EQ(OnlineConfigMgr::Instance().WinningStreakOpenEndTime, now + MainDebugModuleAlert::kForcedSpanMs);

    // A later answer of the online configuration gets the same forces laid over it.
    OnlineConfigMgr::Instance().MergeOpenEndTime = OnlineConfigMgr::kOpenEnd;
    // The answer names no module, so the closed window can only come from the stored force mode.
    // The end differs from the one the button wrote: the button uses kClosedAgoMs, the overlay
    // after parsing uses kForcedSpanMs.
    OnlineConfigMgr::ParseConfig(true, R"({"data":{"configs":{}}})");
    EXPECT_EQ(OnlineConfigMgr::Instance().MergeOpenEndTime, now - MainDebugModuleAlert::kForcedSpanMs);

    // A season younger than the forced span is forced closed with a start no later than its end, and forced open
    // with a start by now: the window stays one that the activities take, where it ended before it started.
    OnlineConfigMgr& config = OnlineConfigMgr::Instance();
    // The start lies one day back, 86,400,000 ms. Fault returns an empty text for a window that is
    // accepted, and that text is printed if the check fails.
    config.MergeOpenStartTime = now - 86'400'000;
    panel.OnMergeCloseBtn();
    EXPECT_TRUE(SeasonWindow::Online(ModuleType::Merge).Fault().empty())
        << SeasonWindow::Online(ModuleType::Merge).Fault();
    // Start and end are both set again because the press above may have moved them. With the end
    // open, the parse itself has to close the window and keep the start from passing the end.
    config.MergeOpenStartTime = now - 86'400'000;
    config.MergeOpenEndTime = OnlineConfigMgr::kOpenEnd;
    OnlineConfigMgr::ParseConfig(true, R"({"data":{"configs":{}}})");
    EXPECT_LE(config.MergeOpenStartTime, config.MergeOpenEndTime);
    EXPECT_TRUE(SeasonWindow::Online(ModuleType::Merge).Fault().empty());
    // The season would begin a day from now, so forcing it open must also pull the start back;
    // moving the end alone would leave it not yet begun.
    config.WinningStreakOpenStartTime = now + 86'400'000;
    panel.OnWinStreakOpenBtn();
    EXPECT_LE(config.WinningStreakOpenStartTime, now) << "forced open: begun by now";

    // The order matters: the tutorial is closed first, then another row is set to normal. If that
    // row shared the tutorial's switch, it would turn the tutorial on again.
    panel.OnGuideCloseBtn();
    EXPECT_FALSE(GuideMgr::IsGuideEnable());
    panel.OnCollectNormalBtn();
    EXPECT_FALSE(GuideMgr::IsGuideEnable());
    EXPECT_EQ(DebugData::Instance().ForeceOpen_Guide, 2);
}

TEST_F(DebugPanelsTest, TheFunctionPanelStepsTheSuperColourThroughItsElevenStatesAndBack) {
    SuperColorData& record = SuperColorData::Instance();
    // The current streak is 0 and the recorded one is 4, so the label's 4 shows which count it
    // reads. The values are set before the panel opens, as the text is checked without any press.
    record.SuperColorState = 1;
    record.SuperColorWinStreakCount = 0;
    record.SuperColorRecordWinStreakCount = 4;
    auto& panel = Open<MainDebug_FuncAlert>(MainDebugHub::kFuncAlert);
    EXPECT_EQ(Text(panel.SuperColorText.Get()), "超级彩球 4");

    // The plain choice reads back as -1, outside the indices 0 to 10. Each of those eleven must
    // come back unchanged from SetSuper through GetSuper; the last, 10, leaves the state at 2.
    SuperColorData::Instance().SuperColorState = 0;
    MainDebug_FuncAlert::SetSuper(MainDebug_FuncAlert::kSuperPlain);
    EXPECT_EQ(MainDebug_FuncAlert::GetSuper(), -1);
    for (int32_t index = 0; index <= 10; ++index) {
        MainDebug_FuncAlert::SetSuper(index);
        EXPECT_EQ(MainDebug_FuncAlert::GetSuper(), index);
    }
    EXPECT_EQ(SuperColorData::Instance().SuperColorState, 2);

    for (const char* label : {"AB组A", "AB组B", "AB组默认"}) {
        panel.onABTestBtnClick();
        EXPECT_EQ(Text(panel.abTestText.Get()), label);
    }
    panel.OnItemNotCost();
    EXPECT_EQ(Colour(DebugLabels::Of(panel.itemDoNotCost.Get())), debugcolor::kWhite);
    panel.OnItemNotCost();
    EXPECT_EQ(Colour(DebugLabels::Of(panel.itemDoNotCost.Get())), debugcolor::kGrey);
}

TEST_F(DebugPanelsTest, TheVideoPanelLabelsItsSwitchesAndLeavesTheBoardScaleWhenTheFieldIsCleared) {
    auto& panel = Open<MainDebug_VideoMakeAlert>(MainDebugHub::kVideoMakeAlert);
    EXPECT_EQ(Text(panel.showTopUIText.Get()), "关卡上UI:正常");
    panel.OnShowTopUIBtn();
    EXPECT_EQ(Text(panel.showTopUIText.Get()), "关卡上UI:隐藏");
    EXPECT_EQ(Colour(panel.showTopUIText.Get()), debugcolor::kRed);
    EXPECT_FALSE(VideoMakeData::Instance().showTopUI);

    // The text is stored as a whole percentage. The empty text and "0" are sent one after the
    // other with a single check behind them: if either were stored, the 80 would be gone.
    panel.OnValueChanged("80");
    EXPECT_EQ(VideoMakeData::Instance().chessBoardScale, 80);
    panel.OnValueChanged("");
    panel.OnValueChanged("0");
    EXPECT_EQ(VideoMakeData::Instance().chessBoardScale, 80) << "no board is drawn at 0 %";
}

TEST_F(DebugPanelsTest, AScreenSizeChosenInTheFunctionPanelLaysOutThisGameAndNoGameAfterIt) {
    constexpr std::string_view kFunctions = "Prefabs/UI/MainScene/Debug/MainDebugFuncAlert";
    EXPECT_NEAR(ScreenU::GetCameraSizeY(), 19.2f, 1e-4) << "the device's own screen";
    Open<MainDebug_FuncAlert>(kFunctions).OnBtnClick("1080x2400");
    // The layout and the panel's closing are checked after a second of game time, not straight
    // after the click. At a width of 1080, a height of 2400 gives a camera size of 24.0, one unit
    // for 100 pixels.
    app->Seconds(1);
    EXPECT_NEAR(ScreenU::GetCameraSizeY(), 24.0f, 1e-4);
    EXPECT_EQ(AlertMgr::Instance()->GetAlert<MainDebug_FuncAlert>(std::string(kFunctions)), nullptr)
        << "the panel closes once the screen is laid out again";
    Launch();
    // Height 0 means that no size is chosen, the same zero that the default label yields in the
    // test below.
    EXPECT_EQ(DebugData::DebugScreenHeight(), 0);
    EXPECT_NEAR(ScreenU::GetCameraSizeY(), 19.2f, 1e-4) << "a restart is back on the device's screen";
}

TEST(ScreenSizeLabels, ReadAsWidthByHeightOrTheDevicesOwn) {
    struct Case {
        const char* label;
        std::optional<std::pair<int32_t, int32_t>> size;
    };
    // The default label is a valid choice and yields 0 by 0, which differs from no value at all.
    // The refused labels lack a height, lack a width, have a negative height or hold no numbers.
    const std::vector<Case> cases{{"默认", std::pair{0, 0}},
                                  {"1080x1920", std::pair{1080, 1920}},
                                  {"1536x2048", std::pair{1536, 2048}},
                                  {"1080", std::nullopt},
                                  {"x1920", std::nullopt},
                                  {"1080x-5", std::nullopt},
                                  {"wide", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseScreenSizeLabel(c.label), c.size) << c.label;
}

}  // namespace
}  // namespace vr
