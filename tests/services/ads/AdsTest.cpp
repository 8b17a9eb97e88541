#include "app/GameMgr.h"
#include "app/items/ItemData.h"
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "backends/Backends.h"
#include "core/TimeU.h"
#include "debug/DebugData.h"
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"
#include "meta/daily/RemoveAdData.h"
#include "services/OnlineConfigMgr.h"
#include "services/OnlineServices.h"
#include "services/ads/ADData.h"
#include "services/ads/ADEventU.h"
#include "services/ads/ADHelper_Main.h"
#include "services/ads/ADHelper_Native.h"
#include "services/ads/ADHelper_Second.h"
#include "services/ads/ADIDU.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADNativeMgr.h"
#include "services/ads/ADNormalMgr.h"
#include "services/ads/ADSlotU.h"
#include "services/ads/ADU.h"
#include "services/ads/LocalAdPanel.h"
#include "services/ads/NativeBridges.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

// A headless game with the ad manager on its launch node, a player at `level`, and the native slot off unless asked
// for, so that the normal slot's roads are seen alone.
struct AdsTest : testing::Test {
    std::unique_ptr<test::TestApp> app;

    void Start(int level, Settings settings = {}, bool native = false) {
        app = std::make_unique<test::TestApp>(glm::ivec2{1080, 1920}, std::move(settings));
        PlayerData::Instance().SetMaxUnlockLevelId(level);
        OnlineConfigMgr::Instance().AD_Native_Open = native ? 1 : 0;
        World& world = app->GetEngine().GetWorld();
        ASSERT_NE(app->GetEngine().GetTemplates().InstantiateNow("ui/ads/ADMgr", &world.PersistentRoot()), nullptr);
        ADIDU::InitSelfMedConfig();
    }
    // The networks start, and the first loads (0.5 s later) are answered.
    void StartAds() {
        ADMgr::InitSDK();
        Run(2);
    }
    void Run(double seconds) { app->Seconds(seconds); }
    Backends& Services() { return app->Get().Services(); }
    LocalAdNetwork& MainNetwork() { return Services().FirstAdNetwork(); }
    // Moves the calendar on while the game's frames stand, as a long ad does.
    void Advance(int64_t ms) {
        ManualClock* clock = app->GetEngine().VirtualClock();
        clock->SetEpochMs(clock->NowEpochMs() + ms);
    }
    int Logged(const std::string& line) {
        auto lines = test::LoggedMessages();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(line) != std::string::npos; }));
    }
    // Shows a rewarded video through the facade and finishes it as the player does.
    bool WatchVideo(int* rewards, int* closes, bool toTheEnd = true, int64_t openMs = 0) {
        Node& owner = app->GetEngine().GetWorld().CreateNode("Window");
        bool shown = ADMgr::ShowRV("LifeStoreAlert", OwnedCallback<>(owner, [rewards] { ++*rewards; }),
                                   OwnedCallback<>(owner, [closes] { ++*closes; }));
        if (!shown) return false;
        Run(0.1);
        Advance(openMs);
        for (auto* network :
             {&Services().FirstAdNetwork(), &Services().SecondAdNetwork(), &Services().NativeAdNetwork()})
            network->Finish(AdFormat::Rewarded, toTheEnd);
        Run(0.5);
        return true;
    }
};

