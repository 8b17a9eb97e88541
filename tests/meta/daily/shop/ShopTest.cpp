// The shop's products and the road of a purchase over the local store: what is credited, counted and saved for a
// purchase that goes through, fails, is cancelled or cannot be saved, what the sale windows are told, and how a
// success is shown on the main screen and in a level.
#include "app/items/RewardMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/shell/SceneMgr.h"
#include "backends/Backends.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Object.h"
#include "meta/daily/NewbieSaleData.h"
#include "meta/daily/RemoveAdData.h"
#include "meta/daily/shop/IapMgr.h"
#include "meta/daily/shop/PayLoadingAlert.h"
#include "meta/daily/shop/PayResultAlert.h"
#include "services/IapData.h"
#include "services/OnlineServices.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "support/DesignTables.h"
#include "support/FullDisk.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// GetAlert looks windows up by path, so the tests reach the waiting and the result window through
// these two strings.
const std::string kWaiting(PayLoadingAlert::kPath);
const std::string kResult(PayResultAlert::kPath);

// Fills only the columns these tests read; the rest keep their defaults. The two store ids differ
// on purpose, so that a test can tell which of them FromRow took.
IapProductVo Row(std::string name, int32_t type, std::string reward1) {
    IapProductVo row;
    row.ProductName = std::move(name);
    row.ProductType = type;
    row.PriceUSD = 4.99f;
    row.ProductId_Google = "android.id";
    row.ProductId_Ios = "other.id";
    row.Reward1 = std::move(reward1);
    return row;
}

// A pack has a coin entry only when its whole reward text is one entry of kind 2. "2_1000" gives
// 1000, while "2_1000|2_5" gives none although both of its parts are of that kind, and
// "2_300|11_1" gives none because something else comes with the coins.
TEST(ShopCatalogueTest, TheCoinEntryIsExactlyOneEntryOfCoins) {
    struct Case {
        const char* reward1;
        int32_t coins;  // 0: no coin entry
    };
    for (const Case& c :
         {Case{"2_1000", 1000}, Case{"2_1000|2_5", 0}, Case{"11_1", 0}, Case{"", 0}, Case{"2_300|11_1", 0}}) {
        auto config = IapConfig::FromRow(Row("P", 1, c.reward1), true);
        ASSERT_TRUE(config);
        auto coins = config->GetCoinRewardConfig();
        // A missing entry is compared as 0, so one expectation serves rows with and without coins.
        EXPECT_EQ(coins ? coins->rewardCount : 0, c.coins) << c.reward1;
    }
    // The flag picks the id column: true takes ProductId_Google, false takes ProductId_Ios.
    EXPECT_EQ(IapConfig::FromRow(Row("P", 1, ""), true)->productId, "android.id");
    EXPECT_EQ(IapConfig::FromRow(Row("P", 1, ""), false)->productId, "other.id");
    // The expected error is named before the call that logs it. A type the game does not know
    // gives a null config, so callers of FromRow have to check for it.
    test::ExpectLoggedErrors({"unknown product type 42; it is not sold (IapProductExcel)"});
    EXPECT_FALSE(IapConfig::FromRow(Row("P", 42, ""), true));
}

// What "CoinStore_PaySuccess" carried.
struct PaidEars : Object {
    // Payloads are kept as they came, because an empty one and one that holds a product mean
    // different things to the tests.
    std::vector<std::any> heard;
    // The destructor removes the same name, object and method that are added here, so no event
    // reaches a listener that is gone.
    PaidEars() { ObserverMgr::Add_Object("CoinStore_PaySuccess", this, &PaidEars::OnPaid); }
    ~PaidEars() override { ObserverMgr::Remove_Object("CoinStore_PaySuccess", this, &PaidEars::OnPaid); }
    void OnPaid(const std::any& payload) { heard.push_back(payload); }
};

