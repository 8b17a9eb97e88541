// The coin store: coin packs for money.
#pragma once
#include <string_view>

namespace vr {

class CoinStoreAlert {
public:
    static constexpr std::string_view kPath = "Prefabs/UI/CommonUI/CoinStoreAlert/CoinStoreAlert";
    // Preloads and opens the store over a dim, without open animation; isMoreCoinLink marks it as opened for want
    // of coins.
    static void Open(bool isMoreCoinLink);
};

}  // namespace vr
