/*
 * Keeps the game's clock in epoch milliseconds and converts between it and calendar fields. Now()
 * runs on the server's time once a reply has been stored, carried forward by the monotonic clock,
 * and on the device's wall clock until then. Going to a date, the zone's offset is added before
 * CivilFromMs splits the sum into fields; going back, it is subtracted from WallMs. In the
 * functions that turn a time into fields through OrNow, a time below 1 means the present moment.
 * Day and week starts, date texts and ISO parsing are built on these conversions.
 */
#include "core/TimeU.h"

#include "core/CoreState.h"
#include "core/CoroutineU.h"
#include "core/QMC.h"
#include "core/StrU.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <memory>
#include <optional>

namespace vr {
namespace {

constexpr int64_t kHourMs = 3'600'000;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day falls at the very end.
    y -= m <= 2;
    // An era is 400 years. Taking 399 off a negative year makes the division round down instead of
    // toward zero.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Days since 1 March; the 153 is the length of five months from March on. For 1 May this is
    // (153 * 2 + 2) / 5 = 61, which is 31 + 30.
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 is the day number of 1970-01-01 in this count. That date
    // gives era 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

DateTime CivilFromMs(int64_t ms) {
    // Rounds down for times before 1970 too, so inDay is never negative: -1 ms is day -1, at the
    // last millisecond of 1969-12-31.
    int64_t days = ms >= 0 ? ms / TimeU::kDayMs : -((-ms + TimeU::kDayMs - 1) / TimeU::kDayMs);
    int64_t inDay = ms - days * TimeU::kDayMs;
    int64_t z = days + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // The corrections take out the leap days passed so far, so that a plain division by 365 finds
    // the year within the era.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months counted from March: 0 to 9 are March to December, 10 and 11 are January and February,
    // which is why the year goes up by one again for those two.
    int64_t mp = (5 * doy + 2) / 153;
    DateTime dt;
    dt.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    dt.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    dt.year = static_cast<int>(yoe + era * 400 + (dt.month <= 2));
    dt.hour = static_cast<int>(inDay / kHourMs);
    dt.minute = static_cast<int>(inDay / 60'000 % 60);
    dt.second = static_cast<int>(inDay / 1000 % 60);
    dt.millisecond = static_cast<int>(inDay % 1000);
    return dt;
}

// Reads the fields as if they were UTC, without checking them. A caller with fields of another
// zone subtracts that zone's offset itself.
int64_t WallMs(const DateTime& dt) {
    return DaysFromCivil(dt.year, dt.month, dt.day) * TimeU::kDayMs + dt.hour * kHourMs + dt.minute * 60'000LL +
           dt.second * 1000LL + dt.millisecond;
}

int64_t OrNow(int64_t time) { return time < 1 ? TimeU::Now() : time; }

int64_t LocalOffsetMs() { return CoreState::Current().ServerClock().localOffsetMs; }

// Reads fixed-width digits at pos.
std::optional<int> Digits(std::string_view text, size_t& pos, size_t count) {
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Moved only once all the digits are read, so a failed call leaves pos where it was.
    pos += count;
    return value;
}

// Steps past c only on a match, which lets a caller try one separator after another at the same
// place.
bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// "yyyy-MM-dd[ T]HH:mm[:ss[.fff]]" then optionally blanks and "Z" or "+HH:mm", "+HHmm", "+HH". The epoch ms, or
// nothing when the text is not of that form or names no real date.
std::optional<int64_t> ParseIso(std::string_view text) {
    size_t pos = 0;
    DateTime dt;
    auto year = Digits(text, pos, 4);
    if (!year || !Expect(text, pos, '-')) return std::nullopt;
    auto month = Digits(text, pos, 2);
    if (!month || !Expect(text, pos, '-')) return std::nullopt;
    auto day = Digits(text, pos, 2);
    if (!day || !(Expect(text, pos, ' ') || Expect(text, pos, 'T'))) return std::nullopt;
    auto hour = Digits(text, pos, 2);
    if (!hour || !Expect(text, pos, ':')) return std::nullopt;
    auto minute = Digits(text, pos, 2);
    if (!minute) return std::nullopt;
    dt = {*year, *month, *day, *hour, *minute, 0, 0};
    if (Expect(text, pos, ':')) {
        auto second = Digits(text, pos, 2);
        if (!second) return std::nullopt;
        dt.second = *second;
        if (Expect(text, pos, '.')) {
            size_t start = pos;
            int fraction = 0, digits = 0;
            while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
                // Digits after the third are skipped, not rounded, and a shorter fraction is
                // filled up with zeros: ".5" is 500 ms and ".123456" is 123 ms.
                if (digits < 3) fraction = fraction * 10 + (text[pos] - '0'), ++digits;
                ++pos;
            }
            if (pos == start) return std::nullopt;
            while (digits++ < 3) fraction *= 10;
            dt.millisecond = fraction;
        }
    }
    bool daysOk = dt.month >= 1 && dt.month <= 12 && dt.day >= 1 && dt.hour < 24 && dt.minute < 60 && dt.second < 60;
    // A day past the end of its month rolls over when converted there and back: 2023-02-31 returns
    // as 3 March, and the differing day rejects it. The month must be in range before this is
    // tried.
    if (!daysOk || CivilFromMs(WallMs(dt)).day != dt.day) return std::nullopt;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    // A text without a zone is taken as local time.
    int64_t offsetMs = LocalOffsetMs();
    if (pos < text.size()) {
        if (text[pos] == 'Z') {
            offsetMs = 0;
            ++pos;
        } else if (text[pos] == '+' || text[pos] == '-') {
            int sign = text[pos++] == '-' ? -1 : 1;
            auto oh = Digits(text, pos, 2);
            if (!oh) return std::nullopt;
            int om = 0;
            if (pos < text.size()) {
                // The colon may be missing, so "+0800" reads like "+08:00"; a bare "+08" never
                // gets here.
                Expect(text, pos, ':');
                auto m = Digits(text, pos, 2);
                if (!m) return std::nullopt;
                om = *m;
            }
            if (*oh > 14 || om > 59) return std::nullopt;
            offsetMs = sign * (*oh * kHourMs + om * 60'000LL);
        }
    }
    // Anything left over after the zone makes the whole text invalid.
    if (pos != text.size()) return std::nullopt;
    // The offset is subtracted to reach UTC: 08:00 at +08:00 is 00:00 UTC.
    return WallMs(dt) - offsetMs;
}

}  // namespace

// Monday is 1 and Sunday 7. The remainder of a negative day number can be negative, so 7 is added
// before the last remainder: day 0 gives 3 and so 4, Thursday, and day -1 gives 3, Wednesday.
int DateTime::DayOfWeek() const {
    int64_t days = DaysFromCivil(year, month, day);
    // 1970-01-01 was a Thursday.
    int64_t fromMonday = ((days % 7) + 7 + 3) % 7;
    return static_cast<int>(fromMonday) + 1;
}

float TimeU::GameSeconds() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? static_cast<float>(engine->GetWorld().Clock().time) : 0.0f;
}

int64_t TimeU::Now() {
    CoreState& core = CoreState::Current();
    const ServerClockState& clock = core.ServerClock();
    if (!clock.deviceClockOnly && clock.serverTime >= 1) {
        // Elapsed time comes from the monotonic clock, so changing the device's date does not move
        // the game's time. A server time stored at 50 s and read at 62.5 s has advanced by 12500
        // ms.
        double nowSeconds = static_cast<double>(core.Monotonic().NowMs()) / 1000.0;
        return clock.serverTime + static_cast<int64_t>((nowSeconds - clock.realTimeWhenGetServerTime) * 1000.0);
    }
    return core.Wall().NowEpochMs();
}

void TimeU::RequestServerTime() {
    std::string url = QMNet::kQMTimeServer();
    if (url.empty()) {
        Log::Info("no time server is set: the game runs on the device clock");
        return;
    }
    // The request goes on as a routine after this returns; Now() keeps its present source until
    // the reply is stored.
    CoroutineU::StartCoroutine(ServerTimeRequest(std::move(url)));
}

// The answer's time: the second ":"-separated field, trimmed, less its last character, as decimal milliseconds.
// A reply without that field, or whose field is no positive number, gives the reason it is unreadable.
TimeU::ServerTimeReply TimeU::ParseServerTime(std::string_view body) {
    // An empty body or the text "null" gives no fields at all and ends in the next check.
    auto fields = StrU::Split_Safe(body, ':');
    if (fields.size() < 2) return {0, "no time field"};
    std::string_view field = fields[1];
    while (!field.empty() && std::isspace(static_cast<unsigned char>(field.front()))) field.remove_prefix(1);
    while (!field.empty() && std::isspace(static_cast<unsigned char>(field.back()))) field.remove_suffix(1);
    if (field.empty()) return {0, "empty time field"};
    // Drops the mark that closes the reply: for {"time":1700000000000} the second field is
    // 1700000000000} and the brace goes. The emptiness check has to come first, as an empty view
    // has nothing to remove.
    field.remove_suffix(1);
    auto value = StrU::TryParseLong(field);
    if (!value || *value < 1) return {0, "not a time"};
    // Later than any calendar date the game shows, and the clock's sums would overflow.
    constexpr int64_t kLastMs = 253'402'300'799'999;  // 9999-12-31 23:59:59.999 UTC
    if (*value > kLastMs) return {0, "a time after the year 9999"};
    return {*value, {}};
}

// The address is taken by value so that the routine owns it across its suspension.
Routine TimeU::ServerTimeRequest(std::string url) {
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) co_return;
    // The answer lands in shared state, so that a routine ended with its scene leaves the callback harmless.
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    engine->Http().Get(url, [answer](const HttpResponse& response) { *answer = response; });
    // Named first: GCC 12 destroys a capturing lambda written inside a co_await twice.
    RoutineWait answered = Until([answer] { return answer->has_value(); });
    co_await std::move(answered);
    // Refers into the shared answer, which the routine's own pointer keeps alive to the end.
    const HttpResponse& response = **answer;
    if (!response.Ok()) {
        Log::Error("Get ServerTime Fail:{}",
                   response.error.empty() ? fmt::format("status {}", response.status) : response.error);
        co_return;
    }
    ServerTimeReply reply = ParseServerTime(response.body);
    if (!reply.problem.empty()) {
        // An answer that is not a time keeps the device clock, and says so.
        Log::Error("GetServerTime Error:{} in '{}'", reply.problem, StrU::Substring_MaxSize(response.body, 60));
        co_return;
    }
    SetServerTime(reply.time);
    Log::Info("Get ServerTime Success:{}", reply.time);
}

