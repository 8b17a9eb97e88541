// The battle pass's windows on a headless game: the season-finished window tells the ended season's ticket, the
// pass window gives the player back the screen whatever the points it last showed and ends a gain that fills the
// bank on the full bank's text, the bank's payout goes on from the back key as from a tap, the help page's items
// pop in after their waits, the ticket's perks take the back key only once they have all been shown, the ticket's
// perk captions read at one size, and the ticket's thanks in a level adds its moves once. Without the ticket every
// reached row, the ticket's own included, offers the ticket from its paid side's button, and collecting a reward takes
// down a tip left open.
#include "app/shell/SceneMgr.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/NameAlert.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/UiScreen.h"
#include "meta/events/BattlePassAlert.h"
#include "meta/events/BattlePassBoundsAlert.h"
#include "meta/events/BattlePassBuyAlert.h"
#include "meta/events/BattlePassBuyRewardsAlert.h"
#include "meta/events/BattlePassBuySuccessAlert.h"
#include "meta/events/BattlePassCell.h"
#include "meta/events/BattlePassConfig.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassFinishedAlert.h"
#include "meta/events/BattlePassGuideAlert.h"
#include "meta/events/BattlePassLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "rewards/overlays/FlyRewardCollectActivity.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ProgressEx.h"
#include "ui/widgets/RichTextEx.h"

#include <gtest/gtest.h>

#include <utility>

#include "support/DesignTables.h"
#include "support/TestApp.h"

namespace vr {
namespace {

// The pass running with its guide seen, the player at `level` of the track and shown there.
BattlePassData& RunPassAt(int32_t level) {
    BattlePassData& pass = BattlePassData::Instance();
    pass.status = BattlePassData::kRunning;
    pass.guideStatus = 1;
    pass.BattlePassLv = pass.BattlePassShowLv = level;
    return pass;
}

// The pass window, opened as the main screen opens it; null when it did not come up.
BattlePassAlert* OpenPassWindow(test::TestApp& app) {
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path = NameAlert::Alert_BattlePass();
    mgr.ShowAlert(path, AlertOpenAnim::None, AlertDim::None, {}, BattlePassAlert::PreLoad());
    if (!app.FramesUntil([&] { return mgr.GetAlert<BattlePassAlert>(path) != nullptr; })) return nullptr;
    return mgr.GetAlert<BattlePassAlert>(path);
}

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
    BattlePassData& pass = RunPassAt(15);
    pass.BattlePassNum = 5;
    pass.BattlePassShowNum = 25;
    BattlePassAlert* window = OpenPassWindow(app);
    ASSERT_NE(window, nullptr);
    app.Seconds(2);
    EXPECT_FALSE(window->mask->ActiveSelf()) << "the mask was left over the window";
    EXPECT_EQ(pass.BattlePassShowNum, 5) << "what was shown is now what there is";
}

// A gain that fills the bank ends with the full bank's "MAX" on the points bar, whether it came from a level of the
// track (several levels at once) or from the bank's last step.
TEST(BattlePassWindowsTest, AGainThatFillsTheBankEndsOnTheFullBanksText) {
    // Shown two or one levels before the last (the bar fills once a level), or at the last (the bank's steps).
    for (int32_t levelsBefore : {2, 1, 0}) {
        SCOPED_TRACE(levelsBefore);
        test::TestApp app;
        test::LoadDesignTables(app);
        const int32_t n = BattlePassConfig::Instance().bpNormalMaxLevel;
        BattlePassData& pass = BattlePassData::Instance();
        pass.status = BattlePassData::kBankFull;
        pass.guideStatus = 1;
        pass.BattlePassShowLv = n - levelsBefore;
        pass.BattlePassShowNum = 0;
        pass.BattlePassLv = n + 1;
        pass.BattlePassNum = 0;
        BattlePassAlert* window = OpenPassWindow(app);
        ASSERT_NE(window, nullptr);
        // The bank's twenty steps take some fifteen seconds.
        app.Seconds(20);
        const ProgressEx& bar = *window->progress;
        EXPECT_TRUE(bar.descText->GetNode().ActiveSelf()) << "the bar shows numbers at a full bank";
        EXPECT_FALSE(bar.rateText->GetNode().ActiveSelf());
        EXPECT_EQ(bar.descText->GetNode().Get<Label>()->Text(), TextU::GetText("2012111"));
    }
}

// The back key on the bank's payout does what a tap does: it opens the safe, waits while it opens, and then hands
// the season's rewards on to their fly-in, rather than closing the window over them.
TEST(BattlePassWindowsTest, TheBackKeyOnTheBanksPayoutGoesOnAsATapDoes) {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path(BattlePassFinishedAlert::kBoundsPath);
    mgr.ShowAlert(path, AlertOpenAnim::None, AlertDim::None,
                  OpenedAs<BattlePassBoundsAlert>(
                      [](BattlePassBoundsAlert& bank) { bank.SetData(250, RewardConfigSet::Create("2_10")); }));
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<BattlePassBoundsAlert>(path) != nullptr; }));
    app.Seconds(2);
    BattlePassBoundsAlert& bank = *mgr.GetAlert<BattlePassBoundsAlert>(path);
    bank.OnEscape();
    bank.OnEscape();
    app.Frames(1);
    ASSERT_EQ(mgr.GetAlert(path), &bank) << "the key closed the safe unopened";
    EXPECT_TRUE(bank.isOpened);
    app.Seconds(0.5);
    bank.OnEscape();
    const std::string flyIn(FlyRewardCollectActivity::kPath);
    EXPECT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(path) == nullptr && mgr.GetAlert(flyIn) != nullptr; }))
        << "the rewards were not handed on";
}

