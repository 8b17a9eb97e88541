// The wheel's window closes in two ways: by the player, taking its dim away and letting the main screen's pop-ups go
// on, and after the day's last spin, keeping its dim for the final box's flight, whose overlay lets them go on when
// it ends. Each runs the close steps once.
#include "app/tables/ExcelFiles.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Object.h"
#include "meta/daily/SpinLogic.h"
#include "meta/daily/spin/SpinAlert.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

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

    void SetUp() override {
        bool loaded = false;
        ExcelFiles::LoadAll(OwnedCallback<>([&loaded] { loaded = true; }));
        ASSERT_TRUE(app.FramesUntil([&] { return loaded; }));
    }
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

}  // namespace
}  // namespace vr
