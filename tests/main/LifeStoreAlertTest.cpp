// The lives shop in a running game: a refill for coins, the coin store for too few, the looks of full and unlimited
// lives, and what a watched video pays once the shop has closed, and one that does not show.
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "backends/Backends.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "main/LifeStoreAlert.h"
#include "meta/daily/CoinStoreAlert.h"
#include "rewards/RewardFlyAlert.h"
#include "services/ads/ADData.h"
#include "services/ads/ADMgr.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include "support/DesignTables.h"
#include "support/LocalAds.h"
#include "support/TestApp.h"

namespace vr {
namespace {

constexpr int64_t kNoon = 1'767'096'000'000;  // 2025-12-30 12:00:00 UTC
const std::string kShop(LifeStoreAlert::kPath);

struct LifeStore : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    PlayerData& player = PlayerData::Instance();

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(test::LoadTables(app));
        SetNow(kNoon);
    }
    void SetNow(int64_t ms) { app.GetEngine().VirtualClock()->SetEpochMs(ms); }
    void Lives(int count, int coins) {
        player.SetLifeEndlessEndTime(0);
        player.SetLifeRecoverStartTime(TimeU::Now());
        player.SetLifeCount(count);
        player.SetCoinCount(coins);
    }
    LifeStoreAlert* Open() {
        LifeStoreAlert::Open();
        app.FramesUntil([&] { return mgr.GetAlert(kShop) != nullptr; });
        app.Frames(2);
        return mgr.GetAlert<LifeStoreAlert>(kShop);
    }
    bool Shown(const Node* node) const { return node && node->ActiveSelf(); }
    template <typename T>
    bool Shown(const Ref<T>& c) const {
        return c && c->GetNode().ActiveSelf();
    }
};

TEST_F(LifeStore, ThreeLivesAndAThousandCoinsRefillToFiveForNineHundred) {
    Lives(3, 1000);
    LifeStoreAlert* shop = Open();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->curState, LifeStoreAlert::kStateMissing);
    EXPECT_EQ(shop->lifeCountText->text, "3");
    EXPECT_TRUE(Shown(shop->coinBtn));
    EXPECT_FALSE(Shown(shop->coinBtn_Grey));
    EXPECT_EQ(shop->coinPriceText->text, "900");
    SetNow(kNoon + 5'000);
    shop->BuyFull();
    EXPECT_EQ(player.CoinCount(), 100);
    EXPECT_EQ(player.LifeCount(), 5);
    EXPECT_EQ(shop->curState, LifeStoreAlert::kStateFull);  // full again: the refill timer rests
    app.Frames(3);
    EXPECT_FALSE(mgr.GetAlert(kShop));
    EXPECT_TRUE(mgr.IsAlertOpening(std::string(RewardFlyAlert::kPath)) ||
                !mgr.waitingAlertConfigQueue.empty());  // two lives fly to the life bar
}

// The shop gives way to the coin store, marked as reached for want of coins.
TEST_F(LifeStore, TooFewCoinsTakeNothingAndOpenTheCoinStore) {
    Lives(3, 899);
    LifeStoreAlert* shop = Open();
    ASSERT_TRUE(shop);
    shop->BuyFull();
    EXPECT_EQ(player.CoinCount(), 899);
    EXPECT_EQ(player.LifeCount(), 3);
    const std::string store(CoinStoreAlert::kPath);
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(store) != nullptr; }));
    app.Frames(3);
    EXPECT_FALSE(mgr.GetAlert(kShop));
    EXPECT_TRUE(GameMgr::isLinkCointStore());
}

TEST_F(LifeStore, FullLivesGreyBothOffersAndUnlimitedLivesCountDownToTheirEnd) {
    Lives(5, 5000);
    LifeStoreAlert* shop = Open();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->curState, LifeStoreAlert::kStateFull);
    EXPECT_TRUE(Shown(shop->lifeFullText.Get()));
    EXPECT_FALSE(Shown(shop->nextFillTimeText));
    EXPECT_TRUE(Shown(shop->coinBtn_Grey));
    EXPECT_TRUE(Shown(shop->adBtn_Grey)) << shop->adBtn_Grey.IsSet() << " " << Shown(shop->adBtn);
    EXPECT_EQ(player.LifeRecoverStartTime(), 0);
    shop->BuyFull();  // nothing to buy
    EXPECT_EQ(player.CoinCount(), 5000);

    player.SetLifeEndlessEndTime(kNoon + 3'600'000);
    app.Frames(2);
    EXPECT_EQ(shop->curState, LifeStoreAlert::kStateEndless);
    EXPECT_EQ(shop->nextFillDescText->text, TextU::GetText(LifeStoreAlert::kEndlessTextId));
    EXPECT_TRUE(Shown(shop->nextFillTimeText));
    EXPECT_EQ(shop->nextFillTimeText->endTime, kNoon + 3'600'000);
    EXPECT_FALSE(Shown(shop->lifeCountText));
}