TEST_F(AdsTest, EachFormatOpensAtItsLevelAndAdFreeStopsAllButVideos) {
    Start(3);
    struct Case {
        int level;
        bool adFree, banner, interLoad, interShow, video;
    };
    const Case cases[] = {
        {3, false, false, false, false, true}, {4, false, true, false, false, true},
        {6, false, true, true, false, true},   {8, false, true, true, true, true},
        {8, true, false, true, true, true},
    };
    for (const Case& c : cases) {
        PlayerData::Instance().SetMaxUnlockLevelId(c.level);
        // An ad-free player by purchase; the debug hub's "ads forced off" (mode 2) would stop every format.
        DebugData::Instance().AD_ForceShowMode = 0;
        RemoveAdData::Instance().isHadBuy = c.adFree;
        EXPECT_EQ(ADU::IsMatchAdShowEnv_Banner(), c.banner) << c.level;
        EXPECT_EQ(ADU::IsMatchAdShowEnv_Inter_Load(), c.interLoad) << c.level;
        EXPECT_EQ(ADU::IsMatchAdShowEnv_Inter_Show(), c.interShow) << c.level;
        EXPECT_EQ(ADU::IsMatchAdShowEnv_RV(), c.video) << c.level;
    }
    // An ad-free player gathers no pacing points and is shown no interstitial, however many.
    ADMgr::AddInter_Exp(500);
    EXPECT_FALSE(ADMgr::IsNeedShowInter_ByExp());
    EXPECT_FALSE(ADMgr::ShowInter_CheckRemove("Level_Success"));

    // The banner's room under a tall board depends on the screen's design height.
    DebugData::Instance().AD_ForceShowMode = 1;
    EXPECT_FALSE(ADU::IsNeedShowBannerInLevelScene(10, 1860));
    EXPECT_TRUE(ADU::IsNeedShowBannerInLevelScene(10, 1920));
    EXPECT_TRUE(ADU::IsNeedShowBannerInLevelScene(10, 2400));
    EXPECT_FALSE(ADU::IsNeedShowBannerInLevelScene(11, 1920));
    EXPECT_TRUE(ADU::IsNeedShowBannerInLevelScene(9, 1860));
}

TEST_F(AdsTest, TheBannerShowsFromLevelFourAndALoadThatFailedIsTriedAgain) {
    Start(3);
    StartAds();
    ADMgr::ShowBanner();
    Run(1);
    EXPECT_FALSE(ADMgr::IsBannerRealyShowing());
    EXPECT_FALSE(MainNetwork().IsShowing(AdFormat::Banner));

    PlayerData::Instance().SetMaxUnlockLevelId(4);
    MainNetwork().SetMode(LocalAdNetwork::Mode::Fail);
    ADMgr::ShowBanner();
    Run(1);
    EXPECT_FALSE(ADMgr::IsBannerRealyShowing());
    // The next show loads the failed view again instead of showing a view that has nothing in it.
    MainNetwork().SetMode(LocalAdNetwork::Mode::Fill);
    ADMgr::ShowBanner();
    Run(1);
    EXPECT_TRUE(ADMgr::IsBannerRealyShowing());
    EXPECT_TRUE(MainNetwork().IsShowing(AdFormat::Banner));
    Node* strip = ADMgr::Instance()->banner.Get();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->ActiveSelf());

    // Hidden and shown again, the held banner comes back without a new load.
    ADMgr::HideBanner();
    EXPECT_FALSE(MainNetwork().IsShowing(AdFormat::Banner));
    EXPECT_FALSE(strip->ActiveSelf());
    const int loads = Logged("AD: Load Banner Normal: ");
    ADMgr::ShowBanner();
    Run(0.2);
    EXPECT_EQ(Logged("AD: Load Banner Normal: "), loads);
    EXPECT_TRUE(ADMgr::IsBannerRealyShowing());

    // Becoming ad-free removes it for good.
    ADMgr::RemoveBanner();
    EXPECT_FALSE(MainNetwork().IsShowing(AdFormat::Banner));
    EXPECT_FALSE(ADMgr::IsBannerLogicShowing());
}

TEST_F(AdsTest, InterstitialsLoadFromLevelSixAndShowFromLevelEight) {
    Start(5);
    StartAds();
    EXPECT_FALSE(ADMgr::IsInter_Loaded());
    ADMgr::AddInter_Exp(100);
    EXPECT_FALSE(ADMgr::IsNeedShowInter_ByExp());

    PlayerData::Instance().SetMaxUnlockLevelId(6);
    ADMgr::LoadITRV();
    Run(1);
    EXPECT_TRUE(ADMgr::IsInter_Loaded());
    ADMgr::AddInter_Exp(100);
    EXPECT_FALSE(ADMgr::IsNeedShowInter_ByExp());
    EXPECT_FALSE(ADMgr::ShowInter_CheckRemove("Level_Success"));

    PlayerData::Instance().SetMaxUnlockLevelId(8);
    ASSERT_TRUE(ADMgr::IsNeedShowInter_ByExp());
    int closed = 0;
    Node& owner = app->GetEngine().GetWorld().CreateNode("Window");
    ASSERT_TRUE(ADMgr::ShowInter_Exp("Level_Success", OwnedCallback<>(owner, [&] { ++closed; })));
    EXPECT_FALSE(ADMgr::IsNeedShowInter_ByExp());  // the points are spent
    EXPECT_TRUE(GameMgr::isAppInBackgroundByADorIap());
    // The local ad screen counts down and closes the ad by itself.
    LocalAdPanel* panel = ADMgr::Instance()->adPanel.Get();
    ASSERT_NE(panel, nullptr);
    Run(0.1);
    EXPECT_TRUE(panel->IsOpen());
    Run(LocalAdPanel::kInterstitialSeconds + 0.5);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(GameMgr::isAppInBackgroundByADorIap());
    EXPECT_EQ(ADData::Instance().todayInter_NormalShowCount, 1);
    EXPECT_EQ(ADData::Instance().totalInter_ShowCount, 1);
    // The next one is asked for half a second after the close.
    Run(1);
    EXPECT_TRUE(ADMgr::IsInter_Loaded());
}