// The order of the members matters. The app is declared first, so it runs before the references
// are bound and the listener subscribes, and it is torn down only after the listener has
// unsubscribed.
struct Shop : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    PlayerData& player = PlayerData::Instance();
    PaidEars ears;
    std::vector<std::any>& paid = ears.heard;

    void SetUp() override {
        // The tables come before InitProducts, which makes the products that the tests look up by
        // name.
        test::LoadDesignTables(app);
        IapMgr::Instance().InitProducts();
    }
    LocalStore& Store() { return OnlineServices::Get()->GetStore(); }
    // Buys and waits for the store's answer and the window that follows.
    void Buy(const std::string& name) {
        // The waiting window has to be seen first: IsPurchasing alone could read false before the
        // purchase has begun, and the second wait would then end at once. A failed ASSERT leaves
        // only this helper, so the calling test still runs its next line.
        PayLoadingAlert::Buy(name);
        ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(kWaiting) != nullptr; }));
        ASSERT_TRUE(app.FramesUntil([&] { return !IapMgr::Instance().IsPurchasing(); }));
        // Gives the waiting window time to go and the result window time to come up.
        app.Seconds(0.5);
    }
    // Null while no result window is open. It is asked for anew at each use, because a click can
    // close the window and leave a kept pointer dangling.
    PayResultAlert* Result() { return mgr.GetAlert<PayResultAlert>(kResult); }
};

TEST_F(Shop, TheShippedTableSellsEveryProductTheGameNames) {
    std::vector<std::pair<std::string, IapProductType>> named = {{"BattlePass", IapProductType::BattlePass},
                                                                 {"NewbieSale", IapProductType::NewbieSale},
                                                                 {"WeekendSale_1", IapProductType::EventPack},
                                                                 {"RemoveAds", IapProductType::RemoveAd},
                                                                 {"RemoveAds2", IapProductType::RemoveAd}};
    // With the two loops the list names 18 products: the five above, Coin_1 to Coin_6 and
    // SpecialOffer_1 to SpecialOffer_7.
    for (int i = 1; i <= 6; ++i) named.emplace_back("Coin_" + std::to_string(i), IapProductType::Coin);
    for (int i = 1; i <= 7; ++i) named.emplace_back("SpecialOffer_" + std::to_string(i), IapProductType::SpecialOffer);
    for (const auto& [name, type] : named) {
        auto product = IapMgr::Instance().GetProductByName(name);
        ASSERT_TRUE(product) << name;
        EXPECT_EQ(product->productType, type) << name;
    }
    // The pass takes the ads away too, although its type is not RemoveAd; code that looks at the
    // type alone would miss it.
    EXPECT_TRUE(IapMgr::Instance().GetProductByName("BattlePass")->isRemoveAds);
    EXPECT_FALSE(IapMgr::Instance().GetProductByName("NoSuchProduct"));
    // This walks the whole table and not the list above, so a row that no name in the list covers
    // is checked as well.
    for (const auto& [name, config] : IapConfig::Instance().iapProductConfigDic) {
        // The coins column holds coins alone, or nothing; a gift-chain gift brings its gift through its card.
        EXPECT_TRUE(config->rewardCfgStr1.empty() || config->GetCoinRewardConfig()) << name;
        if (config->productType == IapProductType::MergeEndlessGift) {
            EXPECT_TRUE((config->rewardCfgStr1 + config->rewardCfgStr2 + config->rewardCfgStr3 + config->rewardCfgStr4 +
                         config->rewardCfgStr5)
                            .empty())
                << name;
        }
        // Store prices come keyed by product id, so each row has to be found by its id as well as
        // by its name.
        EXPECT_TRUE(IapMgr::Instance().GetProductById(config->productId)) << name;
    }
}

TEST_F(Shop, APriceShowsInDollarsUntilTheStoreTellsItsOwnAndKeepsThatOnce) {
    IapProductPtr coins = IapMgr::Instance().GetProductByName("Coin_2");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->PriceUSDStr(), "$ 4.99");
    EXPECT_EQ(coins->GetLocalPriceStr(), "$ 4.99");  // the local store has no prices of its own
    // Prices are matched by product id, not by name. The first one replaces "$ 4.99" with "4,99
    // €"; the second finds a store price already there and changes nothing.
    IapMgr::Instance().OnStorePrices({{coins->productId, "4,99 €"}});
    EXPECT_EQ(coins->GetLocalPriceStr(), "4,99 €");
    IapMgr::Instance().OnStorePrices({{coins->productId, "5,49 €"}});
    EXPECT_EQ(coins->GetLocalPriceStr(), "4,99 €") << "a price once shown stays";
}

