// The rating windows: the prompt comes at levels 15, 45 and 145, each once, never once the stars were touched nor on
// a device in Indonesia set to Indonesian; a touch picks at least one star and nothing outside the stars; five stars
// start the store's review and a review that fails at either step opens the game's store page. The settings'
// rating window opens with no star and nothing ticked, turns fewer than five stars to its page of reasons, which
// sends nothing until one is ticked, and takes five to the store page; its words are its own, not the sign-in
// window's.
#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "backends/Platform.h"
#include "engine/scene/Node.h"
#include "meta/daily/GameScoreAlert.h"
#include "meta/daily/RateAlert.h"
#include "meta/daily/RateData.h"
#include "meta/daily/RateLogic.h"
#include "meta/daily/RateMgr.h"
#include "meta/daily/SignBoxItem.h"
#include "meta/daily/SignItem.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/TestApp.h"

namespace vr {
namespace {

struct RateTest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();

    template <typename T>
    T& Open(std::string_view path) {
        mgr.ShowAlert(std::string(path));
        app.FramesUntil([&] { return mgr.GetAlert(std::string(path)) != nullptr; });
        T* alert = mgr.GetAlert<T>(std::string(path));
        EXPECT_NE(alert, nullptr);
        app.Seconds(0.5);
        return *alert;
    }
    bool IsOpen(std::string_view path) const { return mgr.GetAlert(std::string(path)) != nullptr; }
    static int64_t StorePagesOpened() {
        const std::vector<std::string>& opened = DeviceU::GetPlatform()->OpenedUrls();
        return std::count(opened.begin(), opened.end(), RateMgr::StorePageUrl());
    }
    static bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }
};

TEST_F(RateTest, ThePromptComesAtEachMilestoneOnceUntilTheStarsAreTouched) {
    struct Case {
        int32_t level, lastShown;
        bool touched, prompt;
        int32_t lastShownAfter;
    };
    const Case cases[] = {{14, 0, false, false, 0},   {15, 0, false, true, 15},      {16, 0, false, false, 0},
                          {15, 15, false, false, 15}, {45, 15, false, true, 45},     {145, 45, false, true, 145},
                          {145, 45, true, false, 45}, {145, 145, false, false, 145}, {150, 45, false, false, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerData::Instance().SetMaxUnlockLevelId(c.level);
        RateData& rate = RateData::Instance();
        rate.lastShowRateAlertLevelId = c.lastShown;
        rate.isHadRateFinish = c.touched;
        EXPECT_EQ(RateLogic::Instance().IsNeedAutoShowAlert(), c.prompt);
        EXPECT_EQ(rate.lastShowRateAlertLevelId, c.lastShownAfter);
    }
}

TEST(RateOnADeviceTest, AnIndonesianDeviceInIndonesiaIsNeverPrompted) {
    const char* before = std::getenv("LANGUAGE");
    const std::string kept = before ? before : "";
    setenv("LANGUAGE", "id_ID", 1);
    {
        test::TestApp app({1080, 1920}, {{"device.country", "ID"}});
        PlayerData::Instance().SetMaxUnlockLevelId(15);
        EXPECT_FALSE(RateLogic::Instance().IsNeedAutoShowAlert());
        EXPECT_EQ(RateData::Instance().lastShowRateAlertLevelId, 0);
    }
    if (before)
        setenv("LANGUAGE", kept.c_str(), 1);
    else
        unsetenv("LANGUAGE");
}

TEST_F(RateTest, ATouchPicksAtLeastOneStarAndNothingOutsideThem) {
    RateAlert& alert = Open<RateAlert>(RateLogic::kAlertPath);
    ASSERT_EQ(alert.starBtns.size(), 5u);
    const glm::vec3 first = alert.starBtns[0]->GetNode().WorldPosition();
    const glm::vec3 third = alert.starBtns[2]->GetNode().WorldPosition();
    const glm::vec3 last = alert.starBtns[4]->GetNode().WorldPosition();
    const float step = third.x - alert.starBtns[1]->GetNode().WorldPosition().x;
    struct Case {
        glm::vec2 at;
        std::optional<int32_t> count;
    };
    const Case cases[] = {{{third.x, third.y}, 3},
                          {{last.x, last.y}, 5},
                          {{first.x - step * 0.45f, first.y}, 1},
                          {{first.x, first.y}, 1},
                          {{third.x, third.y + step * 3}, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        EXPECT_EQ(alert.PickAt(c.at), c.count);
    }
}

TEST_F(RateTest, FiveStarsStartTheReviewAndAFailedReviewOpensTheStorePage) {
    struct Case {
        int64_t request, launch;
        bool storePage;
    };
    const Case cases[] = {{0, 0, false}, {3, 0, true}, {0, 5, true}};
    int64_t pages = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request * 10 + c.launch);
        DeviceU::GetPlatform()->SetReviewErrors({c.request, c.launch});
        GameMgr::isNeedAutoStartLevel() = true;
        RateAlert& alert = Open<RateAlert>(RateLogic::kAlertPath);
        alert.selectIdx = 5;
        alert.OnSubmit();
        app.Seconds(1);
        EXPECT_FALSE(IsOpen(RateLogic::kAlertPath));
        pages += c.storePage ? 1 : 0;
        EXPECT_EQ(StorePagesOpened(), pages);
        // Only a review that was shown keeps the main screen from starting the next level by itself.
        EXPECT_EQ(GameMgr::isNeedAutoStartLevel(), c.storePage);
    }
    // Fewer stars only close.
    RateAlert& alert = Open<RateAlert>(RateLogic::kAlertPath);
    alert.selectIdx = 3;
    alert.OnSubmit();
    app.Seconds(1);
    EXPECT_FALSE(IsOpen(RateLogic::kAlertPath));
    EXPECT_EQ(StorePagesOpened(), pages);
}