// The help page's items pop in one by one: 0.1 s before the first, 0.3 s before the second, 0.2 s before the
// third from the end and 0.1 s before any other.
TEST(BattlePassWindowsTest, TheHelpPagesItemsPopInAfterTheirWaits) {
    test::TestApp app;
    test::LoadDesignTables(app);
    RunPassAt(1);
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string helpPath = NameAlert::Alert_BattlePassGuide();
    BattlePassAlert* window = OpenPassWindow(app);
    ASSERT_NE(window, nullptr);
    app.Seconds(1);
    window->OnHelpClick();
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<BattlePassGuideAlert>(helpPath) != nullptr; }));
    app.Seconds(3);
    // The page pops its items in again from the moment it is shown.
    BattlePassGuideAlert& help = *mgr.GetAlert<BattlePassGuideAlert>(helpPath);
    ASSERT_EQ(help.aniObjs.size(), 4U);
    help.ShowNormal(window, false);
    auto popped = [&help] {
        std::string shown;
        for (const Ref<Node>& item : help.aniObjs) shown += item->LocalScale().x > 0 ? '1' : '0';
        return shown;
    };
    // Each item is looked at three frames after it is due, and three frames before the next one is.
    const std::pair<int, std::string> expected[] = {{9, "1000"}, {27, "1100"}, {33, "1110"}, {39, "1111"}};
    int frame = 0;
    for (const auto& [at, shown] : expected) {
        app.Frames(at - frame);
        frame = at;
        EXPECT_EQ(popped(), shown) << "at frame " << at;
    }
}

// The ticket's perks are shown one after another, and the back key, like the button, continues only once they all
// have been.
TEST(BattlePassWindowsTest, TheTicketsPerksTakeTheBackKeyOnlyOnceShown) {
    test::TestApp app;
    test::LoadDesignTables(app);
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path = NameAlert::Alert_BattlePassBuyRewards();
    mgr.ShowAlert(path, AlertOpenAnim::None, AlertDim::None,
                  OpenedAs<BattlePassBuyRewardsAlert>(
                      [](BattlePassBuyRewardsAlert& perks) { perks.InitUI(nullptr, true, false); }),
                  BattlePassBuyRewardsAlert::PreLoad());
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<BattlePassBuyRewardsAlert>(path) != nullptr; }));
    app.Seconds(1);
    BattlePassBuyRewardsAlert& perks = *mgr.GetAlert<BattlePassBuyRewardsAlert>(path);
    perks.OnEscape();
    EXPECT_FALSE(perks.isPickReward) << "the key cut the presentation short";
    app.Seconds(5);
    perks.OnEscape();
    EXPECT_TRUE(perks.isPickReward);
}

// On a 4:3 tablet the perks shrink into the band under the counters, their banner's top 280 under the screen's top;
// on a phone they keep their size and place.
TEST(BattlePassWindowsTest, TheTicketsPerksStandUnderTheCountersOnATablet) {
    const auto contentOf = [](test::TestApp& app) {
        test::LoadDesignTables(app);
        AlertMgr& mgr = *AlertMgr::Instance();
        const std::string path = NameAlert::Alert_BattlePassBuyRewards();
        mgr.ShowAlert(path, AlertOpenAnim::None, AlertDim::None,
                      OpenedAs<BattlePassBuyRewardsAlert>(
                          [](BattlePassBuyRewardsAlert& perks) { perks.InitUI(nullptr, true, true); }),
                      BattlePassBuyRewardsAlert::PreLoad());
        EXPECT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<BattlePassBuyRewardsAlert>(path) != nullptr; }));
        app.Frames(2);
        const BattlePassBuyRewardsAlert* perks = mgr.GetAlert<BattlePassBuyRewardsAlert>(path);
        const Node* content = perks && perks->root ? &perks->root->GetNode() : nullptr;
        return content ? std::pair(content->LocalScale().y, content->LocalPosition().y) : std::pair(0.0f, 0.0f);
    };
    constexpr float kBannerTop = 680;
    {
        test::TestApp tablet({1536, 2048});
        const auto [scale, y] = contentOf(tablet);
        EXPECT_GT(scale, 0.7f);
        EXPECT_LT(scale, 1.0f);
        EXPECT_LE(y + scale * kBannerTop, static_cast<float>(UiScreen::DesignHeight()) / 2 - 280 + 1e-3f);
    }
    test::TestApp phone({1080, 1920});
    const auto [scale, y] = contentOf(phone);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(y, 0.0f);
}

