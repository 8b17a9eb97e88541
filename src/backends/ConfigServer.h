// The makers' online-configuration server as the game ships it: each query is answered, from the service thread
// after a short delay, with the answer that comes with the game. The seasonal activities' windows in that answer
// renew on the clock: each runs in periods of its own length from a fixed first start, so that every machine at one
// time answers the same season, and a season that ends is followed at once by the next. A season can be held (a
// tester's "this is the season now"), which then stays in the answer, across restarts, in place of the renewing one.
// Tests can make the server fail or answer something else, and see what was asked.
#pragma once
#include "engine/base/Json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace vr {

class ServiceThread;

// One activity's season as the answer gives it: its number and window, epoch ms.
struct ServedSeason {
    int32_t number = 0;
    int64_t start = 0;
    int64_t end = 0;
    bool operator==(const ServedSeason&) const = default;
};

// A season that renews: the answer's keys of its number, start and end, the first season's start and the length of
// every season. Seasons are numbered from 1; before the first start the answer gives the first season, not yet open.
struct RenewingSeason {
    std::string activity;
    std::string numberKey;
    std::string startKey;
    std::string endKey;
    int64_t firstStart = 0;
    int64_t lengthMs = 0;

    ServedSeason At(int64_t now) const;
};

class LocalConfigServer {
public:
    using Answered = std::function<void(bool ok, const std::string& text)>;

    struct Options {
        // The server's clock, epoch ms; with none the renewing seasons are answered at time 0.
        std::function<int64_t()> now;
        // Where held seasons are kept between runs; with no path they last as long as the server.
        std::filesystem::path heldFile;
        int64_t latencyMs = 250;
    };

    // `shipped` is the answer; its member "renewingSeasons" (a list of activity, numberKey, startKey, endKey,
    // firstStart and lengthDays) is taken out of it and fills those keys of "data"."configs" in every answer.
    LocalConfigServer(ServiceThread& thread, std::string shipped, Options options);
    LocalConfigServer(ServiceThread& thread, std::string shipped) : LocalConfigServer(thread, std::move(shipped), {}) {}

    // The answer comes on the main thread.
    void Post(const std::string& body, Answered answered);

    void SetAnswer(std::string text);
    void SetFailing(bool failing);
    int Requests() const;
    std::string LastBody() const;

    // From now on the activity's season in every answer is this one, in place of the renewing one. False (and
    // nothing held) when no renewing season names the activity.
    bool HoldSeason(const std::string& activity, const ServedSeason& season);

private:
    // The answer the server gives at a time.
    std::string AnswerAt(int64_t now) const;
    void TakeAnswer(std::string text);
    void LoadHeld();
    void SaveHeld() const;

    ServiceThread& thread_;
    Options options_;
    mutable std::mutex mutex_;
    std::string answer_;  // as set, when it is not a JSON object
    Json shipped_;        // the answer without its renewing seasons, when it is a JSON object
    std::vector<RenewingSeason> seasons_;
    Json held_ = Json::Object();  // activity -> {number, start, end}
    bool failing_ = false;
    int requests_ = 0;
    std::string lastBody_;
};

}  // namespace vr