// An ad open for a while gives the time back to what runs on a clock: 200 s adds 205 s, 400 s adds 305 s, 700 s
// nothing; and a video rewards once.
TEST_F(AdsTest, AVideoGivesBackTheTimeItTookAndRewardsOnce) {
    Start(10);
    StartAds();
    PlayerData& player = PlayerData::Instance();
    struct Case {
        int64_t openMs, addedMs;
    };
    for (Case c : {Case{200'000, 205'000}, Case{400'000, 305'000}, Case{700'000, 0}}) {
        player.SetLifeEndlessEndTime(TimeU::Now() + 3'600'000);
        const int64_t before = player.LifeEndlessEndTime();
        int rewards = 0, closes = 0;
        ASSERT_TRUE(ADMgr::IsRV_Loaded()) << c.openMs;
        ASSERT_TRUE(WatchVideo(&rewards, &closes, true, c.openMs)) << c.openMs;
        EXPECT_EQ(rewards, 1) << c.openMs;
        EXPECT_EQ(closes, 1) << c.openMs;
        // The frames of the show and the close add a little to the time the ad was open.
        EXPECT_NEAR(static_cast<double>(player.LifeEndlessEndTime() - before), static_cast<double>(c.addedMs), 500)
            << c.openMs;
        Run(1.5);  // the next video loads
    }
    EXPECT_EQ(ADSlotU::TimeBackFor(0), 0);
    EXPECT_EQ(ADSlotU::TimeBackFor(600'000), 300'000);
    EXPECT_EQ(ADData::Instance().todayRV_NormalShowCount, 3);
}

TEST_F(AdsTest, AVideoClosedEarlyOrWithoutARewardGivesNothing) {
    Start(10, {{"ads.mode", "noreward"}});
    StartAds();
    int rewards = 0, closes = 0;
    ASSERT_TRUE(WatchVideo(&rewards, &closes));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);

    MainNetwork().SetMode(LocalAdNetwork::Mode::Fill);
    Run(1.5);
    ASSERT_TRUE(WatchVideo(&rewards, &closes, false));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 2);
}

// A reward that the network reports after the close, once the next video has started to load, still runs its
// action, once; a second report without a new show runs nothing.
TEST_F(AdsTest, ALateRewardKeepsItsActionUntilItRuns) {
    Start(10);
    StartAds();
    int rewards = 0;
    Node& owner = app->GetEngine().GetWorld().CreateNode("Window");
    ASSERT_TRUE(ADNormalMgr::ShowRV("LifeStoreAlert", OwnedCallback<>(owner, [&] { ++rewards; }), {}));
    ADNormalMgr::OnRV_Open(ADChannel::Main);
    ADNormalMgr::OnRV_Close(ADChannel::Main);
    Run(1);  // the reload after the close
    ADNormalMgr::OnRV_Reward(ADChannel::Main);
    Run(0.2);
    EXPECT_EQ(rewards, 1);
    ADNormalMgr::OnRV_Reward(ADChannel::Main);
    Run(0.2);
    EXPECT_EQ(rewards, 1);
}

// A close with no open before it (a show that failed to open) must not reuse the last ad's open time and items.
TEST_F(AdsTest, ACloseWithoutAnOpenGivesNoTimeBackAgain) {
    Start(10);
    PlayerData& player = PlayerData::Instance();
    player.SetLifeEndlessEndTime(TimeU::Now() + 3'600'000);
    ADNormalMgr::OnRV_Open(ADChannel::Main);
    Advance(200'000);
    ADNormalMgr::OnRV_Close(ADChannel::Main);
    const int64_t afterFirst = player.LifeEndlessEndTime();
    ADNormalMgr::OnRV_Close(ADChannel::Main);
    EXPECT_EQ(player.LifeEndlessEndTime(), afterFirst);
}

// The network's failures at show time: a loaded video that it will no longer show answers false and is dropped, and
// a fresh one is asked for at once, so that the player's video button gets a video; one whose show begins but never
// opens closes without a reward, and the game is no longer behind an ad.
TEST_F(AdsTest, AVideoRefusedOrFailingToOpenPaysNothingAndTheNextOneLoads) {
    Start(10, {{"ads.mode", "refuse"}});
    StartAds();
    ASSERT_TRUE(ADMgr::IsRV_Loaded());
    int rewards = 0, closes = 0;
    EXPECT_FALSE(WatchVideo(&rewards, &closes));
    EXPECT_EQ(Logged("AD: Main RV Show: Fail"), 1);
    EXPECT_FALSE(GameMgr::isAppInBackgroundByADorIap());
    EXPECT_EQ(ADData::Instance().todayRV_ShowCount, 0);
    EXPECT_TRUE(ADMgr::isRV_Loading_Any());

    MainNetwork().SetMode(LocalAdNetwork::Mode::NoOpen);
    Run(1);
    ASSERT_TRUE(ADMgr::IsRV_Loaded());
    EXPECT_TRUE(WatchVideo(&rewards, &closes));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Logged("AD: RV Normal On Open"), 0);
    EXPECT_FALSE(GameMgr::isAppInBackgroundByADorIap());
    EXPECT_FALSE(ADMgr::Instance()->adPanel->IsOpen());
    Run(1);
    EXPECT_TRUE(ADMgr::IsRV_Loaded());
}

TEST_F(AdsTest, NoFillIsRetriedAfterFiveAndThirtySecondsThenLeft) {
    Start(10, {{"ads.mode", "fail"}});
    StartAds();
    EXPECT_EQ(Logged("AD: Load RV Normal: "), 1);
    Run(5.5);
    EXPECT_EQ(Logged("AD: Load RV Normal: "), 2);
    Run(29);
    EXPECT_EQ(Logged("AD: Load RV Normal: "), 2);
    Run(2);
    EXPECT_EQ(Logged("AD: Load RV Normal: "), 3);
    EXPECT_EQ(Logged("AD: Normal RV Retry Finish,final Fail."), 1);
    Run(120);
    EXPECT_EQ(Logged("AD: Load RV Normal: "), 3);
    // A load asked for later starts the chain again, and a fill ends it.
    MainNetwork().SetMode(LocalAdNetwork::Mode::Fill);
    ADMgr::LoadRV();
    Run(1);
    EXPECT_TRUE(ADMgr::IsRV_Loaded());
    EXPECT_EQ(ADNormalMgr::State().gRV_FailCount, 0);
}

// A video that failed to load while a level opened is still loaded again: the ad layer's delayed calls sit on the
// manager, kept across scenes, and a scene switch leaves them running.
TEST_F(AdsTest, ARetryDueAfterASceneSwitchStillLoads) {
    Start(10, {{"ads.mode", "fail"}});
    StartAds();
    EXPECT_EQ(Logged("AD: Load RV Normal: "), 1);
    app->GetEngine().GetWorld().ClearScene();
    Run(5.5);
    EXPECT_EQ(Logged("AD: Load RV Normal: "), 2);
    MainNetwork().SetMode(LocalAdNetwork::Mode::Fill);
    app->GetEngine().GetWorld().ClearScene();
    Run(31);
    EXPECT_EQ(Logged("AD: Load RV Normal: "), 3);
    EXPECT_TRUE(ADMgr::IsRV_Loaded());
}

TEST_F(AdsTest, ALoadThatHangsIsTimedOutAndAnOldAdIsDropped) {
    Start(10, {{"ads.mode", "stall"}});
    StartAds();
    EXPECT_TRUE(ADNormalMgr::IsRV_Loading());
    Advance(ADNormalMgr::kLoadTimeOutMs - 5000);
    Run(0.1);
    EXPECT_TRUE(ADNormalMgr::IsRV_Loading());
    Advance(6000);
    Run(0.1);
    EXPECT_EQ(Logged("AD: RV Normal On Load TimeOut"), 1);
    EXPECT_EQ(Logged("AD: Normal RV Will Retry After 5 second"), 1);

    MainNetwork().SetMode(LocalAdNetwork::Mode::Fill);
    Run(6);
    ASSERT_TRUE(ADMgr::IsRV_Loaded());
    Advance(ADNormalMgr::kLoadedExpiryMs + 1);
    Run(0.1);
    EXPECT_EQ(Logged("AD:RV Normal Expired, Destroy!"), 1);
    EXPECT_FALSE(ADMgr::IsRV_Loaded());
    Run(1);
    EXPECT_TRUE(ADMgr::IsRV_Loaded());
}

// The second network walks its own list of units, one per failed load, and starts again once the list is used up.
TEST_F(AdsTest, TheSecondNetworkTriesEachUnitOnceAndTakesNewLoadsWhenTheListIsUsedUp) {
    Start(10, {{"ads.mode", "fail"}});
    ADHelper_Second& second = ADHelper_Second::Instance();
    second.Init({});
    second.LoadInter();
    Run(8);
    const auto units = ADID::Second_InterIDList();
    ASSERT_EQ(units.size(), 11u);
    EXPECT_EQ(Logged("AD: Inter Normal CB: Load Fail: no fill"), 11);
    EXPECT_EQ(second.interIdIndex, -1);
    EXPECT_FALSE(second.isInterLoading);

    Services().SecondAdNetwork().SetMode(LocalAdNetwork::Mode::Fill);
    second.LoadInter();
    Run(1);
    EXPECT_TRUE(second.isInterLoaded);
    EXPECT_EQ(second.interIdIndex, -1);

    // Shown, its reward reported while open reaches the slot after the close.
    second.LoadRV();
    Run(1);
    int rewards = 0;
    Node& owner = app->GetEngine().GetWorld().CreateNode("Window");
    ADNormalMgr::State().gRV_OnRewardAction = OwnedCallback<>(owner, [&] { ++rewards; });
    ASSERT_TRUE(second.ShowRV());
    Run(0.1);
    Services().SecondAdNetwork().Finish(AdFormat::Rewarded, true);
    Run(0.5);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(second.isRVOpening);

    second.ShowBanner("");
    EXPECT_EQ(second.bannerIdIndex, -1);
    EXPECT_FALSE(second.bannerAd);
}

TEST_F(AdsTest, TheNativeSlotsVideoRewardsAtEveryCloseAndTakesTheFirstTwoShowsOfADay) {
    Start(10, {}, true);
    StartAds();
    ASSERT_TRUE(ADU::IsNativeOpen());
    ASSERT_TRUE(ADNativeMgr::IsRV_Loaded());
    ASSERT_TRUE(ADNormalMgr::IsRV_Loaded());
    int rewards = 0, closes = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(WatchVideo(&rewards, &closes, false)) << i;  // closed early: the native class grants anyway
        Run(1.5);
    }
    const ADData& data = ADData::Instance();
    EXPECT_EQ(data.todayRV_NativeShowCount, 2);
    EXPECT_EQ(data.todayRV_NormalShowCount, 1);
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(closes, 3);
    EXPECT_GT(ADNativeMgr::State().gRV_LastPrice, 0);
}

