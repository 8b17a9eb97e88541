// The day's sign-in window: opened on a day still to sign it pays the day once, and Get then flies what was paid
// and closes it once, letting the main screen's pop-ups go on; opened again the same day it counts down to the next
// and Close closes it once. A new day reached while the window already fades out after Close leaves it to close
// itself: a jump of the clock can put the day's change in the very frame in which the fade ends. The countdown's
// own end at the next day closes it as Close does. Reopened on a day signed, a week's end of two rewards shows them in
// the middle of its page, and the countdown's button grows with a long caption rather than shrinking it.
#include "app/items/ItemData.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "meta/daily/SignAlert.h"
#include "meta/daily/SignConfig.h"
#include "meta/daily/SignData.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include "support/DesignTables.h"
#include "support/PopUpQueue.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// The first day's reward of a new player's first week: one rocket.
constexpr int32_t kRocket = 21;

struct SignAlertTest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    test::PopUpQueueWatch queue;
    Ref<SignAlert> window;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(test::LoadTables(app));
        SignConfig::Instance().ReloadConfig();  // the launch's loading does this, and the test starts no scene
    }
    static bool Pressable(const Ref<ButtonEx>& button) {
        return button && button->GetNode().ActiveInHierarchy() && button->IsInteractable();
    }
    // Opens the window as the main screen does and waits until `ready` (the Get or the Close button) can be pressed.
    Ref<ButtonEx> Open(Ref<ButtonEx> SignAlert::*ready) {
        window = {};
        mgr.ShowAlert(std::string(SignAlert::kPath), AlertOpenAnim::Play, AlertDim::Own,
                      OpenedAs<SignAlert>(mgr,
                                          [this](SignAlert& shown) {
                                              shown.Init();
                                              window = Ref<SignAlert>(shown);
                                          }),
                      SignAlert::PreLoad());
        EXPECT_TRUE(app.FramesUntil([&] { return window && Pressable((*window).*ready); }));
        return window ? (*window).*ready : Ref<ButtonEx>();
    }
    bool Listed() const { return window && mgr.GetAlert(std::string(SignAlert::kPath)) == window.Get(); }
    // Frames until the window has gone from the manager's list, at most two seconds.
    int FramesToClose() {
        int frames = 0;
        for (; Listed() && frames < 120; ++frames) app.Frames(1);
        return frames;
    }
    static int32_t Rockets() { return ItemData::Instance().GetItemInfo(kRocket).itemCount; }
    static void ExpectNoSecondClose() {
        for (const std::string& line : test::LoggedMessages())
            EXPECT_EQ(line.find(BaseAlert::kAlreadyDestroyedLog), std::string::npos) << line;
    }
};

TEST_F(SignAlertTest, GetPaysTheDayOnceAndClosesOnce) {
    const int32_t rockets = Rockets();
    const Ref<ButtonEx> get = Open(&SignAlert::GetBtn);
    ASSERT_TRUE(get);
    EXPECT_EQ(SignData::Instance().weekSignCount, 1);
    EXPECT_EQ(Rockets(), rockets + 1) << "the day is paid on opening";
    get->Click();
    get->Click();  // a second press while the rewards fly does nothing more
    window->CloseBtn->Click();
    EXPECT_LT(FramesToClose(), 120);
    app.Seconds(2);  // the flown rewards land
    EXPECT_FALSE(window);
    EXPECT_EQ(Rockets(), rockets + 1) << "flying the rewards pays nothing more";
    EXPECT_EQ(queue.resumed, 1);
    EXPECT_EQ(SignData::Instance().weekSignCount, 1);
    ExpectNoSecondClose();
}

