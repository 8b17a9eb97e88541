/*
 * Owns the product list, the price texts told by the store and the single purchase that may be
 * under way. Store callbacks do no work themselves: they queue it for the main thread, where the
 * prices are stored or the purchase is settled. A purchase raises a flag when it is offered, and
 * the flag falls only when the answer is handled. The credit goes through one save batch, and its
 * outcome decides which window follows.
 */
#include "meta/daily/shop/IapMgr.h"

#include "app/ActionMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "backends/Backends.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "meta/daily/shop/PayLoadingAlert.h"
#include "meta/daily/shop/PayResultAlert.h"
#include "services/IapData.h"
#include "services/OnlineServices.h"
#include "ui/AlertMgr.h"

#include <vector>

namespace vr {

namespace {

// Null while there are no online services, so callers must check it.
Store* TheStore() {
    Backends* services = OnlineServices::Get();
    return services ? &services->GetStore() : nullptr;
}

// Does nothing when there is no alert manager. With `keepDim` the dim stays for the window that
// follows.
void CloseWaiting(bool keepDim) {
    if (AlertMgr* alerts = AlertMgr::Instance())
        alerts->CallBaseAlert_OnCloseBtn(std::string(PayLoadingAlert::kPath), keepDim);
}

bool WaitingOpen() {
    AlertMgr* alerts = AlertMgr::Instance();
    return alerts && alerts->GetAlert(std::string(PayLoadingAlert::kPath));
}

}  // namespace

void IapMgr::InitProducts() {
    // Keeping the first list keeps its product objects, so pointers already handed out and the
    // duplicate check of the store lists stay valid.
    if (HasProducts()) return;
    std::vector<std::string> ids;
    for (const auto& [name, config] : IapConfig::Instance().iapProductConfigDic) {
        auto product = std::make_shared<IapProduct>(config);
        byName_.Set(name, product);
        // A product without a store id can still be found by name, but not by id, and no price is
        // asked for it.
        if (!product->productId.empty()) {
            byId_[product->productId] = product;
            ids.push_back(product->productId);
        }
    }
    Store* store = TheStore();
    if (!store || ids.empty()) return;
    store->QueryProducts(std::move(ids), [](std::vector<StoreProduct> told) {
        // The answer is moved into a main-thread action, so the price map is not touched from the
        // store's callback.
        ActionMgr::AddMTAction([told = std::move(told)] { Instance().OnStorePrices(told); });
    });
}

void IapMgr::OnStorePrices(const std::vector<StoreProduct>& told) {
    // An empty price is skipped, so it neither replaces a text told earlier nor hides the dollar
    // price.
    for (const StoreProduct& product : told)
        if (!product.price.empty()) storePrices_[product.id] = product.price;
}

IapProductPtr IapMgr::GetProductByName(std::string_view productName) const {
    const IapProductPtr* product = byName_.Find(std::string(productName));
    return product ? *product : nullptr;
}

IapProductPtr IapMgr::GetProductById(std::string_view productId) const {
    auto found = byId_.find(productId);
    return found == byId_.end() ? nullptr : found->second;
}

std::string IapMgr::StorePrice(const std::string& productId) const {
    auto found = storePrices_.find(productId);
    return found == storePrices_.end() ? std::string() : found->second;
}

bool IapMgr::IsAvailable(std::string_view productName) const {
    IapProductPtr product = GetProductByName(productName);
    if (!product) return false;
    const int32_t limit = product->productConfig->countLimit;
    // With a limit of 3, counts 0 to 2 pass and 3 does not; with a limit of 0 the count is not
    // even read.
    return limit < 1 || IapData::Instance().GetIapPurchaseCount(productName) < limit;
}

void IapMgr::BuyProduct(const std::string& productName, PurchaseSteps steps) {
    IapProductPtr product = GetProductByName(productName);
    Store* store = TheStore();
    // A refusal runs neither of the seller's steps; it only logs and closes the waiting window.
    if (!product || !store || purchasing_) {
        if (!product) Log::Error("the shop sells no product named {}", productName);
        if (!store) Log::Error("there is no store to buy {} from", productName);
        if (purchasing_) Log::Info("a purchase is on its way; {} is not offered", productName);
        CloseWaiting(false);
        return;
    }
    // Raised before the store is called, so the flag is already up however soon the answer comes.
    purchasing_ = true;
    Log::Info("offering {} ({}) to the store{}", productName, product->productId,
              store->ChargesMoney() ? "" : ", which takes no money");
    // The name and the steps are captured by value because the answer comes after this call has
    // returned.
    store->Purchase(product->productId, [productName, steps = std::move(steps)](PurchaseResult result) {
        ActionMgr::AddMTAction(
            [productName, steps, result = std::move(result)] { Instance().OnStoreAnswer(productName, result, steps); });
    });
}

bool IapMgr::CreditPurchase(IapProduct& product, const PurchaseSteps& steps) {
    // The batch must be open before the first reward is given, so that rewards, the seller's
    // record, the purchase count and the spend are committed together. Returning early leaves it
    // uncommitted.
    SaveBatch batch;
    if (!RewardU::PickIapProduct(product)) return false;
    if (steps.record) steps.record(product);
    IapData::Instance().RecordPurchase(product.productName, TimeU::Now());
    PlayerData& player = PlayerData::Instance();
    // The dollar price from the configuration is added, not the local price text: 4.99 on a total
    // of 0 gives 4.99, which also turns the order of the full offer list around.
    player.SetIAPTotalUSD(player.IAPTotalUSD() + product.PriceUSD());
    return batch.Commit();
}

void IapMgr::OnStoreAnswer(const std::string& productName, const PurchaseResult& result, const PurchaseSteps& steps) {
    // Lowered before anything else, so that a seller's `show` step can start another purchase
    // without being refused.
    purchasing_ = false;
    IapProductPtr product = GetProductByName(productName);
    // The outcome for a plain failure and for a save that could not be written; the other branches
    // replace it.
    IapResultType outcome = IapResultType::Fail_Common;
    bool saveFailed = false;
    // Cancelling is tested first, so a cancelled purchase is not reported as a failure even when
    // `ok` is false.
    if (result.cancelled) {
        outcome = IapResultType::None;
        Log::Info("the purchase of {} was cancelled", productName);
    } else if (!result.ok) {
        Log::Info("the purchase of {} failed: {}", productName, result.error);
    } else if (!product || result.productId != product->productId || result.receipt.empty()) {
        // A receipt for another product, or none, pays nothing.
        outcome = IapResultType::Fail_Fake;
        Log::Error("the store's answer for {} names {} and no receipt of it; nothing is credited", productName,
                   result.productId);
    } else if (CreditPurchase(*product, steps)) {
        outcome = IapResultType::Success;
        Log::Info("bought {}: credited and counted", productName);
    } else {
        // Only the save can refuse a credit, and its own dialog has told the player: a failed purchase's window
        // over it would tell the same thing twice.
        saveFailed = true;
        Log::Info("the purchase of {} could not be saved; nothing is credited", productName);
    }
    // The result takes the waiting window's dim over; with no waiting window left it brings its own.
    const bool resultFollows = !steps.show && outcome != IapResultType::None && !saveFailed;
    // This must be asked before the window is closed. After a success with no `show` step and the
    // window open, the dim stays and the result takes it over; after a cancel it goes with the
    // window.
    const bool dimLeft = resultFollows && WaitingOpen();
    CloseWaiting(dimLeft);
    // This step also runs when the save failed, with Fail_Common, and its product is null if the
    // name is not found.
    if (steps.show) {
        steps.show(product, outcome);
        return;
    }
    if (resultFollows) PayResultAlert::Open(product, outcome, dimLeft ? AlertDim::TakeOver : AlertDim::Own);
}

}  // namespace vr
