/*
 * Picks an activity's season number and window out of the online configuration, checks the
 * numbers, and moves a record on to a newer season. TakeSeason asks Fault before it writes
 * anything, so a refused window leaves the record's number and times as they were. Online gives an
 * activity without a season a negative number, which TakeSeason turns away before the check and
 * without an error.
 */
#include "services/SeasonRecord.h"

#include "engine/base/Log.h"
#include "services/OnlineConfigMgr.h"

namespace vr {

SeasonWindow SeasonWindow::Online(ModuleType module) {
    const OnlineConfigMgr& c = OnlineConfigMgr::Instance();
    switch (module) {
        case ModuleType::BattlePass:
            return {c.BattlePassOpenNo, c.BattlePassOpenStartTime, c.BattlePassOpenEndTime};
        case ModuleType::CupRank:
            return {c.CupRankOpenNo, c.CupRankOpenStartTime, c.CupRankOpenEndTime};
        case ModuleType::WaterChallenge:
            return {c.WaterChalegenOpenNo, c.WaterChallegeStartTime, c.WaterChalegeEndTime};
        case ModuleType::Merge:
            return {c.MergeOpenNo, c.MergeOpenStartTime, c.MergeOpenEndTime};
        case ModuleType::StageReward:
            return {c.CollectOpenNo, c.CollectOpenStartTime, c.CollectOpenEndTime};
        default:
            return {};
    }
}

std::string SeasonWindow::Fault() const {
    if (openNo > kMaxOpenNo) return fmt::format("season number {} is beyond {}", openNo, kMaxOpenNo);
    if (startTime < 0 || endTime < 0) return fmt::format("a negative time ({} to {})", startTime, endTime);
    // An empty window (the record before any answer) is a season that never opens, not a mistake.
    if (endTime < startTime) return fmt::format("it ends ({}) before it starts ({})", endTime, startTime);
    if (endTime > kLatestEnd) return fmt::format("it ends at {}, past {}", endTime, kLatestEnd);
    return {};
}

bool SeasonRecord::TakeSeason(const SeasonWindow& online, int64_t now, const std::function<void()>& reset,
                              SeasonStart start) {
    if (now < 1 || !online.IsNamed()) return false;
    if (std::string fault = online.Fault(); !fault.empty()) {
        Log::Error("The online season {} is refused, the record keeps season {}: {}", online.openNo, openNo, fault);
        return false;
    }
    // For a window of 1000 to 2000 and a clock at 1000, Included begins the season and Excluded
    // waits for 1001. At 2000 neither begins it, as the end lies outside.
    const bool started = start == SeasonStart::Included ? online.startTime <= now : online.startTime < now;
    const bool fresh = started && now < online.endTime && openNo < online.openNo;
    if (fresh) {
        openNo = online.openNo;
        if (reset) reset();
    }
    // Copied for a season already taken too, so a moved end reaches the record while the result
    // stays false.
    startTime = online.startTime;
    endTime = online.endTime;
    return fresh;
}

}  // namespace vr
