/*
 * Copies the fields that sellers use often out of the shared configuration, and asks the product
 * manager for the store's price text when a price is shown.
 */
#include "meta/daily/shop/IapProduct.h"

#include "meta/daily/shop/IapMgr.h"

#include <fmt/format.h>

namespace vr {

// The parameter is moved from first, so the other members read from `productConfig`, which must
// stay declared before them.
IapProduct::IapProduct(std::shared_ptr<const IapProductConfig> config)
    : productConfig(std::move(config)),
      productName(productConfig->productName),
      productId(productConfig->productId),
      productType(productConfig->productType),
      isRemoveAds(productConfig->isRemoveAds),
      priceUSD(productConfig->priceUSD) {}

std::string IapProduct::PriceUSDStr() const { return fmt::format("$ {}", priceUSD); }

std::string IapProduct::GetLocalPriceStr() {
    // Only a text from the store is kept; the dollar fallback is not, so later calls ask again.
    if (localPriceStr.empty()) localPriceStr = IapMgr::Instance().StorePrice(productId);
    return localPriceStr.empty() ? PriceUSDStr() : localPriceStr;
}

IapProduct* IapProduct::FromPayload(const std::any& payload) {
    // The pointer form of the cast gives null for another type instead of throwing.
    const IapProductPtr* product = std::any_cast<IapProductPtr>(&payload);
    return product ? product->get() : nullptr;
}

}  // namespace vr
