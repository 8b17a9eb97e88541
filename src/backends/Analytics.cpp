/*
 * Turns events, user properties and consent into JSON objects tagged with the service's name and
 * hands them all to Append, which keeps them in memory and, given a file, adds them to it. The
 * kind of a line shows in its key: event, property or consent.
 */
#include "backends/Analytics.h"

#include "engine/base/Log.h"

#include <fstream>

namespace vr {

LocalAnalytics::LocalAnalytics(std::string service, std::filesystem::path file)
    : service_(std::move(service)), file_(std::move(file)) {}

void LocalAnalytics::LogEvent(const std::string& name, const Json& parameters) {
    Json line = Json::Object();
    line.Set("service", Json(service_));
    line.Set("event", Json(name));
    line.Set("params", parameters);
    Append(line);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Json line = Json::Object();
    line.Set("service", Json(service_));
    line.Set("property", Json(name));
    line.Set("value", Json(value));
    Append(line);
}

void LocalAnalytics::SetConsent(const ConsentFlags& flags) {
    // Consent is written as words, so a refusal appears as "denied" and is not left out.
    auto state = [](bool granted) { return Json(granted ? "granted" : "denied"); };
    Json line = Json::Object();
    line.Set("service", Json(service_));
    Json consent = Json::Object();
    consent.Set("analytics_storage", state(flags.analyticsStorage));
    consent.Set("ad_storage", state(flags.adStorage));
    consent.Set("ad_user_data", state(flags.adUserData));
    consent.Set("ad_personalization", state(flags.adPersonalization));
    line.Set("consent", consent);
    Append(line);
}

void LocalAnalytics::Append(const Json& line) {
    // Held through the file write too, so that lines from several threads do not mix and the
    // file's order matches the memory's.
    std::lock_guard lock(mutex_);
    // Memory comes first: an event whose write fails is still returned by Events.
    events_.push_back(line);
    if (file_.empty()) return;
    // An append-only log of events: losing the last lines to a crash loses nothing the game needs.
    std::ofstream out(file_, std::ios::app);
    if (!out) {
        Log::Warn("analytics: cannot write {}", file_.string());
        return;
    }
    out << line.Dump() << '\n';
}

std::vector<Json> LocalAnalytics::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

}  // namespace vr