// The server's time and the monotonic reading form a pair and must be stored together, since Now()
// adds the time passed since that reading.
void TimeU::SetServerTime(int64_t serverTime) {
    CoreState& core = CoreState::Current();
    core.ServerClock().serverTime = serverTime;
    core.ServerClock().realTimeWhenGetServerTime = static_cast<double>(core.Monotonic().NowMs()) / 1000.0;
}

DateTime TimeU::GetDateTime_TimeZone(int64_t time, int timeZone) {
    return CivilFromMs(OrNow(time) + timeZone * kHourMs);
}

DateTime TimeU::GetDateTime_Local(int64_t time) { return CivilFromMs(OrNow(time) + LocalOffsetMs()); }

// Both times are compared by their date in kDayZone. As a time below 1 means now, passing 0 for
// one of them asks whether the other is today.
bool TimeU::isSameDay(int64_t time1, int64_t time2) {
    DateTime a = GetDateTime_TimeZone(time1, kDayZone), b = GetDateTime_TimeZone(time2, kDayZone);
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

int TimeU::GetDayOfWeek(int64_t time, int /*timeZone*/) { return GetDateTime_TimeZone(time, kDayZone).DayOfWeek(); }

int64_t TimeU::GetDayStartTime(int64_t time, int targetTimeZone) {
    DateTime dt = GetDateTime_TimeZone(time, targetTimeZone);
    // Only the date is carried over, so the time of day is midnight in the target zone. In zone 8,
    // 20:00 UTC on 1 January is already 2 January, and the result is 16:00 UTC on 1 January.
    return TimeEx::ToTimeStamp_ForeceTimeZone({dt.year, dt.month, dt.day}, targetTimeZone);
}

int64_t TimeU::GetWeekStartTime(int64_t time, int targetTimeZone) {
    DateTime dt = GetDateTime_TimeZone(time, targetTimeZone);
    // Stepping back in day numbers crosses month and year ends without special cases: Thursday
    // 2024-02-01 goes back 3 days to 2024-01-29.
    int64_t mondayDays = DaysFromCivil(dt.year, dt.month, dt.day) - (dt.DayOfWeek() - 1);
    DateTime monday = CivilFromMs(mondayDays * kDayMs);
    return TimeEx::ToTimeStamp_ForeceTimeZone({monday.year, monday.month, monday.day}, kDayZone);
}

std::string TimeU::GetIsoDate() { return GetIsoDate(Now(), kTextZone); }

std::string TimeU::GetIsoDate(int64_t timestamp, int timeZone) {
    if (timestamp <= 0) return {};
    if (timeZone < -14 || timeZone > 14) {
        Log::Error("Time zone offset must be between -14 and 14.");
        return {};
    }
    // Another zone is logged as an error, but the text is still made.
    if (timeZone != kTextZone) Log::Error("IsoDate使用了非东八区的时区,违背设计理念");
    // Past the year 9999 a time names no date, and adding the zone to the largest times would overflow.
    constexpr int64_t kLastMs = 253402300799999;  // 9999-12-31 23:59:59.999
    if (timestamp > kLastMs - 14 * kHourMs) return {};
    DateTime dt = CivilFromMs(timestamp + timeZone * kHourMs);
    // The sign is written apart from the hours so that they stay two digits: zone -5 ends in
    // "-05:00". ParseIso reads this form back, less the milliseconds, which are not written.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} {}{:02}:00", dt.year, dt.month, dt.day, dt.hour, dt.minute,
                       dt.second, timeZone < 0 ? '-' : '+', timeZone < 0 ? -timeZone : timeZone);
}