// Past the first shows of the day, the higher last price wins, a tie goes to the native slot, and a side that has lost
// ten comparisons in a row gets the next show whatever the prices.
TEST_F(AdsTest, TheHigherPriceWinsTheVideoUnlessASideHasLostTenInARow) {
    Start(10, {}, true);
    StartAds();
    ADData& data = ADData::Instance();
    struct Case {
        double normalPrice, nativePrice;
        int normalLosses, nativeLosses;
        bool native;
    };
    const Case cases[] = {
        {0.002, 0.001, 0, 0, false},  {0.001, 0.002, 0, 0, true},  {0.002, 0.002, 0, 0, true},
        {0.001, 0.009, 10, 0, false}, {0.009, 0.001, 0, 10, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ADNormalMgr::IsRV_Loaded() && ADNativeMgr::IsRV_Loaded());
        data.todayRV_NativeShowCount = 2;
        data.todayRV_NormalShowCount = 1;
        data.todayRV_NormalCompareFailCount = c.normalLosses;
        data.todayRV_NativeCompareFailCount = c.nativeLosses;
        ADNormalMgr::State().gRV_LastPrice = c.normalPrice;
        ADNativeMgr::State().gRV_LastPrice = c.nativePrice;
        int rewards = 0, closes = 0;
        ASSERT_TRUE(WatchVideo(&rewards, &closes));
        EXPECT_EQ(data.todayRV_NativeShowCount, c.native ? 3 : 2) << c.normalPrice << " " << c.nativePrice;
        EXPECT_EQ(data.todayRV_NormalShowCount, c.native ? 1 : 2) << c.normalPrice << " " << c.nativePrice;
        Run(1.5);
    }
    // With neither slot ready nothing shows, and no load is asked for.
    ADNormalMgr::ResetRV(true);
    ADNativeMgr::ResetRV();
    ADNormalMgr::State().gRV_LastPrice = 0.001;
    data.todayRV_NormalCompareFailCount = data.todayRV_NativeCompareFailCount = 0;
    const int loads = Logged("AD: Load RV");
    int rewards = 0, closes = 0;
    EXPECT_FALSE(WatchVideo(&rewards, &closes));
    EXPECT_EQ(Logged("No rv available to show"), 1);
    EXPECT_EQ(Logged("AD: Load RV"), loads);
}

