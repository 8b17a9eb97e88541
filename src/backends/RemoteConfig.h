// Remote configuration: named values that the makers can change without a release (A/B versions, tuning). The local
// stand-in serves the answer shipped with the game.
#pragma once
#include "engine/base/Json.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace vr {

class ServiceThread;

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    // Fetches and activates the values; ok false when they could not be had (the last ones stay). The answer comes on
    // the service's own thread.
    virtual void Fetch(std::function<void(bool ok)> done) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;
    virtual int64_t GetInt(const std::string& key, int64_t fallback = 0) const = 0;
    // Whether the active values hold the key, and all their keys in the order they came.
    virtual bool Has(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
};

class LocalRemoteConfig final : public RemoteConfig {
public:
    // `shipped` is an object of values. For tests, SetFailing makes every fetch that has not yet answered fail.
    LocalRemoteConfig(ServiceThread& thread, Json shipped, int64_t latencyMs = 200)
        : thread_(thread), shipped_(std::move(shipped)), latencyMs_(latencyMs) {}
    void Fetch(std::function<void(bool)> done) override;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
    int64_t GetInt(const std::string& key, int64_t fallback = 0) const override;
    bool Has(const std::string& key) const override;
    std::vector<std::string> Keys() const override;
    void SetFailing(bool fail) { fail_ = fail; }
    // What the next fetch serves, for tests.
    void SetShipped(Json shipped);

private:
    ServiceThread& thread_;
    Json shipped_;
    Json active_ = Json::Object();
    int64_t latencyMs_;
    std::atomic<bool> fail_ = false;
    mutable std::mutex mutex_;
};

}  // namespace vr
