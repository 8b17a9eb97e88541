/*
 * Answers posted queries from one stored text, with the season keys worked out for the moment of
 * asking. TakeAnswer splits that text into a template and a list of seasons, and AnswerAt fills a
 * copy of the template, preferring a held season to the renewing one. Post notes the query on the
 * caller's thread and builds the answer on the service thread, so mutex_ guards the state they
 * share. Held seasons are loaded once, at construction, and saved after each accepted HoldSeason.
 */
#include "backends/ConfigServer.h"

#include "backends/ServiceThread.h"
#include "engine/base/Log.h"
#include "engine/storage/FileSystem.h"

#include <limits>

namespace vr {
namespace {

constexpr const char* kSeasonsMember = "renewingSeasons";
constexpr int64_t kDayMs = 86'400'000;

// One entry of the shipped list, or why it cannot be one.
std::optional<RenewingSeason> ReadSeason(JsonValue entry, std::string& fault) {
    RenewingSeason season;
    const auto text = [&](const char* key, std::string& out) {
        out = entry[key].String().value_or("");
        if (out.empty()) fault = fmt::format("it has no {}", key);
        return !out.empty();
    };
    if (!entry.IsObject()) {
        fault = "it is not an object";
        return std::nullopt;
    }
    // The chain stops at the first text that is missing or empty, so the fault names that key.
    if (!text("activity", season.activity) || !text("numberKey", season.numberKey) ||
        !text("startKey", season.startKey) || !text("endKey", season.endKey))
        return std::nullopt;
    const std::optional<int64_t> first = entry["firstStart"].Int();
    const std::optional<int64_t> days = entry["lengthDays"].Int();
    // A first start of 0 is accepted, but a length under one day is not, which keeps the divisor
    // in At above zero.
    if (!first || *first < 0 || !days || *days < 1) {
        fault = "its firstStart or lengthDays is missing or out of range";
        return std::nullopt;
    }
    season.firstStart = *first;
    season.lengthMs = *days * kDayMs;
    return season;
}

// Used both when the file is loaded and when an answer is built; an activity with no held entry
// comes out as nothing. The number is checked against the int32 range before it is narrowed.
std::optional<ServedSeason> ReadHeld(JsonValue held) {
    const auto number = held["number"].Int();
    const auto start = held["start"].Int();
    const auto end = held["end"].Int();
    if (!number || !start || !end || *number < 0 || *number > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return ServedSeason{static_cast<int32_t>(*number), *start, *end};
}

// The member under `key`, made an object when it is not one.
JsonValue ObjectAt(JsonValue parent, const char* key) {
    if (!parent[key].IsObject()) parent.Set(key, Json::Object());
    return parent[key];
}

}  // namespace

ServedSeason RenewingSeason::At(int64_t now) const {
    if (lengthMs <= 0) return {};
    // With firstStart 1000 and lengthMs 100, a now of 1250 gives index 2: season 3, from 1200 to
    // 1300. At exactly 1300 the next season has begun. Times before firstStart are set to index 0,
    // as the division could give a negative one.
    const int64_t index = now <= firstStart ? 0 : (now - firstStart) / lengthMs;
    const int64_t start = firstStart + index * lengthMs;
    // Only the number is capped; the window goes on moving with the index.
    const int64_t number = std::min<int64_t>(index + 1, std::numeric_limits<int32_t>::max());
    return {static_cast<int32_t>(number), start, start + lengthMs};
}

LocalConfigServer::LocalConfigServer(ServiceThread& thread, std::string shipped, Options options)
    : thread_(thread), options_(std::move(options)) {
    TakeAnswer(std::move(shipped));
    LoadHeld();
}

// Takes no lock itself: SetAnswer calls it with mutex_ held, and the constructor calls it before
// the server is in use.
void LocalConfigServer::TakeAnswer(std::string text) {
    answer_ = std::move(text);
    // The old template and seasons are cleared before parsing, so a text that is not a JSON object
    // leaves none of them behind and AnswerAt returns answer_ unchanged.
    shipped_ = Json();
    seasons_.clear();
    auto parsed = Json::Parse(answer_);
    if (!parsed || !parsed.value->IsObject()) return;  // answered as it stands
    shipped_ = std::move(*parsed.value);
    shipped_[kSeasonsMember].ForEachItem([this](size_t index, JsonValue entry) {
        std::string fault;
        if (auto season = ReadSeason(entry, fault))
            seasons_.push_back(std::move(*season));
        else
            Log::Error("the online configuration's renewing season {} is left out: {}", index + 1, fault);
    });
    shipped_.Remove(kSeasonsMember);
}

void LocalConfigServer::Post(const std::string& body, Answered answered) {
    {
        std::lock_guard lock(mutex_);
        ++requests_;
        lastBody_ = body;
    }
    // The answer is of the moment it was asked, read here on the asking thread.
    const int64_t now = options_.now ? options_.now() : 0;
    // The closure holds `this`, so the server must outlive the queries still waiting out their
    // delay.
    thread_.After(options_.latencyMs, [this, now, answered = std::move(answered)] {
        bool ok = false;
        {
            std::lock_guard lock(mutex_);
            // Failure is read when the delay is over, unlike the time: a SetFailing call made in
            // between decides this query too.
            ok = !failing_;
        }
        // The lock above has to be released by now, because AnswerAt takes the same mutex.
        std::string text = ok ? AnswerAt(now) : "the configuration server cannot be reached";
        thread_.Answer([answered, ok, text = std::move(text)] { answered(ok, text); });
    });
}

std::string LocalConfigServer::AnswerAt(int64_t now) const {
    std::lock_guard lock(mutex_);
    if (!shipped_.IsObject()) return answer_;
    // Filling a copy keeps the template free of one query's seasons.
    Json answer = shipped_.Copy();
    // An answer without "data" or "configs" gets them here, so the season keys have a place to go.
    JsonValue configs = ObjectAt(ObjectAt(answer, "data"), "configs");
    for (const RenewingSeason& season : seasons_) {
        const std::optional<ServedSeason> held = ReadHeld(held_[season.activity]);
        const ServedSeason served = held.value_or(season.At(now));
        configs.Set(season.numberKey, Json(static_cast<int64_t>(served.number)));
        configs.Set(season.startKey, Json(served.start));
        configs.Set(season.endKey, Json(served.end));
    }
    return answer.Dump();
}

void LocalConfigServer::SetAnswer(std::string text) {
    std::lock_guard lock(mutex_);
    // Held seasons are left alone, so they apply to the new answer wherever it names the same
    // activity.
    TakeAnswer(std::move(text));
}

void LocalConfigServer::SetFailing(bool failing) {
    std::lock_guard lock(mutex_);
    failing_ = failing;
}

int LocalConfigServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string LocalConfigServer::LastBody() const {
    std::lock_guard lock(mutex_);
    return lastBody_;
}

bool LocalConfigServer::HoldSeason(const std::string& activity, const ServedSeason& season) {
    std::lock_guard lock(mutex_);
    bool named = false;
    for (const RenewingSeason& renewing : seasons_) named = named || renewing.activity == activity;
    // An activity outside the list has no keys in the answer for a held season to fill.
    if (!named) return false;
    Json held = Json::Object();
    held.Set("number", Json(static_cast<int64_t>(season.number)));
    held.Set("start", Json(season.start));
    held.Set("end", Json(season.end));
    held_.Set(activity, held);
    // Called under the lock because it reads held_. A failed save is only logged: the season is
    // still held for this run.
    SaveHeld();
    return true;
}

void LocalConfigServer::LoadHeld() {
    if (options_.heldFile.empty()) return;
    FileSystem& fs = RealFileSystem();
    const std::string path = options_.heldFile.string();
    if (!fs.Exists(path)) return;
    const FsRead read = fs.ReadFile(path);
    // A failed read becomes an empty parse result, so one test covers both failures and the log
    // picks the error that belongs.
    auto parsed = read ? Json::Parse(*read.data) : Json::ParseResult{};
    if (!parsed || !parsed.value->IsObject()) {
        Log::Error("{}: the held online seasons cannot be read ({}); none is held", path,
                   read ? parsed.error : read.error);
        return;
    }
    // Bad entries are dropped one by one and the rest are kept. Activities are not compared with
    // the seasons now served, so an entry for an absent one stays held and is written back on the
    // next save.
    parsed.value->ForEachMember([this, &path](std::string_view activity, JsonValue held) {
        if (ReadHeld(held))
            held_.Set(activity, Json(held));
        else
            Log::Error("{}: the held season of {} is not a number, a start and an end; it is not held", path, activity);
    });
}

void LocalConfigServer::SaveHeld() const {
    if (options_.heldFile.empty()) return;
    if (FsStatus saved = WriteFileAtomically(RealFileSystem(), options_.heldFile.string(), held_.Dump(2)); !saved)
        Log::Error("the held online seasons are not kept: {}", saved.error());
}

}  // namespace vr