TEST_F(AdsTest, ANativeAdWithoutItsDeviceClassFailsItsLoadAfterReportingItsStart) {
    Start(10, {}, true);
    ADHelper_Native& native = ADHelper_Native::Instance();
    // With no device classes to make, the load start comes at once and the failure from the queue.
    OnlineServices::Set(nullptr);
    native.LoadRV("local/ads.native.rv");
    OnlineServices::Set(&Services());
    EXPECT_TRUE(native.isRVLoading);
    EXPECT_EQ(Logged("AD: RV Native On Load Fail:must use real device!!!"), 0);
    Run(0.1);
    EXPECT_EQ(Logged("AD: RV Native On Load Fail:must use real device!!!"), 1);
    EXPECT_FALSE(native.isRVLoading);
    EXPECT_FALSE(native.nativeRVAd);
    // Made, it loads through its device class.
    native.LoadRV("local/ads.native.rv");
    Run(1);
    EXPECT_TRUE(native.isRVLoaded);
    EXPECT_THROW(Services().CustomAds().New("quillmere.pop.fizzhall.customads.Missing", {1}, nullptr),
                 std::runtime_error);
}

TEST_F(AdsTest, TheBridgeTurnsListenerCallsIntoEvents) {
    Start(10, {}, true);
    auto client = NativeRVClient::Create();
    std::vector<std::string> seen;
    client->OnPaidEvent.Add([&](const AdPaidValue& v) {
        seen.push_back(fmt::format("paid {} {} {}", v.precision, v.valueMicros, v.currency));
    });
    client->OnAdFailedToLoad.Add([&](const AdLoadFailArgs& a) { seen.push_back(a.error ? "error" : "no error"); });
    client->Invoke("onPaidEvent", {int32_t{2}, int64_t{1500}, std::string("EUR")});
    client->Invoke("onAdFailedToLoad", {BridgeObjectHandle{7}});
    client->Invoke("onAdOpened", {});
    client->Invoke("onAdClicked", {});
    client->Invoke("onAdLoaded", {});  // no handler: nothing
    EXPECT_EQ(seen, (std::vector<std::string>{"paid 2 1500 EUR", "no error"}));
}

