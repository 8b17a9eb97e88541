// The cup rank's windows on a headless game: the final page's reward is granted once however often its button is
// pressed, above level 1000 the invitation's play button closes it and lets the main screen's pop-ups go on, and in
// the guide the invitation hands its dim over to the table.
#include "app/items/ItemData.h"
#include "app/player/PlayerData.h"
#include "app/tables/ExcelFiles.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "meta/events/CupRankAlert.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankStartAlert.h"
#include "services/OnlineConfigMgr.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include "support/PopUpQueue.h"
#include "support/TestApp.h"

namespace vr {
namespace {

constexpr int64_t kHourMs = 3'600'000;

// Members are built in the order written, so the headless app stands before the alert manager is
// looked up and the queue watch begins, and it is the last to be torn down. Keep `app` first.
struct CupRankWindows : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    test::PopUpQueueWatch queue;

    // The rewards' items and the windows' texts come from the tables.
    void SetUp() override {
        bool loaded = false;
        ExcelFiles::LoadAll(OwnedCallback<>([&loaded] { loaded = true; }));
        FontMgr::Instance().Init();
        LangMgr::Init();
        // Tables, language and default font may each become ready some frames later, so frames are
        // run until all three are. A failed assertion here keeps the test's body from running.
        ASSERT_TRUE(app.FramesUntil(
            [&] { return loaded && LangMgr::isLanguageReady() && FontMgr::Instance().IsDefaultFontReady; }));
    }
    // Opens a window and hands it to `fill` from the opened callback, which holds its own copy of
    // `fill`. Null means the window did not come up in time, so callers assert on the result
    // before using it.
    template <typename T>
    T* Open(std::string_view path, std::function<void(T&)> fill = {}) {
        mgr.ShowAlert(std::string(path), AlertOpenAnim::None, AlertDim::Own, OpenedAs<T>([fill](T& window) {
                          if (fill) fill(window);
                      }));
        if (!app.FramesUntil([&] { return mgr.GetAlert<T>(std::string(path)) != nullptr; })) return nullptr;
        app.Frames(2);
        // Looked up again instead of kept from the wait, so a window that closed itself in the two
        // frames comes back as null and not as a stale pointer.
        return mgr.GetAlert<T>(std::string(path));
    }
    // A round the player entered that ended an hour ago, in the season the online answer names.
    static void EndedRound() {
        // Builds the record by hand: entered three hours ago, cups won two hours ago, ended one
        // hour ago, prize not yet picked. It has to run before the window opens, since the window
        // picks its page from this record.
        CupRankData& cup = CupRankData::Instance();
        const int64_t now = TimeU::Now();
        // The season number is copied from the online answer so that the round counts as part of
        // the running season.
        cup.openNo = OnlineConfigMgr::Instance().CupRankOpenNo;
        cup.status = CupRankStatus::WaitPick;
        cup.cupNum = 3;
        cup.getCupTime = now - 2 * kHourMs;
        cup.roundStartTime = now - 3 * kHourMs;
        cup.roundEndTime = now - kHourMs;
        cup.lastRoundRefreshTime = cup.roundEndTime;
        cup.SaveData();
    }
    static int32_t Owned(int32_t item) { return ItemData::Instance().GetItemInfo(item).itemCount; }
};

TEST_F(CupRankWindows, TheFinalPagesRewardIsGrantedOnceHoweverOftenItIsPressed) {
    EndedRound();
    // Counted before the window opens, so the checks compare a difference and do not depend on
    // what a new player owns.
    const int32_t rockets = Owned(21);
    CupRankAlert* window = Open<CupRankAlert>(CupRankAlert::kPath);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isFinished);
    ASSERT_TRUE(window->goFinish->ActiveSelf());
    // Alone in the round: the first place, two hours of lives and seven boosters.
    ASSERT_TRUE(window->myReward.has_value());
    EXPECT_EQ(window->txtRank->Text(), "1");
    EXPECT_FALSE(window->closeBtn->GetNode().ActiveSelf()) << "the final page is left only by collecting";