TEST_F(Shop, ABoughtCoinPackIsCreditedCountedAndSavedBeforeTheResultShows) {
    player.SetCoinCount(100);
    EXPECT_EQ(IapData::Instance().GetIapPurchaseCount("Coin_2"), 0);
    Buy("Coin_2");
    EXPECT_FALSE(mgr.GetAlert(kWaiting));
    ASSERT_TRUE(Result());
    EXPECT_EQ(Result()->isPurchaseSuccess, IapResultType::Success);
    // The 100 coins held before plus the 2800 of the pack.
    EXPECT_EQ(player.CoinCount(), 2900);
    EXPECT_EQ(IapData::Instance().GetIapPurchaseCount("Coin_2"), 1);
    EXPECT_FLOAT_EQ(player.IAPTotalUSD(), 4.99f);
    EXPECT_TRUE(paid.empty()) << "the sale windows hear of it once the player has seen it";

    Result()->OnContinueOrCloseClick();
    // The first click may only hurry the window along or may already close it. The window is
    // therefore looked up again, and clicked a second time only if it is still there.
    Result() ? Result()->OnContinueOrCloseClick() : void();
    app.Seconds(3);
    EXPECT_FALSE(Result());
    ASSERT_EQ(paid.size(), 1u);
    // FromPayload turns the event's payload back into the product, which is how a listener learns
    // what was bought.
    IapProduct* told = IapProduct::FromPayload(paid[0]);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->productName, "Coin_2");
    EXPECT_EQ(player.CoinCount(), 2900) << "closing shows the coins, it grants nothing more";

    // A second app on the same folder starts from what the first one wrote, so these values prove
    // that the credit and the count reached the disk and not just memory.
    test::TestApp again({1080, 1920}, {}, app.Folder().path());
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 2900);
    EXPECT_EQ(IapData::Instance().GetIapPurchaseCount("Coin_2"), 1);
}

TEST_F(Shop, AFailedOrCancelledPurchaseCreditsNothing) {
    struct Case {
        LocalStore::Outcome outcome;
        bool resultShown;
    };
    // Both outcomes run in one app, so the coins are set back to 100 and the store's outcome is
    // chosen before each purchase. A failure opens the result window; a cancel opens none, since
    // the player made that choice.
    for (const Case& c : {Case{LocalStore::Outcome::Fail, true}, Case{LocalStore::Outcome::Cancel, false}}) {
        player.SetCoinCount(100);
        Store().SetOutcome(c.outcome);
        Buy("Coin_1");
        EXPECT_FALSE(mgr.GetAlert(kWaiting));
        EXPECT_EQ(player.CoinCount(), 100);
        EXPECT_EQ(IapData::Instance().GetIapPurchaseCount("Coin_1"), 0);
        ASSERT_EQ(Result() != nullptr, c.resultShown);
        if (Result()) {
            EXPECT_EQ(Result()->isPurchaseSuccess, IapResultType::Fail_Common);
            Result()->OnCloseBtn();
            // The closing has to finish within this turn, or the next one would find the old
            // window and take it for its own.
            app.Seconds(1);
            EXPECT_FALSE(Result());
        }
        EXPECT_TRUE(paid.empty());
        EXPECT_FALSE(mgr.IsAnyAlertOpening()) << "no dim or window is left behind";
    }
}

