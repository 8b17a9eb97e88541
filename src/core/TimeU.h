// The game's clock and calendar. Now() is the time server's answer plus the monotonic time since it arrived, so that
// moving the device clock does not move the game's time; until an answer arrives it is the device's UTC clock. The
// game's day begins at midnight UTC-8; dates written as text use UTC+8. All times are epoch milliseconds.
#pragma once
#include "engine/scene/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vr {

// A calendar date and wall-clock time without a zone.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool operator==(const DateTime&) const = default;
    // 1 Monday .. 7 Sunday.
    int DayOfWeek() const;
};

struct TimeU {
    // Offsets are whole hours east of UTC.
    static constexpr int kDayZone = -8;
    static constexpr int kTextZone = 8;
    static constexpr int64_t kDayMs = 86'400'000;

    static int64_t Now();
    // The running game's clock in seconds of game time (it stops while the game is paused); 0 with no game running.
    static float GameSeconds();
    // Starts the one request to the time server; returns at once.
    static void RequestServerTime();
    // The time server's reply: its time, or why the reply is unreadable (then the time is 0).
    struct ServerTimeReply {
        int64_t time = 0;
        std::string problem;
    };
    static ServerTimeReply ParseServerTime(std::string_view body);
    // Takes the server's answer: from here on Now() runs from it. A value below 1 counts as no answer.
    static void SetServerTime(int64_t serverTime);

    static int64_t Distance(int64_t time) { return Now() - time; }
    static int64_t GetPassTime(int64_t lastTime) { return Now() - lastTime; }

    // Below 1, a time means now.
    static DateTime GetDateTime_TimeZone(int64_t time, int timeZone);
    static DateTime GetDateTime_Local(int64_t time);
    // Same date at UTC-8.
    static bool isSameDay(int64_t time1, int64_t time2);
    // The weekday at UTC-8, whatever timeZone says.
    static int GetDayOfWeek(int64_t time, int timeZone);
    // 00:00 at UTC+targetTimeZone of the day holding time there.
    static int64_t GetDayStartTime(int64_t time, int targetTimeZone);
    // Monday 00:00 at UTC-8 of the week holding time, the weekday and date being taken at UTC+targetTimeZone.
    static int64_t GetWeekStartTime(int64_t time, int targetTimeZone);

    // "yyyy-MM-dd HH:mm:ss +08:00"; empty for a time below 1 or a zone outside -14..14.
    static std::string GetIsoDate();
    static std::string GetIsoDate(int64_t timestamp, int timeZone);
    // Back from such a text; a text without an offset is device-local. 0 for "", "0", "-1" and what does not parse,
    // which is logged with the source that held the text (a saved field, say) when one is given.
    static int64_t FromIsoDate(std::string_view isoDate, std::string_view source = {});

    // Unpadded "y-M-d H:m:s".
    static std::string getStr(int64_t time, int timeZone);
    static std::string getStr_YMD_Short(int64_t time);
    static std::string getStr_YMDH_Short(int64_t time);
    // Device-local now as "yyyyMMdd-HHmmss".
    static std::string getStr_ForFileName();
    // Now at UTC+8 as one run of digits: yy MM dd HH mm ss fff (the year unpadded).
    static std::string GetEasyDate();
    // The same stamp with year, month and day shifted by kEncryptOffset so that it does not read as a date:
    // "yyMMdd_HHmm_ssfff". Account ids are built from it.
    static std::string GetEasyDate_Human_Encrypt();
    static std::string GetEasyYMD_Human_Encrypt();
    static constexpr int kEncryptOffset = 27;

private:
    static Routine ServerTimeRequest(std::string url);
};

// Daily refreshes on the grid origin + k days; every caller passes kRefreshOrigin, Monday 17 March 2025 00:00 at
// UTC-8, so grid points are the midnights of UTC-8.
struct TimeUE {
    static constexpr int64_t kRefreshOrigin = 1'742'198'400'000;
    // The first grid point at or after time; the origin for a time not after it.
    static int64_t getNextRefreshTimeDay(int64_t time, int64_t initRefreshTime);
    // The first grid point at or after the last refresh lies before now. A refresh stored exactly on a boundary
    // belongs to the old day.
    static bool isNeedRefreshDay(int64_t lastRefreshTime, int64_t nowTime, int64_t initRefreshTime);
};

struct TimeEx {
    // The wall-clock date-time read at UTC+timeZone.
    static int64_t ToTimeStamp_ForeceTimeZone(const DateTime& dateTime, int timeZone);
};

}  // namespace vr
