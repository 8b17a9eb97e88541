// The three offers' rules, what the coin store lists and in which order, the texts of its cards, and the windows that
// close when a purchase goes through; every kind of card comes in by its first child's default clip.
#include "app/player/PlayerData.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/Engine.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "meta/daily/CoinStoreAlert.h"
#include "meta/daily/NewbieSaleData.h"
#include "meta/daily/NewbieSaleLogic.h"
#include "meta/daily/RemoveAdData.h"
#include "meta/daily/RemoveAdLogic.h"
#include "meta/daily/RemoveAds2Alert.h"
#include "meta/daily/WeekendSaleData.h"
#include "meta/daily/WeekendSaleLogic.h"
#include "meta/daily/shop/CoinStoreCardItemType.h"
#include "meta/daily/shop/CoinStoreU.h"
#include "meta/daily/shop/IapMgr.h"
#include "meta/daily/shop/PayLoadingAlert.h"
#include "meta/daily/shop/PayResultAlert.h"
#include "services/IapData.h"
#include "services/OnlineConfigMgr.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DesignTables.h"
#include "support/TestApp.h"

namespace vr {
namespace {

// Times here are epoch milliseconds, the unit TimeU::Now() gives; the tests add kHour multiples to
// this instant to move inside or past a window.
constexpr int64_t kNoon = 1'767'096'000'000;  // 2025-12-30 12:00:00 UTC
constexpr int64_t kHour = 3'600'000;

// Sets up an app with the design tables and the shop's products, and stops the clock at kNoon, so
// a test can compare start and end times exactly instead of within a margin.
struct Offers : testing::Test {
    test::TestApp app;
    // Declared after app because members are built in order of declaration: the singleton is first
    // asked for once the app exists.
    PlayerData& player = PlayerData::Instance();

