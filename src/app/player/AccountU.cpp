/*
 * Builds both account ids from a date code and a part that varies within the day, and logs each
 * new one; storing them is left to the caller.
 */
#include "app/player/AccountU.h"

#include "core/PlatformU.h"
#include "core/RandomU.h"
#include "core/StrU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"

namespace vr {

std::string AccountU::GenAccountId() {
    std::string id = TimeU::GetEasyYMD_Human_Encrypt() + "_" + GuidU::GenGuidShort();
    Log::Info("Gen New AccountId:{}", id);
    return id;
}

std::string AccountU::getStr_ForGenShowId() {
    int64_t now = TimeU::Now();
    // At 01:00 UTC+8 this is 3600000, written as 03600000; a normal day's largest value, 86399999,
    // just fills the eight digits.
    int64_t sinceDayStart = now - TimeU::GetDayStartTime(now, TimeU::kTextZone);
    return TimeU::GetEasyYMD_Human_Encrypt() + StrU::ToString_FixSize(sinceDayStart, 8) +
           StrU::ToString_FixSize(RandomU::RandomInt(0, 99), 2);
}

int64_t AccountU::GenShowId() {
    int64_t id = StrU::ToLong(getStr_ForGenShowId());
    Log::Info("Gen New ShowId:{}", id);
    return id;
}

}  // namespace vr