// The ticket's three perk cards stand side by side: in Russian the moves' caption is too long for the full size,
// and all three show the size it shrinks to; in English all three fit at the full size.
TEST(BattlePassWindowsTest, TheTicketsThreePerkCaptionsReadAtOneSize) {
    test::TestApp app;
    test::LoadDesignTables(app);
    FontMgr::Instance().Init();
    LangMgr::Init();
    ASSERT_TRUE(app.FramesUntil([] { return LangMgr::isLanguageReady(); }));
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path = NameAlert::Alert_BattlePassBuy();
    for (const auto& [lang, shrinks] : {std::pair{LangType::RU, true}, {LangType::EN, false}}) {
        SCOPED_TRACE(EnumName(lang));
        LangMgr::SetCurrentLangType(lang);
        ASSERT_TRUE(
            app.FramesUntil([lang] { return LangMgr::isLanguageReady() && LangMgr::CurrentLangType() == lang; }));
        BattlePassBuyAlert::Open(BattlePassBuyAlert::kFromPass);
        ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<BattlePassBuyAlert>(path) != nullptr; }));
        app.Frames(2);
        const BattlePassBuyAlert& offer = *mgr.GetAlert<BattlePassBuyAlert>(path);
        ASSERT_TRUE(offer.rewardLivesTxt && offer.rewardMovesTxt && offer.rewardAdTxt);
        const float full =
            AddressU::GetTemplates().Prototype(path)->Find("Root/Perks/Moves/Text")->Get<Label>()->fontSize;
        const float size = offer.rewardMovesTxt->ShownFontSize();
        EXPECT_FLOAT_EQ(offer.rewardLivesTxt->ShownFontSize(), size);
        EXPECT_FLOAT_EQ(offer.rewardAdTxt->ShownFontSize(), size);
        if (shrinks)
            EXPECT_LT(size, full);
        else
            EXPECT_FLOAT_EQ(size, full);
        mgr.CloseAllAlert();
        app.Frames(2);
    }
}

// Without the ticket a reached row's paid button offers it, on the ticket's own row as on every other.
TEST(BattlePassWindowsTest, EveryReachedRowOffersTheTicketFromItsPaidButton) {
    test::TestApp app;
    test::LoadDesignTables(app);
    RunPassAt(3);
    BattlePassLogic::Instance().isBpTicketActivated = false;
    AlertMgr& mgr = *AlertMgr::Instance();
    BattlePassAlert* window = OpenPassWindow(app);
    ASSERT_NE(window, nullptr);
    app.Seconds(1);
    window->ringList->SkipToIndex(0);
    app.Frames(2);
    BattlePassCell* ticketRow = nullptr;
    std::string offered;
    window->ForEachCell([&](BattlePassCell& cell) {
        if (cell.curLv == 0) ticketRow = &cell;
        if (cell.curLv < 3) offered += cell.claimBtnObj2->ActiveSelf() ? '1' : '0';
    });
    EXPECT_EQ(offered, "111");
    ASSERT_NE(ticketRow, nullptr);
    ticketRow->claimBtn2->Click();
    EXPECT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(NameAlert::Alert_BattlePassBuy()) != nullptr; }));
}

// A tap that collects a reward is a tap like any other on the track: it takes down the tip another row left open.
TEST(BattlePassWindowsTest, CollectingARewardTakesDownAnOpenTip) {
    test::TestApp app;
    test::LoadDesignTables(app);
    BattlePassData& pass = RunPassAt(2);
    BattlePassAlert* window = OpenPassWindow(app);
    ASSERT_NE(window, nullptr);
    app.Seconds(1);
    window->ringList->SkipToIndex(0);
    app.Frames(2);
    BattlePassCell* reached = nullptr;
    BattlePassCell* ahead = nullptr;
    window->ForEachCell([&](BattlePassCell& cell) {
        if (cell.curLv == 1) reached = &cell;
        if (cell.curLv == 2) ahead = &cell;
    });
    ASSERT_TRUE(reached && ahead);
    ahead->lvBtn->Click();
    app.Frames(2);
    ASSERT_TRUE(ahead->txtTip->isOnShow) << "the level's tip did not open";
    reached->claimBtn1->Click();
    app.Seconds(0.5);
    EXPECT_TRUE(pass.HasClaimed(2));
    EXPECT_FALSE(ahead->txtTip->isOnShow) << "the tip stayed open over the collected reward";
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