int64_t TimeU::FromIsoDate(std::string_view isoDate, std::string_view source) {
    // These three texts stand for no date and give 0 quietly; an unreadable text also gives 0, but
    // is logged.
    if (isoDate.empty() || isoDate == "0" || isoDate == "-1") return 0;
    if (auto ms = ParseIso(isoDate)) return *ms;
    if (source.empty())
        Log::Error("Invalid ISO date format.");
    else
        Log::Error("Invalid ISO date format. ({}: {})", source, isoDate);
    return 0;
}

// The fields are not padded, as in "2024-1-5 8:3:9", so these texts do not sort by time.
std::string TimeU::getStr(int64_t time, int timeZone) {
    DateTime dt = GetDateTime_TimeZone(time, timeZone);
    return fmt::format("{}-{}-{} {}:{}:{}", dt.year, dt.month, dt.day, dt.hour, dt.minute, dt.second);
}

std::string TimeU::getStr_YMD_Short(int64_t time) {
    DateTime dt = GetDateTime_TimeZone(time, kTextZone);
    return fmt::format("{:04}{:02}{:02}", dt.year, dt.month, dt.day);
}

std::string TimeU::getStr_YMDH_Short(int64_t time) {
    DateTime dt = GetDateTime_TimeZone(time, kTextZone);
    return fmt::format("{:04}{:02}{:02}{:02}", dt.year, dt.month, dt.day, dt.hour);
}

