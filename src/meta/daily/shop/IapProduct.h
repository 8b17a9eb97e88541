// A product the game sells, as buy buttons handle it: its configuration, its store id and the price to show. The
// product list is made once at start-up from the shop's configurations and found by name.
#pragma once
#include "meta/daily/shop/IapConfig.h"

#include <any>
#include <memory>
#include <string>

namespace vr {

class IapProduct {
public:
    explicit IapProduct(std::shared_ptr<const IapProductConfig> config);

    std::shared_ptr<const IapProductConfig> productConfig;
    std::string productName;
    std::string productId;
    IapProductType productType = IapProductType::Coin;
    bool isRemoveAds = false;
    // The store's own price text, once it has told one.
    std::string localPriceStr;

    float PriceUSD() const { return priceUSD; }
    void SetPriceUSD(float value) { priceUSD = value; }
    // "$ 4.99".
    std::string PriceUSDStr() const;
    // The price every sale window shows: the store's text once the store has told it (kept from then on), else the
    // dollar price.
    std::string GetLocalPriceStr();

    // The product that a "CoinStore_PaySuccess" payload carries; null for the empty payload (a remove-ads
    // purchase) or anything else.
    static IapProduct* FromPayload(const std::any& payload);

private:
    float priceUSD = 0;
};

using IapProductPtr = std::shared_ptr<IapProduct>;

}  // namespace vr