    void SetUp() override {
        test::LoadDesignTables(app);
        IapMgr::Instance().InitProducts();
        SetNow(kNoon);
    }
    // Sets the time outright and runs no frame, so the offers see it only at the next call that
    // reads the clock. It may also go backwards.
    void SetNow(int64_t ms) { app.GetEngine().VirtualClock()->SetEpochMs(ms); }
    // Keeps the order of the list and any duplicates, so comparing the result checks which
    // products are listed, how often and in which order. A null product is not allowed.
    static std::vector<std::string> Names(const std::vector<IapProductPtr>& list) {
        std::vector<std::string> names;
        for (const auto& product : list) names.push_back(product->productName);
        return names;
    }
};

TEST_F(Offers, TheStarterPackRunsFortyEightHoursOnceFromTheFirstRefreshPastLevelTwentyFive) {
    NewbieSaleLogic& offer = NewbieSaleLogic::Instance();
    player.SetMaxUnlockLevelId(25);
    offer.RefreshLogic(TimeU::Now());
    // -1 marks a window that has not started; level 25 itself is still too low.
    EXPECT_EQ(NewbieSaleData::Instance().startTime, -1);
    EXPECT_FALSE(offer.IsModuleOpen());

    player.SetMaxUnlockLevelId(26);
    offer.RefreshLogic(0);
    EXPECT_EQ(NewbieSaleData::Instance().startTime, -1) << "no clock, no start";
    offer.RefreshLogic(TimeU::Now());
    EXPECT_EQ(NewbieSaleData::Instance().startTime, kNoon);
    EXPECT_EQ(NewbieSaleData::Instance().endTime, kNoon + 48 * kHour);
    // One millisecond past the start is already inside the window.
    SetNow(kNoon + 1);
    EXPECT_TRUE(offer.IsModuleOpen());

    // The online switch closes the offer even inside its window. It is put back at once because
    // the checks below need it off.
    OnlineConfigMgr::Instance().NewbieGiftForceClose = true;
    EXPECT_FALSE(offer.IsModuleOpen());
    OnlineConfigMgr::Instance().NewbieGiftForceClose = false;
    // A refresh 30 hours in must leave the window alone; one that restarted it would move the end
    // to kNoon + 78 hours.
    SetNow(kNoon + 30 * kHour);
    offer.RefreshLogic(TimeU::Now());
    EXPECT_EQ(NewbieSaleData::Instance().endTime, kNoon + 48 * kHour) << "the window never starts again";
    EXPECT_TRUE(offer.IsModuleOpen());
    SetNow(kNoon + 48 * kHour);
    EXPECT_FALSE(offer.IsModuleOpen()) << "the end itself is closed";

    // The clock goes back into the window, so that only the purchase can be what closes the offer.
    SetNow(kNoon + kHour);
    offer.BuyNewbieSale();
    EXPECT_FALSE(offer.IsModuleOpen());
    // A second app over the first one's folder acts as a restart on the same saved data, where the
    // purchase must still be known.
    test::TestApp again({1080, 1920}, {}, app.Folder().path());
    EXPECT_TRUE(NewbieSaleData::Instance().isAlreadyBuy);
}

TEST_F(Offers, TheRemoveAdsOfferPopsUpOnceForAPlayerWhoHasPlayedToday) {
    struct Case {
        int32_t level;
        int32_t playedToday;
        int32_t shown;
        bool bought;
        bool pops;
    };
    // The first row meets every condition. The next three each change one value of it: nothing
    // played today, level 8 instead of 9, already shown once. The last has the level and the
    // plays, so only the purchase holds the window back.
    for (const Case& c : {Case{9, 1, 0, false, true}, Case{9, 0, 0, false, false}, Case{8, 1, 0, false, false},
                          Case{9, 1, 1, false, false}, Case{30, 3, 0, true, false}}) {
        // All four values are set for each row, since the singletons keep what the row before left
        // in them.
        player.SetMaxUnlockLevelId(c.level);
        player.SetTodayLevelPlayCount(c.playedToday);
        RemoveAdData::Instance().autoShowAlertCount = c.shown;
        RemoveAdData::Instance().isHadBuy = c.bought;
        EXPECT_EQ(RemoveAdLogic::Instance().IsNeedAutoShowAlert(), c.pops) << c.level << " " << c.playedToday;
    }
    // The offer opens at a lower level than its pop-up: level 8 is enough here, while the table
    // above refuses to pop up at 8. The last row left isHadBuy set, so having bought does not
    // close the module either.
    player.SetMaxUnlockLevelId(3);
    EXPECT_FALSE(RemoveAdLogic::Instance().IsModuleOpen());
    player.SetMaxUnlockLevelId(8);
    EXPECT_TRUE(RemoveAdLogic::Instance().IsModuleOpen());
}

// The price is doubled as text, keeping the currency sign, its place and the store's marks. In "Rp
// 15.000" the dot groups thousands, so 15000 becomes 30000 and the comma serves as the decimal
// mark: "Rp 30.000,00". In "¥ 0.005" the leading zero makes the dot a decimal mark, giving 0.010,
// shown as 0.01. A price written without grouping gets none, even when it grows past a thousand:
// 999.99 gives 1999.98.
TEST_F(Offers, TheStruckOutPriceIsTwiceThePriceWithTwoDecimals) {
    struct Case {
        const char* price;
        const char* doubled;
    };
    // Thousands keep their marks, whichever the store uses; a lone dot or comma before three digits groups them,
    // unless a zero stands before it.
    const Case cases[] = {{"$ 4.99", "$ 9.98"},
                          {"4,99 €", "9,98 €"},
                          {"US$3", "US$6.00"},
                          {"¥ 0.005", "¥ 0.01"},
                          {"$1,299.00", "$2,598.00"},
                          {"1.299,00 €", "2.598,00 €"},
                          {"$12,345,678.50", "$24,691,357.00"},
                          {"Rp 15.000", "Rp 30.000,00"},
                          {"₩1,200", "₩2,400.00"},
                          {"CHF 1'299.50", "CHF 2'599.00"},
                          {"1\u202f299,99 €", "2\u202f599,98 €"},
                          {"$ 999.99", "$ 1999.98"},
                          // A half is rounded away from zero on the digits as written, which binary fractions
                          // would tip either way (5.0375 doubled reads 10.074999... as a double).
                          {"$ 5.0375", "$ 10.08"},
                          {"$ 1.0025", "$ 2.01"},
                          {"$ 2.0024", "$ 4.00"},
                          {"$ 123456789012345678", "$ 123456789012345678"},
                          {"Free", "Free"},
                          {"", ""}};
    // Texts without a number come back unchanged, and so does the price of eighteen digits.
    for (const Case& c : cases) EXPECT_EQ(RemoveAds2Alert::DoublePriceText(c.price), c.doubled) << c.price;
    EXPECT_EQ(RemoveAds2Alert::ProductName(0), "RemoveAds");
    EXPECT_EQ(RemoveAds2Alert::ProductName(1), "RemoveAds2");
}

// weekendType holds the open module's number, or 0 while none is open, and each
// CheckWeekendActivity call works it out again. kNoon falls on a Tuesday, so the pack opens here
// outside a weekend.
TEST_F(Offers, TheWeekendPackOpensPastLevel1402AndForgetsItsPurchaseWhenItCloses) {
    WeekendSaleLogic& weekend = WeekendSaleLogic::Instance();
    player.SetMaxUnlockLevelId(1402);
    weekend.CheckWeekendActivity(ModuleType::None);
    EXPECT_EQ(weekend.weekendType, 0);
    player.SetMaxUnlockLevelId(1403);
    weekend.CheckWeekendActivity(ModuleType::None);
    EXPECT_EQ(weekend.weekendType, static_cast<int32_t>(ModuleType::WeekendSale));

    WeekendSaleData& data = WeekendSaleData::Instance();
    // Set by hand so that the return to None after the purchase is a visible change.
    data.Theme = ActivityTheme::BlackFriday;
    weekend.BuyCurWeekendActivitySale();
    EXPECT_EQ(data.status, WeekendSaleData::kStatusBought);
    weekend.CheckWeekendActivity(ModuleType::None);
    EXPECT_EQ(data.Theme, ActivityTheme::None) << "a bought offer takes the normal look";
    EXPECT_EQ(data.status, WeekendSaleData::kStatusBought) << "still open: still bought";

    // Closing is what clears the purchase: the same check kept it a moment ago, while the pack was
    // open.
    OnlineConfigMgr::Instance().WeekendGiftForceClose = true;
    weekend.CheckWeekendActivity(ModuleType::None);
    EXPECT_EQ(data.status, WeekendSaleData::kStatusNone);
    EXPECT_EQ(weekend.weekendType, 0);
}

TEST_F(Offers, TheStoreListsOffersAndCoinPacksInTheirOrder) {
    using List = std::vector<std::string>;
    // Up to 1800 the short list has room for one offer, from 1801 for two; the two coin packs
    // follow in either case. A running sale comes first and uses up one of the places, so
    // NewbieSale pushes out SpecialOffer_3.
    EXPECT_EQ(Names(CoinStoreU::DefaultList(1800, {})), (List{"SpecialOffer_1", "Coin_1", "Coin_2"}));
    EXPECT_EQ(Names(CoinStoreU::DefaultList(1801, {})), (List{"SpecialOffer_1", "SpecialOffer_3", "Coin_1", "Coin_2"}));
    EXPECT_EQ(Names(CoinStoreU::DefaultList(1801, {"NewbieSale"})),
              (List{"NewbieSale", "SpecialOffer_1", "Coin_1", "Coin_2"}));
    const List coins = {"Coin_1", "Coin_2", "Coin_3", "Coin_4", "Coin_5", "Coin_6"};
    List neverPaid = {"BattlePass"};
    for (int i = 1; i <= 7; ++i) neverPaid.push_back("SpecialOffer_" + std::to_string(i));
    neverPaid.insert(neverPaid.end(), coins.begin(), coins.end());
    // With 0 as the first argument the special offers run upwards from 1 to 7, after the running
    // sale and before the coin packs.
    EXPECT_EQ(Names(CoinStoreU::AllList(0, {"BattlePass"})), neverPaid);

    IapData::Instance().RecordPurchase("SpecialOffer_1", TimeU::Now());  // bought once: its limit
    // The offer that reached its limit drops out and the next one fills its place, so there are
    // still two.
    EXPECT_EQ(Names(CoinStoreU::DefaultList(1801, {})), (List{"SpecialOffer_3", "SpecialOffer_2", "Coin_1", "Coin_2"}));
    List paid;
    for (int i = 7; i >= 2; --i) paid.push_back("SpecialOffer_" + std::to_string(i));
    paid.insert(paid.end(), coins.begin(), coins.end());
    // With an amount above 0 the special offers run downwards from 7; SpecialOffer_1 is missing
    // because it was bought above.
    EXPECT_EQ(Names(CoinStoreU::AllList(2.99f, {})), paid);
    EXPECT_EQ(Names(CoinStoreU::AllList(2.99f, {"NoSuchSale"})), paid) << "a sale the shop does not sell is left out";
}

TEST(CoinStoreCardTest, ABundleShowsCountsAndHoursOfUnlimitedUse) {
    EXPECT_EQ(CoinStoreCardItemType::CountText(RewardConfig(21, 3)), "x3");
    // The third value is a time in seconds and is shown in hours: 1800 / 3600 gives 0.5h. Whole
    // hours carry no decimals, as 86400 gives 24h.
    EXPECT_EQ(CoinStoreCardItemType::CountText(RewardConfig(21, 0, 1800)), "0.5h");
    EXPECT_EQ(CoinStoreCardItemType::CountText(RewardConfig(1, 0, 86400)), "24h");
    EXPECT_EQ(CoinStoreCardItemType::HoursText(5400), "1.5h");
}

TEST_F(Offers, TheStoreOpensWithItsShortListSwapsToTheFullOneAndClosesOnAPurchase) {
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path(CoinStoreAlert::kPath);
    int afterClose = 0;
    // The callback is added as the window opens and writes to a local variable, so the store has
    // to close before the test ends.
    mgr.ShowAlert(path, AlertOpenAnim::None, AlertDim::Own, OpenedAs<CoinStoreAlert>([&afterClose](CoinStoreAlert& s) {
                      s.AddCloseCallback([&afterClose] { ++afterClose; });
                  }),
                  CoinStoreAlert::PreLoad());
    // The window appears some frames after ShowAlert, so the test waits for it and then gives its
    // cards half a second to be made.
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; }));
    app.Seconds(0.5);
    auto* store = mgr.GetAlert<CoinStoreAlert>(path);
    ASSERT_TRUE(store);
    // Two offers on a tall screen, two coin packs and the card for more.
    EXPECT_EQ(store->productGoList.size(), 5u);
    ObserverMgr::Notify("CoinStore_MoreOffer");
    app.Seconds(0.5);
    // Seven special offers and six coin packs, with no running sale; the card for more is gone.
    EXPECT_EQ(store->productGoList.size(), 13u);
    // Both scroll views stay in the window and only their active state is swapped.
    EXPECT_FALSE(store->defaultScrollRectGo->ActiveSelf());
    EXPECT_TRUE(store->showAllScrollRectGo->ActiveSelf());

    PayLoadingAlert::Buy("Coin_4");
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(std::string(PayResultAlert::kPath)) != nullptr; }));
    app.Seconds(0.5);
    EXPECT_TRUE(mgr.GetAlert(path)) << "the store stays until the player has seen the purchase";
    // Continuing from the result window is what lets the store close, and its close callback must
    // run exactly once.
    mgr.GetAlert<PayResultAlert>(std::string(PayResultAlert::kPath))->OnContinueOrCloseClick();
    app.Seconds(0.5);
    EXPECT_FALSE(mgr.GetAlert(path));
    EXPECT_EQ(afterClose, 1);
}