// Uses the local time, unlike the short forms above, which use kTextZone.
std::string TimeU::getStr_ForFileName() {
    DateTime dt = GetDateTime_Local(0);
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", dt.year, dt.month, dt.day, dt.hour, dt.minute, dt.second);
}

// Two-digit year down to milliseconds without separators: 2024-03-05 08:07:09.045 in kTextZone is
// "240305080709045".
std::string TimeU::GetEasyDate() {
    DateTime dt = GetDateTime_TimeZone(0, kTextZone);
    return fmt::format("{}{:02}{:02}{:02}{:02}{:02}{:03}", dt.year % 100, dt.month, dt.day, dt.hour, dt.minute,
                       dt.second, dt.millisecond);
}

// Year, month and day are each raised by kEncryptOffset, while the time of day stays plain;
// reading the date back means subtracting the same number.
std::string TimeU::GetEasyDate_Human_Encrypt() {
    DateTime dt = GetDateTime_TimeZone(0, kTextZone);
    return fmt::format("{}{:02}{:02}_{:02}{:02}_{:02}{:03}", dt.year % 100 + kEncryptOffset, dt.month + kEncryptOffset,
                       dt.day + kEncryptOffset, dt.hour, dt.minute, dt.second, dt.millisecond);
}

// Gives the same text as the part before the first underscore above, so a change to one format has
// to be made in both.
std::string TimeU::GetEasyYMD_Human_Encrypt() {
    DateTime dt = GetDateTime_TimeZone(0, kTextZone);
    return fmt::format("{}{:02}{:02}", dt.year % 100 + kEncryptOffset, dt.month + kEncryptOffset,
                       dt.day + kEncryptOffset);
}

// The first refresh point at or after time, where points lie whole days from initRefreshTime. With
// a start on Monday 05:00, Tuesday 07:00 is 2 hours past a point and gives Wednesday 05:00, while
// Tuesday 05:00 gives itself.
int64_t TimeUE::getNextRefreshTimeDay(int64_t time, int64_t initRefreshTime) {
    if (time - initRefreshTime <= 0) return initRefreshTime;
    int64_t r = (time - initRefreshTime) % TimeU::kDayMs;
    return r == 0 ? time : time - r + TimeU::kDayMs;
}

// Compares the coming refresh points of the two times; the later one moves on once a point has
// been passed. With points at 05:00, a last refresh at 04:00 is still good at 05:00 exactly and
// due one millisecond later.
bool TimeUE::isNeedRefreshDay(int64_t lastRefreshTime, int64_t nowTime, int64_t initRefreshTime) {
    int64_t last = lastRefreshTime - initRefreshTime < 1 ? initRefreshTime
                                                         : getNextRefreshTimeDay(lastRefreshTime, initRefreshTime);
    int64_t now = getNextRefreshTimeDay(nowTime, initRefreshTime);
    return last < now;
}

// The way back from GetDateTime_TimeZone: fields in the given zone, whole hours from UTC, become
// epoch milliseconds.
int64_t TimeEx::ToTimeStamp_ForeceTimeZone(const DateTime& dateTime, int timeZone) {
    return WallMs(dateTime) - timeZone * kHourMs;
}

}  // namespace vr
