// The coin bar of its own that flying coins land on in a level: it counts up from the coins before the reward, never
// past the real count, and ends on the real count or on the count its opener asked for, then goes.
#include "app/player/PlayerData.h"
#include "core/ObserverMgr.h"
#include "main/bars/CoinBar.h"
#include "play/flow/windows/TempGetFlyCoinAlert.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestApp.h"

namespace vr {
namespace {

// Stands in for the flying coins: it opens the bar, sends the landing and end notices through
// ObserverMgr, and reads the bar's text after each. No frame passes between a notice and its
// check, so the bar has to answer within the call. PlayerData holds the real count, with the
// reward already in it when the bar opens.
struct TempGetFlyCoinAlertTest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path{TempGetFlyCoinAlert::kPath};

    // Passing -1 leaves the bar to work out its own counts; 0 is a valid count, and both must be
    // given to take effect. They are written before DoShow, which puts up the first number.
    TempGetFlyCoinAlert& Open(int start, int final, int added) {
        mgr.ShowAlert(path, AlertOpenAnim::None, AlertDim::None,
                      OpenedAs<TempGetFlyCoinAlert>([start, final, added](TempGetFlyCoinAlert& bar) {
                          if (start >= 0 && final >= 0) {
                              bar.StartShowCoinCount = start;
                              bar.FinalShowCoinCount = final;
                          }
                          bar.DoShow(added);
                      }));
        app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; });
        auto* bar = mgr.GetAlert<TempGetFlyCoinAlert>(path);
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    static std::string Shown(const TempGetFlyCoinAlert& bar) { return bar.Bar()->coinCountText->text; }
    static void Hit(int coins) { ObserverMgr::Notify_WithArray("TempCoinFlyHit", int32_t{coins}); }
};

TEST_F(TempGetFlyCoinAlertTest, CountsUpFromTheCoinsBeforeTheRewardAndStopsAtTheRealCount) {
    PlayerData::Instance().SetCoinCount(120);
    TempGetFlyCoinAlert& bar = Open(-1, -1, 50);
    // 120 real coins less the 50 added give 70. Landings of 30 and 20 then lead through 100 to
    // 120, where the bar stops.
    EXPECT_EQ(Shown(bar), "70");
    Hit(30);
    EXPECT_EQ(Shown(bar), "100");
    Hit(20);
    EXPECT_EQ(Shown(bar), "120");
    Hit(20);
    EXPECT_EQ(Shown(bar), "120") << "a landing on the real count raises it no further";
    PlayerData::Instance().SetCoinCount(125);
    Hit(-1);
    EXPECT_EQ(Shown(bar), "125") << "a negative landing asks for the real count";
    ObserverMgr::Notify_WithArray("TempCoinFlyEnd");
    EXPECT_EQ(Shown(bar), "125");
    // The Ref turns false once the window is destroyed, while the plain reference bar may no
    // longer be used after the wait.
    Ref<TempGetFlyCoinAlert> open(&bar);
    app.Seconds(0.7);
    EXPECT_FALSE(open) << "gone once it has faded";
}

TEST_F(TempGetFlyCoinAlertTest, TheOpenersCountsHoldWhateverTheLandingsAdded) {
    // 900 is far from the opener's numbers, so a bar that followed the real count would show: it
    // would start at 900 - 60 = 840.
    PlayerData::Instance().SetCoinCount(900);
    TempGetFlyCoinAlert& bar = Open(100, 160, 60);
    EXPECT_EQ(Shown(bar), "100");
    Hit(25);
    EXPECT_EQ(Shown(bar), "125");
    ObserverMgr::Notify_WithArray("TempCoinFlyEnd");
    // Only 25 of the 60 coins have landed, yet the end notice takes the bar from 125 straight to
    // the opener's 160.
    EXPECT_EQ(Shown(bar), "160");
}

}  // namespace
}  // namespace vr