// With no room on the disk the credit and its count are not written: the player gets nothing, is told once, by the
// dialog of a save that failed, and the product stays as often bought as before.
TEST(ShopSaveTest, APurchaseThatCannotBeSavedCreditsNothing) {
    // The disk has to be in place before the app starts. The Shop fixture builds its app before a
    // test body runs, so this test does its own set-up.
    test::FullDisk disk;
    test::TestApp app;
    test::LoadDesignTables(app);
    IapMgr::Instance().InitProducts();
    PlayerData::Instance().SetCoinCount(100);
    test::ExpectLoggedErrors({"could not be written", "disk is full"});
    std::vector<std::string> opened;
    AlertMgr& alerts = *AlertMgr::Instance();
    // Setting the gate replaces the callback that was there, so the old one is captured and still
    // called when there is one. Noting names as windows open also catches a window that has closed
    // again before the checks.
    alerts.gates.onAlertOpen = [&opened, before = alerts.gates.onAlertOpen](const std::string& name) {
        opened.push_back(name);
        if (before) before(name);
    };
    // The room goes only now, after the tables and products are loaded, so that set-up does not
    // run into the full disk.
    disk.LeaveRoom(0);
    PayLoadingAlert::Buy("Coin_3");
    ASSERT_TRUE(app.FramesUntil([&] { return AlertMgr::Instance()->GetAlert(kWaiting) != nullptr; }));
    ASSERT_TRUE(app.FramesUntil([&] { return !IapMgr::Instance().IsPurchasing(); }));
    disk.LeaveRoom(-1);
    app.Seconds(0.5);
    // The balance in memory has to be the old one too: coins that stayed there would be written by
    // a later save.
    EXPECT_EQ(PlayerData::Instance().CoinCount(), 100);
    EXPECT_EQ(IapData::Instance().GetIapPurchaseCount("Coin_3"), 0);
    EXPECT_FALSE(alerts.GetAlert(kResult));
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "CommonAlert"), 1) << "the save's dialog, once";
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "PayResultAlert"), 0);
    EXPECT_FALSE(alerts.GetAlert(kWaiting));
}

TEST_F(Shop, RemovingAdsIsToldAfterTheResultHasClosedWithAnEmptyPayload) {
    Buy("RemoveAds");
    EXPECT_TRUE(RemoveAdData::Instance().isHadBuy);
    EXPECT_TRUE(player.IsRemoveAdBySomeWay());
    ASSERT_TRUE(Result());
    Result()->OnCloseBtn();
    // No frame runs between the click and this check, so the event has to be sent from within
    // OnCloseBtn.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_FALSE(paid[0].has_value());
    // An empty payload gives null and not a product, so whoever listens to this event has to test
    // the result before using it.
    EXPECT_FALSE(IapProduct::FromPayload(paid[0]));
    EXPECT_FALSE(IapMgr::Instance().IsAvailable("RemoveAds")) << "bought once, its limit";
    EXPECT_TRUE(IapMgr::Instance().IsAvailable("Coin_1"));
}

TEST_F(Shop, ASaleIsMarkedBoughtAndALimitedOfferLeavesTheShop) {
    Buy("NewbieSale");
    EXPECT_TRUE(NewbieSaleData::Instance().isAlreadyBuy);
    EXPECT_FALSE(IapMgr::Instance().IsAvailable("NewbieSale"));
    // The purchases are recorded directly, without the store. Three of them would use up any limit
    // of one to three, yet the pack stays on sale.
    for (int i = 0; i < 3; ++i) IapData::Instance().RecordPurchase("Coin_6", 0);
    EXPECT_TRUE(IapMgr::Instance().IsAvailable("Coin_6")) << "no limit";
}

TEST_F(Shop, ATicketBoughtInALevelKeepsItsPerksForTheMainScreen) {
    // Only the name of the scene is set and no level is loaded; the name is enough for the reward
    // code to hold the perks back.
    SceneMgr::Instance()->targetSceneName = "LevelScene";
    IapProductPtr ticket = IapMgr::Instance().GetProductByName("BattlePass");
    ASSERT_TRUE(ticket);
    ASSERT_TRUE(RewardU::PickIapProduct(*ticket));
    const auto& pending = RewardMgr::Instance().cacheRewardDic;
    // Held rewards are filed under the module's number, so the pass has one entry of its own here.
    auto held = pending.find(static_cast<int32_t>(ModuleType::BattlePass));
    ASSERT_NE(held, pending.end());
    // The held text is the fifth reward column with one more entry joined on: a column "2_5" would
    // be held as "2_5|34_0_0".
    EXPECT_EQ(held->second.rewardStr, ticket->productConfig->rewardCfgStr5 + "|34_0_0");
    // The ads go at once, even while the other perks wait for the main screen.
    EXPECT_TRUE(player.IsRemoveAdBySomeWay());
}