TEST_F(RateTest, TheSettingsRatingWindowAsksWhyBelowFiveAndSendsFiveToTheStore) {
    GameScoreAlert* alert = &Open<GameScoreAlert>(GameScoreAlert::kPath);
    alert->OpenGoogleScore();
    EXPECT_TRUE(Shown(alert->subView1)) << "no star chosen: nothing happens";
    alert->OnClickStar2();
    alert->OpenGoogleScore();
    EXPECT_FALSE(Shown(alert->subView1));
    EXPECT_TRUE(Shown(alert->subView2));
    alert->OnSubmit();
    EXPECT_TRUE(IsOpen(GameScoreAlert::kPath)) << "no reason ticked";
    alert->OnCancel();
    EXPECT_TRUE(Shown(alert->subView1));
    EXPECT_EQ(alert->star, 2);
    alert->OpenGoogleScore();
    ASSERT_TRUE(alert->toggles.size() == 6u && alert->toggles[4]);
    alert->toggles[4]->SetIsOn(true);
    alert->OnSubmit();
    app.Seconds(1);
    EXPECT_FALSE(IsOpen(GameScoreAlert::kPath));
    EXPECT_EQ(StorePagesOpened(), 0);

    // Opened again: no star and nothing ticked; five stars open the store page and close.
    alert = &Open<GameScoreAlert>(GameScoreAlert::kPath);
    EXPECT_EQ(alert->star, 0);
    EXPECT_TRUE(alert->showDesc->GetNode().ActiveInHierarchy());
    for (const Ref<Toggle>& box : alert->toggles) EXPECT_FALSE(box->isOn);
    alert->OnClickStar5();
    alert->OpenGoogleScore();
    app.Seconds(1);
    EXPECT_FALSE(IsOpen(GameScoreAlert::kPath));
    EXPECT_EQ(StorePagesOpened(), 1);
}

// The sign-in window's "n more sign-ins", day and tomorrow texts and the rating window's captions once shared their
// numbers, so that one of the two windows spoke the other's words: each now has texts of its own.
TEST_F(RateTest, TheSettingsRatingWindowSpeaksItsOwnWordsNotTheSignInWindows) {
    GameScoreAlert& alert = Open<GameScoreAlert>(GameScoreAlert::kPath);
    std::vector<std::string> signIn;
    for (std::string_view id : {TipsRewardsPage::kOneMoreTextId, TipsRewardsPage::kFewMoreTextId,
                                TipsRewardsPage::kManyMoreTextId, SignItem::kDayTextId, SignItem::kTomorrowTextId})
        signIn.push_back(TextU::GetText(id));
    alert.OnClickStar5();
    std::vector<const Label*> shown = {alert.tile.Get(), alert.pingjiaBtnTxt.Get()};
    for (const Ref<Label>& caption : alert.starDesc) shown.push_back(caption.Get());
    ASSERT_EQ(shown.size(), 7u);
    for (const Label* label : shown) {
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text.empty());
        EXPECT_EQ(label->text.find('{'), std::string::npos) << label->text;
        EXPECT_EQ(std::find(signIn.begin(), signIn.end(), label->text), signIn.end()) << label->text;
    }
}

}  // namespace
}  // namespace vr
