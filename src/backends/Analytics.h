// Where analytics and attribution events go: a named event with its parameters. The local stand-in keeps them as
// lines of JSON in a file of the data folder (and in memory, for tests), so that nothing leaves the machine.
#pragma once
#include "engine/base/Json.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace vr {

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // What the player allows the service to keep and use.
    struct ConsentFlags {
        bool analyticsStorage = false;
        bool adStorage = false;
        bool adUserData = false;
        bool adPersonalization = false;
    };
    virtual void SetConsent(const ConsentFlags& flags) = 0;
};

class LocalAnalytics final : public AnalyticsSink {
public:
    // An empty file keeps the events in memory only.
    explicit LocalAnalytics(std::string service, std::filesystem::path file = {});
    void LogEvent(const std::string& name, const Json& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetConsent(const ConsentFlags& flags) override;
    // What was logged so far, as {"event": ..., "params": ...}, oldest first.
    std::vector<Json> Events() const;

private:
    void Append(const Json& line);

    std::string service_;
    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::vector<Json> events_;
};

}  // namespace vr
