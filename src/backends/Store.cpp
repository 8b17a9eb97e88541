#include "backends/Store.h"

#include "backends/ServiceThread.h"

namespace vr {

std::optional<LocalStore::Outcome> LocalStore::OutcomeNamed(std::string_view name) {
    if (name == "pay") return Outcome::Pay;
    if (name == "fail") return Outcome::Fail;
    if (name == "cancel") return Outcome::Cancel;
    return std::nullopt;
}

// The local store has no price list of its own: it knows every id it is asked about and leaves the prices to the
// game's table.
void LocalStore::QueryProducts(std::vector<std::string> ids, std::function<void(std::vector<StoreProduct>)> done) {
    std::vector<StoreProduct> products;
    products.reserve(ids.size());
    for (auto& id : ids) products.push_back({std::move(id), ""});
    thread_.After(latencyMs_, [done, products] { done(products); });
}

void LocalStore::Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) {
    PurchaseResult result;
    result.productId = productId;
    switch (outcome_.load()) {
        case Outcome::Pay:
            result.ok = true;
            result.receipt = "local-store:no-charge:" + productId;
            break;
        case Outcome::Fail:
            result.error = "the purchase failed";
            break;
        case Outcome::Cancel:
            result.cancelled = true;
            result.error = "the player cancelled the purchase";
            break;
    }
    thread_.After(latencyMs_, [done, result] { done(result); });
}

}  // namespace vr
