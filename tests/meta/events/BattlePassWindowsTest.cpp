// The battle pass's windows on a headless game: the season-finished window tells the ended season's ticket, the
// pass window gives the player back the screen whatever the points it last showed, and the ticket's thanks in a
// level adds its moves once.
#include "app/shell/SceneMgr.h"
#include "app/text/TextU.h"
#include "core/NameAlert.h"
#include "meta/events/BattlePassAlert.h"
#include "meta/events/BattlePassBuySuccessAlert.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassFinishedAlert.h"
#include "meta/events/BattlePassLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include "support/DesignTables.h"
#include "support/TestApp.h"

namespace vr {
namespace {

TEST(BattlePassWindowsTest, TheFinishedWindowTellsWhetherTheEndedSeasonHadTheTicket) {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path = NameAlert::Alert_BattlePassFinished();
    for (bool hadTicket : {true, false}) {
        SCOPED_TRACE(hadTicket);
        // The live flag is the new season's, cleared when the old one ended.
        BattlePassLogic::Instance().isBpTicketActivated = false;
        mgr.ShowAlert(path, AlertOpenAnim::None, AlertDim::None,
                      OpenedAs<BattlePassFinishedAlert>([hadTicket](BattlePassFinishedAlert& finished) {
                          finished.SetFinished(hadTicket ? 5000 : 0, RewardConfigSet::Create("2_10"), hadTicket);
                      }));
        ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<BattlePassFinishedAlert>(path) != nullptr; }));
        app.Frames(2);
        BattlePassFinishedAlert& window = *mgr.GetAlert<BattlePassFinishedAlert>(path);
        EXPECT_EQ(window.descTxt->Text(), TextU::GetText(hadTicket ? "2012024" : "2012023"));
        EXPECT_EQ(window.bonusReward, hadTicket ? 5000 : 0);
        window.OnCloseBtn();
        ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(path) == nullptr; }));
        mgr.CloseAllAlert();
        app.Frames(2);
    }
}

TEST(BattlePassWindowsTest, ThePassWindowLetsGoOfTheScreenWhenItShowedMorePointsThanThereAre) {
    test::TestApp app;
    test::LoadDesignTables(app);
    BattlePassData& pass = BattlePassData::Instance();
    pass.status = BattlePassData::kRunning;
    pass.guideStatus = 1;
    pass.BattlePassLv = pass.BattlePassShowLv = 15;
    pass.BattlePassNum = 5;
    pass.BattlePassShowNum = 25;
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path = NameAlert::Alert_BattlePass();
    mgr.ShowAlert(path, AlertOpenAnim::None, AlertDim::None, {}, BattlePassAlert::PreLoad());
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<BattlePassAlert>(path) != nullptr; }));
    app.Seconds(2);
    BattlePassAlert& window = *mgr.GetAlert<BattlePassAlert>(path);
    EXPECT_FALSE(window.mask->ActiveSelf()) << "the mask was left over the window";
    EXPECT_EQ(pass.BattlePassShowNum, 5) << "what was shown is now what there is";
}

// Bought in a level, the ticket's thanks adds its seven moves when it closes, once however it is closed, and the
// perks wait for the main screen.
TEST(BattlePassWindowsTest, TheThanksInALevelAddsSevenMovesOnce) {
    test::TestApp app;
    SceneMgr::Instance()->targetSceneName = "LevelScene";
    const int movesBefore = LevelSceneMgr::extraStep();
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path = NameAlert::Alert_BattlePassBuySuccess();
    // The level's own window canvas is not there headless: the thanks opens on the main one.
    mgr.ShowAlert_Canvas(path, CanvasType::Alert1, AlertOpenAnim::None, AlertDim::Own,
                         OpenedAs<BattlePassBuySuccessAlert>(
                             [](BattlePassBuySuccessAlert& thanks) { thanks.InitUI(nullptr, true, false); }));
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<BattlePassBuySuccessAlert>(path) != nullptr; }));
    app.Seconds(0.5);
    BattlePassBuySuccessAlert& window = *mgr.GetAlert<BattlePassBuySuccessAlert>(path);
    EXPECT_TRUE(window.levelFreeMovesObj->ActiveSelf()) << "the note on the moves shows in a level";
    window.sureBtn->Click();
    window.OnCloseBtn();
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(path) == nullptr; }));
    app.Seconds(0.5);
    EXPECT_EQ(LevelSceneMgr::extraStep(), movesBefore + BattlePassBuySuccessAlert::kMovesBoughtInLevel);
    EXPECT_EQ(mgr.GetAlert(NameAlert::Alert_BattlePassBuyRewards()), nullptr) << "the perks come on the main screen";
}

}  // namespace
}  // namespace vr