TEST_F(AdsTest, ConsentReachesTheNetworksAndAnalyticsAsThePlayerAnswered) {
    // A consent service that cannot be reached, or whose form fails, is logged; the networks hear no consent, so
    // ads are not personalised, and they load all the same.
    struct Case {
        std::string purposes, fail;
        bool personalised;
        const char* analytics;  // the analytics consent, or empty for none set
        const char* failure;    // the logged failure, or empty for none
    };
    for (const Case& c : {Case{"", "", true, "", ""}, Case{"1011", "", true, "granted", ""},
                          Case{"0111", "", false, "denied", ""}, Case{"1011", "info", false, "", "AD: Consent Fail 1:"},
                          Case{"1011", "form", false, "", "AD: Consent Fail 2:"}}) {
        SCOPED_TRACE(c.purposes + " " + c.fail);
        Start(10, {{"consent.purposes", c.purposes}, {"consent.fail", c.fail}});
        EXPECT_FALSE(MainNetwork().Personalised());
        ADMgr::InitConsent();
        ADMgr::InitConsent();  // once a run
        Run(2);
        EXPECT_EQ(MainNetwork().Personalised(), c.personalised);
        EXPECT_EQ(Services().NativeAdNetwork().Personalised(), c.personalised);
        std::string seen;
        for (const Json& line : Services().Analytics().Events())
            if (line.Has("consent")) seen = line["consent"]["ad_storage"].Text();
        EXPECT_EQ(seen, c.analytics);
        EXPECT_EQ(Logged("AD: ConsentInit"), 1);
        EXPECT_EQ(Logged("AD: Consent Fail"), *c.failure ? 1 : 0);
        if (*c.failure) {
            EXPECT_EQ(Logged(c.failure), 1);
        }
        StartAds();
        EXPECT_TRUE(ADMgr::IsRV_Loaded());
        app.reset();
        test::EndTestLog();
        test::BeginTestLog();
    }
}