TEST_F(SignAlertTest, CloseOnADaySignedClosesOnceEvenWhenTheNextDayComesAsItFades) {
    ASSERT_TRUE(Open(&SignAlert::GetBtn));
    window->GetBtn->Click();
    ASSERT_LT(FramesToClose(), 120);
    app.Seconds(2);
    const int32_t rockets = Rockets();
    queue.resumed = 0;

    // Opened again the same day: nothing to get, a countdown to the next day, and Close.
    Ref<ButtonEx> close = Open(&SignAlert::CloseBtn);
    ASSERT_TRUE(close);
    EXPECT_FALSE(window->GetBtn->GetNode().ActiveSelf());
    close->Click();
    close->Click();
    const int framesToClose = FramesToClose();
    ASSERT_LT(framesToClose, 120);
    EXPECT_EQ(queue.resumed, 1);
    ExpectNoSecondClose();

    // Once more, with the clock jumping to the next day just before the frame in which the fade ends.
    close = Open(&SignAlert::CloseBtn);
    ASSERT_TRUE(close);
    close->Click();
    app.Frames(framesToClose - 1);
    ASSERT_TRUE(Listed());
    const int64_t nextDay = TimeUE::getNextRefreshTimeDay(TimeU::Now(), TimeUE::kRefreshOrigin);
    app.GetEngine().VirtualClock()->SetEpochMs(nextDay + 60'000);
    app.Frames(2);
    EXPECT_FALSE(Listed());
    app.Frames(2);
    EXPECT_FALSE(window);
    EXPECT_EQ(queue.resumed, 2);
    EXPECT_EQ(Rockets(), rockets) << "closing pays nothing";
    ExpectNoSecondClose();

    // The new day is still to sign, and pays once.
    ASSERT_TRUE(Open(&SignAlert::GetBtn));
    EXPECT_EQ(SignData::Instance().weekSignCount, 2);
}

TEST_F(SignAlertTest, TheCountdownToTheNextDayClosesTheWindowOnceAndLetsThePopUpsGoOn) {
    ASSERT_TRUE(Open(&SignAlert::GetBtn));
    window->GetBtn->Click();
    ASSERT_LT(FramesToClose(), 120);
    app.Seconds(2);
    queue.resumed = 0;

    ASSERT_TRUE(Open(&SignAlert::CloseBtn));
    const int64_t nextDay = TimeUE::getNextRefreshTimeDay(TimeU::Now(), TimeUE::kRefreshOrigin);
    app.GetEngine().VirtualClock()->SetEpochMs(nextDay + 1'000);
    EXPECT_LT(FramesToClose(), 120) << "the countdown closes the window at the next day";
    app.Frames(2);
    EXPECT_FALSE(window);
    EXPECT_EQ(queue.resumed, 1) << "the main screen's queue goes on, to the new day's sign-in";
    ExpectNoSecondClose();
}

TEST_F(SignAlertTest, AWeeksEndCentresItsRewardsAndTheCountdownHoldsALongCaptionWhole) {
    FontMgr::Instance().Init();
    LangMgr::Init();
    LangMgr::SetCurrentLangType(LangType::RU);
    ASSERT_TRUE(
        app.FramesUntil([] { return LangMgr::isLanguageReady() && LangMgr::CurrentLangType() == LangType::RU; }));
    // A second week, all of it signed today: its seventh day pays two rewards in three places.
    SignData& sign = SignData::Instance();
    sign.lastDayRefreshTime = TimeU::Now();
    sign.todaySignCount = 1;
    sign.weekSignCount = SignConfig::kWeekDays;
    sign.monthSignCount = 14;
    sign.totalSignCount = 14;
    ASSERT_TRUE(Open(&SignAlert::CloseBtn));
    app.Frames(2);  // the layout settles

    const SignItem& weekEnd = *window->dailyItemArr.back();
    ASSERT_EQ(weekEnd.count, 2);
    const float middle = (weekEnd.item1->WorldPosition().x + weekEnd.item2->WorldPosition().x) / 2;
    EXPECT_NEAR(middle, weekEnd.GetNode().WorldPosition().x, 0.01f);

    const Node& button = window->GrayBtn->GetNode();
    const Label& caption = *button.Find("Caption")->Get<Label>();
    EXPECT_EQ(caption.Text(), "Следующий через");
    EXPECT_EQ(caption.ShownFontSize(), caption.fontSize) << "the caption keeps its size";
    EXPECT_EQ(caption.VisibleCharacterCount(), caption.Length());
    const float width = button.Get<RectTransform>()->Width();
    EXPECT_GT(width, caption.PreferredWidth() + button.Find("Time")->Get<RectTransform>()->Width());
    EXPECT_LT(width, window->rootObj->Get<RectTransform>()->Width()) << "and the button stays inside the window";
}

}  // namespace
}  // namespace vr