// The store's entrance plays each card's first child by its default clip: a card kind without one would stand still
// while the others come in.
TEST_F(Offers, EveryKindOfStoreCardComesInByItsFirstChildsDefaultClip) {
    // One product for each kind of card; the card's path is worked out from the product.
    for (const char* name : {"Coin_1", "SpecialOffer_1", "NewbieSale", "BattlePass", "WeekendSale_1"}) {
        IapProductPtr product = IapMgr::Instance().GetProductByName(name);
        ASSERT_TRUE(product) << name;
        const std::string card = CoinStoreAlert::CardPath(*product);
        ASSERT_FALSE(card.empty()) << name;
        Node* made =
            app.GetEngine().GetTemplates().InstantiateNow(card, &AlertMgr::Instance()->canvas_MainUI->GetNode());
        ASSERT_TRUE(made) << card;
        Node* first = made->Child(0);
        // Looks on the first child itself, not deeper, and hides the fixture's player inside this
        // loop.
        const ClipPlayer* player = first ? first->Get<ClipPlayer>() : nullptr;
        ASSERT_TRUE(player) << card;
        EXPECT_FALSE(player->defaultClip.empty()) << card;
        // A default name alone is not enough: the player must also hold a clip of that name.
        EXPECT_TRUE(player->HasClip(player->defaultClip)) << card;
    }
}

}  // namespace
}  // namespace vr
