// Which products the coin store lists, and in which order: the sales that run now (the pass's ticket, the
// new-player pack, the weekend pack), then the special offers, then the coin packs; a product is listed only while it
// is sold and below its purchase limit, and at most once.
#pragma once
#include "meta/daily/shop/IapProduct.h"

#include <vector>

namespace vr {

struct CoinStoreConfig {
    // A design height above this shows two offers in the short list, else one.
    static constexpr int kCoinStoreDefaultHeight = 1800;
};

struct CoinStoreU {
    // The short list the store opens with: one or two offers and two coin packs.
    static std::vector<IapProductPtr> GetDefaultShowProduct();
    // Every offer and coin pack; the special offers run from the largest down once the player has paid for
    // anything.
    static std::vector<IapProductPtr> GetAllShowProduct();

    // The sales running now, by name, in the order the lists take them.
    static std::vector<std::string> SaleCandidates();
    // The lists for a given screen height, spend and sales; what the two lists above read from the game.
    static std::vector<IapProductPtr> DefaultList(int designHeight, const std::vector<std::string>& sales);
    static std::vector<IapProductPtr> AllList(float totalUSD, const std::vector<std::string>& sales);
};

}  // namespace vr
