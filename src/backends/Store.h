// The in-app store: products and purchases. The local stand-in takes no money and says so: a purchase succeeds at no
// cost, with a receipt that names the stand-in, unless it is told to fail or to play a player who cancels.
#pragma once
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class ServiceThread;

struct StoreProduct {
    std::string id;
    std::string price;  // as the store shows it; empty when the store has none of its own
};

struct PurchaseResult {
    bool ok = false;
    // The player backed out of the store's own sheet; nothing was bought and nothing failed.
    bool cancelled = false;
    std::string productId;
    std::string receipt;
    std::string error;
};

class Store {
public:
    virtual ~Store() = default;
    virtual void QueryProducts(std::vector<std::string> ids, std::function<void(std::vector<StoreProduct>)> done) = 0;
    virtual void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) = 0;
    // Whether this store charges real money (the local one does not).
    virtual bool ChargesMoney() const = 0;
};

class LocalStore final : public Store {
public:
    // What a purchase comes to: bought, failed, or cancelled by the player.
    enum class Outcome { Pay, Fail, Cancel };
    // "pay", "fail" or "cancel"; none for any other name.
    static std::optional<Outcome> OutcomeNamed(std::string_view name);

    explicit LocalStore(ServiceThread& thread, int64_t latencyMs = 300) : thread_(thread), latencyMs_(latencyMs) {}
    void QueryProducts(std::vector<std::string> ids, std::function<void(std::vector<StoreProduct>)> done) override;
    void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) override;
    bool ChargesMoney() const override { return false; }
    // Safe from any thread: it steers the purchases offered from now on.
    void SetOutcome(Outcome outcome) { outcome_ = outcome; }
    Outcome GetOutcome() const { return outcome_; }

private:
    ServiceThread& thread_;
    int64_t latencyMs_;
    std::atomic<Outcome> outcome_ = Outcome::Pay;
};

}  // namespace vr