TEST_F(AdsTest, RevenueIsReportedOnceItReachesACent) {
    Start(10);
    auto totals = [&] {
        int n = 0;
        for (const Json& line : Services().Analytics().Events())
            if (line["event"].Text() == "Total_Ads_Revenue_001") ++n;
        return n;
    };
    ADEventU::PaidEvent(EventADFormat::RewardAd, "Precise", 0.004);
    ADEventU::PaidEvent(EventADFormat::RewardAd, "Precise", 0.004);
    EXPECT_NEAR(PrefsDB::AdRuzizaTroasCache(), 0.008, 1e-6);
    EXPECT_EQ(totals(), 0);
    ADEventU::PaidEvent(EventADFormat::Intertitial, "Precise", 0.003);
    EXPECT_EQ(totals(), 1);
    EXPECT_EQ(PrefsDB::AdRuzizaTroasCache(), 0);
    ADEventU::PaidEvent(EventADFormat::BannerAd, "Estimated", 0.05);
    EXPECT_EQ(totals(), 2);
    EXPECT_EQ(ADSlotU::PriceText(0.0015), "0.0015");
    EXPECT_EQ(ADSlotU::PriceText(0.123456789), "0.12345679");
}

TEST_F(AdsTest, TheDailyCountersClearAtADayBoundaryAndWhenTheClockWentBack) {
    Start(10);
    ADData& data = ADData::Instance();
    const int64_t day = TimeUE::kRefreshOrigin + 10 * 86'400'000LL;
    data.DayRefresh(day + 1000);
    data.todayRV_ShowCount = 4;
    data.totalRV_ShowCount = 9;
    data.RefreshData(day + 5000);
    EXPECT_EQ(data.todayRV_ShowCount, 4);
    data.RefreshData(day + 86'400'000LL + 1);
    EXPECT_EQ(data.todayRV_ShowCount, 0);
    EXPECT_EQ(data.totalRV_ShowCount, 9);
    data.todayRV_ShowCount = 2;
    data.RefreshData(day - 86'400'000LL);  // the clock was set back
    EXPECT_EQ(data.todayRV_ShowCount, 0);
}

TEST_F(AdsTest, TheWaterfallHasOneMainNetworkEntry) {
    Start(10);
    EXPECT_EQ(ADIDU::Config().supportChannelList, std::vector<ADChannel>{ADChannel::Main});
    EXPECT_EQ(ADIDU::GetInter_SelfMedCount(), 1);
    EXPECT_EQ(ADIDU::GetInter_ChannelType(1), ADChannel::Main);
    EXPECT_EQ(ADIDU::GetInter_ChannelIndex(1), 0);
    EXPECT_EQ(ADIDU::GetInter_Id(ADChannel::Main, 0), "noFindAdId");
    EXPECT_NE(ADIDU::GetRV_Id(ADChannel::Main, 1), "noFindAdId");
    EXPECT_EQ(EnumName(EventADFormat::Intertitial), "Intertitial");
}

}  // namespace
}  // namespace vr
