#include "backends/RemoteConfig.h"

#include "backends/ServiceThread.h"

namespace vr {

void LocalRemoteConfig::Fetch(std::function<void(bool)> done) {
    thread_.After(latencyMs_, [this, done] {
        const bool ok = !fail_;
        if (ok) {
            std::lock_guard lock(mutex_);
            active_ = shipped_;
        }
        if (done) done(ok);
    });
}

void LocalRemoteConfig::SetShipped(Json shipped) {
    std::lock_guard lock(mutex_);
    shipped_ = std::move(shipped);
}

bool LocalRemoteConfig::Has(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return active_.Has(key);
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::lock_guard lock(mutex_);
    return active_.Keys();
}

std::string LocalRemoteConfig::GetString(const std::string& key, const std::string& fallback) const {
    std::lock_guard lock(mutex_);
    JsonValue v = active_[key];
    return v.Exists() ? v.Text() : fallback;
}

int64_t LocalRemoteConfig::GetInt(const std::string& key, int64_t fallback) const {
    std::lock_guard lock(mutex_);
    JsonValue v = active_[key];
    if (auto i = v.Int()) return *i;
    if (v.IsString()) {
        try {
            return std::stoll(v.Text());
        } catch (...) {
            return fallback;
        }
    }
    return fallback;
}

}  // namespace vr
