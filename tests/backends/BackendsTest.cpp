/*
 * Runs the headless backends (ads, sign-in, store, remote config, platform and analytics) against
 * a clock that moves only when a test calls Frame. A test starts a request, advances the clock by
 * the time the answer takes, then checks what its callbacks recorded. Make builds the services
 * anew on the same data folder, so a test can also see what outlives them.
 */
#include "backends/Backends.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/TempFolder.h"
#include "support/TestLog.h"

namespace vr {
namespace {

struct BackendsTest : testing::Test {
    ManualClock clock;
    MainThreadQueue queue;
    test::TempFolder folder;
    // Declared after the clock, the queue and the folder, so it is destroyed before them; the
    // services are built on all three.
    std::unique_ptr<Backends> services;
    std::thread::id mainThread = std::this_thread::get_id();

    void SetUp() override { Make({}); }
    void Make(std::map<std::string, std::string> settings) {
        // The old services go first, so that two sets never have the same data folder open at
        // once.
        services.reset();
        Backends::Options options;
        options.dataFolder = folder.path();
        options.headless = true;
        options.remoteConfig = *Json::Parse(R"({"ABVersion_Vibrate": "1", "Level": 7})").value;
        // The map is captured by copy because the function outlives this call. A name that is not
        // set answers an empty string.
        options.setting = [settings](std::string_view name) {
            auto it = settings.find(std::string(name));
            return it == settings.end() ? std::string() : it->second;
        };
        services = std::make_unique<Backends>(clock, queue, options);
    }
    // One frame of virtual time, as the engine runs it.
    void Frame(int64_t ms = 16) {
        clock.Advance(ms);
        // The clock has to move first, so that Settle finds the work that has come due; Drain
        // comes last to run what that work left on the queue.
        services->Settle();
        queue.Drain();
    }
};

TEST_F(BackendsTest, AdsLoadShowAndRewardFromTheirOwnThreadOnVirtualTime) {
    auto& ads = services->FirstAdNetwork();
    std::vector<std::string> seen;
    std::mutex m;
    auto note = [&](std::string what) {
        std::lock_guard lock(m);
        // A callback on the test's own thread would record "loaded@main". The lists expected below
        // have no such suffix, so they also prove that the answers come from another thread.
        seen.push_back(what + (std::this_thread::get_id() == mainThread ? "@main" : ""));
    };
    AdEvents events;
    events.loaded = [&](bool ok, std::string) { note(ok ? "loaded" : "failed"); };
    events.opened = [&] { note("opened"); };
    events.rewardEarned = [&] { note("reward"); };
    events.closed = [&] { note("closed"); };
    // The answer is due after 300 ms: 299 ms bring nothing, and the one more brings "loaded".
    AdTicket rv = ads.Load(AdFormat::Rewarded, "unit-rv", events);
    Frame(299);
    EXPECT_TRUE(seen.empty());  // not before its latency, however long real time takes
    Frame(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded"}));
    ASSERT_TRUE(ads.CanShow(AdFormat::Rewarded, rv));
    EXPECT_TRUE(ads.Show(AdFormat::Rewarded, rv));
    // The same ticket cannot be shown a second time.
    EXPECT_FALSE(ads.Show(AdFormat::Rewarded, rv));
    Frame();
    ads.Finish(AdFormat::Rewarded, true);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "opened", "reward", "closed"}));

    ads.SetFill(false);
    ads.Load(AdFormat::Interstitial, "unit-inter", events);
    Frame(400);
    // Only the last entry is compared, since the list still holds the four from the rewarded ad.
    EXPECT_EQ(seen.back(), "failed");
}

