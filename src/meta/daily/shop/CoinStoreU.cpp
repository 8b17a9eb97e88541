/*
 * Both store lists are built the same way: candidate names go into one sequence in order of
 * priority, and a shared filter appends the ones that can be bought until a quota is full. Offers
 * are taken before coin packs, so the packs end up last. The public getters only read the screen
 * height, the amount spent and the running sales, then pass them to the list builders, which still
 * ask the product manager what is available.
 */
#include "meta/daily/shop/CoinStoreU.h"

#include "app/player/PlayerData.h"
#include "core/ScreenU.h"
#include "meta/daily/NewbieSaleLogic.h"
#include "meta/daily/WeekendSaleLogic.h"
#include "meta/daily/shop/IapMgr.h"
#include "meta/events/BattlePassLogic.h"

#include <algorithm>
#include <array>

namespace vr {

namespace {

constexpr std::string_view kTicket = "BattlePass";
// The order matters here, as the short list takes only the first one or two that are available:
// SpecialOffer_3 is tried before SpecialOffer_2.
constexpr std::array<std::string_view, 7> kDefaultOffers = {"SpecialOffer_1", "SpecialOffer_3", "SpecialOffer_2",
                                                            "SpecialOffer_4", "SpecialOffer_5", "SpecialOffer_6",
                                                            "SpecialOffer_7"};
constexpr std::array<std::string_view, 7> kOffers = {"SpecialOffer_1", "SpecialOffer_2", "SpecialOffer_3",
                                                     "SpecialOffer_4", "SpecialOffer_5", "SpecialOffer_6",
                                                     "SpecialOffer_7"};
constexpr std::array<std::string_view, 6> kCoinPacks = {"Coin_1", "Coin_2", "Coin_3", "Coin_4", "Coin_5", "Coin_6"};
constexpr size_t kDefaultCoinPacks = 2;
// The full list takes every product there is, up to this many of each kind.
constexpr size_t kAllMax = 99;
// Below this the player never paid.
constexpr float kNeverPaidUSD = 0.001f;

// Appends the first `count` products of `names` that are sold and not listed yet.
template <typename Names>
void TakeAvailable(std::vector<IapProductPtr>& list, const Names& names, size_t count) {
    // Skipped names do not use up the count: with a count of 1 and the first name sold out, the
    // second is taken.
    const IapMgr& shop = IapMgr::Instance();
    size_t taken = 0;
    for (std::string_view name : names) {
        if (taken >= count) return;
        if (!shop.IsAvailable(name)) continue;
        IapProductPtr product = shop.GetProductByName(name);
        // Comparing pointers is enough to find a duplicate, since the manager hands out the same
        // shared object for a name each time. The product is not null here because IsAvailable has
        // already found it.
        if (std::find(list.begin(), list.end(), product) != list.end()) continue;
        list.push_back(std::move(product));
        ++taken;
    }
}

}  // namespace

std::vector<std::string> CoinStoreU::SaleCandidates() {
    std::vector<std::string> sales;
    BattlePassLogic& pass = BattlePassLogic::Instance();
    // The ticket drops out as soon as it is activated, even while the pass is still running.
    if (pass.IsModuleOpen() && !pass.isBpTicketActivated) sales.emplace_back(kTicket);
    if (NewbieSaleLogic::Instance().IsModuleOpen()) sales.emplace_back(NewbieSaleLogic::kProductName);
    if (WeekendSaleLogic::Instance().IsModuleOpen()) sales.emplace_back(WeekendSaleLogic::kProductName);
    return sales;
}

std::vector<IapProductPtr> CoinStoreU::DefaultList(int designHeight, const std::vector<std::string>& sales) {
    // These views point into the strings of `sales`, which must stay alive and unchanged until the
    // list is built.
    std::vector<std::string_view> offers(sales.begin(), sales.end());
    offers.insert(offers.end(), kDefaultOffers.begin(), kDefaultOffers.end());
    std::vector<IapProductPtr> list;
    // Sales use up the same quota as special offers. At a height of 1900 with two available sales
    // running, both places go to them and no special offer shows; at exactly 1800 there is one
    // place.
    TakeAvailable(list, offers, designHeight > CoinStoreConfig::kCoinStoreDefaultHeight ? 2 : 1);
    TakeAvailable(list, kCoinPacks, kDefaultCoinPacks);
    return list;
}

std::vector<IapProductPtr> CoinStoreU::AllList(float totalUSD, const std::vector<std::string>& sales) {
    std::vector<std::string_view> offers(sales.begin(), sales.end());
    // A total of 0 gives SpecialOffer_1 first; after a purchase of 4.99 the same list starts with
    // SpecialOffer_7. Sales stay in front either way.
    if (totalUSD < kNeverPaidUSD)
        offers.insert(offers.end(), kOffers.begin(), kOffers.end());
    else
        offers.insert(offers.end(), kOffers.rbegin(), kOffers.rend());
    std::vector<IapProductPtr> list;
    TakeAvailable(list, offers, kAllMax);
    TakeAvailable(list, kCoinPacks, kAllMax);
    return list;
}

std::vector<IapProductPtr> CoinStoreU::GetDefaultShowProduct() {
    return DefaultList(ScreenU::DesignSize_Height(), SaleCandidates());
}

std::vector<IapProductPtr> CoinStoreU::GetAllShowProduct() {
    return AllList(PlayerData::Instance().IAPTotalUSD(), SaleCandidates());
}

}  // namespace vr
