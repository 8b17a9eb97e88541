// Remote configuration: named values that the makers can change without a release (A/B versions, tuning). The local
// stand-in serves the answer shipped with the game.
#pragma once
#include "engine/base/Json.h"

#include <functional>
#include <mutex>
#include <string>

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
};

class LocalRemoteConfig final : public RemoteConfig {
public:
    // `shipped` is an object of values; `fail` makes every fetch fail, for tests.
    LocalRemoteConfig(ServiceThread& thread, Json shipped, int64_t latencyMs = 200)
        : thread_(thread), shipped_(std::move(shipped)), latencyMs_(latencyMs) {}
    void Fetch(std::function<void(bool)> done) override;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
    int64_t GetInt(const std::string& key, int64_t fallback = 0) const override;
    void SetFailing(bool fail) { fail_ = fail; }

private:
    ServiceThread& thread_;
    Json shipped_;
    Json active_ = Json::Object();
    int64_t latencyMs_;
    bool fail_ = false;
    mutable std::mutex mutex_;
};

}  // namespace vr