// The modes a test (or the "ads.mode" setting) puts the local network in, and answers of an ad that is gone.
TEST_F(BackendsTest, AdsStallCloseWithoutRewardAndDropStaleAnswers) {
    auto& ads = services->FirstAdNetwork();
    std::vector<std::string> seen;
    std::mutex m;
    auto note = [&](std::string what) {
        std::lock_guard lock(m);
        seen.push_back(what);
    };
    AdEvents events;
    events.loaded = [&](bool ok, std::string) { note(ok ? "loaded" : "failed"); };
    events.rewardEarned = [&] { note("reward"); };
    events.closed = [&] { note("closed"); };

    ads.SetMode(LocalAdNetwork::Mode::Stall);
    ads.Load(AdFormat::Rewarded, "unit", events);
    // This is 200 times the 300 ms that the loads below are given, and still neither success nor
    // failure is reported.
    Frame(60'000);
    EXPECT_TRUE(seen.empty());

    ads.SetMode(LocalAdNetwork::Mode::NoReward);
    AdTicket rv = ads.Load(AdFormat::Rewarded, "unit", events);
    Frame(300);
    ASSERT_TRUE(ads.Show(AdFormat::Rewarded, rv));
    // The ad is finished with true, yet this mode leaves out the reward and reports only the
    // close. The single "loaded" also shows that the stalled load stays silent after the mode has
    // changed.
    ads.Finish(AdFormat::Rewarded, true);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "closed"}));

    // A loaded ad that the network will no longer show, and one whose show begins but never opens.
    seen.clear();
    events.opened = [&] { note("opened"); };
    events.failedToOpen = [&](std::string) { note("failed to open"); };
    events.paid = [&](AdPaidValue) { note("paid"); };
    ads.SetMode(LocalAdNetwork::Mode::Refuse);
    rv = ads.Load(AdFormat::Rewarded, "unit", events);
    Frame(300);
    // In this mode the load itself succeeds, and only the showing is turned down. The refusal does
    // not use up the ticket, which Show accepts below once the mode is changed.
    EXPECT_FALSE(ads.CanShow(AdFormat::Rewarded, rv));
    EXPECT_FALSE(ads.Show(AdFormat::Rewarded, rv));
    ads.SetMode(LocalAdNetwork::Mode::NoOpen);
    ASSERT_TRUE(ads.Show(AdFormat::Rewarded, rv));
    EXPECT_FALSE(ads.IsShowing(AdFormat::Rewarded));
    // Nothing is on screen to finish, so this adds no "opened", "paid", "reward" or "closed" to
    // the list.
    ads.Finish(AdFormat::Rewarded, true);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "failed to open"}));
    EXPECT_FALSE(ads.Show(AdFormat::Rewarded, rv));  // an ad is shown once, opened or not
    events.opened = nullptr;
    events.failedToOpen = nullptr;
    events.paid = nullptr;

    // A load destroyed before its answer, or replaced by a later one, answers nothing.
    seen.clear();
    ads.SetMode(LocalAdNetwork::Mode::Fill);
    AdTicket dropped = ads.Load(AdFormat::Interstitial, "unit", events);
    ads.Destroy(AdFormat::Interstitial, dropped);
    ads.Load(AdFormat::Rewarded, "unit", events);
    AdTicket kept = ads.Load(AdFormat::Rewarded, "unit", events);
    Frame(300);
    // Three loads were started and one answers: the interstitial was destroyed, and the second
    // rewarded load replaced the first.
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded"}));
    // Takes tickets to count up by one per load, which makes this the ticket of the replaced load.
    EXPECT_FALSE(ads.CanShow(AdFormat::Rewarded, kept - 1));
    EXPECT_TRUE(ads.CanShow(AdFormat::Rewarded, kept));
    EXPECT_EQ(LocalAdNetwork::ModeNamed("stall"), LocalAdNetwork::Mode::Stall);
    EXPECT_EQ(LocalAdNetwork::ModeNamed("refuse"), LocalAdNetwork::Mode::Refuse);
    EXPECT_EQ(LocalAdNetwork::ModeNamed("noopen"), LocalAdNetwork::Mode::NoOpen);
    // An unknown name falls back to Fill.
    EXPECT_EQ(LocalAdNetwork::ModeNamed("bogus"), LocalAdNetwork::Mode::Fill);
}

TEST_F(BackendsTest, SignInKeepsItsAccountAndTheStoreChargesNothing) {
    std::string first, second;
    services->GoogleSignIn().SignIn([&](SignInResult r) { first = r.userId; });
    Frame(500);
    // Only the data folder carries the account over to the new services, so equal ids mean that it
    // was kept there.
    Make({});
    services->GoogleSignIn().SignIn([&](SignInResult r) { second = r.userId; });
    Frame(500);
    // Without this check, two sign-ins that never answered would compare as equal.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);

    Make({{"signin.google", "player-on-another-install"}});
    services->GoogleSignIn().SignIn([&](SignInResult r) { second = r.userId; });
    Frame(500);
    // The setting wins over the account already kept in the folder.
    EXPECT_EQ(second, "player-on-another-install");

    PurchaseResult bought;
    services->GetStore().Purchase("coins_100", [&](PurchaseResult r) { bought = r; });
    Frame(400);
    EXPECT_TRUE(bought.ok);
    EXPECT_FALSE(services->GetStore().ChargesMoney());
    EXPECT_NE(bought.receipt.find("no-charge"), std::string::npos);
}

TEST_F(BackendsTest, RemoteConfigPlatformAndAnalytics) {
    auto& config = services->GetRemoteConfig();
    EXPECT_EQ(config.GetInt("Level", -1), -1);  // nothing until fetched
    bool fetched = false;
    config.Fetch([&](bool ok) { fetched = ok; });
    Frame(300);
    EXPECT_TRUE(fetched);
    // The number and the text that Make put into the remote config are both readable once the
    // fetch has answered.
    EXPECT_EQ(config.GetInt("Level", -1), 7);
    EXPECT_EQ(config.GetString("ABVersion_Vibrate"), "1");

    test::ExpectLoggedErrors({"refused to open"});
    auto& platform = services->GetPlatform();
    EXPECT_TRUE(platform.OpenUrl("https://example.invalid/help"));
    EXPECT_FALSE(platform.OpenUrl("file:///etc/passwd"));
    // The scheme is an accepted one, but the line break in the address is enough to have it
    // refused.
    EXPECT_FALSE(platform.OpenUrl("https://x\n--flag"));
    // Refused addresses are not recorded, so one of the three remains.
    EXPECT_EQ(platform.OpenedUrls().size(), 1u);

    services->Analytics().LogEvent("QM_NewPlayer_11102", Json::Object());
    // Stops the test here if nothing was recorded, as the next line reads the first event.
    ASSERT_EQ(services->Analytics().Events().size(), 1u);
    EXPECT_EQ(services->Analytics().Events()[0]["event"].Text(), "QM_NewPlayer_11102");
}

}  // namespace
}  // namespace vr
