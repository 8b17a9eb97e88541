// What every seasonal activity's record begins with: the season it belongs to and that season's window, taken over
// from the online configuration at each refresh. A record derives from it beside BaseData and lists openNo,
// startTime and endTime first among its saved fields.
#pragma once
#include "core/ModuleTypes.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vr {

// A season as the online configuration gives it: its number (negative when none is given) and window, epoch ms.
struct SeasonWindow {
    int32_t openNo = -1;
    int64_t startTime = 0;
    int64_t endTime = 0;

    // The highest season number and the latest end a sound configuration gives; anything past them is a mistake
    // on the server and is refused rather than locking the activity out of every later season.
    static constexpr int32_t kMaxOpenNo = 1'000'000;
    static constexpr int64_t kLatestEnd = 10'000'000'000'000;

    // The window of an activity with a season (pass, cup rank, water challenge, merge, collection); an activity
    // without one gets the empty window.
    static SeasonWindow Online(ModuleType module);
    bool IsNamed() const { return openNo >= 0; }
    // Empty when sound, else what is wrong with it.
    std::string Fault() const;
};

// Whether a season's first instant is already inside it; the water challenge starts strictly after it.
enum class SeasonStart { Included, Excluded };

struct SeasonRecord {
    int32_t openNo = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;

    // Takes the online window. With a season number above the record's and now inside the window the record takes
    // the number and `reset` clears the old season (it may still read the old window); then, whenever the
    // configuration names a season, the window's times are copied. Nothing happens while the clock is unknown
    // (now < 1); a window with absurd numbers is refused with a logged error. True when a new season began, so
    // that the caller saves.
    bool TakeSeason(const SeasonWindow& online, int64_t now, const std::function<void()>& reset,
                    SeasonStart start = SeasonStart::Included);
    // The clock is known and lies strictly inside the record's window.
    bool IsInSeason(int64_t now) const { return now >= 1 && startTime < now && now < endTime; }
};

}  // namespace vr
