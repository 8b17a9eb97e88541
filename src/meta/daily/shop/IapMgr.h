// The shop's products and the road of a purchase. The list is made once at start-up from the shop's
// configurations; buying goes: a buy button opens the waiting window, which offers the product to the store; when
// the store answers, the waiting window closes, a bought product is credited and counted in one save, and the result
// window shows the outcome. A failed or cancelled purchase credits nothing.
#pragma once
#include "core/Singleton.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "meta/daily/shop/IapProduct.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

struct PurchaseResult;
struct StoreProduct;

VR_ENUM(IapResultType, int32_t, None = 0, Success = 1, Fail_Common = 2, Fail_TimeOut = 3, Fail_Fake = 4)

// What a seller adds to the road of its purchase. Both run on the main thread, long after the buy button was
// pressed: capture values and Refs, never a window's `this`.
struct PurchaseSteps {
    // Runs inside the save of the credit, after the product's rewards: what it records (a ticket, a gift card's
    // grant and its count) lands in the same batch, or not at all.
    std::function<void(IapProduct&)> record;
    // Runs once the outcome is known, in place of the result window; the waiting window has closed with its dim. A
    // cancelled purchase comes as None.
    std::function<void(const IapProductPtr&, IapResultType)> show;
};

class IapMgr : public SingletonClass<IapMgr> {
public:
    // Makes the product list from the shop's configurations and asks the store for its prices; a later call keeps
    // the list as it is.
    void InitProducts();
    bool HasProducts() const { return !byName_.Empty(); }
    // None for a name that no row of the shop has, and before the list is made.
    IapProductPtr GetProductByName(std::string_view productName) const;
    IapProductPtr GetProductById(std::string_view productId) const;
    // The price text the store told for a store id; empty until it has.
    std::string StorePrice(const std::string& productId) const;
    // The product exists and is below its purchase limit (a limit below 1 is none).
    bool IsAvailable(std::string_view productName) const;

    // Offers the product to the store; the waiting window is open. A second purchase while one is on its way, or a
    // name the shop does not sell, is refused with a log line and closes the waiting window.
    void BuyProduct(const std::string& productName, PurchaseSteps steps = {});
    bool IsPurchasing() const { return purchasing_; }

    // Credits a bought product and counts it, with what the seller records, in one save; false when the save could
    // not be written, and then nothing of it was credited.
    static bool CreditPurchase(IapProduct& product, const PurchaseSteps& steps);

    // The store's answers, on the main thread: the prices it told, and how a purchase ended. An answer that names
    // another product, or comes with no receipt, credits nothing.
    void OnStorePrices(const std::vector<StoreProduct>& told);
    void OnStoreAnswer(const std::string& productName, const PurchaseResult& result, const PurchaseSteps& steps);

private:
    OrderedMap<std::string, IapProductPtr> byName_;
    std::map<std::string, IapProductPtr, std::less<>> byId_;
    std::map<std::string, std::string, std::less<>> storePrices_;
    bool purchasing_ = false;
};

}  // namespace vr
