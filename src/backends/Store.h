// The in-app store: products and purchases. The local stand-in takes no money and says so: every purchase succeeds
// at no cost, with a receipt that names the stand-in.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vr {

class ServiceThread;

struct StoreProduct {
    std::string id;
    std::string price;  // as the store shows it
};

struct PurchaseResult {
    bool ok = false;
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
    explicit LocalStore(ServiceThread& thread, int64_t latencyMs = 300) : thread_(thread), latencyMs_(latencyMs) {}
    void QueryProducts(std::vector<std::string> ids, std::function<void(std::vector<StoreProduct>)> done) override;
    void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) override;
    bool ChargesMoney() const override { return false; }
    void SetFailing(bool fail) { fail_ = fail; }

private:
    ServiceThread& thread_;
    int64_t latencyMs_;
    bool fail_ = false;
};

}  // namespace vr
