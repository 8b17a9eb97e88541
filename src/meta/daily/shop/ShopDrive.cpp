// What the driver asks of the shop. The `store` step tells the local store how the purchases offered from now on
// end (bought, failed, or cancelled by the player), as `ads` steers the ad networks; `settle` waits for a purchase on
// its way; the state line says what was bought and how often, and where the three offers stand. The gallery pictures
// the purchase's result window as a bought coin pack opens it, the new player's offer with its two days running, and
// each of the store's cards at the top of the store, made for a product it shows there, where they stood alone with
// no coins, price or contents; and the weekend offer's heroine in the offer's window, where she stood alone over the
// main screen's heroine.
#include "app/player/PlayerData.h"
#include "backends/Backends.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/NameAlert.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "engine/scene/Node.h"
#include "meta/daily/CoinStoreAlert.h"
#include "meta/daily/NewbieSaleData.h"
#include "meta/daily/NewbieSaleLogic.h"
#include "meta/daily/RemoveAdData.h"
#include "meta/daily/WeekendGiftAlert.h"
#include "meta/daily/WeekendSaleData.h"
#include "meta/daily/WeekendSaleLogic.h"
#include "meta/daily/shop/CoinStoreCardItem_Coin.h"
#include "meta/daily/shop/CoinStoreCardItem_Offer.h"
#include "meta/daily/shop/CoinStoreU.h"
#include "meta/daily/shop/IapMgr.h"
#include "meta/daily/shop/PayResultAlert.h"
#include "services/IapData.h"
#include "services/OnlineServices.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vr {
namespace {

constexpr const char* kUsage = "store pay | fail | cancel";

// The result window's open animation is over by then.
constexpr double kResultShown = 1.0;
constexpr std::string_view kCoinPack = "Coin_1";

// The result window says what was bought: it is opened for the first coin pack, bought.
std::optional<double> OpenResult(const std::string& address) {
    if (address != PayResultAlert::kPath || !AlertMgr::Instance()) return std::nullopt;
    PayResultAlert::Open(IapMgr::Instance().GetProductByName(kCoinPack), IapResultType::Success, AlertDim::Own);
    return kResultShown;
}

void CloseResult() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
}

// The new player's offer, started a few hours ago for a player past the level that opens it; what it changed is
// given back after the picture.
constexpr int32_t kSalePlayerLevel = NewbieSaleLogic::kOpenLevel + 5;
constexpr int64_t kSaleStartedAgo = int64_t{5} * 3600 * 1000;  // in ms, as the clock counts
struct SaleBefore {
    int32_t level = 0;
    std::shared_ptr<NewbieSaleData> sale;
};

SaleBefore& Before() { return CoreState::Current().Store<SaleBefore>(); }

void RunNewbieSale() {
    PlayerData& player = PlayerData::Instance();
    Before() = {player.MaxUnlockLevelId(), std::make_shared<NewbieSaleData>(NewbieSaleData::Instance())};
    player.SetMaxUnlockLevelId(std::max(player.MaxUnlockLevelId(), kSalePlayerLevel));
    NewbieSaleData& sale = NewbieSaleData::Instance();
    sale.isAlreadyBuy = false;
    sale.startTime = TimeU::Now() - kSaleStartedAgo;
    sale.endTime = sale.startTime + NewbieSaleLogic::kDurationMs;
}

void CloseAndGiveBack() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
    SaleBefore before = std::exchange(Before(), {});
    if (!before.sale) return;
    PlayerData::Instance().SetMaxUnlockLevelId(before.level);
    NewbieSaleData::SetInstance(before.sale);
    before.sale->SaveData();
}

constexpr double kOfferShown = 1.0;

std::optional<double> OpenNewbieOffer(const std::string& address) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (address != NewbieSaleLogic::kAlertPath || !mgr) return std::nullopt;
    RunNewbieSale();
    mgr->ShowAlert(address, AlertOpenAnim::Play, AlertDim::Own);
    return kOfferShown;
}

// The weekend offer's heroine, of each of its looks, stands in the offer's window.
std::optional<double> OpenWeekendWithRole(const std::string& address) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!address.starts_with("Prefabs_remote/UI/Weekend") || !address.ends_with("/WeekendRole") || !mgr)
        return std::nullopt;
    mgr->ShowAlert(NameAlert::Alert_WeekendGift(), AlertOpenAnim::Play, AlertDim::Own, {}, WeekendGiftAlert::PreLoad());
    return kOfferShown;
}

// The store's cards, each made for a product the store shows on it. An offer's contents are a layout of its card,
// shown on the offer that wears it.
constexpr std::string_view kOfferCard = "Prefabs/UI/CommonUI/CoinStoreAlert/CoinStoreCardItem_Offer";
struct CardShown {
    std::string_view address;
    std::string_view product;
    bool layout = false;
};
constexpr std::array kCards = {
    CardShown{"Prefabs/UI/CommonUI/CoinStoreAlert/CoinStoreCardItem_Coin", "Coin_4"},
    CardShown{kOfferCard, "SpecialOffer_6"},
    CardShown{"Prefabs/UI/CommonUI/CoinStoreAlert/CoinStoreCardItem_Offer_BgSpecial", "SpecialOffer_1", true},
    CardShown{"Prefabs/UI/CommonUI/CoinStoreAlert/CoinStoreCardItem_Offer_BgType1", "SpecialOffer_2", true},
    CardShown{"Prefabs/UI/CommonUI/CoinStoreAlert/CoinStoreCardItem_Offer_BgType2", "SpecialOffer_4", true},
    CardShown{"Prefabs/UI/CommonUI/CoinStoreAlert/CoinStoreCardItem_Offer_BgType3", "SpecialOffer_7", true},
    CardShown{"Prefabs_remote/UI/BattlePass/CoinStoreCardBattlePass_Offer", "BattlePass"},
    CardShown{"Prefabs_remote/UI/WeekendGift/CoinStoreCardWeekend_Offer", "WeekendSale_1"},
};
constexpr std::string_view kNewbieCard = "Prefabs_remote/UI/NewbieGift/CoinStoreCardNewbie_Offer";
constexpr std::string_view kMoreCard = "Prefabs/UI/CommonUI/CoinStoreAlert/CoinStoreCardItem_More";
// The cards have come in one after another.
constexpr double kStoreShown = 1.0;