    // Escape and two presses of the button come with no frame between them, the hardest case for a
    // double grant. The count must already have risen by exactly one, which shows the grant
    // happens on the press and not when the window has closed.
    window->OnEscape();
    window->OnCloseBtn();
    window->OnCloseBtn();
    EXPECT_EQ(Owned(21), rockets + 1);
    EXPECT_EQ(CupRankData::Instance().status, CupRankStatus::Picked);
    EXPECT_FALSE(window->myReward.has_value()) << "the reward left the window as it was granted";
    ASSERT_TRUE(
        app.FramesUntil([&] { return mgr.GetAlert<CupRankAlert>(std::string(CupRankAlert::kPath)) == nullptr; }));
    // Counted again after the window is gone, to catch a second grant made while closing.
    EXPECT_EQ(Owned(21), rockets + 1);
    // The prize holds two hours of lives; asking for more than one hour leaves room for the time
    // that the frames above took.
    EXPECT_GT(PlayerData::Instance().LifeEndlessEndTime(), TimeU::Now() + kHourMs);
}

TEST_F(CupRankWindows, AboveLevelOneThousandPlayClosesTheInvitationAndThePopUpsGoOn) {
    // 1001 is the first level above the limit of 1000.
    PlayerData::Instance().SetMaxUnlockLevelId(1001);
    CupRankStartAlert* window = Open<CupRankStartAlert>(CupRankStartAlert::kPath,
                                                        [](CupRankStartAlert& w) { w.Init(CupRankStartType::Start); });
    ASSERT_NE(window, nullptr);
    // Read once the window is open, so only what the button causes is counted.
    const int resumedBefore = queue.resumed;
    window->OnSureClick();
    ASSERT_TRUE(app.FramesUntil(
        [&] { return mgr.GetAlert<CupRankStartAlert>(std::string(CupRankStartAlert::kPath)) == nullptr; }));
    // Two more frames give a second resume the chance to show; the count must be exactly one
    // higher.
    app.Frames(2);
    EXPECT_EQ(queue.resumed, resumedBefore + 1);
    EXPECT_EQ(mgr.GetCurrentBlackBg(), nullptr) << "no dim is left behind";
}

TEST_F(CupRankWindows, TheGuidesInvitationHandsItsDimToTheTableOnClosing) {
    CupRankStartAlert* window = Open<CupRankStartAlert>(CupRankStartAlert::kPath, [](CupRankStartAlert& w) {
        // The guide mode is set before Init, inside the opened callback, so the window is already
        // in it when it is filled.
        w.ShowInGuide();
        w.Init(CupRankStartType::Start);
    });
    ASSERT_NE(window, nullptr);
    const int resumedBefore = queue.resumed;
    window->OnCloseBtn();
    // Waits for the table to appear instead of the invitation to vanish; by then the invitation
    // must be gone, the pop-up queue untouched and a dim still up.
    ASSERT_TRUE(
        app.FramesUntil([&] { return mgr.GetAlert<CupRankAlert>(std::string(CupRankAlert::kPath)) != nullptr; }));
    EXPECT_EQ(mgr.GetAlert<CupRankStartAlert>(std::string(CupRankStartAlert::kPath)), nullptr);
    EXPECT_EQ(queue.resumed, resumedBefore) << "the table, not the main screen, comes next";
    EXPECT_NE(mgr.GetCurrentBlackBg(), nullptr);
}

TEST_F(CupRankWindows, ThePreviewShowsTheGreyedButtonWithTheOpeningLevel) {
    CupRankStartAlert* window = Open<CupRankStartAlert>(
        CupRankStartAlert::kPath, [](CupRankStartAlert& w) { w.Init(CupRankStartType::Preview); });
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->grayBtn->ActiveSelf());
    EXPECT_FALSE(window->greenBtn->ActiveSelf());
    EXPECT_FALSE(window->cdObj->ActiveSelf());
    // Only the number is searched for, so the wording around it may change; on failure the whole
    // text is printed.
    EXPECT_NE(window->grayText->Text().find("21"), std::string::npos) << window->grayText->Text();
}

}  // namespace
}  // namespace vr
