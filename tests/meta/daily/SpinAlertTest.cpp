// The wheel's window: every spin stops the wheel with the slot drawn under the pointer. It closes in two ways: by the
// player, taking its dim away and letting the main screen's pop-ups go on, and after the day's last spin, keeping
// its dim for the final box's flight, whose overlay lets them go on when it ends. Each runs the close steps once.
#include "app/player/PlayerData.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/scene/Object.h"
#include "meta/daily/SpinConfig.h"
#include "meta/daily/SpinData.h"
#include "meta/daily/SpinLogic.h"
#include "meta/daily/spin/SpinAlert.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "support/DesignTables.h"
#include "support/TestApp.h"

namespace vr {
namespace {

struct Ears : Object {
    int resumed = 0;
    int refreshed = 0;
    void Resume(float) { ++resumed; }
    void Refresh() { ++refreshed; }
    Ears() {
        ObserverMgr::Add_Float("MainScene_CheckAutoShowAlert", this, &Ears::Resume);
        ObserverMgr::Add("UpdateActiveBtn", this, &Ears::Refresh);
    }
    ~Ears() override {
        ObserverMgr::Remove_Float("MainScene_CheckAutoShowAlert", this, &Ears::Resume);
        ObserverMgr::Remove("UpdateActiveBtn", this, &Ears::Refresh);
    }
};

struct SpinAlertTest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    Ears ears;
    Ref<SpinAlert> window;

    void SetUp() override { test::LoadTables(app); }
    void Open() {
        mgr.ShowAlert(std::string(SpinLogic::kAlertPath), AlertOpenAnim::None, AlertDim::Own,
                      OpenedAs<SpinAlert>(mgr, [this](SpinAlert& shown) { window = Ref<SpinAlert>(shown); }));
        ASSERT_TRUE(app.FramesUntil([&] { return window && Listed(); }));
        app.Seconds(0.5);
    }
    size_t LiveDims() const {
        size_t n = 0;
        for (const auto& dim : mgr.blackBgStack)
            if (dim && !dim->Destroying()) ++n;
        return n;
    }
    bool Listed() const { return mgr.GetAlert(std::string(SpinLogic::kAlertPath)) != nullptr; }
};

TEST_F(SpinAlertTest, ThePlayersCloseTakesTheDimAwayAndLetsThePopUpsGoOnOnce) {
    Open();
    ASSERT_EQ(LiveDims(), 1u);
    window->OnCloseBtn();
    app.Seconds(0.5);
    EXPECT_FALSE(Listed());
    EXPECT_EQ(LiveDims(), 0u);
    EXPECT_EQ(ears.resumed, 1);
    EXPECT_EQ(ears.refreshed, 1);
}

TEST_F(SpinAlertTest, TheCloseAfterTheLastSpinKeepsTheDimForTheBoxAndLeavesThePopUpsToIt) {
    Open();
    ASSERT_EQ(LiveDims(), 1u);
    window->OnShowBoxClose();
    app.Seconds(0.5);
    EXPECT_FALSE(Listed());
    EXPECT_EQ(LiveDims(), 1u) << "the final box flies over the dim the wheel leaves";
    EXPECT_EQ(ears.resumed, 0) << "the box's overlay lets the pop-ups go on when it ends";
    EXPECT_EQ(ears.refreshed, 1) << "the close steps ran once";
}

// Every slot drawn ends under the pointer: slot k at the wheel's angle (k - 1) x 45 degrees, the jackpot at 0. A
// player past every gate spins one free spin a day for eight days, collecting each.
TEST_F(SpinAlertTest, EachSpinStopsTheWheelWithTheSlotDrawnUnderThePointer) {
    PlayerData::Instance().SetMaxUnlockLevelId(30);
    Open();
    std::set<int32_t> drawn;
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        SpinData::Instance().DayRefresh(TimeU::Now());
        window->randomItemId = -1;
        window->OnSpinButton();
        ASSERT_TRUE(app.FramesUntil([&] { return window->getRewardBtn->GetNode().ActiveInHierarchy(); }));
        ASSERT_GE(window->randomItemId, 1);
        ASSERT_LE(window->randomItemId, SpinConfig::kSpinItemCount);
        drawn.insert(window->randomItemId);
        const float angle = std::fmod(window->tfSpin->LocalEuler().z + 360.0f, 360.0f);
        EXPECT_NEAR(angle, static_cast<float>(window->randomItemId - 1) * 45.0f, 0.01f);
        window->OnPickRewardButton();
        app.Seconds(2);
    }
    EXPECT_GE(drawn.size(), 3u) << "the draws reach several slots";
}

}  // namespace
}  // namespace vr