TEST_F(Shop, AReceiptForAnotherProductPaysNothing) {
    IapProductPtr coins = IapMgr::Instance().GetProductByName("Coin_1");
    player.SetCoinCount(0);
    test::ExpectLoggedErrors({"nothing is credited"});
    // The answer claims success and its receipt agrees with its own product id. Only the
    // comparison with the product that was asked for shows that it does not belong to this
    // purchase.
    PurchaseResult forged;
    forged.ok = true;
    forged.productId = "someone.else";
    forged.receipt = "local-store:no-charge:someone.else";
    // The answer is handed in directly, so no store and no waiting window take part.
    IapMgr::Instance().OnStoreAnswer("Coin_1", forged, {});
    app.Seconds(0.5);
    EXPECT_EQ(player.CoinCount(), 0);
    ASSERT_TRUE(Result());
    // The refusal has a result of its own, apart from the Fail_Common of a purchase that the store
    // turned down.
    EXPECT_EQ(Result()->isPurchaseSuccess, IapResultType::Fail_Fake);
}

// What a success shows, by where the player stands.
struct ShownEars : Object {
    // The coin and the life event share one counter, so one telling of each makes 2.
    int bars = 0, popUpChecks = 0;
    ShownEars() {
        // Each event is added in the form that fits its payload, an array or a float, and has to
        // be removed in that same form.
        ObserverMgr::Add_WithArray("Coin_ShowChange", this, &ShownEars::OnBar);
        ObserverMgr::Add_WithArray("Life_ShowChange", this, &ShownEars::OnBar);
        ObserverMgr::Add_Float("MainScene_CheckAutoShowAlert", this, &ShownEars::OnPopUpCheck);
    }
    ~ShownEars() override {
        ObserverMgr::Remove_WithArray("Coin_ShowChange", this, &ShownEars::OnBar);
        ObserverMgr::Remove_WithArray("Life_ShowChange", this, &ShownEars::OnBar);
        ObserverMgr::Remove_Float("MainScene_CheckAutoShowAlert", this, &ShownEars::OnPopUpCheck);
    }
    void OnBar(const EventArgs&) { ++bars; }
    void OnPopUpCheck(float) { ++popUpChecks; }
};

// On the main screen a bought pack's rewards fly to their bars and the main screen's pop-ups are asked again once
// they have landed; in a level nothing flies and the coin and lives bars are told at once; a product with nothing
// to show (the pass ticket) neither flies nor asks.
TEST_F(Shop, ASuccessFliesItsRewardsOnTheMainScreenAndTellsTheBarsInALevel) {
    struct Case {
        const char* product;
        const char* scene;
        bool flies;
    };
    std::vector<std::string> opened;
    mgr.gates.onAlertOpen = [&opened, before = mgr.gates.onAlertOpen](const std::string& name) {
        opened.push_back(name);
        if (before) before(name);
    };
    // Coin_1 is bought in both scenes, so the scene alone makes the difference; the pass on the
    // main screen then shows that the scene is not enough without something to show.
    for (const Case& c : {Case{"Coin_1", "LevelScene", false}, Case{"Coin_1", "MainScene", true},
                          Case{"BattlePass", "MainScene", false}}) {
        SCOPED_TRACE(std::string(c.product) + " in " + c.scene);
        opened.clear();
        // A fresh listener for each turn starts its counts at 0. It hides the fixture's member of
        // the same name inside the loop.
        ShownEars ears;
        Buy(c.product);
        ASSERT_TRUE(Result());
        const std::string before = SceneMgr::Instance()->targetSceneName;
        // The scene is changed for the click alone and put back right after, so the choice between
        // flying and telling the bars has to be made inside that call.
        SceneMgr::Instance()->targetSceneName = c.scene;
        Result()->OnContinueOrCloseClick();
        SceneMgr::Instance()->targetSceneName = before;
        // Long enough for the rewards to land, since the pop-ups are asked about only after that.
        app.Seconds(8);
        EXPECT_FALSE(Result());
        EXPECT_EQ(std::count(opened.begin(), opened.end(), "RewardFlyAlert"), c.flies ? 1 : 0);
        EXPECT_EQ(ears.popUpChecks, c.flies ? 1 : 0);
        if (std::string_view(c.scene) == "LevelScene") {
            EXPECT_EQ(ears.bars, 2);
        }
    }
}

}  // namespace
}  // namespace vr