// The words before the countdown say what it counts down to: opened on unlimited lives (the label's own words came
// in after the window's and said "Next life in:"), then past their end with lives missing.
TEST_F(LifeStore, TheCountdownSaysWhetherItCountsDownUnlimitedLivesOrTheNextLife) {
    constexpr std::string_view kNextLifeIn = "2003061";
    Lives(3, 0);
    player.SetLifeEndlessEndTime(kNoon + 60'000);
    LifeStoreAlert* shop = Open();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->curState, LifeStoreAlert::kStateEndless);
    EXPECT_EQ(shop->nextFillDescText->text, TextU::GetText(LifeStoreAlert::kEndlessTextId));
    SetNow(kNoon + 61'000);
    app.Frames(3);
    EXPECT_EQ(shop->curState, LifeStoreAlert::kStateMissing);
    EXPECT_EQ(shop->nextFillDescText->text, TextU::GetText(kNextLifeIn));
    EXPECT_TRUE(Shown(shop->lifeCountText));
}

// A video that loads while lives are unlimited is not offered (the button lit up over "Unlimited lives"); once they
// have ended with lives missing, it is.
TEST_F(LifeStore, UnlimitedLivesOfferNoVideoEvenWhenOneLoads) {
    Lives(3, 0);
    player.SetLifeEndlessEndTime(kNoon + 60'000);
    LifeStoreAlert* shop = Open();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(test::StartLocalAds(app));
    app.Seconds(1);
    ASSERT_TRUE(ADMgr::IsRV_Loaded());
    EXPECT_EQ(shop->curState, LifeStoreAlert::kStateEndless);
    EXPECT_FALSE(Shown(shop->adBtn));
    EXPECT_TRUE(Shown(shop->adBtn_Grey));
    SetNow(kNoon + 61'000);
    app.Frames(3);
    EXPECT_EQ(shop->curState, LifeStoreAlert::kStateMissing);
    EXPECT_TRUE(Shown(shop->adBtn));
}

TEST_F(LifeStore, AVideoIsOfferedOnlyWhenLoadedOutsideThePauseAndUnderTheDailyFive) {
    struct Case {
        bool loaded;
        int64_t lastAd;
        int32_t today;
        bool offered;
    };
    for (const Case& c : {Case{true, 0, 0, true}, Case{false, 0, 0, false}, Case{true, kNoon, 0, false},
                          Case{true, 0, 4, true}, Case{true, 0, 5, false}})
        EXPECT_EQ(LifeStoreAlert::VideoOffered(c.loaded, c.lastAd, c.today), c.offered)
            << c.loaded << " " << c.lastAd << " " << c.today;
}

TEST_F(LifeStore, AWatchedVideoPaysALifeAfterTheShopHasGoneAndThePauseEndsAMinuteLater) {
    Lives(3, 0);
    ADData::Instance().todayADLife_ShowCount = 2;
    LifeStoreAlert::OnLookAdEnd();
    EXPECT_EQ(player.LifeCount(), 4);
    EXPECT_EQ(ADData::Instance().todayADLife_ShowCount, 3);
    EXPECT_EQ(player.LifeRecoverLastAdTime(), kNoon);

    LifeStoreAlert* shop = Open();
    ASSERT_TRUE(shop);
    SetNow(kNoon + 59'000);
    app.Frames(2);
    EXPECT_EQ(player.LifeRecoverLastAdTime(), kNoon);
    SetNow(kNoon + 60'000);
    app.Frames(2);
    EXPECT_EQ(player.LifeRecoverLastAdTime(), 0);

    // Lives that refilled meanwhile: the count and the pause still move on, no sixth life.
    player.SetLifeCount(5);
    LifeStoreAlert::OnLookAdEnd();
    EXPECT_EQ(player.LifeCount(), 5);
    EXPECT_EQ(ADData::Instance().todayADLife_ShowCount, 4);
    EXPECT_EQ(player.LifeRecoverLastAdTime(), TimeU::Now());
}

// The video on the local ad service: watched, the shop goes and a life comes; one the network will not show after
// all leaves the shop open and pays nothing; the music goes for the video and comes back after it, shown or not.
TEST_F(LifeStore, AVideoThatDoesNotShowLeavesTheShopOpenAndAWatchedOneClosesItAndPays) {
    Lives(3, 0);
    ASSERT_TRUE(test::StartLocalAds(app));
    LocalAdNetwork& network = app.Get().Services().FirstAdNetwork();
    network.SetMode(LocalAdNetwork::Mode::Refuse);
    LifeStoreAlert* shop = Open();
    ASSERT_TRUE(shop);
    AudioSystem& audio = app.GetEngine().Audio();
    shop->AdsAddLife();
    app.Seconds(1);
    EXPECT_NE(mgr.GetAlert(kShop), nullptr);
    EXPECT_EQ(player.LifeCount(), 3);
    EXPECT_GT(audio.MusicVolume(), 0) << "the music is back";

    network.SetMode(LocalAdNetwork::Mode::Fill);
    app.Seconds(1);
    ASSERT_TRUE(ADMgr::IsRV_Loaded());
    shop->AdsAddLife();
    app.Seconds(1);
    EXPECT_EQ(mgr.GetAlert(kShop), nullptr);
    EXPECT_EQ(audio.MusicVolume(), 0) << "the video plays in silence";
    network.Finish(AdFormat::Rewarded, true);
    app.Seconds(3);
    EXPECT_EQ(player.LifeCount(), 4);
    EXPECT_GT(audio.MusicVolume(), 0);
}

TEST_F(LifeStore, TheDailyVideoCountStartsAgainAtTheNextDayStartOnly) {
    ADData& ads = ADData::Instance();
    ads.lastDayRefreshTime = kNoon;
    ads.todayADLife_ShowCount = 5;
    ads.RefreshData(kNoon + 3'600'000);  // 13:00 UTC, still the same game day
    EXPECT_EQ(ads.todayADLife_ShowCount, 5);
    const int64_t nextDayStart = TimeUE::getNextRefreshTimeDay(kNoon, TimeUE::kRefreshOrigin);
    ads.RefreshData(nextDayStart + 1);
    EXPECT_EQ(ads.todayADLife_ShowCount, 0);
}

}  // namespace
}  // namespace vr
