#include "backends/Store.h"

#include "backends/ServiceThread.h"

namespace vr {

void LocalStore::QueryProducts(std::vector<std::string> ids, std::function<void(std::vector<StoreProduct>)> done) {
    std::vector<StoreProduct> products;
    products.reserve(ids.size());
    for (auto& id : ids) products.push_back({std::move(id), "Free"});
    thread_.After(latencyMs_, [done, products] { done(products); });
}

void LocalStore::Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) {
    PurchaseResult result{!fail_, productId, fail_ ? "" : "local-store:no-charge:" + productId,
                          fail_ ? "the purchase failed" : ""};
    thread_.After(latencyMs_, [done, result] { done(result); });
}

}  // namespace vr