void MakeCardOnTop(CoinStoreAlert& store, const CardShown& shown) {
    IapProductPtr product = IapMgr::Instance().GetProductByName(shown.product);
    Node* list = store.defaultContentGo.Get();
    if (!product || !list) return;
    const std::string card(shown.layout ? kOfferCard : shown.address);
    AssetUEx::Instantiate(store, card, list, InstanceCallback(store, [product](const std::string&, Node* made) {
                              if (!made) return;
                              made->SetSiblingIndex(0);
                              if (auto* coin = made->Get<CoinStoreCardItem_Coin>()) coin->InitUI(product);
                              if (auto* offer = made->Get<CoinStoreCardItem_Offer>()) offer->InitUI(product, false);
                          }));
}

std::optional<double> OpenStoreWithCard(const std::string& address) {
    AlertMgr* mgr = AlertMgr::Instance();
    const auto shown =
        std::find_if(kCards.begin(), kCards.end(), [&](const CardShown& c) { return c.address == address; });
    const bool ownCard = address == kNewbieCard || address == kMoreCard;
    if (!mgr || (shown == kCards.end() && !ownCard)) return std::nullopt;
    // The store lists the new player's offer itself, first, while it runs; and its card for more offers last.
    if (address == kNewbieCard) RunNewbieSale();
    const std::vector<IapProductPtr> listed = CoinStoreU::GetDefaultShowProduct();
    const bool listedAlready = ownCard || std::any_of(listed.begin(), listed.end(), [&](const IapProductPtr& p) {
                                   return p && p->productName == shown->product;
                               });
    std::optional<CardShown> onTop;
    if (!listedAlready) onTop = *shown;
    mgr->ShowAlert(std::string(CoinStoreAlert::kPath), AlertOpenAnim::None, AlertDim::Own,
                   OpenedAs<CoinStoreAlert>([onTop](CoinStoreAlert& store) {
                       if (onTop) MakeCardOnTop(store, *onTop);
                   }),
                   CoinStoreAlert::PreLoad());
    return kStoreShown;
}

bool SetOutcome(const std::vector<std::string>& args, std::string& error) {
    Backends* services = OnlineServices::Get();
    const auto outcome = args.size() == 1 ? LocalStore::OutcomeNamed(args[0]) : std::nullopt;
    if (!outcome || !services) {
        error = kUsage;
        return false;
    }
    services->GetStore().SetOutcome(*outcome);
    return true;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep("store",
                                std::string(kUsage) +
                                    ": how the local store ends the purchases offered from now on (bought at no "
                                    "cost, failed, or cancelled by the player)",
                                SetOutcome);
    DriveRegistry::RegisterShowcase("the purchase's result as a bought coin pack opens it", {OpenResult, CloseResult});
    DriveRegistry::RegisterShowcase("the new player's offer with its two days running",
                                    {OpenNewbieOffer, CloseAndGiveBack});
    DriveRegistry::RegisterShowcase("the weekend offer's heroine in its window",
                                    {OpenWeekendWithRole, CloseAndGiveBack});
    DriveRegistry::RegisterShowcase("the coin store's cards at the top of the store, filled",
                                    {OpenStoreWithCard, CloseAndGiveBack});
    DriveRegistry::RegisterBusy("a purchase on its way", [] { return IapMgr::Instance().IsPurchasing(); });
    DriveRegistry::RegisterState("shop", [](JsonValue state) {
        Json bought = Json::Object();
        for (const auto& [name, count] : IapData::Instance().nameCountDic) bought.Set(name, Json(count));
        Json shop = Json::Object();
        shop.Set("bought", bought);
        shop.Set("purchasing", Json(IapMgr::Instance().IsPurchasing()));
        Json newbie = Json::Object();
        newbie.Set("open", Json(NewbieSaleLogic::Instance().IsModuleOpen()));
        newbie.Set("startTime", Json(NewbieSaleData::Instance().startTime));
        newbie.Set("endTime", Json(NewbieSaleData::Instance().endTime));
        newbie.Set("bought", Json(NewbieSaleData::Instance().isAlreadyBuy));
        shop.Set("newbie", newbie);
        Json removeAds = Json::Object();
        removeAds.Set("bought", Json(RemoveAdData::Instance().isHadBuy));
        removeAds.Set("popUps", Json(RemoveAdData::Instance().autoShowAlertCount));
        shop.Set("removeAds", removeAds);
        Json weekend = Json::Object();
        weekend.Set("open", Json(WeekendSaleLogic::Instance().IsModuleOpen()));
        weekend.Set("status", Json(WeekendSaleData::Instance().status));
        shop.Set("weekend", weekend);
        state.Set("shop", shop);
    });
    return true;
}();

}  // namespace
}  // namespace vr
